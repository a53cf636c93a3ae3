#pragma once
#include <array>
#include <string>

#include "progress/ProgressFlags.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "ui/Screen.h"
#include "panel/PannelHost.h"

class AgePopup;
class LetterTile;
class ScreenAlpha;
class SelectionPage;
class GameRoot;

// The letter selection: seven pages of letter tiles, turned by swipes or the two arrows,
// the first-run age question over a dim layer, the star replay of the letter just played,
// the slide-out panel, and the letter pick that starts the chosen letter's step.
class YPSelectionScreen : public Screen, public PannelHost {
public:
    using Flag = ProgressFlags::Flag;

    YPSelectionScreen();

    // Called by the root once, before the iris reveals the screen.
    void init();
    // Drops the frame, click, press and swipe handling.
    void remove();

    // ---- Pages
    void playFirstAni(SelectionPage* page);
    void swipeNext();
    void swipeBack();

    // ---- Age question
    void showAgeGroup();

    // ---- Star replay
    void showProperAnim();
    void detectMC();
    void showStarAnim();
    void starAll(LetterTile* tile, int count);

    // ---- Letter pick
    void afterClick(const std::string& code, const std::string& effect, int resumeStep);
    // The sound of an effect name: "swipe", or a letter's name "a" .. "z".
    void playEffects(const std::string& effect);
    void addLevels();
    void addLevelF();
    void addLevel2F(const Flag& f1, const Flag& f2, const Flag& f3, const Flag& f4, const Flag& f5, const Flag& f6,
                    const Flag& f7, const Flag& f8, const Flag& f9, const Flag& f10);
    // The step a letter run starts with: the lowest switched-on step whose played flag is
    // exactly "false", else `resumeStep`.
    static int chooseStartStep(const ProgressFlags::LetterFlags& played, int resumeStep);
    // The same for a letter (0 = A .. 25 = Z) with its own played flags and resume step.
    static int startStep(int letter);

    // The page on show first, the tile whose stars light up and its letter's star count.
    SelectionPage* mainMC = nullptr;
    LetterTile* starMC = nullptr;
    int _starInt = 0;
    rt::Ref<AgePopup> agePopup;
    rt::Ref<ScreenAlpha> screenAlpha;

    bool canClick = false;
    bool canSwipe = false;
    int cntr = 0;
    bool canCntr = true;
    int cntr2 = 0;
    bool canCntr2 = true;

    // The seven pages, made once in init.
    std::array<rt::Ref<SelectionPage>, 7> pages{};

    static constexpr rt::Point kPageAt{402, 261};
    static constexpr double kPrevX = 31, kNextX = 767;
    static constexpr double kExitLeftX = -420, kEntryRightX = 1200;
    static constexpr int kAgeQuestionFrame = 15;
    static constexpr int kFirstPageFrame = 10;

protected:
    // The panel's home button: the screen's own handling ends.
    void dropOwnHandlers() override { remove(); }
    // Presses go to the panel; clicks count while canClick is open, each marks Pimmi on
    // screen and writes the root store before its action.
    void handle(On when, const std::string& name) override;
    // An age question still open goes with the screen, traced as removed.
    void onDispose() override;

private:
    void onEnter();
    void onSwipe(int offsetX);
    void answerAge(const std::string& button);
    void slide(int direction);
    void onTweenFinishA();
    void onTweenFinishAAA();
    void onSlideEnd(int direction);
    void listenToSwipes();
    void buildArt();
    SelectionPage* pageOf(const std::string& code) const;
    int currentPage() const;
    // The root that holds this screen, attached or not yet (GameRoot::holding).
    GameRoot* root() const;

    rt::Subscription frameSub_, swipeSub_;
};
