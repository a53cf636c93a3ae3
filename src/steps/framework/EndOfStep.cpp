#include "steps/framework/EndOfStep.h"

#include <array>

#include "progress/GameData.h"
#include "progress/StarData.h"
#include "shell/Yoppa.h"

namespace {

// What single steps add to the common end, before the star (word, counter) or right after
// it (the letter the question rounds left in PHASE_OF_GAME).
struct StepExtras {
    bool clearsWord;      // step 1: OBJ_STR
    bool countsDotGame;   // step 9: dotToDot_cntr
    bool restoresLetter;  // steps 4 and 7: PHASE_OF_GAME back to the step's letter
};
constexpr std::array<StepExtras, 10> kExtras = {{
    {true, false, false},   // 1
    {false, false, false},  // 2
    {false, false, false},  // 3
    {false, false, true},   // 4
    {false, false, false},  // 5
    {false, false, false},  // 6
    {false, false, true},   // 7
    {false, false, false},  // 8
    {false, true, false},   // 9
    {false, false, false},  // 10
}};

char letterOf(int place) { return static_cast<char>('A' + place); }

// Counts the star of the step once: only while its flag is "false".
void getStar(int place, int step) {
    ProgressFlags::Flag& flag = StarData::star(letterOf(place), step);
    if (flag != "false") return;
    ++Yoppa::S.GET_STAR_IN_LEVEL;
    ++Yoppa::S.STAR[place];
    flag = "true";
}

void writeStores() {
    Yoppa::updateSharedObject();
    GameData::updateLevelInfoSharedObject();
    StarData::updateStarInfoData();
}

}  // namespace

void showStarAnimF(const std::string& letterCode) {
    const int place = letterIndex(letterCode);
    if (place < 0) return;
    Yoppa::S.SHOW_STAR_ANIM = Yoppa::S.STAR[place] < 10;
}

void saveResumeStep(const std::string& letterCode) {
    const int place = letterIndex(letterCode);
    if (place < 0) return;
    Yoppa::S.CURRENT_LEVEL[place] = Yoppa::S.currentLevel;
    Yoppa::updateSharedObject();
}

void finishStep(Yoppa& root, const std::string& letterCode, int step) {
    const int place = letterIndex(letterCode);
    if (place < 0 || step < 1 || step > 9) return;
    RootStatics& S = Yoppa::S;
    const StepExtras& extras = kExtras[step - 1];
    if (extras.clearsWord) S.OBJ_STR = "";
    if (extras.countsDotGame) ++S.dotToDot_cntr;
    showStarAnimF(letterCode);
    getStar(place, step);
    if (extras.restoresLetter) S.PHASE_OF_GAME = letterCode;

    const char letter = letterOf(place);
    GameData::played(letter, step) = "true";
    std::array<std::string, 10> flags;
    // A flag without a value counts as played.
    for (int k = 1; k <= 10; ++k) flags[k - 1] = GameData::played(letter, k).value_or("");
    // The next step or the reward screen is built here; the finishing step is gone after it.
    root.setNextLevelF(flags);
    writeStores();
}

void finishStep10(Yoppa& root, const std::string& letterCode) {
    const int place = letterIndex(letterCode);
    if (place < 0) return;
    getStar(place, 10);
    Yoppa::S.currentLevel = 1;
    GameData::played(letterOf(place), 10) = "true";
    root.createRewardScreen();
    // The star flags are written too, so a restart never counts this star again.
    writeStores();
}
