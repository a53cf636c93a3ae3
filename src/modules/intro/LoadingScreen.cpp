/*
 * Shows a room scene with a figure and a ring of dots that seems to turn. The constructor stores
 * the dots in ring order, and poseFrame fades and shrinks each by how far it trails the leading
 * dot, which depends only on the frame.
 */
#include "modules/intro/LoadingScreen.h"

#include <cmath>

#include "art/Backgrounds.h"
#include "art/Character.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "runtime/display/Shape.h"

namespace {
// With eight dots this makes a 16-frame clip, exactly one turn, so it loops without a jump.
constexpr int kFramesPerStep = 2;
constexpr double kRingX = 250, kRingY = 215, kRingRadius = 78, kDotRadius = 17;
}  // namespace

LoadingScreen::LoadingScreen() : rt::Clip(kDots * kFramesPerStep) {
    mouseChildren = false;
    addChild(art::background(art::Scene::Room));
    art::PoseSpec pose = art::poseSpec(art::Pose::Normal);
    pose.lookX = -0.8;
    pose.lookY = -0.4;
    pose.mouth = art::Mouth::Smile;
    auto pimmi = rt::make<art::Pimmi>(pose);
    pimmi->name = "pimmi";
    pimmi->x = 560;
    pimmi->y = 440;
    addChild(pimmi);
    for (int i = 0; i < kDots; ++i) {
        // The quarter turn taken off puts dot 0 at the top, at (250, 137).
        const double a = 2 * M_PI * i / kDots - M_PI / 2;
        const art::Rgb colour = art::kRainbow[static_cast<std::size_t>(i) % art::kRainbow.size()];
        auto dot = rt::make<rt::Shape>();
        art::outlineFor(dot->graphics, colour, 3);
        art::puffyFill(dot->graphics, colour, {-kDotRadius, -kDotRadius, 2 * kDotRadius, 2 * kDotRadius});
        dot->graphics.drawCircle(0, 0, kDotRadius);
        dot->graphics.endFill();
        dot->x = kRingX + kRingRadius * std::cos(a);
        dot->y = kRingY + kRingRadius * std::sin(a);
        dots_.push_back(addChild(dot));
    }
    poseFrame(1);
}

void LoadingScreen::poseFrame(int frame) {
    // The brightest dot goes round clockwise, the others fade behind it.
    const int lead = ((frame - 1) / kFramesPerStep) % kDots;
    for (int i = 0; i < kDots; ++i) {
        // Adding kDots keeps the remainder from going negative: lead 1 and dot 3 give 6, so alpha
        // 0.4 and scale 0.64.
        const int behind = (lead - i + kDots) % kDots;
        rt::DisplayObject* d = dots_[static_cast<std::size_t>(i)];
        d->alpha = 1.0 - 0.1 * behind;
        d->scaleX = d->scaleY = 1.0 - 0.06 * behind;
    }
}
