#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "shell/PlaceholderScreen.h"
#include "rewards/YPRewardScreen.h"

// The gift showcase: the 26 gifts "giftMC1" .. "giftMC26"; won ones open their toy
// scene, the boat scene or their mini-game.
class GiftShowcase : public PlaceholderScreen {
public:
    GiftShowcase();
    void init();

protected:
    void handle(On when, const std::string& name) override;

private:
    void buildGifts();
    void openGift(int letter);

    bool canPick_ = true;
};

// What the toy and boat scenes share: back to the gifts, home, the selection and the
// gift button.
class GiftScene : public PlaceholderScreen {
public:
    void init() {}
    void remove() { unlisten(); }

protected:
    GiftScene();
    void addLeaveButtons();
};

// A toy scene, chosen by the gift that was tapped.
class ActivityScreen : public GiftScene {
public:
    ActivityScreen();
};

// The boat scene.
class WaterScreen : public GiftScene {
public:
    WaterScreen();
};
