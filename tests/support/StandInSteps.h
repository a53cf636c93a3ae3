#pragma once
#include "steps/framework/LevelTable.h"

namespace testing_support {

// The factory of a level's stand-in.
LevelRegistry::Factory standInStep(int level);

// Every level 1-19 builds its stand-in (makePlaceholderStep) in place of its class: a step
// with a "Done!" button, or a mini-game's name and picture.
void useStandInSteps();

}  // namespace testing_support
