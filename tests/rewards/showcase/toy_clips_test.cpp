/*
 * Plays the reward toys by class name and checks how many passes each makes and on which frame it
 * stops. Under a YPRewardScreen the toys count their finished passes in the screen's loopCntN and
 * replay until the count is full; elsewhere they play once and leave it alone. start() puts a toy
 * in a holder under the chosen parent, and run() ticks until the toys are at rest and reports the
 * passes.
 */
#include <string>
#include <string_view>
#include <vector>

#include "rewards/RewardClips.h"
#include "rewards/YPRewardScreen.h"
#include "runtime/display/Stage.h"
#include "shell/placeholder_fixture.h"

namespace {

class ToyClips : public StartedRoot {
protected:
    void SetUp() override {
        StartedRoot::SetUp();
        screen = rt::make<YPRewardScreen>();
        ctx->stage().addChild(screen);
    }
    // The screen is taken off the stage and released before the base class tears down the context
    // it lives in.
    void TearDown() override {
        if (screen->parent()) screen->parent()->removeChild(screen.get());
        screen = nullptr;
        StartedRoot::TearDown();
    }

public:
    // The toy of that class name in a holder under `parent`, started at frame 2.
    rt::Ref<RewardToy> start(std::string_view className, rt::Container& parent) {
        auto holder = rt::make<rt::Container>();
        parent.addChild(holder);
        auto toy = rewards::makeRewardToy(className);
        holder->addChild(toy);
        toy->gotoAndPlay(2);
        return toy;
    }
    // Ticks until no toy plays (at most `limit`); the passes each toy started.
    std::vector<int> run(const std::vector<rt::Ref<RewardToy>>& toys, int limit = 400) {
        // Both start values match start(): the first pass is already running, from frame 2.
        std::vector<int> passes(toys.size(), 1);
        std::vector<int> last(toys.size(), 2);
        for (int i = 0; i < limit; ++i) {
            bool playing = false;
            for (const auto& t : toys) playing = playing || t->isPlaying();
            if (!playing) break;
            step();
            for (std::size_t k = 0; k < toys.size(); ++k) {
                const int f = toys[k]->currentFrame();
                // A step back to a frame above 1 is a replay and counts as a new pass; a return to
                // frame 1 is the toy coming to rest and does not.
                if (f < last[k] && f > 1) ++passes[k];
                last[k] = f;
            }
        }
        // Reaching the limit also ends up here, so a caller that needs the toy at rest has to
        // check isPlaying() itself.
        return passes;
    }
    rt::Ref<YPRewardScreen> screen;
};

}  // namespace

TEST_F(ToyClips, UnderTheRewardScreenEachToyPlaysItsPassesAndComesToRest) {
    struct Case {
        const char* toy;
        int passes;
        int restFrame;
    };
    const Case cases[] = {
        {"ballanimat_151", 2, 1},
        {"car_reward_1_109", 2, 1},
        {"cupcake_reward_1_75", 2, 1},
        {"dimond_128", 2, 1},
        {"drum_reward_1_79", 2, 1},
        {"engine_reward_192", 4, 1},
        {"handbelltoydance_164", 2, 1},
        {"horse_reward_1_99", 2, 1},
        {"hyy_120", 2, 1},
        {"phone_reward_92", 2, 1},
        {"rerward_flying_toy_2_157", 2, 1},
        {"reward_toy_4_154", 2, 1},
        {"robo_reward_113", 2, 31},
    };
    // A toy added to the table without a case here makes this fail.
    ASSERT_EQ(std::size(cases), rewards::rewardToys().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toy);
        // The second half of each round leaves the counter at 5, so it must go back to 0 before
        // the next toy counts its passes.
        screen->loopCntN = 0;
        const auto toy = start(c.toy, *screen);
        ASSERT_TRUE(toy);
        EXPECT_EQ(toy->className(), c.toy);
        EXPECT_EQ(run({toy})[0], c.passes);
        EXPECT_FALSE(toy->isPlaying());
        EXPECT_EQ(toy->currentFrame(), c.restFrame);
        EXPECT_EQ(screen->loopCntN, 0);
        // Anywhere else: one pass, stopped on its end-of-pass frame, no count.
        screen->loopCntN = 5;
        const auto alone = start(c.toy, ctx->stage());
        EXPECT_EQ(run({alone})[0], 1);
        EXPECT_EQ(alone->currentFrame(), alone->row().endOfPass);
        EXPECT_EQ(screen->loopCntN, 5);
    }
}

TEST_F(ToyClips, ANameNoRowHasMakesNoToy) {
    EXPECT_FALSE(rewards::makeRewardToy("robo_reward_114"));
    EXPECT_FALSE(rewards::makeRewardToy(""));
}

TEST_F(ToyClips, TheRobotReplaysFromItsLabel) {
    const auto robot = start("robo_reward_113", *screen);
    robot->gotoAndStop("ani1");
    EXPECT_EQ(robot->currentFrame(), robot->row().replayFrom);
}

// The counter goes 1 (first toy), 2 (second toy, which rests and sets it back to 0), then 1 and 2
// again from the first toy alone, which makes three passes for it.
TEST_F(ToyClips, TwoToysShareOneCounter) {
    screen->loopCntN = 0;
    const auto first = start("ballanimat_151", *screen);
    step(3);  // the second one is a little behind
    const auto second = start("ballanimat_151", *screen);
    const auto passes = run({first, second});
    EXPECT_EQ(passes[0], 3) << "its first end counts 1, the second toy's brings 2 and ends that one";
    EXPECT_EQ(passes[1], 1);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(screen->loopCntN, 0);
}
