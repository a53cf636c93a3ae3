/*
 * Leaves a finding step before its end and checks what stays behind. The panel's buttons let a
 * goodbye play before the step goes, while the back key removes it within the call. One test
 * compares the letter code and the root's state after each way out; the other uses the back key in
 * every phase of its table and then checks that the step is released and silent.
 */
#include <functional>

#include "FindingFixture.h"
#include "panel/Pannel.h"

class FindingLeaving : public FindingTest {
protected:
    // Round 2 of "ddd" is on, its question asked: PHASE_OF_GAME holds an earlier letter.
    LetterFindingStep& toSecondRound() {
        // ASSERT needs a function returning void, so this one uses EXPECT: a failure is recorded
        // and play goes on.
        LetterFindingStep& s = startFinding("ddd", 4);
        EXPECT_TRUE(untilPick(s));
        EXPECT_TRUE(tapTile(rightTile(s)));
        EXPECT_TRUE(until([&] { return s.qstnCntr == 2 && s.canPick; }));
        EXPECT_NE(Yoppa::S.PHASE_OF_GAME, "ddd");
        return s;
    }
};

TEST_F(FindingLeaving, HomeAndSelectionPutTheStepsLetterBackTheBackKeyLeavesTheAskedOne) {
    struct Case {
        const char* button;
        const char* state;
        bool restored;
    };
    for (const Case& c : {Case{"btnHome", "menu", true}, Case{"btnSelection", "selection", true},
                          Case{"", "selection", false}}) {
        SCOPED_TRACE(c.state);
        LetterFindingStep& s = toSecondRound();
        // Copied before leaving, since the exit may write the static. From round 2 it differs from
        // "ddd", which is what makes a restored letter visible.
        const std::string asked = Yoppa::S.PHASE_OF_GAME;
        if (*c.button) {
            ASSERT_TRUE(tapOn("pannelBtn"));
            ASSERT_TRUE(until([&] { return s.pannel && s.pannel->currentFrame() == Pannel::kOpenFrame; }, 20));
            ASSERT_TRUE(tapOn(c.button));
            // The goodbye shows and picking stops within the tap itself; the step goes some ticks
            // later.
            EXPECT_EQ(s.currentBaby, "pimmiGoodBye");
            EXPECT_FALSE(s.canPick);
            ASSERT_TRUE(until([&] { return finding() == nullptr; }, 80));
        } else {
            root->onBackPressed_Game();
            // No waiting here: the step must be gone when the call returns.
            EXPECT_EQ(finding(), nullptr);
        }
        settle();
        EXPECT_EQ(root->GameState, c.state);
        EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, c.restored ? "ddd" : asked);
        // The other two cases end on the selection already; this one is led back there before the
        // next step starts.
        if (std::string(c.state) == "menu") {
            root->createSelection();
            settle();
        }
    }
}

// The root tears the step down in each phase of its play: nothing of it runs on (ASan).
TEST_F(FindingLeaving, ATeardownInAnyPhaseLeavesNothingRunning) {
    struct Phase {
        const char* name;
        bool pimmiOnScreen;
        // Returns false when the phase was not reached, so a teardown is not tested in the wrong
        // phase unnoticed.
        std::function<bool(FindingLeaving&, LetterFindingStep&)> reach;
    };
    const std::vector<Phase> phases = {
        {"entry", false, [](FindingLeaving& t, LetterFindingStep& s) {
             // Pimmi has left the starting position but no board is up yet. This needs the
             // slide-in, hence the false in this row.
             return t.until([&] { return s.pimmiMC->x > LetterFindingStep::kEntryFromX && !s.boardOnShow(); });
         }},
        {"growing tiles", true, [](FindingLeaving& t, LetterFindingStep& s) {
             return t.until([&] { return s.boardOnShow() && s.myScaleTween && s.myScaleTween->isPlaying(); });
         }},
        {"question", true, [](FindingLeaving& t, LetterFindingStep& s) {
             return t.until([&] { return s.currentBaby == s.form.questionField; });
         }},
        {"praise", true, [](FindingLeaving& t, LetterFindingStep& s) {
             return t.untilPick(s) && t.tapTile(t.rightTile(s));
         }},
        {"exit", true, [](FindingLeaving& t, LetterFindingStep& s) {
             if (!t.untilPick(s) || !t.tapTile(t.rightTile(s))) return false;
             return t.until([&] { return s.currentBaby == "pimmiNormal"; });
         }},
        {"lit hint", true, [](FindingLeaving& t, LetterFindingStep& s) {
             if (!t.untilPick(s)) return false;
             // Five counted wrong taps light the hint, and the four ticks after them put the
             // teardown among its blinks.
             for (int i = 0; i < 5; ++i) t.tapTile(t.wrongTile(s, i % 2));
             t.step(4);
             return s.hintMC->currentFrame() == 2;
         }},
        {"celebration", true, [](FindingLeaving& t, LetterFindingStep& s) {
             t.playToCelebration(s);
             t.step(3);
             return s._starDone;
         }},
    };
    for (const Phase& phase : phases) {
        for (int level : {4, 7}) {
            SCOPED_TRACE(testing::Message() << phase.name << " in step " << level);
            LetterFindingStep& s = startFinding("bbb", level, phase.pimmiOnScreen);
            ASSERT_TRUE(phase.reach(*this, s));
            // A weak reference does not keep the step alive. After the back key only this may be
            // asked, as s may dangle.
            rt::WeakRef<LetterFindingStep> gone(&s);
            // The device's back key.
            root->onBackPressed_Game();
            ASSERT_EQ(finding(), nullptr);
            // Taken after the teardown, so sounds the phase itself started do not count.
            const std::size_t mark = logMark();
            step(200);
            EXPECT_EQ(gone.get(), nullptr) << "the step is released";
            // No question, board, praise, hint or celebration sound after the teardown.
            for (const char* asset : {"Appear3Sound", "LookForBSound2", "TapOnB1", "TapOnB2", "TapOnB3",
                                      "HintAnimSound", "GliderSound1", "LaughSound"})
                EXPECT_EQ(playsOf(asset, mark), 0) << asset;
            EXPECT_EQ(root->GameState, "selection");
        }
    }
}
