/*
 * Draws a progress bar whose frame number is its value. The constructor builds the track, notches
 * and icons once and leaves the clip stopped; poseFrame() repaints only the fill, so moving the
 * clip to a frame sets the progress.
 */
#include "steps/step10/GameBar.h"

#include <algorithm>

#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace pal = art::palette;

GameBar::GameBar() : rt::Clip(kFrames) {
    name = "gameBar";
    mouseEnabled = false;
    mouseChildren = false;
    x = kX;
    y = kY;
    auto track = rt::make<rt::Shape>();
    {
        rt::Graphics& g = track->graphics;
        art::outlineFor(g, pal::wood, 4);
        g.beginFill(pal::white, 0.85);
        g.drawRoundRect(-kWidth / 2, -kHeight / 2, kWidth, kHeight, kHeight);
        g.endFill();
        g.noLine();
        // One notch per pop.
        g.lineStyle(2, pal::grey, 0.8);
        // Nine notches make ten equal parts; the fifth lies at x = 0.
        for (int i = 1; i < 10; ++i) {
            const double nx = -kWidth / 2 + kWidth * i / 10;
            g.moveTo(nx, -kHeight / 2 + 7);
            g.lineTo(nx, kHeight / 2 - 7);
        }
        g.noLine();
    }
    addChild(track);
    auto fill = rt::make<rt::Shape>();
    fill_ = fill.get();
    addChild(fill);
    auto icon = art::balloon(pal::red, 34, false);
    icon->x = -kWidth / 2 - 26;
    addChild(icon);
    auto star = art::star(24);
    star->x = kWidth / 2 + 28;
    addChild(star);
    addFrameScript(1, [this] { stop(); });
    stop();
    poseFrame(1);
}

void GameBar::poseFrame(int frame) {
    // Frame 1 is empty and kFrames full; frames outside that range are clamped.
    const double part = std::clamp(frame - 1, 0, kFrames - 1) / double(kFrames - 1);
    rt::Graphics& g = fill_->graphics;
    g.clear();
    if (part <= 0) return;
    const double inner = kHeight - 10;
    // Never narrower than it is high, so the first bit of progress shows as a full round dot.
    const double w = std::max(inner, (kWidth - 10) * part);
    art::puffyFill(g, pal::lime, {-kWidth / 2 + 5, -inner / 2, w, inner});
    g.drawRoundRect(-kWidth / 2 + 5, -inner / 2, w, inner, inner);
    g.endFill();
}
