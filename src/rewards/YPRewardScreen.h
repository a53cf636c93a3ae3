#pragma once
#include <array>
#include <string>

#include "character/CharacterHolder.h"
#include "progress/GameData.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "panel/PannelHost.h"
#include "ui/Screen.h"

class BigEgg;
class FlyingGift;
class GameRoot;
class BalloonReward;
class ThrowGifts;
class GiftCard;

// The reward screen: the finished letter starts over, one of five presentations drawn from
// a shuffle bag shows its gift, the child wins it with taps or scratching, Pimmi grabs it,
// it zooms up and the gift showcase opens.
class YPRewardScreen : public Screen, public PannelHost, public CharacterHolder {
public:
    static constexpr int kEntryDelay = 20;
    static constexpr double kEntryFromX = 1200, kEntryToX = 670;
    static constexpr int kShakeWait = 250, kShakeFrames = 30;
    static constexpr int kIdleFrames = 200;
    static constexpr int kEggTaps = 3, kScratchMovesPerFrame = 2;

    YPRewardScreen();
    void init();
    void removeListeners();

    // Called by Pimmi's jump and throw clips.
    void throwGift();
    void addGifts();

    // The presentation drawn ("slot1" .. "slot5"), 1 egg .. 5 scratch card.
    std::string presentation() const { return "slot" + std::to_string(rndm); }
    int rndm = 0;
    int respectiveGift = -1;  // 0..25, -1 for a code outside the alphabet
    // Made with the screen: the played flags are loaded again from their store.
    GameData gameData;

    rt::Ref<BigEgg> egg;
    rt::Ref<FlyingGift> flyingGift;
    rt::Ref<BalloonReward> balloon;
    rt::Ref<ThrowGifts> throwGifts;
    rt::Ref<GiftCard> giftCard;
    rt::WeakRef<rt::Clip> currentMC;
    rt::Ref<rt::Clip> effects;

    bool canShow = false;
    int canCntr = 0;
    bool canShake = false;
    int shakeCntr = 0, loopCntV = 0;
    double cx2 = 0, cy2 = 0, tempX2 = 0, tempY2 = 0;
    int waitingTimeH = 0;
    bool isWaitingH = true;
    int waitingCntr = 0;
    int loopCntH1 = 0;
    int loopCntN = 0;
    std::string str;
    bool canScratch = false;
    int scratchCntr = 0;
    int eggClickCntr = 0;
    bool gotGift = false;
    bool zoomed = false;
    rt::Ref<rt::Tween> myScaleTween;

private:
    void onEnter();
    void handleDown(const std::string& name);
    void handleMove();
    void onMove(rt::Event& e);
    void onUp();
    void onTweenFinished();
    void decideFirstAction();
    void onTweenFinishA();
    void babyReaction();
    void backToNormal();
    void shakeEffect();
    void onEnterForShake();
    void presentationTap(const std::string& name);
    void won();
    void startGrab();
    void allAboutGift();
    void setRespectiveLevelFromTheStart();
    void showGiftsInZoom();
    void showGotAchievement();
    std::string giftLabel() const;
    const char* promptClip() const;
    rt::Clip* presented() const;
    void tween(rt::DisplayObject& target, rt::TweenProp prop, rt::Easing easing, double from, double to,
               double seconds, bool finishA = false);

    rt::Subscription frameSub_, downSub_, moveSub_, upSub_, shakeSub_, tweenSub_;
    std::array<rt::Ref<rt::Tween>, 2> scaleTweens_{};
    bool pointerDown_ = false;
};
