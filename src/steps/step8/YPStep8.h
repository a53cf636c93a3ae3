#pragma once
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/time/Tween.h"
#include "steps/framework/CharacterStep.h"
#include "steps/step8/MatchCards.h"

// Step 8, letter matching: a question card drops in showing a letter while its name is said;
// three answer cards rise; a tap on the one with the same letter snaps it beside the question,
// Pimmi says the letter's sound, and the cards leave. Letters a to f ask one question, g to z
// three: the step's own letter, then two different letters before it.
class YPStep8 : public CharacterStep {
public:
    static constexpr int kLevel = 8;
    static constexpr int kStartDelay = 30;
    static constexpr double kMoveSeconds = 1.5;
    static constexpr double kPopSeconds = 0.5;

    YPStep8();

    std::string currentPhase;
    std::string tempPhase;
    int tempCntr = 0;
    int playingCntr = 0;
    std::vector<std::string> phaseArray;
    bool _justOneTime = true;
    std::string runningPhase;
    std::vector<std::string> lettersArray;
    std::vector<MatchCard*> answerArray;
    std::vector<MatchCard*> answerArray2;
    MatchCard* dMc = nullptr;
    rt::Ref<rt::Tween> myScaleTween;
    bool canShow = false;
    int canShowCntr = 0;
    bool justOnce = true;

    MatchCard& qstn() const;
    MatchCard& answer(int slot) const;  // 1 .. 3

    void AllRandom();
    void allRandomF(const std::string& letter);
    void answerAnim();
    void lastAnim();
    void changeThePhaseInside();
    void setQstnCounter();
    void playRespectiveVoiceOver() override;
    void playAlphabetsVoice();
    void playEffects(const std::string& name);

protected:
    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;
    void pimmiClipEnded(character::Family family, const std::string& field) override;
    void removeAllTween() override;

private:
    void onTweenFinishA();
    void onTweenFinishB();
    void onTweenFinishC();
    void rightAnswer(MatchCard& card);
    void wrongAnswer(MatchCard& card);
    void instructionEnded();
    void pimmiTapped();
    void setPimmiTappable(bool on);
    rt::Ref<rt::Tween> tween(rt::DisplayObject& target, rt::TweenProp prop, rt::Easing ease, double from, double to,
                             double seconds);
    void hold(rt::Ref<rt::Tween> t, void (YPStep8::*done)());
    std::size_t drawIndex(std::size_t n) const;
};
