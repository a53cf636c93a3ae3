#include "menus/PlayButton.h"

#include <algorithm>
#include <cmath>

#include "art/Buttons.h"
#include "runtime/display/Shape.h"

PlayButton::PlayButton() : rt::Clip(kFrames) {
    mouseChildren = false;
    buttonMode = true;
    // A soft halo that breathes with the pulse.
    auto glow = rt::make<rt::Shape>();
    glow->graphics.beginRadialGradient({{0.6, 0xFFF6B0, 0.9}, {1.0, 0xFFF6B0, 0}}, 0, 0, kSize * 0.66, 0, 0);
    glow->graphics.drawCircle(0, 0, kSize * 0.66);
    glow->graphics.endFill();
    glow_ = addChild(glow);
    face_ = addChild(art::roundButton("face", art::Icon::Play, {.colour = art::palette::green, .size = kSize}));
    addFrameScript(kFrames, [this] { gotoAndPlay(kPulseStart); });
    stop();
    poseFrame(1);
}

void PlayButton::poseFrame(int frame) {
    // One smooth breath over the 18 frames of the pulse, at exactly the same size wherever
    // the breath is at the same height (the renderer keeps a raster of each).
    constexpr int kPulse = kFrames - kPulseStart + 1, kHalf = kPulse / 2;
    const int k = frame < kPulseStart ? 0 : frame - kPulseStart;
    const int fromZero = std::min(k % kHalf, kHalf - k % kHalf);
    const double s = (k < kHalf ? 1 : -1) * std::sin(fromZero * 2 * 3.14159265358979323846 / kPulse);
    face_->scaleX = face_->scaleY = 1 + 0.07 * s;
    glow_->alpha = frame < kPulseStart ? 0.35 : 0.55 + 0.4 * s;
    glow_->scaleX = glow_->scaleY = 1 + 0.1 * s;
}
