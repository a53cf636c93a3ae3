#pragma once
// A started game root whose level table builds the test stand-ins: TestStep for levels
// 1-10 (FindingTestStep for 4 and 7 when asked) and TestMiniGame for 11-19.
#include <array>
#include <string>

#include "runtime/audio/SoundMixer.h"
#include "shell/placeholder_fixture.h"
#include "steps/framework/LevelTable.h"
#include "panel/Pannel.h"
#include "steps/framework/YPContainer.h"
#include "TestStep.h"

class FrameworkTest : public StartedRoot {
protected:
    void SetUp() override {
        for (int level = 1; level <= 19; ++level) {
            saved_[static_cast<std::size_t>(level - 1)] = LevelRegistry::set(level, [this, level]() -> rt::Ref<YPStep> {
                if (level > 10) return rt::make<test_steps::TestMiniGame>(level);
                if (findingSteps && (level == 4 || level == 7)) return rt::make<test_steps::FindingTestStep>(level);
                return rt::make<test_steps::TestStep>(level);
            });
        }
        StartedRoot::SetUp();
    }
    void TearDown() override {
        StartedRoot::TearDown();
        for (int level = 1; level <= 19; ++level) LevelRegistry::set(level, saved_[static_cast<std::size_t>(level - 1)]);
    }

    // The letter picked on the selection and the step built for it, shown once the iris ends.
    test_steps::TestStep& startStep(const std::string& letter, int level) {
        Yoppa::S.PHASE_OF_GAME = letter;
        Yoppa::S.currentLevel = level;
        root->startLevel();
        settle();
        return *hostedStep();
    }
    test_steps::TestMiniGame& startMiniGame(int level) {
        Yoppa::S.currentLevel = level;
        root->startLevel2();
        settle();
        return *dynamic_cast<test_steps::TestMiniGame*>(root->container->step());
    }
    test_steps::TestStep* hostedStep() const {
        return root->container ? dynamic_cast<test_steps::TestStep*>(root->container->step()) : nullptr;
    }

    // Taps the corner button and waits until the panel stands open.
    void openPanel(PannelHost& host) {
        ASSERT_TRUE(tapOn("pannelBtn"));
        ASSERT_TRUE(host.pannel);
        step(Pannel::kOpenFrame - host.pannel->currentFrame());
        ASSERT_EQ(host.pannel->currentFrame(), Pannel::kOpenFrame);
    }

    // Plays of an asset in the sound log since `from`, with their ticks.
    std::vector<std::uint64_t> playsOf(const std::string& asset, std::size_t from = 0) {
        std::vector<std::uint64_t> ticks;
        const auto& entries = ctx->mixer().log().entries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            if (entries[i].action == rt::SoundLogEntry::Action::Play && entries[i].asset == asset) ticks.push_back(entries[i].tick);
        }
        return ticks;
    }
    std::size_t logMark() { return ctx->mixer().log().entries().size(); }
    std::uint64_t now() const { return ctx->ticker().tickCount(); }

    bool findingSteps = false;

private:
    std::array<LevelRegistry::Factory, 19> saved_;
};
