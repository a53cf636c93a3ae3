#include "steps/framework/EndOfStep.h"

#include <array>

#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/store/LocalStore.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "steps/framework/StepProfile.h"

namespace {

char letterOf(int place) { return static_cast<char>('A' + place); }

// The star flags went to disk when the star was counted; a write of them that failed is
// retried first, and while they lag the played flags stay in memory (the next update writes
// them), so that no step is stored as played before its star.
void writeStores() {
    rt::LocalStore* stars = StarData::starInfoData();
    if (stars && stars->dirty()) StarData::updateStarInfoData();
    GameStatics::updateSharedObject();
    if (!stars || !stars->dirty()) GameData::updateLevelInfoSharedObject();
}

}  // namespace

void getStar(const std::string& letterCode, int step) {
    const int place = letterIndex(letterCode);
    if (place < 0 || step < 1 || step > 10) return;
    ProgressFlags::Flag& flag = StarData::star(letterOf(place), step);
    if (flag != "false") return;
    ++GameStatics::S.GET_STAR_IN_LEVEL;
    ++GameStatics::S.STAR[static_cast<std::size_t>(place)];
    flag = "true";
    // On disk before anything counts it or marks its step played: the flag is the truth
    // the next start rebuilds the count from.
    StarData::updateStarInfoData();
}

void showStarAnimF(const std::string& letterCode) {
    const int place = letterIndex(letterCode);
    if (place < 0) return;
    GameStatics::S.SHOW_STAR_ANIM = GameStatics::S.STAR[static_cast<std::size_t>(place)] < 10;
}

void setNextLevel(GameRoot& root, const std::string& letterCode) {
    const int place = letterIndex(letterCode);
    if (place < 0) return;
    std::array<std::string, 10> flags;
    // A flag without a value is no "false": the root counts it as played.
    for (int k = 1; k <= 10; ++k) flags[static_cast<std::size_t>(k - 1)] = GameData::played(letterOf(place), k).value_or("");
    root.setNextLevelF(flags);
}

void nextPhenomenon(GameRoot& root, const std::string& letterCode, int step) {
    const int place = letterIndex(letterCode);
    if (place < 0 || step < 1 || step > 9) return;
    // Played before the root looks at the flags, so the ending step is not chosen again.
    GameData::played(letterOf(place), step) = "true";
    setNextLevel(root, letterCode);
    // The step is gone by now; from here on only statics and stores are touched.
    writeStores();
}

void finishStep(GameRoot& root, const std::string& letterCode, int step) {
    const StepProfile* profile = stepProfile(step);
    if (letterIndex(letterCode) < 0 || !profile || profile->rule.endsWithReward) return;
    const StepRule* rule = &profile->rule;
    RootStatics& S = GameStatics::S;
    if (rule->clearsWord) S.OBJ_STR = "";
    if (rule->countsDotGame) ++S.dotToDot_cntr;
    // From the star count before this step's star.
    showStarAnimF(letterCode);
    getStar(letterCode, step);
    // The next step, the tune and the reward screen read the letter from PHASE_OF_GAME.
    if (rule->restoresLetter) S.PHASE_OF_GAME = letterCode;
    nextPhenomenon(root, letterCode, step);
}

void showRewardScreen(GameRoot& root, const std::string& letterCode) {
    const int place = letterIndex(letterCode);
    if (place < 0) return;
    GameData::played(letterOf(place), 10) = "true";
    // The reward screen's start clears the letter's played flags and resume step again.
    root.createRewardScreen();
    writeStores();
}

void finishStep10(GameRoot& root, const std::string& letterCode) {
    if (letterIndex(letterCode) < 0) return;
    getStar(letterCode, 10);
    GameStatics::S.currentLevel = 1;
    showRewardScreen(root, letterCode);
}

void saveResumeStep(const std::string& letterCode) {
    const int place = letterIndex(letterCode);
    if (place < 0) return;
    RootStatics& S = GameStatics::S;
    // A resume step is a step: a mini-game's level never becomes one.
    if (S.currentLevel >= 1 && S.currentLevel <= 10) S.CURRENT_LEVEL[static_cast<std::size_t>(place)] = S.currentLevel;
    GameStatics::updateSharedObject();
}
