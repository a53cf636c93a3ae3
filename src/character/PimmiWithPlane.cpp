/*
 * Moves a plane with Pimmi across the stage, working out its place and tilt from the frame number,
 * so a jump to a frame lands where playing to it would. The inner clip stacks plane, actor,
 * propeller and board; the outer one moves that stack and sets the actor's move through a plain
 * pointer. Frame scripts do the one-time work: sounds, the stop, and the board draw shared with
 * the host.
 */
#include "character/PimmiWithPlane.h"

#include <cmath>

#include "character/BoardClips.h"
#include "character/CharacterArt.h"
#include "character/HostLookup.h"
#include "character/StepClipHost.h"
#include "character/PimmiActor.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

// The clip is shown at scale 3 from (-689.75, -98.45); the drawing inside is laid out in
// stage pixels divided by 3, and the plane with Pimmi is drawn at this scale of her size.
constexpr double kArt = 0.22;
// A stage position loses the clip's offset and is divided by 3: stage x -300 gives (-300 + 689.75)
// / 3 = 129.9.
struct Point {
    double x, y;
};
// `baby` in the clip's space: where the plane enters, stops and leaves (stage (-300, 230),
// (620, 300) and (1350, 150)).
constexpr Point kEnter{129.9, 109.5}, kStop{436.6, 132.8}, kLeave{680.0, 82.8};

double easeOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
double easeIn(double t) { return t * t; }

// The plane with Pimmi in it: frame 1 Pimmi waves or cheers, frame 2 she laughs.
class PlaneBaby : public rt::Clip {
public:
    PlaneBaby() : rt::Clip(2) {
        name = "baby";
        mouseEnabled = false;
        mouseChildren = false;
        auto back = character::planeBack();
        back->scaleX = -kArt;
        back->scaleY = kArt;
        addChild(back);
        auto actor = rt::make<PimmiActor>(PimmiActor::Move::Wave);
        actor->y = 8 * kArt;
        actor->scaleX = actor->scaleY = kArt;
        pimmi = actor.get();
        addChild(actor);
        // Added after the actor, so she sits between the two halves of the plane.
        auto front = character::planeFront();
        front->scaleX = -kArt;
        front->scaleY = kArt;
        addChild(front);
        auto prop = rt::make<character::Spinner>(character::propeller(), character::Spinner::Kind::Flicker, 4);
        prop->x = 276 * kArt;
        prop->y = -22 * kArt;
        prop->scaleX = prop->scaleY = kArt;
        addChild(prop);
        auto board = rt::make<PimmiPlaneBoard>();
        board->x = -262 * kArt;
        board->y = -40 * kArt;
        board->scaleX = board->scaleY = kArt;
        addChild(board);
        stop();
        addFrameScript(1, [this] { stop(); });
    }
    PimmiActor* pimmi = nullptr;

protected:
    void poseFrame(int frame) override {
        // Frame 1 sets no move here; the outer clip picks wave or cheer for it.
        if (frame == 2 && pimmi) pimmi->setMove(PimmiActor::Move::Laugh);
    }
};

}  // namespace

PimmiWithPlane::PimmiWithPlane() : rt::Clip(kFrames) {
    name = "pimmiWithPlane";
    mouseEnabled = false;
    mouseChildren = false;
    auto baby = rt::make<PlaneBaby>();
    baby_ = baby.get();
    pimmi_ = baby->pimmi;
    addChild(baby);
    addLabel(kDepartFrame, "ani2");

    // Looked up each time a script runs, since the clip has no parent yet while it is being
    // constructed.
    auto host = [this] { return character::learningStepAt(*this, 1); };
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kSoundFrame, [host] {
        if (host()) sounds::play(SoundIds::SOUND_GLIDER1);
    });
    addFrameScript(kStopFrame, [this, host] {
        stop();
        StepClipHost* h = host();
        if (!h) return;
        h->boardRndm = h->randomRange(1, 3);
        // The number stored in the host also picks the board's frame, so the two agree.
        if (auto* board = dynamic_cast<rt::Clip*>(findPath("baby.baby2.board"))) board->gotoAndStop(h->boardRndm);
        if (auto* board2 = dynamic_cast<rt::Clip*>(findPath("baby.baby2"))) board2->gotoAndPlay(2);
    });
    addFrameScript(kDepartFrame, [host] {
        if (host()) sounds::play(SoundIds::SOUND_GLIDER1);
    });
    addFrameScript(kFrames, [this] { stop(); });
    poseFrame(1);
}

void PimmiWithPlane::poseFrame(int frame) {
    Point p = kEnter;
    double tilt = 0;
    if (frame >= kStopFrame && frame < kDepartFrame) {
        p = kStop;
    } else if (frame >= 2 && frame < kStopFrame) {
        // Frame 2 gives t = 0 at kEnter; frame 16 gives 14/29, eased to about 0.86, so x is near
        // 394. The bob below shrinks with 1 - t.
        const double t = easeOut(double(frame - 2) / (kStopFrame - 2));
        p = {kEnter.x + (kStop.x - kEnter.x) * t, kEnter.y + (kStop.y - kEnter.y) * t};
        p.y += 6 * std::sin(frame * 0.5) * (1 - t);
        tilt = 3 * std::sin(frame * 0.45);
    } else if (frame >= kDepartFrame) {
        // Frame 32 still sits at kStop and frame 47 reaches kLeave; the tilt is at its full -8
        // from frame 41, where t is 0.36.
        const double t = easeIn(double(frame - kDepartFrame) / (kFrames - kDepartFrame));
        p = {kStop.x + (kLeave.x - kStop.x) * t, kStop.y + (kLeave.y - kStop.y) * t};
        tilt = -8 * std::min(1.0, t * 3);
    }
    baby_->x = p.x;
    baby_->y = p.y;
    baby_->rotation = tilt;
    baby_->visible = frame != 1;
    if (!pimmi_) return;
    // Cheer is set only while the inner clip is on frame 1, so a laugh on frame 2 is kept.
    if (frame >= kDepartFrame) pimmi_->setMove(PimmiActor::Move::Wave);
    else if (frame == kStopFrame && baby_->currentFrame() == 1) pimmi_->setMove(PimmiActor::Move::Cheer);
}
