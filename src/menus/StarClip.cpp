#include "menus/StarClip.h"

#include <array>

#include "art/Shapes.h"

namespace {

// How the lit star and its twinkle look on each frame; frame 1 shows the unlit star.
struct StarPose {
    double scale;
    double twinkle;  // scale of the twinkle, 0 for none
};
constexpr std::array<StarPose, StarClip::kEndFrame> kPoses = {{
    {0, 0},       // 1 unlit
    {0.45, 0},    // 2
    {1.3, 0},     // 3
    {1.0, 0},     // 4 lit
    {1.25, 0.8},  // 5
    {1.12, 1.3},  // 6
    {1.0, 0.7},   // 7
    {1.0, 0},     // 8 nextOne
    {1.0, 0},     // 9 end
}};

}  // namespace

StarClip::StarClip() : rt::Clip(kEndFrame) {
    addLabel(kLitFrame, "lit");
    addLabel(kNextOneFrame, "nextOne");
    addLabel(kEndFrame, "end");
    addFrameScript(kNextOneFrame, [this] { stop(); });
    addFrameScript(kEndFrame, [this] { stop(); });

    unlit_ = addChild(art::star(kRadius, false));
    auto twinkle = art::sparkle(kRadius * 1.6, art::palette::white);
    twinkle->alpha = 0.85;
    twinkle_ = addChild(twinkle);
    lit_ = addChild(art::star(kRadius));
    stop();
    poseFrame(1);
}

void StarClip::poseFrame(int frame) {
    const StarPose& p = kPoses[static_cast<std::size_t>(frame - 1)];
    unlit_->visible = frame <= 2;  // the grey star stays behind as the gold one grows in
    lit_->visible = frame != 1;
    lit_->scaleX = lit_->scaleY = p.scale;
    twinkle_->visible = p.twinkle > 0;
    twinkle_->scaleX = twinkle_->scaleY = p.twinkle;
}
