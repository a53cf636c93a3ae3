/*
 * Drives a flight in, a stop and a flight out from one timeline. poseFrame works out place, tilt,
 * move and visibility from the frame number alone, so any frame can be jumped to directly. The
 * frame scripts hold the timeline on the first, stop and last frames, so something outside has to
 * move it on from each of them. Sounds and the board's start also need a learning step to be found
 * among the parents; without one the clip still moves and stops, but silently.
 */
#include "character/PimmiFlying.h"

#include <algorithm>
#include <cmath>

#include "character/BoardClips.h"
#include "character/CharacterArt.h"
#include "character/HostLookup.h"
#include "character/StepClipHost.h"
#include "character/PimmiActor.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

constexpr double kArt = 0.8;
struct Point {
    double x, y;
};
// Pimmi's feet in the clip's space (the clip stands at stage (1038.95, 74.5)): in from
// the right, hovering at stage (470, 400), away over the top left.
constexpr Point kEnter{330, 150}, kHover{-569, 325.5}, kLeave{-1560, -60};
constexpr double kFlat = -78;  // lying along her flight, head first

double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

PimmiFlying::PimmiFlying() : rt::Clip(kFrames) {
    name = "pimmiFlying";
    mouseEnabled = false;
    mouseChildren = false;
    // One container carries the lines, cape, actor and board, so moving or turning it keeps them
    // together. Children are added back to front: the lines lie behind the cape, the cape behind
    // her, the board in front.
    auto baby = rt::make<rt::Container>();
    baby->name = "baby";
    baby_ = baby.get();
    addChild(baby);
    auto lines = character::speedLines();
    lines->x = 60 * kArt;
    lines->y = -140 * kArt;
    lines->rotation = 90;
    lines->scaleX = lines->scaleY = kArt;
    lines_ = baby->addChild(lines);
    auto cape = character::cape();
    cape->scaleX = cape->scaleY = kArt;
    baby->addChild(cape);
    auto actor = rt::make<PimmiActor>(PimmiActor::Move::Fly);
    actor->scaleX = actor->scaleY = kArt;
    pimmi_ = actor.get();
    baby->addChild(actor);
    auto board = rt::make<BOY1copy1_1005>();
    board->x = 64 * kArt;
    board->y = -158 * kArt;
    board->scaleX = board->scaleY = kArt;
    board_ = baby->addChild(board);
    addLabel(kDepartFrame, "ani2");

    // Looked up when a script runs, because the clip has no parent yet while it is being
    // constructed.
    auto host = [this] { return character::learningStepAt(*this, 1); };
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [host] {
        if (host()) sounds::play(SoundIds::SOUND_GLIDER1);
    });
    addFrameScript(kStopFrame, [this, host] {
        stop();
        if (!host()) return;
        if (auto* b = dynamic_cast<rt::Clip*>(findPath("baby.baby2"))) b->gotoAndPlay(2);
    });
    addFrameScript(kDepartFrame, [host] {
        if (host()) sounds::play(SoundIds::SOUND_GLIDER2);
    });
    addFrameScript(kFrames, [this] { stop(); });
    // Has to come after the children are made, since poseFrame uses their pointers.
    poseFrame(1);
}

void PimmiFlying::poseFrame(int frame) {
    Point p = kEnter;
    double turn = kFlat;
    using Move = PimmiActor::Move;
    Move move = Move::Fly;
    if (frame >= 2 && frame < kStopFrame) {
        // t runs from 0 on frame 2 towards 1 on the stop frame, and the easing slows her as she
        // arrives. On frame 12, t is 0.5 and eased is 0.75, so x is 330 - 899 * 0.75 = -344.25.
        const double t = double(frame - 2) / (kStopFrame - 2);
        const double eased = 1 - (1 - t) * (1 - t);
        p = {kEnter.x + (kHover.x - kEnter.x) * eased, kEnter.y + (kHover.y - kEnter.y) * eased};
        // The hover wobble fades with the distance left, so she does not jump when the stop frame
        // sets kHover exactly.
        p.y += 18 * std::sin(frame * 0.5) * (1 - t);
        // She rises upright over the last frames of the approach.
        turn = kFlat * (1 - smooth(std::clamp((t - 0.6) / 0.4, 0.0, 1.0)));
    } else if (frame == kStopFrame || frame == kLaughFrame) {
        p = kHover;
        turn = 0;
        move = frame == kStopFrame ? Move::Hold : Move::Laugh;
    } else if (frame >= kDepartFrame) {
        // t is 0 on the departure frame, so she leaves from the exact hover point, and t * t makes
        // her gather speed.
        const double t = double(frame - kDepartFrame) / (kFrames - kDepartFrame);
        p = {kHover.x + (kLeave.x - kHover.x) * t * t, kHover.y + (kLeave.y - kHover.y) * t * t};
        turn = kFlat * smooth(std::min(1.0, t * 3)) - 10 * t;
        move = Move::Fly;
    }
    baby_->x = p.x;
    baby_->y = p.y;
    baby_->rotation = turn;
    baby_->visible = frame != 1;
    // The lines show only while she lies well over: on the way in they are gone from frame 19,
    // where the turn is about -25.
    lines_->visible = turn < -30;
    board_->visible = frame < kDepartFrame;
    if (pimmi_) pimmi_->setMove(move);
}
