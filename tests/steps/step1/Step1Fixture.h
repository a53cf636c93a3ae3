#pragma once
// Step 1 under the real root, and helpers to read the sound log by sound id.
#include <string>
#include <vector>

#include "runtime/audio/SoundMixer.h"
#include "shell/placeholder_fixture.h"
#include "sound/SoundAssetTable.h"
#include "steps/framework/YPContainer.h"
#include "steps/step1/YPStep1.h"

class Step1Test : public StartedRoot {
protected:
    YPStep1& startStep1(const std::string& code) {
        Yoppa::S.PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = 1;
        root->startGame();
        settle();
        auto* s = hostedStep1();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    YPStep1* hostedStep1() const {
        return root->container ? dynamic_cast<YPStep1*>(root->container->step()) : nullptr;
    }

    static std::string asset(int id) {
        const SoundAssetRow* r = findSoundAssetRow(id);
        return r ? std::string(r->asset) : std::string();
    }
    // Plays (or stops) of a sound id since `from`.
    int count(int id, std::size_t from, bool stops = false) {
        const std::string a = asset(id);
        int n = 0;
        const auto& entries = ctx->mixer().log().entries();
        const auto want = stops ? rt::SoundLogEntry::Action::Stop : rt::SoundLogEntry::Action::Play;
        for (std::size_t i = from; i < entries.size(); ++i)
            if (entries[i].action == want && entries[i].asset == a) ++n;
        return n;
    }
    std::uint64_t now() const { return ctx->ticker().tickCount(); }

    // Ticks until `done` or `limit` ticks; returns the ticks taken (limit + 1 when not done).
    template <class F>
    int stepUntil(F done, int limit) {
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            step();
        }
        return limit + 1;
    }
};
