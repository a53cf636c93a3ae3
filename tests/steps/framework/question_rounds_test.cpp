/*
 * Runs the question rounds first as a bare counter and then inside a step that is played by taps.
 * The letter code in tempPhase has to be set before setQstnCounter, which fixes the number of
 * rounds; startRound then gives the size of the next board, and boardLeft tells whether a round,
 * the celebration or nothing follows.
 */
#include <string>

#include "FrameworkFixture.h"
#include "steps/framework/QuestionRounds.h"

using test_steps::FindingTestStep;
using After = QuestionRounds::AfterBoard;

TEST(QuestionRounds, EachLetterPlaysItsRoundsOnGrowingBoards) {
    for (int place = 0; place < 26; ++place) {
        const std::string code = letterCode(place);
        SCOPED_TRACE(code);
        // The letter f has place 5 and plays 3 rounds on boards of 3, 4 and 5; v has place 21 and
        // plays 8, the last on a board of 10.
        const int rounds = place <= 5 ? 3 : place <= 20 ? 5 : 8;  // a-f, g-u, v-z
        QuestionRounds q;
        q.tempPhase = code;
        q.setQstnCounter();
        ASSERT_EQ(q.tempCntr, rounds);
        for (int round = 1; round <= rounds; ++round) {
            EXPECT_EQ(q.startRound(false), round + 2);
            EXPECT_EQ(q.currentSet, std::to_string(round + 2));
            EXPECT_EQ(q.lastRoundAnswered(), round == rounds);
            EXPECT_EQ(q.boardLeft(false), round == rounds ? After::Celebrate : After::NextRound);
        }
    }
    // No rounds are given for an empty code, mixed or capital letters, or a letter repeated twice
    // or four times.
    for (const char* code : {"", "abc", "AAA", "ff", "ffff"}) EXPECT_EQ(QuestionRounds::roundsOf(code), 0) << code;
}

TEST(QuestionRounds, LeavingStopsTheLoopWhereItIs) {
    QuestionRounds q;
    q.tempPhase = "zzz";
    q.setQstnCounter();
    for (int round = 1; round <= 8; ++round) q.startRound(false);
    // All 8 rounds of z are used up, so only the leaving flag holds back the celebration. Starting
    // a round while leaving returns 0 and does not count on.
    EXPECT_EQ(q.boardLeft(true), After::Nothing) << "no celebration after the last praise";
    EXPECT_EQ(q.startRound(true), 0);
    EXPECT_EQ(q.qstnCntr, 8);
}

class FindingRounds : public FrameworkTest {
protected:
    void SetUp() override {
        // The flag is set before the base SetUp so that it is already in place when the fixture
        // prepares its steps.
        findingSteps = true;
        FrameworkTest::SetUp();
    }
    FindingTestStep& startFinding(const std::string& letter, int level) {
        auto* s = dynamic_cast<FindingTestStep*>(&startStep(letter, level));
        EXPECT_TRUE(s);
        return *s;
    }
    // Opens the panel and taps the gift button; true when the showcase opened (then closed).
    bool giftOpens(FindingTestStep& s) {
        for (int i = 0; i < 10 && s.pannel; ++i) step();
        openPanel(s);
        EXPECT_TRUE(tapOn("achievementsBtn"));
        const bool opened = root->GameState == "achievements";
        if (opened) root->removeAchievements();
        return opened;
    }
};

TEST_F(FindingRounds, GiftButtonWorksUntilTheLastRoundsRightAnswer) {
    for (int level : {4, 7}) {
        SCOPED_TRACE(level);
        FindingTestStep& s = startFinding("fff", level);
        EXPECT_EQ(s.tempCntr, 3);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            EXPECT_EQ(s.qstnCntr, round);
            EXPECT_TRUE(giftOpens(s));
            ASSERT_TRUE(tapOn("clickArea"));  // a wrong tap blocks nothing
            EXPECT_FALSE(s.blockAchievements);
            ASSERT_TRUE(tapOn("gameElement"));
            // The block comes with the right answer of round 3, before the board has left, not
            // with the celebration after it.
            EXPECT_EQ(s.blockAchievements, round == 3);
            if (round == 3) {
                EXPECT_FALSE(giftOpens(s)) << "from the last right answer on";
            }
            for (int i = 0; i < FindingTestStep::kExitFrames && s.exitIn > 0; ++i) step();
        }
        EXPECT_TRUE(s.celebrated);
        root->createSelection();
        settle();
    }
}

TEST_F(FindingRounds, LeavingDuringTheLastBoardsExitStartsNoCelebration) {
    FindingTestStep& s = startFinding("ccc", 4);
    // The letter c plays three rounds, so two are finished here and the next right answer is the
    // last. The check on exitIn makes sure home is pressed before that board is gone.
    for (int round = 1; round < 3; ++round) {
        ASSERT_TRUE(tapOn("gameElement"));
        step(FindingTestStep::kExitFrames);
    }
    ASSERT_TRUE(tapOn("gameElement"));
    openPanel(s);
    ASSERT_TRUE(tapOn("btnHome"));
    ASSERT_GT(s.exitIn, 0) << "the board is still leaving";
    step(FindingTestStep::kExitFrames);
    EXPECT_FALSE(s.celebrated);
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "ccc") << "home sets the step's letter back";
}
