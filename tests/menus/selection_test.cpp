// The letter selection: the first-run age question, paging, the back key and the panel.
#include <array>

#include "menus/MenuFixture.h"
#include "panel/Pannel.h"

// The tests drive the real menu through root and runner and read the outcome from Yoppa::S, the
// screen and the sound log. Where a check follows an input with no step between, the effect must
// come at once; elsewhere the frames matter, since sel().canClick stays false during scaling and
// slides.
class Selection : public MenuTest {};

// First_Time works the other way round from how it reads: false means that the question is still
// to be answered, true that an age has been chosen.
TEST_F(Selection, FirstRunAsksTheAgeBeforeAnyLetterCanStart) {
    using Steps = std::array<bool, 10>;
    // Index 0 is step 1 and true means off, so this age loses steps 3, 5, 7, 9 and 10 and still
    // starts at level 1.
    const Steps young{false, false, true, false, true, false, true, false, true, true};
    // Step 1 is off here, so the lowest step left on is step 2. This is why the manual choice
    // expects level 2 while the two others expect 1.
    const Steps parentsOwn{true, false, false, false, false, false, false, false, false, true};
    struct Case {
        const char* button;
        const char* age;
        Steps offAfter;
        int level;  // the lowest switched-on step
    };
    const Case cases[] = {
        {"btnOption1", "twoTOthree", young, 1},
        {"btnOption2", "fourTOfive", Steps{}, 1},
        {"btnOption3", "manual", parentsOwn, 2},  // the parents' own switches stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        restart();
        // Set before every choice, so the first two ages must overwrite the switches and the
        // manual one must leave them alone. Starting from all-on switches would not tell these
        // apart.
        Yoppa::S.STEP_OFF = parentsOwn;
        openSelection(false);
        // One frame short of the question, so that the single step further down pins the exact
        // frame on which it opens.
        step(YPSelectionScreen::kAgeQuestionFrame - 1);
        EXPECT_FALSE(sel().agePopup);
        step();
        ASSERT_TRUE(sel().agePopup) << "on the 15th frame";
        EXPECT_EQ(root->GameState, "agePopup");

        // No page, no letter: swipes, the arrows and the dim layer lead nowhere.
        EXPECT_TRUE(attachedPages().empty());
        EXPECT_FALSE(runner->find("btn_A"));
        swipeOffset(-1);
        runner->tap(rt::Point{767, 261});
        runner->tap(rt::Point{120, 150});
        runner->tap(c.button);  // still scaling in: not yet taken
        step();
        EXPECT_EQ(root->GameState, "agePopup");
        EXPECT_EQ(Yoppa::S.CURRENT_SELECTION, "abcd");
        EXPECT_TRUE(attachedPages().empty());
        EXPECT_FALSE(Yoppa::S.First_Time);

        // The same button is tapped again only once canClick is true. The tap above came too early
        // and must have left neither an age nor a changed state behind.
        ASSERT_TRUE(runUntil([&] { return sel().canClick; }));
        // plays counts from this mark, so sounds made before the choice do not add to the one
        // expected play.
        const std::size_t m = mark();
        ASSERT_TRUE(tapOn(c.button));
        EXPECT_EQ(Yoppa::S.AGE_SELECTION, c.age);
        EXPECT_EQ(Yoppa::S.STEP_OFF, c.offAfter);
        EXPECT_EQ(Yoppa::S.currentLevel, c.level);
        EXPECT_TRUE(Yoppa::S.First_Time);
        // The answer has to reach the eachgamedata store as well as Yoppa::S.
        EXPECT_EQ(*store("eachgamedata").get("age")->asText(), c.age);
        EXPECT_TRUE(*store("eachgamedata").get("firstTime")->asBool());
        EXPECT_EQ(root->GameState, "selection");
        EXPECT_FALSE(sel().agePopup);
        EXPECT_FALSE(runner->find("screenAlpha"));
        EXPECT_EQ(attachedPages(), std::vector<std::string>{"abcd"}) << "the first page comes at once";
        EXPECT_EQ(plays(SC::SOUND_SELECTIONSCREENVERYFIRST, m), 1);

        // The next opening asks nothing.
        root->createWelcome();
        // Made directly instead of through openSelection, so it is the flag left by the tap that
        // decides whether the question comes.
        root->createSelection();
        // Runs five frames beyond the one on which the question would open, so a question that
        // still came would be seen.
        step(YPSelectionScreen::kAgeQuestionFrame + 5);
        EXPECT_FALSE(sel().agePopup);
        EXPECT_EQ(root->GameState, "selection");
        EXPECT_EQ(attachedPages(), std::vector<std::string>{"abcd"});
    }
}

TEST_F(Selection, OpensOnTheFirstPageWithALetterShortOfTenStars) {
    struct Case {
        const char* what;
        int fullLetters;  // letters from A on with 10 stars
        bool showStarAnim;
        const char* kept;  // CURRENT_SELECTION before the opening
        const char* page;
    };
    // CURRENT_SELECTION is chosen anew at each opening unless a star replay is due. That is why
    // "qrst" gives way to "abcd" in the first row but stays in the fourth.
    const Case cases[] = {
        {"fresh", 0, false, "qrst", "abcd"},
        {"A to D full", 4, false, "abcd", "efgh"},
        {"all full", 26, false, "mnop", "abcd"},
        {"star replay keeps the page", 0, true, "qrst", "qrst"},
        {"star replay without a page yet", 0, true, "", "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Letters before fullLetters get 10 stars, the next one 9 and the rest 0. With 4, A to D
        // are full and E has 9, so "efgh" opens: one star short still counts as unfinished. With
        // 26 no letter is short and the choice falls back to the first page.
        for (int l = 0; l < 26; ++l) Yoppa::S.STAR[l] = l < c.fullLetters ? 10 : (l == c.fullLetters ? 9 : 0);
        Yoppa::S.CURRENT_SELECTION = c.kept;
        Yoppa::S.SHOW_STAR_ANIM = c.showStarAnim;
        openSelection();
        EXPECT_EQ(Yoppa::S.CURRENT_SELECTION, c.page);
        EXPECT_EQ(attachedPages(), std::vector<std::string>{c.page});
        // Leaves the selection, so that the next case goes through a real opening and chooses its
        // page again.
        root->createWelcome();
    }
}

TEST_F(Selection, PagesTurnOneAtATimeWithinTheSevenPages) {
    enum Input { Next, Prev, SwipeLeft, SwipeRight, SwipeUp };
    struct Move {
        Input input;
        const char* page;  // after the move
        bool slides;
    };
    // The rows form one walk, each starting on the page where the row before ended, so their order
    // matters. The first three try to leave "abcd" without success, six moves then reach "yz", two
    // more are refused there, and the last two go back. Arrows and swipes are mixed because both
    // must move the same page position.
    const Move moves[] = {
        {Prev, "abcd", false},       {SwipeRight, "abcd", false}, {SwipeUp, "abcd", false},
        {Next, "efgh", true},        {SwipeLeft, "ijkl", true},   {Next, "mnop", true},
        {SwipeLeft, "qrst", true},   {Next, "uvwx", true},        {SwipeLeft, "yz", true},
        {Next, "yz", false},         {SwipeLeft, "yz", false},    {SwipeRight, "uvwx", true},
        {Prev, "qrst", true},
    };
    openSelection();
    for (const Move& mv : moves) {
        SCOPED_TRACE(std::string("to ") + mv.page);
        const std::size_t m = mark();
        switch (mv.input) {
            // The tap must land on the first and last page too. What tells a refused turn from a
            // real one is the page and the sound checked below, not the tap's result.
            case Next: ASSERT_TRUE(runner->tap("btnNext")); break;
            case Prev: ASSERT_TRUE(runner->tap("btnPrev")); break;
            case SwipeLeft: runner->swipe(-1); break;
            case SwipeRight: runner->swipe(+1); break;
            case SwipeUp: swipeOffset(0, -1); break;
        }
        step();
        EXPECT_EQ(Yoppa::S.CURRENT_SELECTION, mv.page);
        // A slide plays the swipe sound once. A move refused at either end is silent.
        EXPECT_EQ(plays(SC::SOUND_SWIPE, m), mv.slides ? 1 : 0);
        EXPECT_EQ(sel().canClick, !mv.slides) << "a slide closes both gates";
        if (mv.slides) {
            // Input during the slide is dropped.
            runner->swipe(-1);
            runner->tap("btnPrev");
            step();
            EXPECT_EQ(Yoppa::S.CURRENT_SELECTION, mv.page);
        }
        // The slide has to finish before the next row, or that row's input would be dropped as
        // well.
        settleSelection();
        EXPECT_EQ(attachedPages(), std::vector<std::string>{mv.page}) << "the page left behind is detached";
    }
}

TEST_F(Selection, TapsAndSwipesBeforeTheFirstPageIsInAreDropped) {
    Yoppa::S.First_Time = true;
    root->createSelection();
    // Picks the moment between two states: the page is already attached, but canClick is still
    // false. The two assertions below make sure that the test really stands there.
    step(YPSelectionScreen::kFirstPageFrame + 4);
    ASSERT_EQ(attachedPages(), std::vector<std::string>{"abcd"});
    ASSERT_FALSE(sel().canClick);
    // The swipe could turn the page and the tap could start letter B, so the page, the state and
    // the phase are each checked.
    runner->swipe(-1);
    runner->tap("btn_B");
    step();
    EXPECT_EQ(Yoppa::S.CURRENT_SELECTION, "abcd");
    EXPECT_EQ(root->GameState, "selection");
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "");
}

TEST_F(Selection, BackKeyGoesToTheWelcome) {
    struct Case {
        const char* what;
        bool ageChosen;
        int extraTicks;
        bool slide;
    };
    // The last row waits 15 frames beyond the opening of the question, so the back key meets it on
    // screen. The sliding row presses the key right after the arrow, with the slide still under
    // way.
    const Case cases[] = {
        {"idle", true, 0, false},
        {"sliding", true, 0, true},
        {"age question open", false, YPSelectionScreen::kAgeQuestionFrame + 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openSelection(c.ageChosen);
        step(c.extraTicks);
        if (c.slide) {
            ASSERT_TRUE(tapOn("btnNext"));
        }
        // Kept for the failure message only, since the key changes GameState.
        const std::string before = root->GameState;
        root->onBackPressed_Game();
        EXPECT_EQ(root->GameState, "menu") << "from " << before;
        EXPECT_FALSE(root->selection);
        ASSERT_TRUE(root->welcome);
        EXPECT_FALSE(runner->find("agePopup"));
        EXPECT_EQ(Yoppa::S.First_Time, c.ageChosen) << "an unanswered question comes again";
        // The welcome has to be ready before the next round opens the selection from it.
        awaitWelcome();
    }
    // The question comes again at the next opening.
    openSelection(false);
    // The earlier visit left the question by the back key, which must not count as an answer.
    step(YPSelectionScreen::kAgeQuestionFrame);
    EXPECT_EQ(root->GameState, "agePopup");
}

TEST_F(Selection, PanelLeadsHomeOrToTheGiftsAndItsSelectionButtonDoesNothing) {
    enum Press { Home, Gifts, SelectionButton, Corner };
    struct Case {
        const char* what;
        bool ageQuestion;
        Press press;
        const char* state;  // right after the press
        bool panelStaysOpen;
    };
    const Case cases[] = {
        {"home", false, Home, "menu", false},
        {"gifts", false, Gifts, "achievements", false},
        {"the selection button", false, SelectionButton, "selection", true},
        {"the corner button again", false, Corner, "selection", false},
        {"home during the age question", true, Home, "menu", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        openSelection(!c.ageQuestion);
        if (c.ageQuestion) {
            ASSERT_TRUE(runUntil([&] { return root->GameState == "agePopup"; }));
        }
        ASSERT_TRUE(tapOn("pannelBtn"));
        ASSERT_TRUE(sel().pannel);
        // Remembers which panel was opened without owning it, so the comparison at the end can
        // tell the same panel from a newly made one.
        const rt::WeakRef<Pannel> first(sel().pannel.get());
        // Dimmed in every case, because this button leads to the screen that is already showing.
        // The gifts button is dimmed only while the age is missing.
        EXPECT_EQ(runner->find("btnSelection")->alpha, PannelHost::kDimAlpha);
        auto* gifts = runner->find("achievementsBtn");
        EXPECT_EQ(gifts->alpha, c.ageQuestion ? PannelHost::kDimAlpha : 1);
        EXPECT_EQ(gifts->mouseEnabled, !c.ageQuestion) << "no gifts before the age is chosen";
        step(10);  // open

        // Marked after the panel has opened, so only the press itself is counted. Home and gifts
        // sound once, the other two presses not at all.
        const std::size_t m = mark();
        const char* target = c.press == Home ? "btnHome" : c.press == Gifts ? "achievementsBtn"
                             : c.press == SelectionButton ? "btnSelection" : "pannelBtn";
        ASSERT_TRUE(tapOn(target));
        EXPECT_EQ(root->GameState, c.state);
        EXPECT_EQ(plays(SC::SOUND_SELECTION, m), c.press == Home || c.press == Gifts ? 1 : 0);
        if (c.press == Home) {
            EXPECT_FALSE(root->selection);
            EXPECT_TRUE(root->welcome);
            EXPECT_EQ(Yoppa::S.First_Time, !c.ageQuestion) << "the question stays unanswered";
            // The selection is gone after Home, so the panel checks below would have no screen to
            // look at.
            continue;
        }
        if (c.press == Gifts) {
            EXPECT_FALSE(Yoppa::S.showGiftOnPos);
            EXPECT_TRUE(root->selection) << "the selection stays beneath the showcase";
            root->removeAchievements();
            EXPECT_EQ(root->GameState, "selection");
            continue;
        }
        // Gives the panel time to close after the corner button. The same wait shows that the
        // selection button does not close it late.
        step(12);
        EXPECT_EQ(sel().pannel != nullptr, c.panelStaysOpen);
        if (c.panelStaysOpen) {
            EXPECT_EQ(sel().pannel.get(), first.get()) << "still the same panel";
        } else {
            EXPECT_TRUE(sel().pannelCanClickable);
            EXPECT_FALSE(runner->find("pannel")) << "no second panel";
        }
    }
}

// The gift showcase over the selection takes every swipe (a fast drag of its strip is one):
// the page beneath stays, and turns again once the showcase has closed.
TEST_F(Selection, ShowcaseOverThePagesTakesTheSwipes) {
    openSelection();
    // Starts from the second page, where both directions have a page to turn to. On "abcd" a right
    // swipe would do nothing even without the showcase.
    ASSERT_TRUE(tapOn("btnNext"));
    settleSelection();
    ASSERT_EQ(Yoppa::S.CURRENT_SELECTION, "efgh");
    root->createAchievements();
    ASSERT_EQ(root->GameState, "achievements");
    const std::size_t m = mark();
    for (int direction : {-1, +1, -1}) {
        runner->swipe(direction);
        step(20);
    }
    EXPECT_EQ(Yoppa::S.CURRENT_SELECTION, "efgh");
    EXPECT_EQ(plays(SC::SOUND_SWIPE, m), 0);
    EXPECT_EQ(attachedPages(), std::vector<std::string>{"efgh"});

    root->removeAchievements();
    ASSERT_EQ(root->GameState, "selection");
    // The same left swipe that was swallowed before now turns the page, which shows that the
    // showcase alone had held it back.
    runner->swipe(-1);
    step();
    EXPECT_EQ(Yoppa::S.CURRENT_SELECTION, "ijkl");
    EXPECT_EQ(plays(SC::SOUND_SWIPE, m), 1);
}
