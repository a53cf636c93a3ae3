#include "launcher/PreloaderScenery.h"

#include <cmath>

#include "art/Backgrounds.h"
#include "art/Shapes.h"

namespace launcher {

namespace {
constexpr int kLoopFrames = 2400;
constexpr double kWrap = 1000;  // clouds leave on the right and come back on the left
constexpr double kSpeed = kWrap / kLoopFrames;  // one lap per loop, so the loop is seamless
}

PreloaderScenery::PreloaderScenery() : rt::Clip(kLoopFrames) {
    mouseChildren = false;
    addChild(art::background(art::Scene::Meadow));
    struct Placement {
        double x, y, width;
    };
    for (const Placement& s : {Placement{120, 210, 130}, Placement{520, 250, 170}, Placement{760, 190, 110}}) {
        auto c = art::cloud(s.width);
        c->y = s.y;
        c->alpha = 0.9;
        clouds_.push_back({addChild(c), s.x});
    }
    poseFrame(1);
}

void PreloaderScenery::poseFrame(int frame) {
    for (Cloud& c : clouds_) c.shape->x = std::fmod(c.startX + kSpeed * (frame - 1) + 100, kWrap) - 100;
}

}  // namespace launcher
