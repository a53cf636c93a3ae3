/*
 * Plays real finding steps at levels 4 and 7 and checks what sets the two apart. One test goes
 * through a table with a row per level and compares the tile frame, the recordings of the
 * question, the hint's bulb class and the stored progress with that row. The other puts bulbs
 * where no matching step stands above them and checks that the step's blink counter stays at zero.
 */
#include <set>

#include "FindingFixture.h"
#include "character/QuestionClips.h"
#include "progress/GameData.h"
#include "progress/StarData.h"
#include "sound/SoundIds.h"

class FindingForms : public FindingTest {
protected:
    // Wrong taps until the hint lights (at most ten).
    void lightHint(LetterFindingStep& s) {
        // The frame is read before each tap, so no tap follows once the hint has left frame 1. A
        // failed ASSERT leaves this helper only; the calling test runs on.
        for (int i = 0; i < 10 && s.hintMC->currentFrame() == 1; ++i) {
            ASSERT_TRUE(tapTile(wrongTile(s, i % 2)));
        }
        ASSERT_EQ(s.hintMC->currentFrame(), 2);
    }
};

// The two classes differ in their row of the form table only.
TEST_F(FindingForms, EachClassShowsAsksAndCountsItsOwnForm) {
    using SC = SoundIds;
    struct Row {
        int level;
        int letterFrame;
        bool capital;
        const char* questionField;
        // A lambda without captures converts to this plain function pointer, so each row carries
        // its own cast.
        bool (*isBulb)(rt::DisplayObject*);
    };
    const Row rows[] = {
        {4, 1, true, "pimmiPress2", [](rt::DisplayObject* o) { return dynamic_cast<Step4Bulb*>(o) != nullptr; }},
        {7, 2, false, "pimmiPress", [](rt::DisplayObject* o) { return dynamic_cast<Step7Bulb*>(o) != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        LetterFindingStep& s = startFinding("bbb", row.level);
        EXPECT_EQ(s.form.level, row.level);
        ASSERT_TRUE(untilPick(s));
        for (FindingTile* t : s.boardOnShow()->tiles()) EXPECT_EQ(t->mc()->currentFrame(), row.letterFrame);
        EXPECT_EQ(Yoppa::S.GAME_IN_CAPITAL, row.capital);
        auto* ask = dynamic_cast<QuestionClip*>(s.pimmi(row.questionField));
        ASSERT_TRUE(ask);
        // The capital's one recording every time, or one of the small form's three drawn anew.
        std::set<int> voices;
        for (int asking = 0; asking < 8; ++asking) {
            // Read before the tap: the first of the eight values belongs to the opening question,
            // and the recording started by the last tap is not collected.
            voices.insert(ask->lastVoice());
            ASSERT_TRUE(tapOn("hintMC"));
            ASSERT_TRUE(untilPick(s));
            until([&] { return s.currentBaby == "pimmiNormal"; });
        }
        if (row.capital) {
            EXPECT_EQ(voices, std::set<int>{SC::SOUND_LOOKFORB2});
        } else {
            EXPECT_GE(voices.size(), 2u);
            for (int v : voices) EXPECT_TRUE(v >= SC::SOUND_TAPONB1 && v <= SC::SOUND_TAPONB3) << v;
        }
        lightHint(s);
        rt::Clip* bulb = s.hintMC->childAs<rt::Clip>("bulb");
        ASSERT_TRUE(bulb);
        EXPECT_TRUE(row.isBulb(bulb));
        ASSERT_TRUE(until([&] { return s.hintCntr == 1; }, 20)) << "its own step counts its blink";

        playToCelebration(s);
        ASSERT_TRUE(until([&] { return finding() != &s; }, 300));
        for (int step : {4, 7}) {
            EXPECT_EQ(StarData::star('B', step), step == row.level ? "true" : "false") << step;
            EXPECT_EQ(GameData::played('B', step), step == row.level ? "true" : "false") << step;
        }
        // Both rows play letter B. A "true" left at step 4 would fail the second row, which
        // expects "true" at step 7 alone.
        StarData::star('B', row.level) = "false";
        GameData::played('B', row.level) = "false";
        root->createSelection();
        settle();
    }
}

TEST_F(FindingForms, ABulbCountsOnlyOnItsOwnStepClass) {
    LetterFindingStep& s = startFinding("ccc", 4);
    ASSERT_TRUE(untilPick(s));
    // Step 7's bulb in a hint holder on step 4, and a bulb with no step above it.
    auto foreign = findingHintHolder("mc_ideabulpcopy_621");
    s.addChild(foreign);
    // The holder is moved on by hand, so its bulb runs without any wrong tap.
    foreign->nextFrame();
    auto loose = rt::make<Step4Bulb>();
    ctx->stage().addChild(loose);
    step(HintBulb::kFrames * 3);
    EXPECT_EQ(s.hintCntr, 0);
    auto* bulb = foreign->childAs<rt::Clip>("bulb");
    ASSERT_TRUE(bulb);
    EXPECT_EQ(bulb->currentFrame(), 9);
    EXPECT_FALSE(bulb->isPlaying());
    EXPECT_EQ(loose->currentFrame(), 9);
    EXPECT_FALSE(loose->isPlaying());
    // The loose bulb hangs on the stage itself, so it does not go with the step.
    ctx->stage().removeChild(loose.get());
}
