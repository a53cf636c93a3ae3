#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "progress/StarData.h"
#include "runtime/time/Easing.h"
#include "runtime/time/Ticker.h"
#include "shell/placeholder_fixture.h"
#include "steps/framework/YPContainer.h"
#include "steps/step6/YPStep6.h"

namespace {

class ShadowStep : public StartedRoot {
protected:
    YPStep6& start(const std::string& code) {
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = 6;
        root->startLevel();
        settle();
        auto* s = dynamic_cast<YPStep6*>(root->container->step());
        EXPECT_TRUE(s);
        for (int i = 0; i < 200 && s && !s->canPick; ++i) step();
        EXPECT_TRUE(s && s->canPick);
        return *s;
    }
    static rt::Point centre(const rt::DisplayObject& o) {
        const rt::Rect r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    ResultClip* contentOf(YPStep6& s, const std::string& box) {
        auto* b = dynamic_cast<rt::Container*>(s.getChildByName(box));
        return b && b->numChildren() > 1 ? dynamic_cast<ResultClip*>(b->getChildAt(1)) : nullptr;
    }
    // Matches the three boxes, each once the step takes it; false if the step went first.
    bool matchAll(YPStep6& s) {
        rt::WeakRef<YPStep6> alive(&s);
        for (const char* box : {"container11", "container22", "container33"}) {
            for (int i = 0; i < 300 && alive.get() && !alive->canPick; ++i) step();
            if (!alive.get() || !s.getChildByName(box)) return false;
            drag(s, box, centre(*s.shadow(contentOf(s, box)->currentFrame())));
        }
        return alive.get() != nullptr;
    }
    // Runs until the celebration that follows the last praise starts.
    bool awaitCelebration(YPStep6& s) {
        rt::WeakRef<YPStep6> alive(&s);
        for (int i = 0; i < 400 && alive.get() && !alive->_starDone; ++i) step();
        return alive.get() && alive->_starDone;
    }
    // A box dropped on a shadow that is not its own.
    void dropWrong(YPStep6& s, const char* box) {
        const int f = contentOf(s, box)->currentFrame();
        drag(s, box, centre(*s.shadow(f == 1 ? 2 : 1)));
    }
    // Drags the box by the pointer and lets go at `to`.
    void drag(YPStep6& s, const std::string& box, rt::Point to) {
        auto* b = s.getChildByName(box);
        ASSERT_TRUE(b);
        runner->press(centre(*b));
        step();
        runner->move(to);
        step();
        runner->release(to);
        step();
    }
};

TEST_F(ShadowStep, BoxesDealTheThreeObjectsAndMatchOnlyTheirOwnShadow) {
    YPStep6& s = start("ccc");
    std::set<int> frames;
    for (const char* box : {"container11", "container22", "container33"}) frames.insert(contentOf(s, box)->currentFrame());
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3})) << "no object in two boxes";
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.shadow(n)->colorTransform, rt::ColorTransform::tint(YPStep6::kShadowTint));

    // A wrong shadow sends the box home.
    const int f = contentOf(s, "container11")->currentFrame();
    const int wrong = f == 1 ? 2 : 1;
    const rt::Point home{s.getChildByName("container11")->x, s.getChildByName("container11")->y};
    drag(s, "container11", centre(*s.shadow(wrong)));
    step(12);
    EXPECT_EQ(s.dropingCntr, 0);
    EXPECT_DOUBLE_EQ(s.getChildByName("container11")->x, home.x);
    EXPECT_DOUBLE_EQ(s.getChildByName("container11")->y, home.y);
    EXPECT_FALSE(s.dragObject);

    // Each box on its own shadow: three matches, the colours come back, the step ends.
    rt::WeakRef<YPStep6> alive(&s);
    int matches = 0;
    for (const char* box : {"container11", "container22", "container33"}) {
        for (int i = 0; i < 200 && alive.get() && !alive->canPick; ++i) step();
        ASSERT_TRUE(alive.get());
        const int frame = contentOf(s, box)->currentFrame();
        drag(s, box, centre(*s.shadow(frame)));
        ++matches;
        EXPECT_EQ(s.dropingCntr, matches);
        EXPECT_FALSE(s.getChildByName(box)) << "a matched box leaves";
        EXPECT_EQ(s.shadow(frame)->colorTransform, rt::ColorTransform::tint(YPStep6::kShadowTint, 0));
        EXPECT_EQ(Yoppa::S.soundStr, std::string(s.shadow(frame)->word(frame)));
    }
    EXPECT_TRUE(s.blockAchievements);
    for (int i = 0; i < 800 && alive.get(); ++i) step();
    EXPECT_EQ(StarData::star('C', 6), "true");
}

// A wrong drop sends the box home; Pimmi reacts when she rests, and a drop while a reaction
// plays lets that one play on. Either way the idle count starts again.
TEST_F(ShadowStep, WrongDropsDrawAReactionOnlyWhilePimmiRests) {
    const std::set<std::string> reactions = {"pimmiNo", "pimmiWrong", "pimmiOops", "pimmiTryItAgain",
                                             "pimmiTryOnceMore", "pimmiNoItsWrong", "pimmiDoItOnceAgain"};
    YPStep6& s = start("ggg");
    for (int i = 0; i < 400 && s.currentBaby != "pimmiNormal"; ++i) step();
    ASSERT_EQ(s.currentBaby, "pimmiNormal");
    step(30);
    dropWrong(s, "container11");
    EXPECT_EQ(s.dropingCntr, 0);
    const std::string reaction = s.currentBaby;
    EXPECT_EQ(reactions.count(reaction), 1u) << reaction;
    EXPECT_LT(s.waitingTimeH, 5);
    rt::Clip* clip = dynamic_cast<rt::Clip*>(s.pimmiMC->getChildAt(0));
    ASSERT_TRUE(clip);
    step(12);
    ASSERT_TRUE(s.getChildByName("container11")) << "the box is back";
    ASSERT_EQ(s.currentBaby, reaction) << "the reaction is longer than the way home";
    const int frame = clip->currentFrame();
    dropWrong(s, "container22");
    EXPECT_EQ(s.currentBaby, reaction) << "no second reaction over the first";
    EXPECT_GT(clip->currentFrame(), frame);
    EXPECT_LT(s.waitingTimeH, 5);
}

// 200 frames of rest bring a prompt (come on, waiting or the instruction again), and the count
// starts over; after the prompt Pimmi rests again.
TEST_F(ShadowStep, IdlePromptComesAfterTwoHundredFramesOfRest) {
    YPStep6& s = start("ggg");
    for (int i = 0; i < 400 && s.currentBaby != "pimmiNormal"; ++i) step();
    ASSERT_EQ(s.currentBaby, "pimmiNormal");
    int rested = s.waitingTimeH;
    while (s.currentBaby == "pimmiNormal" && rested < 400) {
        step();
        ++rested;
    }
    EXPECT_NEAR(rested, 200, 2);
    EXPECT_TRUE(s.currentBaby == "pimmiComeOn" || s.currentBaby == "pimmiWaiting" || s.currentBaby == "pimmiTalk16")
        << s.currentBaby;
    EXPECT_LT(s.waitingTimeH, 3);
    for (int i = 0; i < 600 && s.currentBaby != "pimmiNormal"; ++i) step();
    EXPECT_EQ(s.currentBaby, "pimmiNormal");
    EXPECT_TRUE(s.canPick);
}

// Home or selection while the board comes in: the good-bye, then the screen chosen; the board
// never opens for play.
TEST_F(ShadowStep, LeavingWhileTheBoardComesInEndsOnTheChosenScreen) {
    for (const char* button : {"btnHome", "btnSelection"}) {
        SCOPED_TRACE(button);
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = "ggg";
        Yoppa::S.currentLevel = 6;
        root->startLevel();
        settle();
        auto* s = dynamic_cast<YPStep6*>(root->container->step());
        ASSERT_TRUE(s);
        rt::WeakRef<YPStep6> alive(s);
        ASSERT_TRUE(tapOn("pannelBtn"));
        for (int i = 0; i < 200 && s->canShow; ++i) step();
        step(5);  // the board is moving in
        ASSERT_FALSE(s->canPick);
        ASSERT_TRUE(tapOn(button));
        EXPECT_TRUE(s->endGame);
        EXPECT_EQ(s->currentBaby, "pimmiGoodBye");
        for (int i = 0; i < 400 && alive.get(); ++i) {
            EXPECT_FALSE(alive->canPick);
            step();
        }
        EXPECT_FALSE(alive.get());
        EXPECT_EQ(root->GameState, std::string(button) == "btnHome" ? "menu" : "selection");
        EXPECT_EQ(Yoppa::S.currentLevel, 1);
        EXPECT_EQ(StarData::star('G', 6), "false");
        root->createSelection();
        settle();
    }
}

// The effect celebrations after the last praise last 35, 100 and 80 frames.
TEST_F(ShadowStep, EffectCelebrationsLastTheirFrames) {
    const std::pair<const char*, int> keys[] = {{"confettie1", 35}, {"confettie2", 100}, {"confettie3", 80}};
    for (const auto& [key, frames] : keys) {
        SCOPED_TRACE(key);
        YPStep6& s = start("ggg");
        rt::WeakRef<YPStep6> alive(&s);
        Yoppa::S.confettieArray = {key};
        ASSERT_TRUE(matchAll(s));
        ASSERT_TRUE(awaitCelebration(s));
        ASSERT_EQ(s._str2222, key);
        int counted = 0;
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

// An arrival celebration fades the three shadows from alpha 1 to 0 over 0.5 s, strong ease-out.
TEST_F(ShadowStep, ArrivalFadesTheShadowsWithAStrongEaseOut) {
    YPStep6& s = start("ggg");
    Yoppa::S.confettieArray = {"confettie4"};
    ASSERT_TRUE(matchAll(s));
    ASSERT_TRUE(awaitCelebration(s));
    ASSERT_EQ(s.currentBaby, "pimmiWithPlane");
    const double fps = ctx->ticker().frameRate();
    for (int k = 1; k <= static_cast<int>(0.5 * fps); ++k) {
        step();
        const double expected = rt::ease::Strong::easeOut(k / fps, 1, -1, 0.5);
        for (int n = 1; n <= 3; ++n) EXPECT_NEAR(s.shadow(n)->alpha, expected, 1e-9) << "frame " << k << " shadow " << n;
    }
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.shadow(n)->alpha, 0);
}

}  // namespace
