#pragma once
#include <array>
#include <string>
#include <vector>

#include "character/ResultClips.h"
#include "runtime/core/Ref.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "steps/framework/CharacterStep.h"
#include "steps/objects/ObjectClips.h"

// Step 6, shadow matching: three of the letter's objects stand as flat shadows; three boxes
// with the same objects rise from below in a random order; the child drags each box onto its
// shadow. A match gives the shadow its colours back, Pimmi says the letter and the word and
// the object comes to life; after the third the step celebrates.
class YPStep6 : public CharacterStep, public objects::ObjectClipHost {
public:
    static constexpr int kLevel = 6;
    static constexpr int kStartDelay = 20;
    static constexpr std::uint32_t kShadowTint = 0x568C89;
    static constexpr int kShakeFrames = 20;

    YPStep6();

    // Passes and counted sound frames of the object clips shown in the shadows; the clips
    // count on them, the step never sets them back.
    int loopCntA = 0;
    int loopCntH = 0;
    int loopCntH1 = 0;
    int loopCntH2 = 0;
    int loopCntL1 = 0;
    int loopCntL2 = 0;

    Side objectSide() const override { return Side::Step6; }
    int* objectCounter(objects::Counter which) override;

    std::string currentPhase;
    int levelTime = 180;
    bool canShow = true;
    int canShowCntr = 0;
    rt::Clip* dragObject = nullptr;
    rt::Clip* targetObject = nullptr;
    double temp1 = 0, temp2 = 0;
    rt::Ref<rt::Tween> t1, t2;
    std::vector<std::string> frameArray;
    int dropingCntr = 0;
    std::array<ResultClip*, 3> removeMC{};  // the three shadows
    std::array<ResultClip*, 3> contents{};  // the boxes' objects
    std::vector<ResultClip*> tintArray;
    rt::Ref<rt::Tween> myScaleTween;

    // The shadow of frame 1..3, the box content of box 1..3.
    ResultClip* shadow(int n) const { return removeMC[static_cast<std::size_t>(n - 1)]; }

    void adjustColors();
    void objDropComplete();

protected:
    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;
    void pimmiClipEnded(character::Family family, const std::string& field) override;
    void clearPlayArt(const std::string& key) override;
    void removeAllTween() override;

private:
    struct Shake {
        ResultClip* shadow = nullptr;
        double x = 0, y = 0;
        int frames = -1;  // -1: at rest
    };

    void SecondPhase();
    void onTweenFinishF();
    void onTweenFinishG();
    void attachDragObject2(const std::string& name);
    void onUp2(rt::PointerEvent& e);
    void objDroping(ResultClip& shadow, std::string_view word);
    void removeDragObject2();
    void setTweenValue(double fromX, double fromY);
    void onMotionFinish();
    void performShaking(ResultClip& shadow, std::string_view word);
    void playObjSFX();
    void hold(rt::Ref<rt::Tween> t, void (YPStep6::*done)());

    std::array<Shake, 3> shakes_{};
    std::vector<rt::Ref<ResultClip>> retained_;  // the six pictures, on show or not
    rt::Subscription upSub_;
    rt::Clip* effects_ = nullptr;
};
