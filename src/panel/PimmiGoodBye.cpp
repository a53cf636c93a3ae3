#include "panel/PimmiGoodBye.h"

#include "art/Character.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

// A happy start, four waves of the hand, a smile at the end.
art::Pose poseOn(int frame) {
    if (frame <= 1) return art::Pose::Normal;
    if (frame <= 4 || frame > PimmiGoodBye::kFrames - 5) return art::Pose::Happy;
    return ((frame - 5) / 4) % 2 == 0 ? art::Pose::Wave : art::Pose::WaveBack;
}

}  // namespace

PimmiGoodBye::PimmiGoodBye() : rt::Clip(kFrames) {
    name = "pimmiGoodBye";
    auto figure = art::pimmi();
    figure->name = "pimmi";
    pimmi_ = add(figure);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [] { sounds::play(SoundIds::SOUND_GOODBYESOUND); });
    stop();
    poseFrame(1);
}

void PimmiGoodBye::poseFrame(int frame) {
    if (!pimmi_) return;
    art::PoseSpec spec = art::poseSpec(poseOn(frame));
    // A little hop with every wave.
    const bool waving = frame > 4 && frame <= kFrames - 5;
    if (waving && frame % 4 == 1) spec.lift += 6;
    pimmi_->setPose(spec);
}
