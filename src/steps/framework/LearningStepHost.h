#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "character/ClickEffect.h"
#include "character/EndEffects.h"
#include "character/PimmiFlying.h"
#include "character/StepClipHost.h"
#include "character/PimmiOnCar.h"
#include "character/PimmiParachute.h"
#include "character/PimmiWithPlane.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Geometry.h"

// What every learning step (YPStep1..YPStep10) adds to the character contract (the fields
// the arrival clips set are StepClipHost's): the end-of-step celebration drawn from the
// shared bag, the balloons of the balloon celebration and the tap splash, each as the
// step's rule says.
//
// A step derives from the framework's CharacterStep, which joins this class to the step
// and runs its per-frame part; it calls rndmConfettie() when its play is over and
// overrides the hooks below where it does more than the defaults.
class LearningStepHost : public StepClipHost {
public:
    LearningStepHost(rt::Container& view, const character::HostRow& row, const character::StepHostRule& rule);

    // ---- Celebration fields
    int maxCntr = 100;
    int _starCntr = 0;
    bool _starDone = false;
    std::string _str2222;
    bool _canConfetti = false;
    rt::Ref<EndEffect> _endEffect;
    rt::Ref<EndEffect2> _endEffect2;
    rt::Ref<EndEffect3> _endEffect3;
    rt::Ref<PimmiWithPlane> pimmiWithPlane;
    rt::Ref<PimmiParachute> pimmiParachute;
    rt::Ref<PimmiFlying> pimmiFlying;
    rt::Ref<PimmiOnCar> pimmiOnCar;

    static constexpr int kLaughFrames = 50;

    // ---- The bag (GameStatics::S.confettieArray)
    // A step's init: an empty bag takes the six keys without "confettie2".
    static void refillConfettieArray();
    // A key at a uniformly drawn place of the bag, left in it; "" for an empty bag.
    static std::string drawConfettieKey();

    // ---- Celebration
    // Starts the step's celebration (drawsKeyFirst: from _str2222; carOnly: the car); does
    // nothing while the step is leaving.
    void rndmConfettie();
    // The celebration's per-frame ends; call from the step's frame handler every frame.
    void celebrationOnEnter();
    // A touch on "bl1".."bl20": pops that balloon of the balloon celebration once.
    // Returns whether the name is a balloon's (handled, popped or not).
    bool popCelebrationBalloon(std::string_view targetName);
    static bool isBalloonName(std::string_view name);

    // ---- Tap splash
    rt::ColorTransform _color;
    // _color becomes a full tint of one of the ten splash colours, drawn at random.
    void randomColors();
    // A new splash at `local` (the step's coordinates), tinted, topmost, sounding.
    ClickEffect* showClickEffect(rt::Point local);
    // A touch on the background "clickArea" makes a splash only while the step's gates are
    // open: home and selection not pressed and canHit (every step), and the rule's splash
    // gate. Read from the step's panel fields.
    bool mayShowClickEffect() const;
    // The step's onDown for a touch on "clickArea" at `local`: a splash when the gates let it.
    ClickEffect* clickAreaTouched(rt::Point local);

protected:
    // The hooks. Their defaults serve a step built on the framework's LearningStep (whose
    // panel fields and end-of-step members they use); a step overrides what it does more.

    // The step is leaving: its endGame is set (home or selection pressed, or torn down).
    virtual bool isLeaving() const;
    // At the start, for every key: canPick and canHit false; then the rule's quietsForCar,
    // deafensPannelBtn and hint.
    virtual void onCelebrationStart();
    // Right after the start, for every key: the hint fades out (0.5 s) when the rule says so.
    virtual void afterCelebrationStart();
    // Before an arrival (keys "confettie4".."confettie7") starts: the step clears its play art.
    virtual void clearPlayArt(const std::string& key) { (void)key; }
    // The celebration is over: the step's end (LearningStep::celebrationOver).
    virtual void celebrationEnded();
    // With the rule's carOnly, two frames after the car starts.
    virtual void celebrationFadeOut() {}

    bool celebrationRunning() const override { return _starDone; }

private:
    void startCelebration(const std::string& key);
    void startCar();
    rt::Clip* arrivalOnShow() const;
    void removeOverlay();

    // The tick an overlay celebration started in: its count starts with the next frame, so
    // it lasts maxCntr frames wherever in a tick the step started it.
    std::uint64_t overlayStartTick_ = 0;
};
