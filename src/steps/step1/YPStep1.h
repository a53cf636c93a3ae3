#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "steps/framework/CharacterStep.h"
#include "steps/objects/ObjectClips.h"
#include "steps/step1/LetterReels.h"
#include "steps/step1/Step1Clips.h"

// Step 1, the letter meeting: the capital and small letter pop in and are said; then each
// left swipe (or the next button) brings one of the letter's objects, which Pimmi names,
// the word is written and the object plays its animation; a tap plays it again. After the
// last object the step celebrates and hands over to the next step.
class YPStep1 : public CharacterStep, public objects::ObjectClipHost {
public:
    static constexpr int kLevel = 1;
    static constexpr int kOpeningFrames = 20;
    static constexpr int kHintFrames = 90;
    static constexpr int kObjectStartFrame = 35;  // of PimmiTalk2
    static constexpr int kShakeFrames = 30;
    static constexpr double kCapitalX = 310.95, kCapitalY = 245;
    static constexpr double kSmallX = 550.95, kSmallY = 300;
    static constexpr double kTextX = 685, kTextY = 60;
    static constexpr double kHintX = 600, kHintY = 400;

    YPStep1();

    // ---- Fields the object clips and reels read and write
    int loopCntA = 0;
    int loopCntH = 0;
    bool canSwipe = false;
    bool nowCanChange = false;
    std::vector<std::string> objectsArray;

    // ---- The step's own state
    bool canPick2 = false;
    bool canSwipe2 = false;
    bool showSwipeHand = false;
    int handCntr = 0;
    bool canShow = false;
    int loopCnt = 0;
    bool _addSwipeObjects = true;
    int loopCntV = 0;
    double cx2 = 0, cy2 = 0;
    int canChangeCntr = 0;
    int nn1 = -1;

    rt::Ref<AllCapital1> _allCapital;
    rt::Ref<AllSmall1> _allSmall;
    rt::Ref<LetterReel> reel;        // the letter's reel, made at init
    rt::Ref<LetterReel> currentMC;   // the reel once it is on screen
    rt::Ref<ObjText> _objTxt;
    rt::Ref<SwipeHand> swipeHand;

    // ---- Step interface
    void onClk(rt::PointerEvent& e) override;
    void removeAllTween() override;
    void removeAllTweenListener() override;

    // ---- What the reel and the clips call
    void sayPimmi();
    void displayTxt() override;
    void afterObjAnimation() override;
    // The object clip on show in the reel's holder, or null.
    rt::Clip* objectClip() const;
    // Only the object on show may count passes and report its end.
    bool isCurrentObject(const rt::Clip* clip) const override { return clip && clip == objectClip(); }
    // The object clips' side of the step: loopCntA for passes, loopCntH for every other count.
    Side objectSide() const override { return Side::Step1; }
    int* objectCounter(objects::Counter which) override { return which == objects::Counter::A ? &loopCntA : &loopCntH; }
    // A wall-clock object's end: the swipe and the next object are open again.
    void objectTimeUp() override;

    // ---- Word lookups and effects
    void playEffects(std::string_view name);
    void performShaking();
    void playObjSFX();
    void shakeEffect();
    void startAnimatingOfObjects();
    void playObjectsAnim();
    bool shaking() const { return shakeSub_.active(); }

protected:
    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepFrame() override;
    void clearPlayArt(const std::string& key) override;
    void leavePressed(bool home) override;
    void goodByeEnded(bool home) override;

private:
    void listenToSwipes();
    void onSwipe(int offsetX);
    void advance();
    void tapLetter();
    void tapObject();
    void removeHint();
    void removeLetters();
    void openObjectGates();
    void popIn();
    void sayLetter();
    void bounce();
    void lettersReady();
    void endShake();
    void talkEnded();
    // Starts a tween that the step stops when the child leaves; `then` runs at its end
    // unless the step is leaving by then.
    rt::Ref<rt::Tween> tween(rt::DisplayObject* target, rt::TweenProp prop, rt::Easing easing, double from, double to,
                             double seconds, void (YPStep1::*then)() = nullptr);

    std::vector<rt::Ref<rt::Tween>> tweens_;
    std::vector<rt::Subscription> tweenSubs_;
    rt::Subscription swipeSub_;
    rt::Subscription shakeSub_;
};
