#include "character/PimmiNormal.h"

namespace {

using art::Pose;
using character::beat;
using character::PoseEdit;

character::Performance resting() {
    // A slow breath lifts the arms a little; a blink now and then; a look to each side.
    const art::PoseSpec in = PoseEdit(Pose::Normal).arms(16, 16);
    const art::PoseSpec out = PoseEdit(Pose::Normal).arms(10, 10);
    return {
        beat(1, Pose::Normal),  beat(12, in),
        beat(24, out),          beat(27, Pose::Blink),
        beat(28, out),          beat(36, in),
        beat(44, PoseEdit(Pose::LookLeft).arms(14, 14)),
        beat(54, PoseEdit(Pose::LookLeft).arms(10, 10)),
        beat(60, out),          beat(66, PoseEdit(Pose::LookRight).arms(16, 16)),
        beat(76, PoseEdit(Pose::LookRight).arms(10, 10)),
        beat(82, in),           beat(89, Pose::Blink),
        beat(90, out),          beat(96, Pose::Normal),
    };
}

}  // namespace

PimmiNormal::PimmiNormal() : PimmiPoseClip(kFrames, resting(), false) { name = "PimmiNormal"; }
