#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "shell/PlaceholderScreen.h"

// The reward screen: the finished letter starts over, its gift is given during a short
// presentation, and then the gift showcase opens.
class YPRewardScreen : public PlaceholderScreen {
public:
    // Frames from init to the gift, and to the showcase.
    static constexpr int kGiftFrame = 24;
    static constexpr int kEndFrame = 48;

    YPRewardScreen();
    void init();
    void removeListeners();

    // The presentation drawn from the bag at init ("slot1" .. "slot5").
    const std::string& presentation() const { return presentation_; }

private:
    void onFrame();
    void giveGift();

    int letter_ = -1;
    int frames_ = 0;
    std::string presentation_;
    rt::Ref<rt::Clip> pim_;
    rt::Ref<rt::Tween> giftTweens_[2];  // the gift's pop
    rt::Subscription frameSub_;
};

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
