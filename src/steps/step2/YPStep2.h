#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/time/Tween.h"
#include "steps/framework/CharacterStep.h"
#include "steps/step2/PieceTable.h"
#include "steps/step2/PuzzleArt.h"

// Step 2, the letter puzzle: the child drags the broken pieces of the capital and the small
// letter from a tray onto their outlines. Each finished form is named or sounded; when the
// tray is empty the pieces cross-fade into the coloured letter, Pimmi says it is formed and
// a celebration leads to the next step.
class YPStep2 : public CharacterStep {
public:
    static constexpr int kLevel = 2;
    // The start delay before the target appears, and the level timer.
    static constexpr int kShowDelay = 20;
    static constexpr int kTickFrames = 25;
    static constexpr int kLevelTicks = 180;
    static constexpr double kReturnSeconds = 0.4;
    // Where a used bar area of E goes: off the stage, out of every release's reach.
    static constexpr double kUsedAreaX = -500;

    YPStep2();

    // The release handler onUp2, once the first pick registered it.
    void onUp(rt::PointerEvent& e) override;
    void removeAllTween() override;
    void removeAllTweenListener() override;

    // ---- The letter
    std::string currentPhase;
    std::vector<std::string> mainArray;
    int nn4 = -1;
    std::vector<rt::Ref<BrokenPart>> brokenArray;
    std::vector<rt::Ref<Together>> togetherArray;
    std::vector<rt::Ref<Together>> togetherColorArray;
    rt::Ref<BrokenPart> mc5;
    rt::Ref<Together> mc6, mc7;
    const step2::PieceRow* row() const { return step2::pieceRow(nn4); }

    // ---- Art on the step
    rt::Ref<rt::Clip> container1, container2, nextOne, _obj;

    // ---- Flow
    bool canShow = true;
    int canShowCntr = 0;
    int levelTime = kLevelTicks;
    int tempTime = 0;
    bool _done1 = false;
    std::string str;

    // ---- Dragging
    rt::Ref<rt::Clip> dragObject;
    rt::Ref<rt::Clip> targetObject;
    double temp1 = 0, temp2 = 0;
    double tempScaleX = 1, tempScaleY = 1;
    rt::Ref<rt::Tween> t1, t2;
    bool _h1 = false, _h2 = false, _h3 = false;
    int _pieceDroppingCntr = 0, _pieceDroppingCntr2 = 0;
    rt::Ref<rt::Tween> myScaleTween, myScaleTween7;
    rt::Ref<Together> mmcc;
    // onUp2 takes the releases from the first pick on.
    bool onUp2Registered = false;

    // ---- Showing the letter
    void decideFirstAction();
    void appearAnimation();
    void onTweenFinishA();
    void onTweenFinishB();
    // ---- Picking, dropping, placing
    void attachDragObject();
    void attachDragObjectF(BrokenPart& tray);
    void scaleDragObject();
    void onUp2(rt::PointerEvent& e);
    void addBrokenParts();
    void addBrokenPartsF(Together& target);
    void addBrokenParts2();
    void addBrokenParts2F(Together& target);
    void playLettersName();
    void playCapital();
    void playPhonics();
    void setTweenValue();
    void onMotionFinish();
    // ---- The letter is complete
    void addingDone();
    void addingDoneF(Together& target, Together& copy);
    void onCompleteJoining();
    void brokenPanelGoesDown();
    void newAnimation2F(BrokenPart& tray);
    void onTweenFinishC();
    void onTweenFinishCF(Together& target);
    // ---- Sounds: "appear", "swish", "joint"; nothing once the step is leaving.
    void playEffects(std::string_view name);

protected:
    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;
    void pimmiClipEnded(character::Family family, const std::string& field) override;
    void clearPlayArt(const std::string& key) override;
    void celebrationEnded() override;

private:
    void buildArt();
    void makeLetters();
    void makeReturnTweens();
    bool clipEndsOnEnter();
    void placePiece(Together& target, bool capital);
    // Runs `fn` once when `tween` finishes, for as long as the step lives.
    void onFinish(const rt::Ref<rt::Tween>& tween, void (YPStep2::*fn)());
    void dropFinishHandlers(const rt::Ref<rt::Tween>& tween);

    std::vector<rt::Ref<rt::Clip>> boxes_;
};
