#pragma once
// Every screen class the root creates, beside its row below.
#include "menus/YPInstructions.h"
#include "menus/YPSelectionScreen.h"
#include "menus/YPWelcome.h"
#include "parents/ParentScreens.h"
#include "rewards/RewardScreens.h"
#include "steps/framework/YPContainer.h"

// The root's screens, one row each, in the order an iris transition takes them off:
//   X(class, field on the root, name in the trace, its recipe: the designated fields of
//     screens::Recipe (shell/ScreenTable.h): the transitions that take it off and the one that
//     brings it in, the state it shows in and the one its take-down leaves, its name in the
//     host's screen views, the screen it replaces, and its own put-up and take-down if any)
// The root declares its screen fields from it and the screen table (ScreenTable.cpp) makes
// its rows, each with the factory of its class. A new screen is its class, its header
// included above, and a row here; a state of its own adds that state's row in the screen
// table. `putUp(state)` and `takeDown(state)` (root/GameRoot.h) reach it by its state.
// clang-format off
#define LF_ROOT_SCREENS(X)                                                                                  \
    X(YPWelcome, welcome, "YPWelcome",                                                                      \
      .takesOff = kToSelection | kToReward | kToWater | kToLevel,                                           \
      .shownIn = GameStateValue::menu, .putUp = &Yoppa::createWelcome)                                      \
    X(YPSelectionScreen, selection, "YPSelectionScreen",                                                    \
      .takesOff = kToWater | kToLevel, .brings = kToSelection,                                              \
      .shownIn = GameStateValue::selection,                                                                 \
      .putUp = &Yoppa::createSelection, .takeDown = &Yoppa::removeSelectionScreen)                          \
    X(YPContainer, container, "YPContainer",                                                                \
      .takesOff = kToReward | kToWater, .brings = kToLevel,                                                 \
      .shownIn = GameStateValue::game, .putUp = &Yoppa::startLevel, .takeDown = &Yoppa::clearGraphics1)     \
    X(YPRewardScreen, rewardScreen, "YPRewardScreen",                                                       \
      .takesOff = kToSelection | kToWater | kToLevel, .brings = kToReward,                                  \
      .shownIn = GameStateValue::reward, .leavesTo = GameStateValue::selection,                             \
      .putUp = &Yoppa::createRewardScreen)                                                                  \
    X(GiftShowcase, achievements, "GiftShowcase",                                                           \
      .takesOff = kToSelection | kToWater | kToLevel,                                                       \
      .shownIn = GameStateValue::achievements,                                                              \
      .putUp = &Yoppa::createAchievements, .takeDown = &Yoppa::removeAchievements)                          \
    X(ActivityScreen, activityScreen, "ActivityScreen",                                                     \
      .takesOff = kToSelection,                                                                             \
      .shownIn = GameStateValue::activity, .leavesTo = GameStateValue::selection, .tracked = "Mini Games",  \
      .putUp = &Yoppa::createActivityScreen)                                                                \
    X(WaterScreen, waterScreen, "WaterScreen",                                                              \
      .takesOff = kToSelection, .brings = kToWater,                                                         \
      .shownIn = GameStateValue::water, .leavesTo = GameStateValue::selection, .tracked = "Mini Games")     \
    X(YPInstructions, instructions, "YPInstructions",                                                       \
      .shownIn = GameStateValue::inst,                                                                      \
      .putUp = &Yoppa::createInstruction, .takeDown = &Yoppa::removeInstructionScreen)                      \
    X(YPParentPopup, parentPopup, "YPParentPopup",                                                          \
      .shownIn = GameStateValue::parentPopup, .leavesTo = GameStateValue::menu)                             \
    X(YPParentScreen, parents, "YPParentScreen",                                                            \
      .shownIn = GameStateValue::parents, .tracked = "Parents", .replaces = "YPParentPopup",                \
      .takeDown = &Yoppa::removeParentScreen)                                                               \
    X(GameResetInfo, gameResetInfo, "GameResetInfo",                                                        \
      .shownIn = GameStateValue::resetPopup, .leavesTo = GameStateValue::parents)
// clang-format on
