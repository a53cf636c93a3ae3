/*
 * Plays single rounds tick by tick and checks when the first board comes, which taps count, when
 * Pimmi prompts, how the hint lights and goes out, and what an open panel changes. The tests act
 * through taps and ticks and read the step's own counters between them. Sound counts start from a
 * log mark taken just before the action, so earlier plays do not mix in.
 */
#include "FindingFixture.h"
#include "character/QuestionClips.h"
#include "panel/Pannel.h"

class FindingPlay : public FindingTest {
protected:
    // Builds the step without waiting for the iris; returns the ticks until its first board.
    int ticksToFirstBoard(bool pimmiOnScreen, double* xBeforeBoard = nullptr) {
        // The statics are set before startLevel, because the step it builds starts from them.
        Yoppa::S.PHASE_OF_GAME = "ggg";
        Yoppa::S.currentLevel = 4;
        Yoppa::S.PIMMI_ON_SCREEN = pimmiOnScreen;
        root->startLevel();
        LetterFindingStep* s = finding();
        if (!s) return -1;
        for (int ticks = 1; ticks <= 60; ++ticks) {
            // Stored before the tick, so on return it holds Pimmi's position one tick before the
            // board appeared.
            if (xBeforeBoard) *xBeforeBoard = s->pimmiMC->x;
            step();
            if (s->boardOnShow()) return ticks;
        }
        // Both failures give -1, which no expected tick count can equal.
        return -1;
    }
    void waitOpenPanel(LetterFindingStep& s) {
        ASSERT_TRUE(tapOn("pannelBtn"));
        ASSERT_TRUE(s.pannel);
        ASSERT_TRUE(until([&] { return s.pannel->currentFrame() == Pannel::kOpenFrame; }, 20));
    }
};

TEST_F(FindingPlay, TheFirstBoardComesOnTheTwentiethFrameOrAtTheEndOfTheEntry) {
    EXPECT_EQ(ticksToFirstBoard(true), LetterFindingStep::kStartDelay);
    root->createSelection();
    settle();
    double x = 0;
    // The 0.3 s slide-in starts after the delay and ends in the 8th frame at 24 per second.
    EXPECT_EQ(ticksToFirstBoard(false, &x), LetterFindingStep::kStartDelay + 8);
    EXPECT_LT(x, 98.8);
    EXPECT_DOUBLE_EQ(finding()->pimmiMC->x, 98.8);
    // The helper had set this to false, so the step itself has noted Pimmi's arrival.
    EXPECT_TRUE(Yoppa::S.PIMMI_ON_SCREEN);
}

TEST_F(FindingPlay, PimmiPromptsOnlyWhenTheChildIdlesAfterTheQuestion) {
    LetterFindingStep& s = startFinding("hhh", 7);
    auto prompting = [&] { return s.currentBaby == "pimmiComeOn" || s.currentBaby == "pimmiWaiting"; };
    // Not during the opening, the tiles growing in or the question.
    for (int i = 0; i < 400 && !s.canPick; ++i) {
        ASSERT_FALSE(prompting()) << i;
        step();
    }
    ASSERT_TRUE(s.canPick);
    // Nor from a right tap until the next question has ended, however long that takes.
    ASSERT_TRUE(tapTile(rightTile(s)));
    // Far above the idle threshold. If only a low count held the prompt back, it would now come at
    // once, so silence shows that the count is not acted on between the right tap and the end of
    // the next question.
    s.waitingTimeH = 500;
    for (int i = 0; i < 400 && !s.canPick; ++i) {
        ASSERT_FALSE(prompting()) << i;
        step();
    }
    ASSERT_TRUE(s.canPick);
    // An idle child hears a prompt on the 201st counted frame.
    step(PimmiHost::kIdleThreshold);
    EXPECT_FALSE(prompting());
    step();
    ASSERT_TRUE(prompting());
    // "Come on!" ends in the question asked again, the waiting prompt in Pimmi at rest.
    const std::string prompt = s.currentBaby;
    ASSERT_TRUE(until([&] { return s.currentBaby != prompt; }, 60));
    if (prompt == "pimmiComeOn") {
        EXPECT_EQ(s.currentBaby, "pimmiPress");
    } else {
        EXPECT_EQ(s.currentBaby, "pimmiNormal");
        EXPECT_FALSE(s.isWaitingH);
    }
}

TEST_F(FindingPlay, FiveCountedWrongTapsLightTheHintWhichBlinksFiveTimes) {
    LetterFindingStep& s = startFinding("fff", 4);
    ASSERT_TRUE(untilPick(s));
    // While the question is asked again the wrong taps sound but do not count.
    ASSERT_TRUE(tapOn("hintMC"));
    EXPECT_EQ(s.currentBaby, "pimmiPress2");
    const std::size_t mark = logMark();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapTile(wrongTile(s, i % 2)));
    EXPECT_EQ(s.wrongClk, 0);
    // A wrong tap may play either sound, so only their sum is fixed.
    EXPECT_EQ(playsOf("WrongSound", mark) + playsOf("Wrong2Sound", mark), 3);
    EXPECT_EQ(s.currentBaby, "pimmiPress2") << "no wrong clip over the question";
    ASSERT_TRUE(until([&] { return s.currentBaby == "pimmiNormal"; }));

    for (int i = 0; i < 4; ++i) {
        // Each restarts the idle count.
        s.waitingTimeH = 150;
        ASSERT_TRUE(tapTile(wrongTile(s, i % 2)));
        // One is allowed besides zero, which leaves room for a frame counted after the restart.
        EXPECT_LE(s.waitingTimeH, 1);
    }
    EXPECT_EQ(s.wrongClk, 4);
    EXPECT_EQ(s.hintMC->currentFrame(), 1);
    EXPECT_EQ(playsOf("HintAnimSound", mark), 0);
    ASSERT_TRUE(tapTile(wrongTile(s)));
    EXPECT_EQ(s.hintMC->currentFrame(), 2);
    // Lighting the hint uses up the five taps, so the count starts again from zero.
    EXPECT_EQ(s.wrongClk, 0);
    EXPECT_EQ(playsOf("HintAnimSound", mark), 1);

    // Five blinks, then out by itself.
    std::vector<int> counts;
    for (int i = 0; i < 80 && s.hintMC->currentFrame() == 2; ++i) {
        // A value is noted only when it changes. The fifth blink puts the hint out and clears the
        // counter, so the loop ends before a 5 or a second 0 could be noted.
        if (counts.empty() || counts.back() != s.hintCntr) counts.push_back(s.hintCntr);
        step();
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(s.hintMC->currentFrame(), 1);
    EXPECT_EQ(s.hintCntr, 0);
}

TEST_F(FindingPlay, ARightTapPutsALitHintOutAndTheBoardLeavesAfterThePraise) {
    LetterFindingStep& s = startFinding("eee", 7);
    ASSERT_TRUE(untilPick(s));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(tapTile(wrongTile(s, i % 2)));
    ASSERT_EQ(s.hintMC->currentFrame(), 2);
    LetterBoard* board = s.boardOnShow();
    FindingTile* right = rightTile(s);
    const std::size_t mark = logMark();
    ASSERT_TRUE(tapTile(right));
    EXPECT_EQ(s.hintMC->currentFrame(), 1);
    EXPECT_EQ(s.hintCntr, 0);
    EXPECT_FALSE(s.canPick);
    EXPECT_EQ(playsOf("SparkSound", mark), 1);
    EXPECT_EQ(board->tick()->alpha, 1);
    EXPECT_EQ(board->tick()->x, right->x);
    // A second tap before the next question does nothing.
    const std::string praise = s.currentBaby;
    // The tap still lands on the tile, so tapTile is true; with canPick false the step does not
    // act on it.
    ASSERT_TRUE(tapTile(right));
    EXPECT_EQ(s.currentBaby, praise);
    ASSERT_TRUE(until([&] { return s.boardOnShow() != board; }));
    EXPECT_EQ(s.qstnCntr, 2);
}

TEST_F(FindingPlay, ATilePressWithThePanelOpenClosesItAndJudgesTheTile) {
    LetterFindingStep& s = startFinding("ccc", 4);
    ASSERT_TRUE(untilPick(s));
    waitOpenPanel(s);
    ASSERT_TRUE(tapTile(rightTile(s)));
    // One press does both: the panel starts closing and the tile is judged, with no second tap
    // needed.
    EXPECT_EQ(s.pannel->currentLabel(), Pannel::kClosingLabel);
    EXPECT_FALSE(s.canPick) << "judged right";
    ASSERT_TRUE(until([&] { return !s.pannel; }, 20));
    EXPECT_TRUE(s.pannelCanClickable);
}

TEST_F(FindingPlay, HomeWhileTheTilesGrowLetsThemFinishButAsksNothing) {
    LetterFindingStep& s = startFinding("ddd", 7);
    ASSERT_TRUE(untilPick(s));
    ASSERT_TRUE(tapTile(rightTile(s)));
    // In round 2 the letter code is an earlier letter's, so finding "ddd" further down shows that
    // the home button put it back.
    ASSERT_TRUE(until([&] { return s.qstnCntr == 2 && s.boardOnShow(); }));
    waitOpenPanel(s);
    // A reference of its own keeps the tween readable even if the step lets go of it.
    rt::Ref<rt::Tween> growing = s.myScaleTween;
    ASSERT_TRUE(growing && growing->isPlaying());
    ASSERT_TRUE(tapOn("btnHome"));
    ASSERT_TRUE(s.homeClicked);
    EXPECT_EQ(s.currentBaby, "pimmiGoodBye");
    EXPECT_TRUE(growing->isPlaying());
    ASSERT_TRUE(until([&] { return !growing->isPlaying() || finding() != &s; }, 30));
    EXPECT_EQ(s.boardOnShow()->tiles().back()->scaleY, 3) << "the tiles finish growing";
    EXPECT_EQ(s.currentBaby, "pimmiGoodBye") << "no question";
    // Already restored while the goodbye plays, and checked again once the menu is up.
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "ddd");
    ASSERT_TRUE(until([&] { return root->GameState == "menu"; }, 80));
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "ddd");
}

TEST_F(FindingPlay, TheGiftButtonOpensTheShowcaseUntilTheLastRightTap) {
    LetterFindingStep& s = startFinding("aaa", 4);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(untilPick(s));
        waitOpenPanel(s);
        ASSERT_TRUE(tapOn("achievementsBtn"));
        EXPECT_EQ(root->GameState, "achievements");
        // The showcase is closed through the root; the panel then goes by itself and must be gone
        // before the tile is tapped.
        root->removeAchievements();
        ASSERT_TRUE(until([&] { return !s.pannel; }, 20));
        ASSERT_TRUE(tapTile(rightTile(s)));
        // The block comes with the last right tap itself, before the celebration.
        EXPECT_EQ(s.blockAchievements, round == 3);
        if (round < 3) {
            // After round 3 no further question comes, so there is nothing to wait for.
            ASSERT_TRUE(until([&] { return s.qstnCntr == round + 1; }));
        }
    }
    waitOpenPanel(s);
    ASSERT_TRUE(tapOn("achievementsBtn"));
    EXPECT_EQ(root->GameState, "game");
}
