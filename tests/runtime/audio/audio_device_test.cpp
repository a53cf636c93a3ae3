// The SDL output: the dummy driver for machines without sound, and the fallback to it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "AudioFixture.h"
#include "runtime/backend/sdl/AudioDevice.h"

namespace {

using namespace audiotest;

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverEnv {
public:
    explicit AudioDriverEnv(const char* value) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", value, 1);
    }
    ~AudioDriverEnv() {
        if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

// Waits up to two seconds for the device to pull the channel past `ms`.
bool pulledPast(const rt::SoundChannel& ch, double ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ch.positionMs() <= ms) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(AudioDeviceTest, DummyDriverPullsTheMixerUntilClosed) {
    AudioDriverEnv env("dummy");
    rt::SoundMixer mixer;
    auto ch = mixer.start(sine("Tone", 440, 0.25, 1.0), 0, 9999, {});
    {
        WarningCapture warnings;
        rt::AudioDevice device(mixer);
        ASSERT_TRUE(device.open());
        EXPECT_TRUE(warnings.lines.empty());
        EXPECT_TRUE(device.isOpen());
        EXPECT_FALSE(device.isReal());
        EXPECT_EQ(device.driver(), "dummy");
        EXPECT_TRUE(pulledPast(*ch, 0));
    }
    // Closed with the device: the position no longer moves.
    const double at = ch->positionMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(ch->positionMs(), at);
}

TEST(AudioDeviceTest, UnknownDriverFallsBackToDummyWithOneWarning) {
    AudioDriverEnv env("no-such-driver");
    rt::SoundMixer mixer;
    auto ch = mixer.start(sine("Tone", 440, 0.25, 1.0), 0, 9999, {});
    WarningCapture warnings;
    rt::AudioDevice device(mixer);
    ASSERT_TRUE(device.open());
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_FALSE(device.isReal());
    EXPECT_TRUE(pulledPast(*ch, 0));
    device.close();
    EXPECT_FALSE(device.isOpen());
    // The device can be opened again after a close.
    ASSERT_TRUE(device.open());
    EXPECT_TRUE(device.isOpen());
}

}  // namespace
