#include <functional>
#include <string>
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
    void TearDown() override {
        if (screen->parent()) screen->parent()->removeChild(screen.get());
        screen = nullptr;
        StartedRoot::TearDown();
    }

public:
    // A toy in a holder under `parent`, started at frame 2.
    template <class Toy>
    rt::Ref<RewardToy> start(rt::Container& parent) {
        auto holder = rt::make<rt::Container>();
        parent.addChild(holder);
        auto toy = rt::make<Toy>();
        holder->addChild(toy);
        toy->gotoAndPlay(2);
        return toy;
    }
    // Ticks until no toy plays (at most `limit`); the passes each toy started.
    std::vector<int> run(const std::vector<rt::Ref<RewardToy>>& toys, int limit = 400) {
        std::vector<int> passes(toys.size(), 1);
        std::vector<int> last(toys.size(), 2);
        for (int i = 0; i < limit; ++i) {
            bool playing = false;
            for (const auto& t : toys) playing = playing || t->isPlaying();
            if (!playing) break;
            step();
            for (std::size_t k = 0; k < toys.size(); ++k) {
                const int f = toys[k]->currentFrame();
                if (f < last[k] && f > 1) ++passes[k];
                last[k] = f;
            }
        }
        return passes;
    }
    rt::Ref<YPRewardScreen> screen;
};

}  // namespace

TEST_F(ToyClips, UnderTheRewardScreenEachToyPlaysItsPassesAndComesToRest) {
    struct Case {
        const char* toy;
        std::function<rt::Ref<RewardToy>(ToyClips&, rt::Container&)> make;
        int passes;
        int restFrame;
    };
    const Case cases[] = {
        {"ballanimat_151", [](ToyClips& t, rt::Container& p) { return t.start<ballanimat_151>(p); }, 2, 1},
        {"car_reward_1_109", [](ToyClips& t, rt::Container& p) { return t.start<car_reward_1_109>(p); }, 2, 1},
        {"cupcake_reward_1_75", [](ToyClips& t, rt::Container& p) { return t.start<cupcake_reward_1_75>(p); }, 2, 1},
        {"dimond_128", [](ToyClips& t, rt::Container& p) { return t.start<dimond_128>(p); }, 2, 1},
        {"drum_reward_1_79", [](ToyClips& t, rt::Container& p) { return t.start<drum_reward_1_79>(p); }, 2, 1},
        {"engine_reward_192", [](ToyClips& t, rt::Container& p) { return t.start<engine_reward_192>(p); }, 4, 1},
        {"handbelltoydance_164", [](ToyClips& t, rt::Container& p) { return t.start<handbelltoydance_164>(p); }, 2,
         1},
        {"horse_reward_1_99", [](ToyClips& t, rt::Container& p) { return t.start<horse_reward_1_99>(p); }, 2, 1},
        {"hyy_120", [](ToyClips& t, rt::Container& p) { return t.start<hyy_120>(p); }, 2, 1},
        {"phone_reward_92", [](ToyClips& t, rt::Container& p) { return t.start<phone_reward_92>(p); }, 2, 1},
        {"rerward_flying_toy_2_157",
         [](ToyClips& t, rt::Container& p) { return t.start<rerward_flying_toy_2_157>(p); }, 2, 1},
        {"reward_toy_4_154", [](ToyClips& t, rt::Container& p) { return t.start<reward_toy_4_154>(p); }, 2, 1},
        {"robo_reward_113", [](ToyClips& t, rt::Container& p) { return t.start<robo_reward_113>(p); }, 2, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toy);
        screen->loopCntN = 0;
        const auto toy = c.make(*this, *screen);
        EXPECT_EQ(run({toy})[0], c.passes);
        EXPECT_FALSE(toy->isPlaying());
        EXPECT_EQ(toy->currentFrame(), c.restFrame);
        EXPECT_EQ(screen->loopCntN, 0);
        // Anywhere else: one pass, stopped on its end-of-pass frame, no count.
        screen->loopCntN = 5;
        const auto alone = c.make(*this, ctx->stage());
        EXPECT_EQ(run({alone})[0], 1);
        EXPECT_EQ(alone->currentFrame(), alone->row().endOfPass);
        EXPECT_EQ(screen->loopCntN, 5);
    }
}

TEST_F(ToyClips, TwoToysShareOneCounter) {
    screen->loopCntN = 0;
    const auto first = start<ballanimat_151>(*screen);
    step(3);  // the second one is a little behind
    const auto second = start<ballanimat_151>(*screen);
    const auto passes = run({first, second});
    EXPECT_EQ(passes[0], 3) << "its first end counts 1, the second toy's brings 2 and ends that one";
    EXPECT_EQ(passes[1], 1);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(screen->loopCntN, 0);
}
