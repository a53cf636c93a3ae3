#pragma once
#include <array>
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/time/Tween.h"
#include "steps/finding/FindingForms.h"
#include "steps/finding/LetterBoards.h"
#include "steps/finding/QuestionPool.h"
#include "steps/framework/CharacterStep.h"
#include "steps/framework/QuestionRounds.h"

class HintHolder;

// The letter-finding step, one implementation for both forms: Pimmi asks for a letter and
// the child taps its tile on a board of 3 to 10 tiles, over 3, 5 or 8 rounds, each board one
// tile larger; five counted wrong taps light a hint whose press asks again. YPStep4 (capitals)
// and YPStep7 (small letters) are this class with their row of the form table.
//
// Of a round: AllRandom starts it, allRandomF fills the board and lets the tiles grow in,
// onTweenFinishA asks the question; its end (the frame loop) lets the child pick; a right
// tap praises, the praise's end sends the board away (goAnimation), whose end
// (onTweenFinishB) starts the next round or the celebration.
class LetterFindingStep : public CharacterStep, public QuestionRounds {
public:
    const FindingForm& form;

    // ---- Fields
    bool canShow = false;  // the start delay runs
    int loopCnt = 0;       // its frames
    std::string question;  // the asked letter, "a" .. "z"
    int mX1 = 0, _m1Value = 0;
    QuestionPool pool;
    // The board of each size, set3 .. set10 (index: tiles - 3), the latest of its size.
    std::array<rt::Ref<LetterBoard>, 8> setArray;
    std::vector<std::string> lettersArray;  // letters still free while a board is filled
    std::vector<FindingTile*> ltrsArray3;   // the tiles of the board on show
    int wrongClk = 0;                       // wrong taps toward lighting the hint
    int hintCntr = 0;                       // blinks of the lit bulb (the bulb counts them)
    rt::Ref<rt::Tween> myScaleTween;        // the tween whose end drives the step on
    rt::Clip* hintMC = nullptr;

    static constexpr int kStartDelay = 20;
    static constexpr int kHintTaps = 5;
    static constexpr double kEntryFromX = -170;
    static constexpr double kEntrySeconds = 0.3;

    // The step is torn down: the held tween stops and its ends are dropped; then the base's
    // part. PHASE_OF_GAME keeps the last asked letter.
    void removeAllTweenListener() override;
    // Detaches the round flow from the held tween, which runs on to its end.
    void removeAllTween() override;

    // ---- Rounds
    void AllRandom();
    // The round's asked code into PHASE_OF_GAME; "" when there is none.
    std::string bTOZFunction();
    void allRandomF(const rt::Ref<LetterBoard>& board);
    // Every tile of the board on show in the step's form.
    void setLetterForm();
    void onTweenFinishA();
    void displayQuestion();
    void m1Value();

    // ---- Reactions and the end
    void pimmiEntry();
    void onTweenFinishAA();
    void goAnimation();
    void onTweenFinishB();
    void askQuestion();
    void askAgain();
    void playEffects(const std::string& mySound);
    // A wrong tap's clip when Pimmi rests; the idle count restarts unless she is waiting.
    void negativeReaction();

    // The board on the step, or null.
    LetterBoard* boardOnShow() const;

protected:
    explicit LetterFindingStep(const FindingForm& form);

    // The background and the hint; Pimmi's voices, the opening one on show; the round count,
    // the start delay and Pimmi's place.
    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;
    void pimmiClipEnded(character::Family family, const std::string& field) override;
    void leavePressed(bool home) override;

private:
    void judge(const std::string& tileName);
    void rightAnswer(LetterBoard& board, FindingTile& tile);
    void wrongAnswer(FindingTile& tile);
    void hintPressed();
    void hintOut();
    void questionEnded();
    void traceBoard(const LetterBoard& board, const std::string& asked) const;
    void holdTween(rt::Ref<rt::Tween> tween, const char* key, void (LetterFindingStep::*end)());
    void detach(const char* key);
    rt::Ref<rt::Tween> scaleTo(rt::DisplayObject& o, rt::Easing ease, double from, double to, double seconds);
};
