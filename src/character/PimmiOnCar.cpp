/*
 * Moves a car with its driver in, holds it, and drives it away, with everything placed from the
 * frame number in poseFrame. The board is a separate child that exists only from the stop frame
 * on, so poseFrame keeps it aligned with the driver's hand. Control also runs back up: when the
 * board's holder reaches its second frame, it calls driverLaughs on the car two levels above. That
 * laugh is the one piece of state poseFrame must respect, because it does not follow from the
 * frame number.
 */
#include "character/PimmiOnCar.h"

#include <cmath>

#include "character/BoardClips.h"
#include "character/CharacterArt.h"
#include "character/HostLookup.h"
#include "character/StepClipHost.h"
#include "character/PimmiActor.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

constexpr double kArt = 0.75;
constexpr double kWheelRadius = 34;
// The car's seat in the clip's space (the clip stands at stage (1025.95, 296.55)): in from
// the right, stopping at stage x 430, away to the left.
constexpr double kEnterX = 230, kStopX = -596, kLeaveX = -1560, kSeatY = 83.5;
// Pimmi's raised left hand from the seat, where the board's stick stands.
constexpr double kHandX = 64 * kArt, kHandY = -152 * kArt;

// The board's container: frame 1 she holds the board up, frame 2 she laughs.
class BoardHolder : public rt::Clip {
public:
    BoardHolder() : rt::Clip(2) {
        name = "boardHolder";
        auto board = rt::make<PimmiCarBoard>();
        addChild(board);
        stop();
        addFrameScript(1, [this] { stop(); });
    }

protected:
    void poseFrame(int frame) override {
        if (frame != 2) return;
        // The parent is the BoardStand and the next one up is the car. Outside a car the cast
        // gives null and nothing happens.
        if (auto* car = dynamic_cast<PimmiOnCar*>(ancestor(2))) car->driverLaughs();
    }
};

// Stands the board holder in Pimmi's raised hand.
class BoardStand : public rt::Clip {
public:
    BoardStand() : rt::Clip(1) {
        name = "boardStand";
        // The hand's place when the car has stopped: x is -596 + 48 = -548 and y is 83.5 - 114 =
        // -30.5.
        x = kStopX + kHandX;
        y = kSeatY + kHandY;
        scaleX = scaleY = kArt;
        addChild(rt::make<BoardHolder>());
        stop();
    }
};

}  // namespace

PimmiOnCar::PimmiOnCar() : rt::Clip(kFrames) {
    name = "pimmiOnCar";
    mouseEnabled = false;
    mouseChildren = false;
    auto body = rt::make<rt::Container>();
    body->name = "car";
    body_ = body.get();
    addChild(body);
    // The order of adding is the order of depth: puffs at the back, then the car's back, the
    // driver, the car's front and the wheels. Adding the driver after the front would draw her
    // over the car instead of in it.
    for (int i = 0; i < 2; ++i) {
        auto puff = character::exhaustPuff(14);
        puffs_[i] = body->addChild(puff);
    }
    auto back = character::carBack();
    back->scaleX = back->scaleY = kArt;
    body->addChild(back);
    auto actor = rt::make<PimmiActor>(PimmiActor::Move::Drive);
    actor->y = 8 * kArt;
    actor->scaleX = actor->scaleY = kArt;
    pimmi_ = actor.get();
    body->addChild(actor);
    auto front = character::carFront();
    front->scaleX = front->scaleY = kArt;
    body->addChild(front);
    for (int i = 0; i < 2; ++i) {
        auto w = character::wheel(kWheelRadius);
        w->x = (i == 0 ? -110 : 122) * kArt;
        w->y = 34 * kArt;
        w->scaleX = w->scaleY = kArt;
        wheels_[i] = body->addChild(w);
    }
    // The stand is made by the timeline for frames 30 to 52, so code that needs it has to cope
    // with its absence before then.
    place(kStopFrame, kFrames, [] { return rt::Ref<rt::DisplayObject>(rt::make<BoardStand>()); });
    addLabel(kDepartFrame, "ani2");

    auto host = [this] { return character::learningStepAt(*this, 1); };
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [host] {
        if (host()) sounds::play(SoundIds::SOUND_CARENTRY);
    });
    addFrameScript(kStopFrame, [this, host] {
        stop();
        if (host()) sounds::play(SoundIds::SOUND_AMAZING);
    });
    addFrameScript(kDepartSoundFrame, [host] {
        if (host()) sounds::play(SoundIds::SOUND_CARENTRY);
    });
    addFrameScript(kFrames, [this] { stop(); });
    poseFrame(1);
}

void PimmiOnCar::driverLaughs() {
    if (pimmi_) pimmi_->setMove(PimmiActor::Move::Laugh);
}

void PimmiOnCar::poseFrame(int frame) {
    double x = kEnterX, bob = 0;
    using Move = PimmiActor::Move;
    Move move = Move::Drive;
    bool moving = true;
    if (frame >= 2 && frame < kStopFrame) {
        // On frame 16, t is 14 / 28 = 0.5 and the eased share is 0.75, so x is 230 - 826 * 0.75 =
        // -389.5. The car brakes gently into the stop.
        const double t = double(frame - 2) / (kStopFrame - 2);
        x = kEnterX + (kStopX - kEnterX) * (1 - (1 - t) * (1 - t));
        // Two frames up by 2, then two frames level, as a small rattle while driving.
        bob = (frame % 4 < 2) ? -2 : 0;
    } else if (frame == kStopFrame) {
        x = kStopX;
        moving = false;
        move = Move::Hold;
    } else if (frame > kStopFrame) {
        // Counted from the stop frame, so the first step away is tiny and the car gathers speed:
        // on frame 41, t is 0.5 and x is -596 - 964 * 0.25 = -837.
        const double t = double(frame - kStopFrame) / (kFrames - kStopFrame);
        x = kStopX + (kLeaveX - kStopX) * t * t;
        bob = (frame % 4 < 2) ? -2 : 0;
        move = Move::Wave;
    }
    body_->x = x;
    body_->y = kSeatY + bob;
    body_->visible = frame != 1;
    // Uses the body's final position including the bob, so the board does not slip out of her hand
    // on the way out.
    if (auto* stand = getChildByName("boardStand")) {
        stand->x = x + kHandX;
        stand->y = body_->y + kHandY;
    }
    // The wheels roll with the distance driven.
    const double turn = (x - kEnterX) / (kWheelRadius * kArt) * 180 / M_PI;
    // The angle is distance over the scaled radius of 25.5. The 826 units to the stop give about
    // -1856 degrees, a little over five turns counter-clockwise.
    for (auto* w : wheels_) w->rotation = turn;
    for (int i = 0; i < 2; ++i) {
        // The two puffs run half a cycle apart. Over eight frames each drifts back and up, grows,
        // and fades from 1 to 0.125 before starting again at the exhaust.
        const int phase = (frame + i * 4) % 8;
        puffs_[i]->visible = moving;
        puffs_[i]->x = (200 + phase * 9) * kArt;
        puffs_[i]->y = (4 - phase * 3) * kArt;
        puffs_[i]->alpha = 1 - phase / 8.0;
        puffs_[i]->scaleX = puffs_[i]->scaleY = kArt * (0.6 + phase * 0.08);
    }
    // Posing the stop frame again would otherwise put Hold back and cut off a laugh begun by
    // driverLaughs. Later frames do replace the laugh, with Wave.
    if (pimmi_ && !(frame == kStopFrame && pimmi_->move() == Move::Laugh)) pimmi_->setMove(move);
}
