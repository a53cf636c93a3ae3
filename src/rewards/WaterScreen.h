#pragma once
#include "rewards/GiftScene.h"

// The boat scene.
class WaterScreen : public GiftScene {
public:
    WaterScreen();
};
