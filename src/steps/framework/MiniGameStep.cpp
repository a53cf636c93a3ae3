/*
 * Runs a mini-game's start, presses, clicks and frames in a fixed order, leaving the game's own
 * play to the StepPlay hooks. The panel gets a press before stepDown does, and a true
 * goodByeFrame() ends the frame's work early.
 */
#include "steps/framework/MiniGameStep.h"

#include <cassert>

#include "art/Buttons.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

const MiniGameProfile& profileOf(int level) {
    const MiniGameProfile* p = miniGameProfile(level);
    assert(p && "a mini-game is level 11..19");
    return p ? *p : kMiniGameProfiles[0];
}

}  // namespace

// The bases are built before the profile member, so PimmiHost's row comes from a profileOf call of
// its own.
MiniGameStep::MiniGameStep(int level, int totalFrames)
    : YPStep(totalFrames), PannelHost(*this, Kind::MiniGame), PimmiHost(*this, profileOf(level).pimmi),
      StepPlay(*this, *this), profile(profileOf(level)) {}

void MiniGameStep::init() {
    buildPlay();
    auto back = art::roundButton("BtnBack", art::Icon::Back, {.colour = art::palette::orange, .size = 80});
    back->x = kBackX;
    back->y = kBackY;
    addChild(back);
    raisePannel();
}

void MiniGameStep::onClk(rt::PointerEvent& e) {
    if (e.targetName() != "BtnBack") return;
    if (!profile.backAlways && (!canPick || leaving())) return;
    sounds::stopAllEffects();
    sounds::play(SoundIds::SOUND_SELECTION);
    if (GameRoot* root = GameRoot::of(this)) root->createAchievements2();
}

void MiniGameStep::onDown(rt::PointerEvent& e) {
    everyDown(e);
    if (pannelPress(e.targetName())) return;
    stepDown(e);
}

void MiniGameStep::onEnter(rt::Event& e) {
    (void)e;
    // Counted before the early return, so the start delay keeps running during a good-bye.
    ++startFrames;
    if (goodByeFrame()) return;
    if (profile.reacts) {
        if (!isWaitingH) BabyReaction();
        pimmiEndTests();
    }
    stepFrame();
}
