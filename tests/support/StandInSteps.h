#pragma once
#include "steps/framework/LevelTable.h"

namespace testing_support {

// The factory of the tests' stand-in of a level whose class they leave out, so the whole
// road stays playable: for a step, "Step N", the letter big in both forms and a "Done!"
// button ("btnDone") that starts the step's celebration, whose end runs the end-of-step
// flow; for a mini-game, its name and picture. Both carry the corner button, the panel and
// Pimmi with her good-bye.
LevelRegistry::Factory standInStep(int level);

// Every level 1-19 builds its stand-in in place of its class.
void useStandInSteps();

}  // namespace testing_support
