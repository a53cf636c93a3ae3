#include "steps/framework/MiniGameStep.h"

#include <cassert>

namespace {

const MiniGameProfile& profileOf(int level) {
    const MiniGameProfile* p = miniGameProfile(level);
    assert(p && "a mini-game is level 11..19");
    return p ? *p : kMiniGameProfiles[0];
}

}  // namespace

MiniGameStep::MiniGameStep(int level, int totalFrames)
    : YPStep(totalFrames), PannelHost(*this, Kind::MiniGame), PimmiHost(*this, profileOf(level).pimmi),
      StepPlay(*this, *this), profile(profileOf(level)) {}

void MiniGameStep::init() { buildPlay(); }

void MiniGameStep::onDown(rt::PointerEvent& e) {
    if (pannelPress(e.targetName())) return;
    stepDown(e);
}

void MiniGameStep::onEnter(rt::Event& e) {
    (void)e;
    if (goodByeFrame()) return;
    if (profile.reacts) {
        if (!isWaitingH) BabyReaction();
        pimmiEndTests();
    }
    stepFrame();
}
