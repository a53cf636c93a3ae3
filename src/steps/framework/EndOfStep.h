#pragma once
#include <string>

class GameRoot;

// The end of a learning step, one implementation for all ten steps. `letterCode` is the
// letter the step took at its start ("aaa" .. "zzz"; any other code matches no letter and
// changes nothing) and `step` its number N. The callers make the hosting test: `root` is
// the root the step lies under (GameRoot::of). Step objects reach these through LearningStep.

// The star of step N: counted when its flag is exactly "false" (GET_STAR_IN_LEVEL and the
// letter's STAR go up by one, the flag becomes "true" and the star flags are written at once,
// before any other store); any other value gives nothing.
void getStar(const std::string& letterCode, int step);

// Whether the selection animates the letter's stars next time: while it has fewer than 10.
void showStarAnimF(const std::string& letterCode);

// The letter's played flags of steps 1 to 10 to the root, which starts the next step or
// the reward screen; the calling step is torn down inside this call.
void setNextLevel(GameRoot& root, const std::string& letterCode);

// Step N played, the next step or the reward screen, then the root store and the played
// flags are written, in this order (the star flags were written by getStar).
void nextPhenomenon(GameRoot& root, const std::string& letterCode, int step);

// Steps 1 to 9 (randomLevels after its hosting test): the step's own clean-up of the root
// state, showStarAnimF, getStar, the step's letter back in PHASE_OF_GAME (4 and 7), then
// nextPhenomenon.
void finishStep(GameRoot& root, const std::string& letterCode, int step);

// Step 10 (showRewardScreen): its played flag, always the reward screen, then the same
// writes; the star flag reached storage before any of them.
void showRewardScreen(GameRoot& root, const std::string& letterCode);

// Step 10 (finishedPhase after its hosting test): its star, currentLevel 1, showRewardScreen.
void finishStep10(GameRoot& root, const std::string& letterCode);

// Step 10 at its start (saveCurrentLevel): the letter's resume step becomes currentLevel,
// when that is a step (1..10), and the root store is written.
void saveResumeStep(const std::string& letterCode);
