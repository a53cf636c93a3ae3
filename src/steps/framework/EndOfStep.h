#pragma once
#include <string>

class Yoppa;

// The end of a learning step, the same for every step. `letterCode` is the letter the
// step took at its start ("aaa" .. "zzz"); any other code ends nothing.

// Steps 1 to 9: the letter's star on the step's first completion, the step's played flag,
// the next unplayed step or the reward screen, then the root store, the played flags and
// the star flags are written, in this order.
void finishStep(Yoppa& root, const std::string& letterCode, int step);

// Step 10: its star and played flag, always the reward screen, then the same three writes.
void finishStep10(Yoppa& root, const std::string& letterCode);

// Whether the selection animates the letter's stars next time: while it has fewer than 10.
void showStarAnimF(const std::string& letterCode);

// Step 10 records the current level as the letter's resume step when it starts.
void saveResumeStep(const std::string& letterCode);
