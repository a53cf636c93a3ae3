#pragma once
#include <array>
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "ui/Screen.h"

class GiftClip;
class Sparkle;
class TouchList2;

// One gift on the shelf, "giftMC1" .. "giftMC26": the toy it opens on a name plate with its
// letter. It reports presses as itself (its children take no touches).
class ShelfGift : public rt::Container {
public:
    explicit ShelfGift(int gift);
    GiftClip* picture = nullptr;
};

// The long shelf of the 26 gifts in letter order, the only item of the showcase's list.
class ScrollMC2 : public rt::Container {
public:
    // The shelf's width: the list's last starting offset brings its end to the window's.
    static constexpr double kWidth = 6922.6;
    static constexpr double kPitch = 262.6;  // from one gift to the next
    static constexpr double kFirstX = 173;   // gift 1's centre
    static constexpr double kGiftY = 222;    // the gifts' centres, in the list's coordinates

    ScrollMC2();
    std::array<ShelfGift*, 26> gifts{};
};

// The gift showcase: the shelf in a horizontal drag list over the whole stage and a back
// button. Won gifts open their toy scene, the boat scene or their mini-game on the press;
// the others are faded. After a reward the newest gift sparkles.
class GiftShowcase : public Screen {
public:
    static constexpr double kListWidth = 850, kListHeight = 465;
    static constexpr double kUnwonAlpha = 0.3;

    GiftShowcase();
    void init();
    // Takes the sparkle off the shelf; nothing when there is none.
    void removeSparkle();

    rt::Container* textMC = nullptr;
    rt::Container* BtnBack = nullptr;
    rt::Ref<TouchList2> touchList;
    rt::Ref<ScrollMC2> item;
    std::array<ShelfGift*, 26> giftsArray2{};
    rt::Ref<Sparkle> _sparkle;
    rt::Ref<rt::Tween> myScaleTween;
    bool canPick = true;
    bool changeMusic = false;

private:
    void revealNewest();
    void onDown(rt::Event& e);
    void onClick(const std::string& name);
    void openGift(int letter);

    rt::Subscription pressSub_, tapSub_;
};
