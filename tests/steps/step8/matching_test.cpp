/*
 * Plays the card-matching step as a child would, from level start to the finished or abandoned
 * step, by stepping frames and tapping cards by name. A test starts the step for a letter code,
 * waits until canPick says the open question takes taps, then compares the question's letter with
 * the three answers to choose a right or wrong card. The running step belongs to the root and can
 * be destroyed inside any step() call, so loops that may outlive it hold a weak reference.
 * Yoppa::S is shared by all tests, which is why cases run in a loop leave the level and settle
 * before the next start.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "progress/StarData.h"
#include "shell/placeholder_fixture.h"
#include "steps/framework/YPContainer.h"
#include "steps/step8/YPStep8.h"

namespace {

class MatchStep : public StartedRoot {
protected:
    // Returns once the screen change has settled, which can be before the question opens. Tests
    // that tap a card therefore call waitForQuestion first, while the mid-motion test needs this
    // early return to catch the cards still moving.
    YPStep8& start(const std::string& code) {
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = 8;
        root->startLevel();
        settle();
        auto* s = dynamic_cast<YPStep8*>(root->container->step());
        EXPECT_TRUE(s);
        return *s;
    }
    // Runs until the open question takes taps; false when none comes.
    bool waitForQuestion(YPStep8& s) {
        rt::WeakRef<YPStep8> alive(&s);
        // The weak reference is tested before canPick is read, because the previous step() may
        // have ended the level. The limit of 300 frames turns a question that never opens into a
        // false result.
        for (int i = 0; i < 300 && alive.get() && !alive->canPick; ++i) step();
        return alive.get() && alive->canPick;
    }
    // Slots count from 1, so 0 is free to mean that no card carries the question's letter.
    int rightSlot(YPStep8& s) {
        for (int slot = 1; slot <= 3; ++slot)
            if (s.answer(slot).letter() == s.qstn().letter()) return slot;
        return 0;
    }
    // Counts from the start of the log, so a test interested in particular taps takes the sum
    // beforehand and checks the difference.
    int plays(const std::string& asset) const {
        int n = 0;
        for (const auto& e : ctx->mixer().log().entries())
            n += e.action == rt::SoundLogEntry::Action::Play && e.asset == asset;
        return n;
    }
    // Answers every question right; returns the letters asked.
    std::vector<std::string> playThrough(YPStep8& s) {
        std::vector<std::string> asked;
        // A right tap clears canPick, so the next pass waits for a new question and cannot record
        // the same one twice. The loop ends when the step is gone or 300 frames bring no question.
        while (waitForQuestion(s)) {
            asked.push_back(s.qstn().letter());
            // The deal: one right card in the question's form, two other different letters.
            std::set<std::string> letters;
            for (int slot = 1; slot <= 3; ++slot) letters.insert(s.answer(slot).letter());
            EXPECT_EQ(letters.size(), 3u);
            const int right = rightSlot(s);
            EXPECT_NE(right, 0);
            EXPECT_EQ(s.answer(right).currentFrame(), s.qstn().currentFrame());
            EXPECT_TRUE(tapOn("answer" + std::to_string(right)));
            EXPECT_FALSE(s.canPick);
        }
        return asked;
    }
};

TEST_F(MatchStep, EarlyLettersAskOnceLaterLettersThreeTimes) {
    struct Case {
        const char* code;
        std::size_t questions;
    };
    for (const Case& c : {Case{"ccc", 1}, Case{"ggg", 3}}) {
        SCOPED_TRACE(c.code);
        YPStep8& s = start(c.code);
        rt::WeakRef<YPStep8> alive(&s);
        const auto asked = playThrough(s);
        ASSERT_EQ(asked.size(), c.questions);
        EXPECT_EQ(asked[0], std::string(1, c.code[0])) << "the step's own letter first";
        if (c.questions == 3) {
            // Only the second and third letters need comparing with each other: both must sort
            // before "g", so neither can equal the first, which is "g" itself.
            EXPECT_NE(asked[1], asked[2]);
            for (std::size_t i = 1; i < 3; ++i) EXPECT_LT(asked[i], std::string("g")) << "a letter before g";
        }
        for (int i = 0; i < 400 && alive.get(); ++i) step();
        // Stars are keyed by capital letter: for "ccc", 'c' - 'a' + 'A' gives 'C'.
        EXPECT_EQ(StarData::star(static_cast<char>(c.code[0] - 'a' + 'A'), 8), "true");
        root->onBackPressed_Game();
        settle();
    }
}

TEST_F(MatchStep, WrongTapsBounceAndLeaveTheQuestionOpen) {
    YPStep8& s = start("hhh");
    ASSERT_TRUE(waitForQuestion(s));
    const int right = rightSlot(s);
    const int wrong = right == 1 ? 2 : 1;
    const std::string before = s.answer(wrong).letter();
    // A wrong tap may play either of two sounds, so their sum is tracked; three taps must raise it
    // by exactly three.
    const int sounds = plays("WrongSound") + plays("Wrong2Sound");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapOn("answer" + std::to_string(wrong)));
    EXPECT_EQ(plays("WrongSound") + plays("Wrong2Sound"), sounds + 3);
    EXPECT_TRUE(s.canPick);
    EXPECT_EQ(s.answer(wrong).letter(), before);
    EXPECT_EQ(s.playingCntr, 0);
    ASSERT_TRUE(tapOn("answer" + std::to_string(right)));
    EXPECT_EQ(s.playingCntr, 1);
    EXPECT_EQ(s.currentBaby, "pimmiPhonic");
    step(3);
    EXPECT_EQ(plays("PhonicHH"), 1) << "the letter's sound";
}

// Home or selection in mid-motion: the cards finish the motion they are in and stay there,
// and the step's next move (the rise, the open question) never comes.
TEST_F(MatchStep, LeavingMidMotionLetsTheCardsFinishTheirMove) {
    constexpr double kQuestionAt = 190, kQuestionAbove = -150, kAnswerAt = 403, kBelow = 600;
    struct Case {
        const char* what;
        const char* button;
        bool rising;  // left while the answer cards rise, else while the question drops
    };
    const Case cases[] = {
        {"home during the question's drop", "btnHome", false},
        {"selection during the question's drop", "btnSelection", false},
        {"home during the rise", "btnHome", true},
        {"selection during the rise", "btnSelection", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        YPStep8& s = start("aaa");
        rt::WeakRef<YPStep8> alive(&s);
        // The margins keep the exit away from the ends of the motion. A drop counts while the
        // question's y is between -130 and 130; a rise counts once the question rests at exactly
        // 190 and the third answer's y is between 483 and 790.
        const auto moving = [&] {
            const double q = s.qstn().y, a = s.answer(3).y;
            if (!c.rising) return q > kQuestionAbove + 20 && q < kQuestionAt - 60;
            return q == kQuestionAt && a > kAnswerAt + 80 && a < kBelow + 190;
        };
        // The panel is opened before the wait, so its button can be tapped on the very frame the
        // motion window is reached.
        ASSERT_TRUE(tapOn("pannelBtn"));
        for (int i = 0; i < 300 && !moving(); ++i) step();
        ASSERT_TRUE(moving());
        ASSERT_TRUE(tapOn(c.button));
        ASSERT_TRUE(s.endGame);
        // Where the cards stand on the good-bye's last frame, the step's last.
        double question = 0, answers[3] = {};
        for (int i = 0; i < 400 && alive.get(); ++i) {
            // Positions are copied before step(), since that call may destroy the step and s must
            // not be read afterwards. The last copies survive the loop for the checks below.
            question = s.qstn().y;
            for (int slot = 1; slot <= 3; ++slot) answers[slot - 1] = s.answer(slot).y;
            EXPECT_FALSE(s.canPick);
            step();
        }
        ASSERT_FALSE(alive.get());
        EXPECT_NEAR(question, kQuestionAt, 0.5);
        // Cards left during the question's drop never start to rise and stay at 600; cards already
        // rising finish at 403.
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_NEAR(answers[slot - 1], c.rising ? kAnswerAt : kBelow, 0.5) << "answer" << slot;
        EXPECT_EQ(root->GameState, std::string(c.button) == "btnHome" ? "menu" : "selection");
        root->createSelection();
        settle();
    }
}

// A wrong card draws a reaction when Pimmi rests; one tapped while a reaction plays lets it
// play on. The sound comes either way.
TEST_F(MatchStep, WrongTapsDrawAReactionOnlyWhilePimmiRests) {
    const std::set<std::string> reactions = {"pimmiNo", "pimmiWrong", "pimmiOops", "pimmiTryItAgain",
                                             "pimmiTryOnceMore", "pimmiNoItsWrong", "pimmiDoItOnceAgain"};
    YPStep8& s = start("hhh");
    ASSERT_TRUE(waitForQuestion(s));
    // The question can open while another clip is still playing, and a reaction is drawn only from
    // rest, so the first wrong tap has to wait for pimmiNormal.
    for (int i = 0; i < 400 && s.currentBaby != "pimmiNormal"; ++i) step();
    ASSERT_EQ(s.currentBaby, "pimmiNormal");
    step(20);
    const int right = rightSlot(s);
    const std::string wrong = "answer" + std::to_string(right == 1 ? 2 : 1);
    ASSERT_TRUE(tapOn(wrong));
    const std::string reaction = s.currentBaby;
    EXPECT_EQ(reactions.count(reaction), 1u) << reaction;
    step(10);
    // Taken after the first wrong tap, so the difference below belongs to the second tap alone.
    const int sounds = plays("WrongSound") + plays("Wrong2Sound");
    ASSERT_TRUE(tapOn(wrong));
    EXPECT_EQ(s.currentBaby, reaction) << "no second reaction over the first";
    EXPECT_EQ(plays("WrongSound") + plays("Wrong2Sound"), sounds + 1);
    EXPECT_TRUE(s.canPick);
}

// 200 frames of rest at an open question bring a prompt, and the count starts over.
TEST_F(MatchStep, IdlePromptComesAfterTwoHundredFramesOfRest) {
    YPStep8& s = start("hhh");
    ASSERT_TRUE(waitForQuestion(s));
    for (int i = 0; i < 400 && s.currentBaby != "pimmiNormal"; ++i) step();
    ASSERT_EQ(s.currentBaby, "pimmiNormal");
    // Starts from the frames the step has already counted: if waitingTimeH is 7, about 193 more
    // steps should bring the prompt.
    int rested = s.waitingTimeH;
    while (s.currentBaby == "pimmiNormal" && rested < 400) {
        step();
        ++rested;
    }
    EXPECT_NEAR(rested, 200, 2);
    EXPECT_TRUE(s.currentBaby == "pimmiComeOn" || s.currentBaby == "pimmiWaiting" || s.currentBaby == "pimmiMatch")
        << s.currentBaby;
    EXPECT_LT(s.waitingTimeH, 3);
    EXPECT_TRUE(s.canPick) << "the question stays open";
}

// The effect celebrations after the last question last 35, 100 and 80 frames.
TEST_F(MatchStep, EffectCelebrationsLastTheirFrames) {
    const std::pair<const char*, int> keys[] = {{"confettie1", 35}, {"confettie2", 100}, {"confettie3", 80}};
    for (const auto& [key, frames] : keys) {
        SCOPED_TRACE(key);
        YPStep8& s = start("ccc");
        rt::WeakRef<YPStep8> alive(&s);
        // With a single key in the list, the celebration drawn is known in advance, and the check
        // of _str2222 confirms it before frames are counted.
        Yoppa::S.confettieArray = {key};
        ASSERT_TRUE(waitForQuestion(s));  // an early letter: one question
        ASSERT_TRUE(tapOn("answer" + std::to_string(rightSlot(s))));
        for (int i = 0; i < 400 && alive.get() && !alive->_starDone; ++i) step();
        ASSERT_TRUE(alive.get() && alive->_starDone);
        ASSERT_EQ(s._str2222, key);
        int counted = 0;
        // The step() in which _starDone falls or the step disappears is counted too, so confettie1
        // gives 35. The limit of 200 lies above the longest celebration, 100, so one that never
        // ends fails the comparison instead of hanging the test.
        while (alive.get() && alive->_starDone && counted < 200) {
            step();
            ++counted;
        }
        EXPECT_EQ(counted, frames);
        settle();
        root->createSelection();
        settle();
    }
}

}  // namespace
