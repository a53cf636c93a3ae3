/*
 * Turns a named move into a short looping list of beats for the pose clip underneath to perform.
 * The constructor asks for a clip without the stop on frame 1, so the timeline wraps round for as
 * long as the actor plays. setMove swaps length and beats together and restarts the loop, and it
 * ignores a repeat of the current move, so owners can call it on every frame they pose.
 */
#include "character/PimmiActor.h"

namespace {

using art::Eyes;
using art::Mouth;
using art::Pose;
using character::beat;
using character::Performance;
using character::PoseEdit;
using Move = PimmiActor::Move;

struct Loop {
    int frames;
    Performance beats;
};

// Shared base of Hold and Laugh, so that both start from the same raised arms and carry no props.
PoseEdit holding() { return PoseEdit(Pose::Happy).arms(150, 120).props(art::Props::None); }

// Each loop's last beat falls on its final frame and brings the limbs back to, or within a few
// degrees of, the first beat. A final pose far from the first would show as a jerk at the wrap.
Loop loopFor(Move m) {
    switch (m) {
        case Move::Wave:
            return {16, {beat(1, PoseEdit(Pose::Wave)), beat(5, PoseEdit(Pose::WaveBack)), beat(9, PoseEdit(Pose::Wave)),
                         beat(13, PoseEdit(Pose::WaveBack)), beat(16, PoseEdit(Pose::Wave))}};
        case Move::Cheer:
            return {12, {beat(1, PoseEdit(Pose::Happy).arms(120, 120)), beat(7, PoseEdit(Pose::Happy).arms(165, 165)),
                         beat(12, PoseEdit(Pose::Happy).arms(125, 125))}};
        case Move::Hold:
            return {16, {beat(1, holding()), beat(5, holding().arms(150, 165).tilt(-4)), beat(9, holding()),
                         beat(13, holding().arms(150, 165).tilt(4)), beat(16, holding())}};
        case Move::Laugh:
            return {8, {beat(1, holding().mouth(Mouth::Grin).tilt(-7)),
                        beat(3, holding().mouth(Mouth::TalkOpen).tilt(-2).lift(9).arms(150, 150)),
                        beat(5, holding().mouth(Mouth::Grin).tilt(6)),
                        beat(7, holding().mouth(Mouth::TalkOpen).tilt(1).lift(9).arms(150, 150)),
                        beat(8, holding().mouth(Mouth::Grin).tilt(-7))}};
        case Move::Hang:
            return {20, {beat(1, PoseEdit(Pose::Happy).arms(160, 160).legs(14, -6).props(art::Props::None).look(0, 0.6)),
                         beat(11, PoseEdit(Pose::Happy).arms(160, 160).legs(-6, 14).props(art::Props::None).look(0, 0.6)),
                         beat(20, PoseEdit(Pose::Happy).arms(160, 160).legs(14, -6).props(art::Props::None).look(0, 0.6))}};
        case Move::Fly:
            return {10, {beat(1, PoseEdit(Pose::Happy).arms(176, 168).legs(4, -4).props(art::Props::None)),
                         beat(6, PoseEdit(Pose::Happy).arms(170, 176).legs(-4, 4).props(art::Props::None)),
                         beat(10, PoseEdit(Pose::Happy).arms(176, 168).legs(4, -4).props(art::Props::None))}};
        case Move::Drive:
            return {8, {beat(1, PoseEdit(Pose::Happy).arms(60, 40).props(art::Props::None).eyes(Eyes::Happy)),
                        beat(5, PoseEdit(Pose::Happy).arms(66, 46).lift(4).props(art::Props::None).tilt(3)),
                        beat(8, PoseEdit(Pose::Happy).arms(60, 40).props(art::Props::None))}};
    }
    return {1, {beat(1, Pose::Normal)}};
}

}  // namespace

PimmiActor::PimmiActor(Move move) : PimmiPoseClip(loopFor(move).frames, loopFor(move).beats, false), move_(move) {
    name = "pimmi";
    mouseEnabled = false;
    mouseChildren = false;
}

void PimmiActor::setMove(Move move) {
    // Without this return, an owner that sets the same move every frame would send the loop back
    // to frame 1 each time and it would never get past its opening pose.
    if (move == move_) return;
    move_ = move;
    Loop l = loopFor(move);
    // This poses the frame currently on show from the new beats; the jump below then starts the
    // new loop from its beginning.
    setPerformance(l.frames, std::move(l.beats));
    gotoAndPlay(1);
}
