/*
 * Draws the apple once as a vector shape, then animates it by changing only that shape's rotation,
 * height and scale on each frame.
 */
#include "modules/intro/Apple.h"

#include <cmath>

#include "art/Paint.h"
#include "art/Palette.h"
#include "runtime/display/Shape.h"

namespace {

constexpr int kWobbleFrames = 24;
namespace pal = art::palette;

// Sitting on (0, 0), about 70 wide.
void drawApple(rt::Graphics& g) {
    art::outlineFor(g, pal::red, 4);
    art::puffyFill(g, pal::red, {-36, -66, 72, 66});
    art::smoothClosed(g, {{0, -54}, {22, -66}, {36, -44}, {30, -12}, {12, 0}, {0, -4}, {-12, 0}, {-30, -12}, {-36, -44}, {-22, -66}});
    g.endFill();
    art::outlineFor(g, pal::brown, 3);
    g.beginFill(pal::brown);
    g.drawRoundRect(-3, -80, 6, 22, 6);
    g.endFill();
    art::outlineFor(g, pal::green, 3);
    art::puffyFill(g, pal::green, {2, -86, 30, 18});
    g.drawEllipse(2, -86, 30, 16);
    g.endFill();
    g.noLine();
    g.beginFill(pal::white, 0.55);
    g.drawEllipse(-24, -52, 12, 20);
    g.endFill();
}

}  // namespace

IntroApple::IntroApple() : rt::Clip(kWobbleFrames) {
    auto apple = rt::make<rt::Shape>();
    apple->name = "apple";
    drawApple(apple->graphics);
    apple_ = addChild(apple);
    addFrameScript(1, [this] { mouseChildren = false; });
    // Must follow addChild, because poseFrame writes through apple_.
    poseFrame(1);
}

// One full sine cycle spans the 24 frames, and frame 24 stops one step short of it, so the loop
// closes without a repeated pose. Frame 7 is a peak: tilted 8 degrees, lifted 10 and stretched to
// 1.05 in height. Frames 1 and 13 stand upright on the ground, squashed to 0.95.
void IntroApple::poseFrame(int frame) {
    const double phase = 2 * M_PI * (frame - 1) / kWobbleFrames;
    apple_->rotation = 8 * std::sin(phase);
    // A little hop and squash at each wobble's turn.
    apple_->y = -10 * std::fabs(std::sin(phase));
    apple_->scaleY = 1 - 0.05 * std::cos(2 * phase);
    apple_->scaleX = 1 + 0.05 * std::cos(2 * phase);
}
