/*
 * Plays the balloon step frame by frame inside a started root and checks its letter pools, the
 * flight of the balloons, right and wrong taps, the hint bulb and the ways out of the step. The
 * fixture writes the letter code and level into the shared Yoppa::S, starts the level, and takes
 * the live step from the root's container. Tests of play then wait for the first balloons, because
 * the helpers index into balloonArray5. A balloon is given its letter and form just before a tap,
 * so the result does not hang on the letter it came with. Waits are capped in frames, so a stuck
 * step cannot hang the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "progress/StarData.h"
#include "shell/placeholder_fixture.h"
#include "steps/framework/YPContainer.h"
#include "steps/step10/BalloonPools.h"
#include "steps/step10/YPStep10.h"

namespace {

class BalloonStep : public StartedRoot {
protected:
    YPStep10& start(const std::string& code = "ccc") {
        // The code and level must be in place before startLevel builds the step; "ccc" makes the
        // answer "c".
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = 10;
        root->startLevel();
        settle();
        auto* s = root->container ? dynamic_cast<YPStep10*>(root->container->step()) : nullptr;
        EXPECT_TRUE(s);
        return *s;
    }
    // Runs until the first four balloons fly.
    YPStep10& startPlaying(const std::string& code = "ccc") {
        YPStep10& s = start(code);
        // The first balloons are due at kStartDelay, inside the cap of 40. If they never come, the
        // loop ends and the size check fails.
        for (int i = 0; i < 40 && s.balloonArray5.empty(); ++i) step();
        EXPECT_EQ(s.balloonArray5.size(), 4u);
        return s;
    }
    YPStep10* step10() const {
        return root->container ? dynamic_cast<YPStep10*>(root->container->step()) : nullptr;
    }
    // Counts over the whole log, so results are running totals: a test that expects a second play
    // of the same sound compares with 2, not 1.
    int plays(const std::string& asset) const {
        int n = 0;
        for (const auto& e : ctx->mixer().log().entries())
            n += e.action == rt::SoundLogEntry::Action::Play && e.asset == asset;
        return n;
    }
    // A balloon in flight that shows `letter` (its own letter changed to it) in `form`.
    Balloon& balloonWith(YPStep10& s, const std::string& letter, int form = 1, int slot = 1) {
        // slot is a position in balloonArray5, not the number in the balloon's name. A replacement
        // goes to the back, so after balloon1 is popped the order is 0, 2, 3, 1 and slot 1 holds
        // balloon2.
        Balloon& b = *s.balloonArray5[static_cast<std::size_t>(slot)];
        // Height 300 lies between the replacement height of 500 and the recycle height of -225, so
        // the balloon is not about to be recycled.
        b.y = 300;
        b.letterClip().gotoAndStop(std::string_view(letter));
        b.form()->gotoAndStop(form);
        return b;
    }
    void tapBalloon(Balloon& b) {
        // The name is copied so that the path does not depend on the balloon outliving the tap. A
        // failed ASSERT_TRUE leaves only this helper; the calling test goes on.
        const std::string path = b.name;
        ASSERT_TRUE(tapOn(path));
    }
    // Pops one right balloon and waits for its replacement.
    void popOne(YPStep10& s) {
        tapBalloon(balloonWith(s, s.answerIS));
        // canPush stays true from a right tap until the replacement is made, and taps in between
        // are ignored. Without this wait the next pop would not count.
        for (int i = 0; i < 30 && s.canPush; ++i) step();
    }
};

TEST(BalloonPools, EveryRowHoldsItsTargetAsOften) {
    // code letter, pool length, target count
    const struct {
        char letter;
        std::size_t length;
        long count;
    } rows[] = {{'a', 8, 4},  {'b', 8, 4},  {'c', 8, 4},  {'d', 8, 4},  {'e', 8, 4},  {'f', 8, 3},  {'g', 9, 4},
                {'h', 9, 5},  {'i', 9, 4},  {'j', 9, 4},  {'k', 11, 5}, {'l', 11, 5}, {'m', 11, 5}, {'n', 11, 4},
                {'o', 11, 7}, {'p', 10, 4}, {'q', 10, 5}, {'r', 9, 5},  {'s', 10, 4}, {'t', 10, 5}, {'u', 10, 4},
                {'v', 10, 5}, {'w', 10, 3}, {'x', 10, 5}, {'y', 10, 4}, {'z', 10, 4}};
    for (const auto& r : rows) {
        // Builds the three-letter code, 'a' giving "aaa".
        const std::string code(3, r.letter);
        const auto pool = step10::letterPool(code);
        EXPECT_EQ(pool.size(), r.length) << code;
        EXPECT_EQ(std::count(pool.begin(), pool.end(), std::string(1, r.letter)), r.count) << code;
    }
    EXPECT_TRUE(step10::letterPool("abc").empty());
    EXPECT_TRUE(step10::letterPool("").empty());
}

TEST_F(BalloonStep, FirstFourBalloonsComeOnTheTwentiethFrame) {
    YPStep10& s = start();
    EXPECT_EQ(s.answerIS, "c");
    EXPECT_EQ(s.currentBaby, "pimmiPress4");
    int frames = s.loopCnt;  // the iris showed the step's first frames
    while (s.balloonArray5.empty() && frames < 40) {
        step();
        ++frames;
    }
    EXPECT_EQ(frames, YPStep10::kStartDelay) << "counted from the step's first frame";
    std::set<std::string> colours;
    for (int i = 0; i < 4; ++i) {
        Balloon& b = *s.balloonArray5[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.name, "balloon" + std::to_string(i));
        // Gives x 150, 300, 450 and 600.
        EXPECT_EQ(b.x, 150 + 150 * i);
        colours.insert(b.colourClip().currentLabel());
        EXPECT_EQ(b.form()->currentFrame(), 1) << "the first four show the capital";
        const auto pool = step10::letterPool("ccc");
        EXPECT_NE(std::find(pool.begin(), pool.end(), b.letterClip().currentLabel()), pool.end());
    }
    // The set drops repeats, so a size of 4 means that no two balloons share a colour.
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_TRUE(Yoppa::S.PIMMI_ON_SCREEN);
}

TEST_F(BalloonStep, BalloonsPastTheTopComeBackBelowAndClimbOnInThatFrame) {
    YPStep10& s = startPlaying();
    Balloon& b = *s.balloonArray5[0];
    b.y = YPStep10::kRecycleY;
    const double x = b.x;
    step();
    // Recycled to [500, 651), then this frame's climb of 2 to 6.
    EXPECT_GE(b.y, 500 - 6);
    EXPECT_LT(b.y, 651 - 2);
    EXPECT_EQ(b.x, x);
    // One pixel short of the limit, at -224. The limit is tested before the climb: a climb of at
    // least 2 takes the balloon to -226 or above, yet it is not sent back down in this frame.
    b.y = YPStep10::kRecycleY + 1;
    step();
    EXPECT_LT(b.y, YPStep10::kRecycleY) << "only at -225 or above does it come back";
}

TEST_F(BalloonStep, RightPopsBurstInPlaceAndAreReplacedInTheirSlot) {
    YPStep10& s = startPlaying();
    Balloon& b = balloonWith(s, "c", 2);
    // A weak reference watches the balloon without keeping it alive, so the test can see when it
    // goes. Its x is saved for the same reason.
    rt::WeakRef<Balloon> popped(&b);
    const double x = b.x;
    tapBalloon(b);
    EXPECT_FALSE(Yoppa::S.GAME_IN_CAPITAL) << "the small form is right too";
    EXPECT_EQ(s.answerCntr, 1);
    EXPECT_TRUE(s.canPush);
    EXPECT_EQ(s._speedValue, 2.5);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(runner->find("gameBar"))->currentFrame(), 11);
    // The balloon leaves the array at once, although its object must last until the replacement
    // comes, as the loop below asserts.
    EXPECT_EQ(s.balloonArray5.size(), 3u);
    EXPECT_EQ(plays("BalloonRightSound"), 1);
    // A tap while the replacement is pending does nothing, right or wrong.
    Balloon& other = balloonWith(s, "c", 1, 0);
    tapBalloon(other);
    EXPECT_EQ(s.answerCntr, 1);
    // An unchanged scale shows that the ignored tap does not even start the spring of a wrong one.
    EXPECT_EQ(other.scaleX, 1);
    int frames = 0;
    while (s.canPush && frames < 40) {
        ASSERT_TRUE(popped.get());
        step();
        ++frames;
    }
    EXPECT_FALSE(s.canPush);
    // Either a freed object or one with no parent counts as gone; the first test keeps parent()
    // from being called on null.
    EXPECT_FALSE(popped.get() && popped->parent()) << "the burst balloon is gone";
    Balloon* replacement = s.balloonArray5.back().get();
    EXPECT_EQ(replacement->name, "balloon1");
    EXPECT_EQ(replacement->x, x);
    EXPECT_LE(replacement->y, YPStep10::kReplacementY);
    // After one pop the base climb is 2.5 and up to 4 is added, so the first climb stays under 8.
    EXPECT_GT(replacement->y, YPStep10::kReplacementY - 8) << "made at y 500 in that frame, then climbed";
}

TEST_F(BalloonStep, BaseClimbGrowsByHalfAPixelAPop) {
    YPStep10& s = startPlaying();
    for (int pops = 1; pops <= 5; ++pops) popOne(s);
    // The base starts at 2, and five pops add 5 x 0.5.
    EXPECT_EQ(s._speedValue, 4.5);
    // One common height well below the recycle limit, so the measured frame holds a climb and no
    // jump.
    for (const auto& b : s.balloonArray5) b->y = 300;
    std::vector<double> before;
    for (const auto& b : s.balloonArray5) before.push_back(b->y);
    step();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const double climb = before[i] - s.balloonArray5[i]->y;
        // Each balloon climbs the base plus its own extra of 0 up to 4, hence 4.5 to 8.5.
        EXPECT_GE(climb, 4.5);
        EXPECT_LT(climb, 8.5);
    }
}

TEST_F(BalloonStep, WrongTapsSpringAndAreCountedAsPimmiAllows) {
    YPStep10& s = startPlaying();
    // The opening instruction: the wrong tap sounds and counts, no clip starts.
    ASSERT_EQ(s.currentBaby, "pimmiPress4");
    Balloon& b = balloonWith(s, "z");
    tapBalloon(b);
    EXPECT_LT(b.scaleX, 1) << "the balloon springs";
    EXPECT_EQ(plays("WrongSound3"), 1);
    EXPECT_EQ(s.wrongClk, 1);
    EXPECT_EQ(s.currentBaby, "pimmiPress4");
    // The letter instruction: sounds, not counted.
    s.showPimmi("pimmiPress3");
    tapBalloon(balloonWith(s, "z"));
    EXPECT_EQ(plays("WrongSound3"), 2);
    EXPECT_EQ(s.wrongClk, 1);
    // At rest: a wrong clip, counted; while it shows only the spring.
    s.showNormal();
    tapBalloon(balloonWith(s, "z"));
    EXPECT_EQ(s.wrongClk, 2);
    // The test does not fix which wrong clip is shown; it keeps the name to prove that the next
    // tap leaves it running.
    const std::string wrong = s.currentBaby;
    EXPECT_NE(wrong, "pimmiNormal");
    tapBalloon(balloonWith(s, "z"));
    EXPECT_EQ(plays("WrongSound3"), 3);
    EXPECT_EQ(s.wrongClk, 2);
    EXPECT_EQ(s.currentBaby, wrong);
    // The fifth counted wrong tap lights the bulb.
    s.wrongClk = 4;
    // Pimmi must be at rest first, since a wrong tap made while a wrong clip shows is not counted.
    s.showNormal();
    tapBalloon(balloonWith(s, "z"));
    EXPECT_EQ(s.wrongClk, 0);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(runner->find("hintMC"))->currentFrame(), 2);
    EXPECT_EQ(plays("HintAnimSound"), 1);
}

TEST_F(BalloonStep, BulbBlinksFiveTimesThenGoesOut) {
    YPStep10& s = startPlaying();
    auto* hint = dynamic_cast<rt::Clip*>(runner->find("hintMC"));
    // One short of the threshold, so a single counted tap lights the bulb, which is the hint's
    // frame 2.
    s.wrongClk = YPStep10::kWrongTapsForHint - 1;
    s.showNormal();
    tapBalloon(balloonWith(s, "z"));
    ASSERT_EQ(hint->currentFrame(), 2);
    int frames = 0;
    while (hint->currentFrame() == 2 && frames < 80) {
        step();
        ++frames;
    }
    // Forty steps for five blinks is eight each, one less than the nine frames, because the jump
    // back takes no step of its own.
    EXPECT_EQ(frames, 40) << "five blinks of nine frames, each jump back at once";
    EXPECT_EQ(s.hintCntr, 0);
}

TEST_F(BalloonStep, HintTapAsksForTheLetterAgain) {
    YPStep10& s = startPlaying();
    // The opening instructions end; the hint then takes taps.
    for (int i = 0; i < 200 && s.currentBaby != "pimmiNormal"; ++i) step();
    ASSERT_EQ(s.currentBaby, "pimmiNormal");
    EXPECT_TRUE(runner->find("hintMC")->mouseEnabled);
    EXPECT_FALSE(s.isWaitingH);
    ASSERT_TRUE(tapOn("hintMC"));
    EXPECT_EQ(s.currentBaby, "pimmiPress3");
    EXPECT_TRUE(s.isWaitingH);
    EXPECT_FALSE(runner->find("hintMC")->mouseEnabled);
    // The opening instructions already played the question once, so the repeat brings the total to
    // at least 2.
    EXPECT_GE(plays("IdentifyCSound2"), 2) << "the letter's own question, again";
}

TEST_F(BalloonStep, TenthPopEndsThePlayAndLeadsToTheRewardScreen) {
    YPStep10& s = startPlaying("ccc");
    // Index 2 is the letter c. The count is saved because the test checks for a rise of one, not
    // for a fixed total.
    const int stars = Yoppa::S.STAR[2];
    // Stops one pop early. The last tap is made directly, without popOne's wait, so that the state
    // right after it can be checked.
    for (int pops = 1; pops < YPStep10::kPopsToWin; ++pops) popOne(s);
    Balloon& last = balloonWith(s, "c");
    tapBalloon(last);
    EXPECT_FALSE(s.canPick) << "the end starts within the tap";
    EXPECT_TRUE(s._canConfetti);
    EXPECT_EQ(s.currentBaby, "pimmiOnCar");
    EXPECT_FALSE(runner->find("hintMC"));
    // Later taps pop nothing.
    tapBalloon(*s.balloonArray5[0]);
    EXPECT_EQ(s.answerCntr, YPStep10::kPopsToWin);
    step();
    EXPECT_LT(s.balloonArray5[0]->alpha, 1) << "the fade starts on the second frame";
    for (int i = 0; i < 120 && root->GameState != "reward"; ++i) step();
    EXPECT_EQ(root->GameState, "reward");
    EXPECT_EQ(StarData::star('C', 10), "true");
    EXPECT_EQ(Yoppa::S.STAR[2], stars + 1);
}

TEST_F(BalloonStep, BackKeyInPlayKeepsTheResumeStep) {
    startPlaying("ccc");
    root->onBackPressed_Game();
    settle();
    EXPECT_EQ(root->GameState, "selection");
    EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[2], 10);
    EXPECT_EQ(Yoppa::S.currentLevel, 10);
}

}  // namespace
