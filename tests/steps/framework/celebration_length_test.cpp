// How long the effect celebrations of the real steps last when started early in a tick (a
// tap's input phase; a clip-end test in the step's frame handler starts it as early).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/placeholder_fixture.h"
#include "steps/framework/CharacterStep.h"
#include "steps/framework/YPContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/time/Ticker.h"

namespace {

class CelebrationLength : public StartedRoot {
protected:
    CharacterStep* start(int level) {
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = "ggg";
        Yoppa::S.currentLevel = level;
        root->startLevel();
        settle();
        return root->container ? dynamic_cast<CharacterStep*>(root->container->step()) : nullptr;
    }
};

TEST_F(CelebrationLength, EffectCelebrationsLastTheirFramesInEveryStep) {
    struct Key {
        const char* key;
        int frames;
    };
    const Key keys[] = {{"confettie1", 35}, {"confettie2", 100}, {"confettie3", 80}};
    // Steps 1 to 9; step 10 always takes the car.
    for (int level = 1; level <= 9; ++level) {
        for (const Key& k : keys) {
            SCOPED_TRACE("step " + std::to_string(level) + " " + k.key);
            CharacterStep* hosted = start(level);
            ASSERT_TRUE(hosted);
            rt::WeakRef<CharacterStep> alive(hosted);
            Yoppa::S.confettieArray = {k.key};
            hosted->_str2222 = k.key;  // the steps that draw the key first
            std::uint64_t pump = 0;
            pump = ctx->ticker().addInputPump([&] {
                ctx->ticker().removeInputPump(pump);
                if (CharacterStep* s = alive.get()) s->rndmConfettie();
            });
            step();
            ASSERT_TRUE(alive.get() && alive->_starDone);
            ASSERT_EQ(alive->_str2222, k.key);
            int frames = 0;
            while (alive.get() && alive->_starDone && frames < 200) {
                step();
                ++frames;
            }
            EXPECT_EQ(frames, k.frames);
            root->createSelection();
            settle();
        }
    }
}

}  // namespace
