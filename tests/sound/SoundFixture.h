#pragma once
// A fresh run for the sound tests: a new context (its mixer records every play, stop and
// volume change) and a folder of recordings written by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "support/LogCapture.h"
#include "support/Driver.h"

namespace soundtest {

using testing_support::WarningCapture;

// A 48 kHz mono 16-bit WAV of constant level. The decoder reads the content, not the name,
// so it can stand in for <name>.ogg.
inline void writeWav(const std::string& path, double seconds, std::int16_t level = 8000) {
    const auto frames = static_cast<std::uint32_t>(seconds * 48000);
    const std::uint32_t dataBytes = frames * 2;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(48000);
    u32(48000 * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    const std::vector<std::int16_t> samples(frames, level);
    std::fwrite(samples.data(), 2, samples.size(), f);
    std::fclose(f);
}

class SoundRun : public ::testing::Test {
protected:
    void SetUp() override {
        ctx = std::make_unique<rt::Context>(testing_support::testSettings(dir.path()));
        std::filesystem::create_directories(soundFolder());
    }
    void TearDown() override { ctx.reset(); }

    std::string soundFolder() const { return dir.path() + "/sounds"; }
    // A recording of `seconds` for the asset `name` in the sound folder.
    void addRecording(std::string_view name, double seconds = 1.0) {
        writeWav(soundFolder() + "/" + std::string(name) + ".ogg", seconds);
    }
    rt::SoundMixer& mixer() { return ctx->mixer(); }
    // Lets the mixer play on for `ms`, as the device would.
    void elapse(double ms) { mixer().advanceSilently(ms); }
    int plays(std::string_view asset) const { return count(asset, rt::SoundLogEntry::Action::Play); }
    int stops(std::string_view asset) const { return count(asset, rt::SoundLogEntry::Action::Stop); }

    testing_support::TempDir dir;
    std::unique_ptr<rt::Context> ctx;

private:
    int count(std::string_view asset, rt::SoundLogEntry::Action action) const {
        int n = 0;
        for (const auto& e : ctx->mixer().log().entries()) n += e.asset == asset && e.action == action;
        return n;
    }
};

}  // namespace soundtest
