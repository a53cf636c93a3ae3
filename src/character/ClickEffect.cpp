#include "character/ClickEffect.h"

#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

ClickEffect::ClickEffect() : rt::Clip(kFrames) {
    name = "clickEffect";
    mouseEnabled = false;
    mouseChildren = false;
    // Drawn white and grey, so that a full tint paints it in one colour with its shading kept
    // in the transparency.
    auto ring = rt::make<rt::Shape>();
    ring->graphics.lineStyle(7, art::palette::white, 0.8);
    ring->graphics.drawCircle(0, 0, 34);
    ring_ = addChild(ring);
    burst_ = addChild(art::burst(36, art::palette::white));
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [] { sounds::play(SoundIds::SOUND_SPLASHSOUND2); });
    addFrameScript(kFrames, [this] { stop(); });
    check_ = addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) {
        if (currentFrame() < totalFrames()) return;
        check_.cancel();
        dispose();
    });
    poseFrame(1);
}

void ClickEffect::poseFrame(int frame) {
    // Grows out of the finger and fades away over frames 2..7.
    const double t = frame <= 1 ? 0 : double(frame - 2) / (kFrames - 2);
    burst_->visible = ring_->visible = frame >= 2;
    burst_->scaleX = burst_->scaleY = 0.45 + 0.8 * t;
    burst_->alpha = 1 - 0.75 * t * t;
    burst_->rotation = 25 * t;
    ring_->scaleX = ring_->scaleY = 0.5 + 1.2 * t;
    ring_->alpha = 0.9 * (1 - t);
}
