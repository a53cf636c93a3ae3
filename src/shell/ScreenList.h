#pragma once
// Every screen class the root creates, beside its row below.
#include "menus/YPInstructions.h"
#include "menus/YPSelectionScreen.h"
#include "menus/YPWelcome.h"
#include "parents/ParentScreens.h"
#include "rewards/RewardScreens.h"
#include "steps/framework/YPContainer.h"

// The root's screens, one row each, in the order an iris transition takes them off:
//   X(class, field on the root, name in the trace, the transitions that take it off as they
//     start, the transition that brings it in (kIrisNone: it appears at once))
// The root declares its screen fields from it and the screen table (ScreenTable.cpp) makes
// its rows, each with the factory of its class. A new screen is its class, its header
// included above, and a row here; a state of its own adds that state's row in the screen table.
#define LF_ROOT_SCREENS(X)                                                                                  \
    X(YPWelcome, welcome, "YPWelcome", kToSelection | kToReward | kToWater | kToLevel, kIrisNone)           \
    X(YPSelectionScreen, selection, "YPSelectionScreen", kToWater | kToLevel, kToSelection)                 \
    X(YPContainer, container, "YPContainer", kToReward | kToWater, kToLevel)                                \
    X(YPRewardScreen, rewardScreen, "YPRewardScreen", kToSelection | kToWater | kToLevel, kToReward)        \
    X(GiftShowcase, achievements, "GiftShowcase", kToSelection | kToWater | kToLevel, kIrisNone)            \
    X(ActivityScreen, activityScreen, "ActivityScreen", kToSelection, kIrisNone)                            \
    X(WaterScreen, waterScreen, "WaterScreen", kToSelection, kToWater)                                      \
    X(YPInstructions, instructions, "YPInstructions", kIrisNone, kIrisNone)                                 \
    X(YPParentPopup, parentPopup, "YPParentPopup", kIrisNone, kIrisNone)                                    \
    X(YPParentScreen, parents, "YPParentScreen", kIrisNone, kIrisNone)                                      \
    X(GameResetInfo, gameResetInfo, "GameResetInfo", kIrisNone, kIrisNone)
