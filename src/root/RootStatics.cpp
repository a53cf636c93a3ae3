/*
 * Defines the game's single shared state, the helpers that change it, and the conversion between
 * letter codes and array places.
 */
#include "root/RootStatics.h"

#include "runtime/core/Context.h"

RootStatics GameStatics::S;

int GameStatics::randomRange(int min, int max) { return rt::ctx().random().range(min, max); }

void GameStatics::resetClickedArray() { S.GiftClicked.fill("false"); }

void GameStatics::stepOffByAge() {
    if (S.AGE_SELECTION == "twoTOthree") {
        S.STEP_OFF = {false, false, true, false, true, false, true, false, true, true};
    } else if (S.AGE_SELECTION == "fourTOfive") {
        S.STEP_OFF.fill(false);
    }
    // With all ten steps off, currentLevel keeps its old value; both age presets leave step 1 on,
    // giving 1.
    for (int k = 0; k < 10; ++k) {
        if (!S.STEP_OFF[k]) {
            S.currentLevel = k + 1;
            break;
        }
    }
}

int letterIndex(std::string_view code) {
    // The length test must come first, since it guards the indexing; "ccc" gives 2, "CCC" -1.
    if (code.size() != 3 || code[0] < 'a' || code[0] > 'z' || code[1] != code[0] || code[2] != code[0]) return -1;
    return code[0] - 'a';
}

std::string letterCode(int index) {
    if (index < 0 || index > 25) return {};
    return std::string(3, char('a' + index));
}
