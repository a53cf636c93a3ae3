/*
 * Moves rides along their course, poses Pimmi in them and shows a short flash. Crossing owns no
 * ride: the caller passes one in for each frame, and only that object's x and the two flags
 * change. RideClip layers back art, Pimmi and front art in one container and turns the frame
 * number into her pose through its beat list. Twinkle works apart from both, idle until flashAt
 * moves and starts it.
 */
#include "character/Crossing.h"

#include <cmath>
#include <iterator>

#include "art/Character.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace character {

namespace {
constexpr art::Rgb kColours[] = {art::palette::white, art::palette::pink, art::palette::sky,
                                 art::palette::yellow, art::palette::lime, art::palette::orange};
constexpr int kSparkles = static_cast<int>(std::size(kColours));
}  // namespace

// The order is move, wrap, park. At speed 8 a ride at -345 goes to -353, so it jumps to 1100 and
// may stop from then on; later 404 becomes 396, which is snapped back to 400.
bool Crossing::frame(rt::DisplayObject& ride, bool inCharge) {
    if (!nowGo) return false;
    ride.x -= speed_;
    if (ride.x <= kWrapAt) {
        mayStop = true;
        ride.x = kReenterAt;
    }
    if (!inCharge || !mayStop || ride.x > kParkAt) return false;
    ride.x = kParkAt;
    nowGo = false;
    return true;
}

RideClip::RideClip(int frames, rt::Ref<rt::DisplayObject> back, rt::Ref<rt::DisplayObject> front, Seat seat,
                   Performance beats)
    : rt::Clip(frames), beats_(std::move(beats)) {
    mouseEnabled = false;
    auto body = rt::make<rt::Container>();
    body->name = "body";
    body->mouseEnabled = false;
    body_ = body.get();
    addChild(body);
    back->mouseEnabled = false;
    body->addChild(back);
    auto pim = art::pimmi();
    pim->name = "pimmi";
    pim->x = seat.at.x;
    pim->y = seat.at.y;
    pim->scaleX = pim->scaleY = seat.scale;
    pimmi_ = pim.get();
    body->addChild(pim);
    front->mouseEnabled = false;
    body->addChild(front);
    stop();
    addFrameScript(1, [this] { stop(); });
    // Loops to 2, not 1, because the script on frame 1 would stop the ride.
    addFrameScript(frames, [this] { gotoAndPlay(2); });
}

Performance RideClip::waving(int frames, const art::PoseSpec& still, double legs) {
    auto pose = [legs](art::Pose p) { return PoseEdit(p).legs(legs, legs).props(art::Props::None).spec; };
    Performance b{beat(1, still)};
    alternate(b, 2, frames, 6, pose(art::Pose::Wave), pose(art::Pose::WaveBack));
    return b;
}

void RideClip::poseFrame(int frame) { pimmi_->setPose(poseAt(beats_, frame).pose); }

Twinkle::Twinkle(double radius) : rt::Clip(kFrames), radius_(radius) {
    name = "twinkle";
    mouseEnabled = false;
    mouseChildren = false;
    addChild(art::burst(radius, art::palette::yellow));
    // The burst must stay child 0 with the sparkles after it, since poseFrame finds them by index.
    for (art::Rgb c : kColours) addChild(art::sparkle(radius * 0.24, c));
    stop();
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFrames, [this] { gotoAndStop(1); });
    poseFrame(1);
}

void Twinkle::flashAt(double px, double py) {
    x = px;
    y = py;
    gotoAndPlay(2);
}

void Twinkle::poseFrame(int frame) {
    visible = frame > 1 && frame < kFrames;
    const double t = double(frame - 1) / (kFrames - 1);
    auto* burst = getChildAt(0);
    burst->scaleX = burst->scaleY = 0.4 + 0.8 * std::sqrt(t);
    burst->rotation = frame * 5;
    burst->alpha = 0.9 * (1 - t);
    for (int i = 0; i < kSparkles; ++i) {
        auto* s = getChildAt(i + 1);
        // The sparkles stand 60 degrees apart, at 30, 90 and on to 330.
        const double a = (30 + 360.0 / kSparkles * i) * M_PI / 180;
        const double d = radius_ * (0.5 + 0.9 * t);
        s->x = std::cos(a) * d;
        s->y = std::sin(a) * d;
        s->rotation = frame * 12;
        s->scaleX = s->scaleY = 1.2 - 0.6 * t;
        // Full until t is 0.7, then straight down to 0; t 0.85 gives 0.5.
        s->alpha = t < 0.7 ? 1 : (1 - t) / 0.3;
    }
}

}  // namespace character
