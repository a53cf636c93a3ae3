#pragma once
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/time/Tween.h"
#include "steps/framework/CharacterStep.h"
#include "steps/step9/LineDrawing.h"

// Step 9, dot-to-dot: the letter's line drawing comes up with lettered dots; the child taps
// them in alphabetical order, each drawing the next line; the finished drawing turns into the
// coloured object, Pimmi names it, it animates, and the step celebrates.
class YPStep9 : public CharacterStep {
public:
    static constexpr int kLevel = 9;
    static constexpr int kStartDelay = 20;
    static constexpr double kFadeInSeconds = 1.5;

    YPStep9();

    std::vector<rt::Ref<LineDrawing>> mainArray;   // the played set, drawings 1..9, 11..35
    std::vector<rt::Ref<LineDrawing>> mainArray2;  // the reveal set
    int ran = 0;
    std::vector<std::string> hitArray;  // dots not yet joined, the expected one first
    std::string str;                    // the name touched last
    rt::Ref<LineDrawing> mmcc;          // the reveal copy on show
    rt::Ref<rt::Tween> myScaleTween;
    int gCntr = 0;
    int loopCntD1 = 0;
    int loopCntH = 0;
    bool canShow1 = false;
    int canShowCntr = 0;
    bool justOnce = true;

    // The drawing on show (the played one), or null.
    LineDrawing* drawingOnShow() const;

    void AllRandom();
    void AlphabetVoiceOver();
    void playEffects(const std::string& mySound);
    void appearElement();
    void alphaAnim();
    void displayArrow();
    void playObjAnim();

protected:
    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;
    void clearPlayArt(const std::string& key) override;
    void removeAllTween() override;

private:
    void onTweenFinishA();
    void onTweenFinishB();
    void rightTap();
    void settle();
    void hold(rt::Ref<rt::Tween> tween, void (YPStep9::*done)());
};
