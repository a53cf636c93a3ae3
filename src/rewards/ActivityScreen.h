#pragma once
#include "rewards/GiftScene.h"

// A toy scene, chosen by the gift that was tapped.
class ActivityScreen : public GiftScene {
public:
    ActivityScreen();
};
