#pragma once
// The screens of the rewards folder, for the root's screen table.
#include "rewards/ActivityScreen.h"
#include "rewards/GiftShowcase.h"
#include "rewards/WaterScreen.h"
#include "rewards/YPRewardScreen.h"
