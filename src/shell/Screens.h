#pragma once
// Every screen class the root creates.
#include "menus/MenuScreens.h"
#include "parents/ParentScreens.h"
#include "rewards/RewardScreens.h"
#include "steps/framework/YPContainer.h"
