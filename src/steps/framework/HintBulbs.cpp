/*
 * Draws the hint's badge and its blinking bulb. Each pass of the bulb's frames ends in blinkEnded,
 * which finds the step through the display tree, raises the step's counter and either replays the
 * bulb or sends the holder back to its unlit frame.
 */
#include "steps/framework/HintBulbs.h"

#include <algorithm>
#include <cmath>

#include "art/Buttons.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace {

// Per frame of a blink: how far the bulb has swollen and how brightly it shines.
constexpr double kSwell[HintBulb::kFrames] = {0, 0.35, 0.7, 0.95, 1, 0.9, 0.6, 0.3, 0.05};

rt::Ref<rt::Shape> shape(auto&& draw) {
    auto s = rt::make<rt::Shape>();
    draw(s->graphics);
    return s;
}

void drawRays(rt::Graphics& g, double inner, double outer) {
    constexpr int kRays = 10;
    constexpr double kPi = 3.14159265358979323846;
    g.lineStyle(4.5, art::palette::orange, 1, rt::CapsStyle::Round);
    for (int i = 0; i < kRays; ++i) {
        // Rays lie 36 degrees apart; subtracting a quarter turn puts ray 0 straight up, since y
        // grows downward.
        const double a = 2 * kPi * i / kRays - kPi / 2;
        g.moveTo(std::cos(a) * inner, std::sin(a) * inner);
        g.lineTo(std::cos(a) * outer, std::sin(a) * outer);
    }
}

}  // namespace

HintBulb::HintBulb(HostTest host) : rt::Clip(kFrames), host_(host) {
    name = "bulb";
    mouseEnabled = false;
    mouseChildren = false;
    glow_ = addChild(shape([](rt::Graphics& g) {
        g.beginRadialGradient({{0.0, art::palette::sunGlow}, {1.0, art::palette::sunGlow}}, 0, 0, 34, 0, 0);
        g.drawCircle(0, -4, 34);
        g.endFill();
    }));
    rays_ = addChild(shape([](rt::Graphics& g) { drawRays(g, 25, 36); }));
    bulb_ = addChild(shape([](rt::Graphics& g) { art::drawBulb(g, 0, -6, 17, true); }));
    addFrameScript(kFrames, [this] { blinkEnded(); });
    // The pose writes to all three shapes, so they must be added before this call.
    poseFrame(1);
}

void HintBulb::poseFrame(int frame) {
    // Frame 1 gives s = 0: bulb at scale 1 and alpha 0.7, no rays. Frame 5 gives s = 1: scale
    // 1.25, alpha 1, rays turned 9 degrees.
    const double s = kSwell[static_cast<std::size_t>(std::clamp(frame, 1, kFrames) - 1)];
    bulb_->scaleX = bulb_->scaleY = 1 + 0.25 * s;
    bulb_->alpha = 0.7 + 0.3 * s;
    rays_->alpha = s;
    rays_->scaleX = rays_->scaleY = 0.8 + 0.3 * s;
    rays_->rotation = 9 * s;
    glow_->alpha = 0.75 * s;
}

void HintBulb::blinkEnded() {
    // Stopping first leaves the bulb at rest if no counter is found below.
    stop();
    auto* holder = dynamic_cast<rt::Clip*>(parent());
    int* blinks = holder ? host_(holder->parent()) : nullptr;
    if (!blinks) return;
    // Counts 1 to 4 replay the bulb; 5 resets the counter, so the next lighting again gets five
    // blinks.
    if (++*blinks >= kBlinks) {
        gotoAndStop(1);
        *blinks = 0;
        holder->gotoAndStop(1);
        return;
    }
    gotoAndPlay(1);
}

HintHolder::HintHolder(Factory bulb) : rt::Clip(2) {
    name = "hintMC";
    stop();
    mouseChildren = false;
    x = kX;
    y = kY;
    // The plate covers both frames, so lighting the hint changes just the bulb on it.
    place(1, 2, [] {
        return rt::Ref<rt::DisplayObject>(shape([](rt::Graphics& g) {
            art::drawButtonPlate(g, art::palette::sky, 2 * kRadius, 2 * kRadius, kRadius);
        }));
    });
    // The grey bulb shows on the unlit frame only.
    place(1, 1, [] {
        return rt::Ref<rt::DisplayObject>(shape([](rt::Graphics& g) { art::drawBulb(g, 0, -6, 17, false); }));
    });
    place(2, 2, std::move(bulb));
}
