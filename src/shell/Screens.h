#pragma once
// Every screen class the root creates.
#include "menus/YPInstructions.h"
#include "menus/YPSelectionScreen.h"
#include "menus/YPWelcome.h"
#include "parents/ParentScreens.h"
#include "rewards/RewardScreens.h"
#include "steps/framework/YPContainer.h"
