#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "shell/PlaceholderScreen.h"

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
