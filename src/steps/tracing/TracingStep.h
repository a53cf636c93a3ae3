#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/display/Shape.h"
#include "runtime/time/Tween.h"
#include "steps/framework/CharacterStep.h"
#include "steps/tracing/TracingClips.h"

// The tracing steps YPStep3 (the capital) and YPStep5 (the small letter): the letter fades
// in with its arrow, and the child traces it stroke by stroke through ordered checkpoints
// while a white line follows the finger inside the stroke's mask; a wrong move wipes the
// line and Pimmi reacts; 300 ms after the last stroke the letter pops and Pimmi says it,
// then the celebration. One engine for both forms; the two steps differ in the hooks below.
class TracingStep : public CharacterStep {
public:
    static constexpr int kStartDelay = 20;
    static constexpr double kFinishDelayMs = 300;
    static constexpr double kEntrySeconds = 0.3;
    static constexpr double kOffStageX = -170;

    const tracing::Form form;

    // ---- State
    std::string currentPhase;
    bool canShow = true;
    int canShowCntr = 0;
    std::string str;  // instance name of the object pressed or clicked last
    bool capitalOnScreen = true;
    rt::Clip* arrowMC = nullptr;
    rt::Ref<rt::Shape> myShape;
    bool isDown = false;
    std::array<bool, 10> hit{};  // hit1 .. hit10 reached
    bool done = false;
    std::uint64_t myInterval = 0;
    rt::Ref<rt::Tween> myScaleTween;

    // The letter and mask clips of the form, by place 0..25.
    std::array<rt::Ref<TraceLetterClip>, 26> letters;
    std::array<rt::Ref<TraceLetterMask>, 26> masks;

    void onClk(rt::PointerEvent& e) override;
    void removeAllTween() override;
    void removeAllTweenListener() override;

    // The letter of currentPhase and its mask, or null for a code outside "aaa" .. "zzz".
    TraceLetterClip* letter() const;
    TraceLetterMask* mask() const;

    // ---- Operations
    void decideFirstAction();
    void pimmiEntry();
    // Puts the letter on screen and fades it in (addCapital, addSmall).
    void addLetter();
    // Pimmi's wrong-trace reaction, when the step's guards let it.
    void pimmiNegativeExpression();
    void startAnim();
    void startAnimF();
    void lastAnim();
    void playEffects(std::string_view name);

protected:
    TracingStep(int step, tracing::Form form);

    // ---- What the two steps do their own way
    // The clip that says the finished letter ("pimmiTalk", "pimmiTalk33").
    virtual std::string_view finishVoice() const = 0;
    // The end of the finishing voice.
    virtual void finishVoiceEnded() = 0;
    // Names whose release never asks for a wrong-trace reaction.
    virtual bool exemptFromReaction(const std::string& name) const;
    // The finish timer: repeating (step 3) or once (step 5).
    virtual bool finishRepeats() const = 0;
    // Every press that the panel's guards let through (step 5 arms the dot of i and j).
    virtual void pressPassed() {}
    // A stroke is done and the letter shows the dot of i or j, not the finished letter.
    bool dotPending() const;
    void cancelFinishTimer();

    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepFrame() override;
    void leavePressed(bool home) override;
    void pimmiClipEnded(character::Family family, const std::string& field) override;

private:
    void onFadeInEnd();
    void armStrokeStart();
    void activateDraw(rt::PointerEvent& e);
    void lineDraw(rt::PointerEvent& e);
    void onUpF(rt::PointerEvent& e);
    bool inArea(int k, rt::Point p) const;
    bool inNoGo(rt::Point p) const;
    void wipeStroke();
    void completeStroke();
    void clearLine();
    void lastAnimF();
    rt::Point pointer(const rt::PointerEvent& e) const { return globalToLocal({e.stageX, e.stageY}); }

    rt::Subscription moveListener_;
    bool upAttached_ = false;
};
