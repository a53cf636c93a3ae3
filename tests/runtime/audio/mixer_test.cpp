// Mixing, voices and channels of the sound mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "AudioFixture.h"

namespace {

using namespace audiotest;
using rt::SoundLogEntry;
using Action = rt::SoundLogEntry::Action;

// Each test gets its own mixer, installed as the current one so that SoundAsset::play reaches it
// too. The mixer's clock reads tick, so a test picks the time stamped on log entries by assigning
// that field.
class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        mixer.setClock([this] { return tick; });
        rt::SoundMixer::setCurrent(&mixer);
    }
    // Runs before the members are destroyed, so the global pointer does not outlive the mixer it
    // points to.
    void TearDown() override { rt::SoundMixer::setCurrent(nullptr); }

    // The loops argument counts passes after the first: 0 plays once, 1 plays twice. The result is
    // null when all 32 channels are busy.
    rt::Ref<rt::SoundChannel> play(const rt::Ref<rt::SoundAsset>& a, double startMs = 0, int loops = 0,
                                   rt::SoundTransform t = {}) {
        return mixer.start(a, startMs, loops, t);
    }

    rt::SoundMixer mixer;
    std::uint64_t tick = 0;
};

TEST_F(MixerTest, SineAtGainTwoHasTheExpectedRms) {
    auto a = sine("Tone", 440, 0.25, 1.0);
    play(a, 0, 0, {2.0, 0});
    // 100 ms hold exactly 44 periods of 440 Hz.
    EXPECT_NEAR(rms(renderBlock(mixer, kRate / 10)), 0.25 * 2 / std::sqrt(2.0), 1e-3);
}

TEST_F(MixerTest, AssetPlaysThroughTheCurrentMixerOnly) {
    auto a = sine("Tone", 440, 0.25, 0.5);
    EXPECT_TRUE(a->play());
    EXPECT_EQ(mixer.activeChannels(), 1);
    // Without a current mixer, play on the asset returns null, so callers must test the result.
    rt::SoundMixer::setCurrent(nullptr);
    EXPECT_FALSE(a->play());
}

TEST_F(MixerTest, LoudSumsStayWithinFullScale) {
    struct Case {
        int voices;
        double gain;
        double master;
    };
    // The unlimited peaks are 1.25, 5, 40, 4 and 2.5e29. The last still fits in a float but is far
    // beyond any integer sample range.
    for (Case c : {Case{1, 5, 1}, Case{4, 5, 1}, Case{32, 5, 1}, Case{2, 1, 8}, Case{1, 1e30, 1}}) {
        SCOPED_TRACE(testing::Message() << c.voices << " voices at " << c.gain << " x " << c.master);
        // Voices left from the previous case would add to the sum, and after the case with 32
        // there would be no free channel.
        mixer.stopAll();
        mixer.setMasterVolume(c.master);
        auto a = sine("Tone", 440, 0.25, 0.5);
        for (int i = 0; i < c.voices; ++i) play(a, 0, 0, {c.gain, 0});
        auto out = renderBlock(mixer, 4800);
        // Compares by magnitude but returns the signed sample, hence the fabs in the checks below.
        const float peak = *std::max_element(out.begin(), out.end(), [](float x, float y) { return std::fabs(x) < std::fabs(y); });
        EXPECT_LE(std::fabs(peak), 1.0f);
        EXPECT_GT(std::fabs(peak), 0.9f);  // limited, not wrapped or muted
        // The sign of each sample survives the limiter.
        for (std::size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i] > 0, a->sample(i / 2, 0) > 0) << i;
    }
}

TEST_F(MixerTest, LimiterIsSmoothAboveTheKnee) {
    // A ramp of gains: the output rises monotonically and never reaches a flat top early.
    auto dc = constant("Dc", 0.5f, 0.5f, 0.1);
    float last = 0;
    // The input climbs from 0.5 to about 2 in steps of 0.05. A hard clip at 1 would fail both
    // checks from a gain of about 2.
    for (double gain = 1.0; gain <= 4.0; gain += 0.1) {
        mixer.stopAll();
        play(dc, 0, 0, {gain, 0});
        const float y = renderBlock(mixer, 16)[0];
        EXPECT_GT(y, last) << "gain " << gain;
        EXPECT_LT(y, 1.0f) << "gain " << gain;
        last = y;
    }
}

TEST_F(MixerTest, PanAndMasterScaleTheSides) {
    struct Case {
        double pan, master;
        float left, right;
    };
    // A mono recording is mixed to both sides as a stereo one with the same signal.
    const auto quarter = std::int16_t(0.25 * 32768);
    // The mono samples are 8192, exactly 0.25 of full scale, and 4800 of them last 0.1 s like the
    // stereo asset. Pan only lowers the side it moves away from: at 0.5 the left is 0.25 x (1 -
    // 0.5) = 0.125 and the right stays at 0.25.
    for (auto dc : {constant("Dc", 0.25f, 0.25f, 0.1), rt::make<rt::SoundAsset>("DcMono", std::vector<std::int16_t>(4800, quarter), 1)})
        for (Case c : {Case{0, 1, 0.25f, 0.25f}, Case{-1, 1, 0.25f, 0}, Case{1, 1, 0, 0.25f}, Case{0.5, 1, 0.125f, 0.25f},
                       Case{0, 0.5, 0.125f, 0.125f}, Case{0, 0, 0, 0}}) {
            SCOPED_TRACE(testing::Message() << dc->name() << " pan " << c.pan << " master " << c.master);
            mixer.stopAll();
            mixer.setMasterVolume(c.master);
            play(dc, 0, 0, {1, c.pan});
            auto out = renderBlock(mixer, 8);
            // Within a 16-bit step.
            EXPECT_NEAR(out[0], c.left, 1.0 / 32768);
            EXPECT_NEAR(out[1], c.right, 1.0 / 32768);
        }
}

TEST_F(MixerTest, VolumeChangeAppliesFromTheNextBlock) {
    auto a = sine("Tone", 440, 0.25, 1.0);
    auto ch = play(a);
    const double before = rms(renderBlock(mixer, kRate / 10));
    ch->setVolume(0.5);
    // This block also spans 44 whole periods, so its level can be compared directly with the first
    // one.
    EXPECT_NEAR(rms(renderBlock(mixer, kRate / 10)), before / 2, 1e-4);
    EXPECT_DOUBLE_EQ(ch->transform().volume, 0.5);
    ch->setVolume(0);
    auto out = renderBlock(mixer, 480);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
    EXPECT_TRUE(ch->playing());  // silent, still live
}

TEST_F(MixerTest, LoopKeepsOneVoiceAndWrapsItsPosition) {
    auto a = sine("Loop", 440, 0.25, 0.1);
    auto ch = play(a, 0, 9999);
    // Two whole passes of 100 ms and 50 ms of the third.
    mixer.advanceSilently(250);
    EXPECT_NEAR(ch->positionMs(), 50, 1e-9);
    for (int i = 0; i < 10; ++i) renderBlock(mixer, 1024);  // about 213 ms more, across two wraps
    EXPECT_EQ(mixer.activeChannels(), 1);
    EXPECT_TRUE(ch->playing());
    // 10240 frames are 213.33 ms, so the total of 463.33 ms leaves 63.33 ms into the current pass.
    EXPECT_NEAR(ch->positionMs(), std::fmod(250 + 10 * 1024 * 1000.0 / kRate, 100), 1e-6);
}

TEST_F(MixerTest, VoiceEndsAfterItsExtraPasses) {
    auto a = sine("Twice", 440, 0.25, 0.1);  // two passes: 200 ms
    auto ch = play(a, 0, 1);
    mixer.advanceSilently(150);
    EXPECT_TRUE(ch->playing());
    EXPECT_NEAR(ch->positionMs(), 50, 1e-9);
    // Reaches exactly 200 ms: the voice must end on that frame, not one step later, and a finished
    // channel reports position 0.
    mixer.advanceSilently(50);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ch->positionMs(), 0);
    EXPECT_EQ(mixer.activeChannels(), 0);

    // A rendered one-shot ends inside a block; the rest of the block is silence.
    auto once = constant("Once", 0.5f, 0.5f, 0.01);  // 480 frames
    auto ch2 = play(once);
    auto out = renderBlock(mixer, 1024);
    // Frame 479 is the last one of the recording and frame 480 the first after it; doubling the
    // frame number gives its left sample.
    EXPECT_FLOAT_EQ(out[2 * 479], 0.5f);
    EXPECT_EQ(out[2 * 480], 0.0f);
    EXPECT_FALSE(ch2->playing());
    EXPECT_EQ(ch2->positionMs(), 0);
}

TEST_F(MixerTest, AdvanceSilentlyKeepsFractionsOfAFrame) {
    auto a = sine("Long", 440, 0.25, 10);
    auto ch = play(a);
    for (int i = 0; i < 24 * 5; ++i) mixer.advanceSilently(1000.0 / 24);  // five seconds of ticks
    EXPECT_NEAR(ch->positionMs(), 5000, 1000.0 / kRate);
    // Each step is a tenth of a frame. If the mixer dropped the fraction on every call, the
    // position would stay at 5000 instead of gaining 1 ms.
    for (int i = 0; i < 480; ++i) mixer.advanceSilently(1.0 / 480);  // far below a frame each
    EXPECT_NEAR(ch->positionMs(), 5001, 1000.0 / kRate);
}

TEST_F(MixerTest, StartOffsetSetsPositionAndFirstSample) {
    auto a = sine("Tone", 440, 0.25, 0.5);
    auto ch = play(a, 30);
    EXPECT_NEAR(ch->positionMs(), 30, 1e-9);
    auto out = renderBlock(mixer, 4);
    // 30 ms are 1440 frames at 48 kHz.
    const std::size_t offset = 30 * kRate / 1000;
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], a->sample(offset + i / 2, int(i % 2)));

    // Past the end: without repeats nothing plays, with one the next pass starts at 0.
    EXPECT_FALSE(play(a, 900)->playing());
    // The offset is not wrapped into the 500 ms recording: 900 ms uses up the first pass, and the
    // repeat begins at 0 rather than at 400.
    auto again = play(a, 900, 1);
    EXPECT_TRUE(again->playing());
    EXPECT_EQ(again->positionMs(), 0);
}

TEST_F(MixerTest, ThirtyThirdPlayFindsNoChannel) {
    auto a = sine("Tone", 440, 0.01, 1.0);
    std::vector<rt::Ref<rt::SoundChannel>> channels;
    for (int i = 0; i < 32; ++i) channels.push_back(play(a));
    ASSERT_TRUE(std::all_of(channels.begin(), channels.end(), [](auto& c) { return bool(c); }));
    EXPECT_EQ(mixer.activeChannels(), 32);
    EXPECT_FALSE(play(a));
    EXPECT_FALSE(a->play());

    // A freed slot is reused; the old channel of that slot no longer reaches it.
    channels[5]->stop();
    // Takes the slot that channels[5] had, with a volume of its own so that a change made through
    // the old handle would show.
    auto fresh = play(a, 0, 0, {0.3, 0});
    ASSERT_TRUE(fresh);
    channels[5]->setVolume(4);
    channels[5]->stop();
    EXPECT_FALSE(channels[5]->playing());
    EXPECT_TRUE(fresh->playing());
    EXPECT_DOUBLE_EQ(fresh->transform().volume, 0.3);
    EXPECT_EQ(mixer.activeChannels(), 32);
}

TEST_F(MixerTest, StopAllSilencesAndFreesEveryVoice) {
    auto a = sine("Tone", 440, 0.25, 1.0);
    std::vector<rt::Ref<rt::SoundChannel>> channels;
    // Starting at 100 ms makes every position nonzero beforehand, so the zero checked below comes
    // from the stop. Half of the voices loop and half play once.
    for (int i = 0; i < 32; ++i) channels.push_back(play(a, 100, i % 2 ? 9999 : 0));
    mixer.stopAll();
    EXPECT_EQ(mixer.activeChannels(), 0);
    for (auto& c : channels) {
        EXPECT_FALSE(c->playing());
        EXPECT_EQ(c->positionMs(), 0);
    }
    auto out = renderBlock(mixer, 512);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
    // All 32 plays succeed only if stopAll gave back every slot.
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(play(a));
}

TEST_F(MixerTest, DroppedChannelKeepsPlayingItsAsset) {
    {
        auto a = constant("Orphan", 0.5f, 0.5f, 0.5);
        play(a, 0, 9999);
    }  // neither the asset nor the channel is held by the caller any more
    EXPECT_EQ(mixer.activeChannels(), 1);
    // The loop still sounds, so the mixer itself must keep the asset alive while a voice plays it.
    EXPECT_FLOAT_EQ(renderBlock(mixer, 64)[0], 0.5f);
    mixer.stopAll();
}

TEST_F(MixerTest, LogRecordsActionsWithTheTick) {
    auto a = sine("Hello", 440, 0.25, 0.1);
    tick = 7;
    auto ch = play(a, 0, 0, {2.5, 0});
    tick = 9;
    ch->setVolume(0.3);
    tick = 12;
    ch->stop();
    ch->stop();  // already stopped: nothing to record
    ch->setVolume(1);
    tick = 15;
    auto ended = play(a);
    // Longer than the 100 ms recording, so the voice ends by itself, which adds no log entry.
    mixer.advanceSilently(200);
    ended->stop();  // finished on its own: nothing to record
    mixer.stopAll();

    struct Want {
        std::uint64_t tick;
        std::string asset;
        Action action;
        double volume;
    };
    // A Stop entry carries the volume last set, here 0.3. StopAll is recorded even though no voice
    // is live, with an empty asset name and volume 0.
    const std::vector<Want> want = {{7, "Hello", Action::Play, 2.5},
                                    {9, "Hello", Action::Volume, 0.3},
                                    {12, "Hello", Action::Stop, 0.3},
                                    {15, "Hello", Action::Play, 1},
                                    {15, "", Action::StopAll, 0}};
    const auto& got = mixer.log().entries();
    // Must be an assertion that ends the test, since the loop below indexes both lists by the
    // expected size.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].tick, want[i].tick);
        EXPECT_EQ(got[i].asset, want[i].asset);
        EXPECT_EQ(got[i].action, want[i].action);
        EXPECT_DOUBLE_EQ(got[i].volume, want[i].volume);
    }
}

TEST_F(MixerTest, RenderOnAnotherThreadWhileTheGamePlays) {
    auto a = sine("Tone", 440, 0.9, 0.05);
    std::atomic<bool> done{false}, inRange{true};
    std::atomic<int> blocks{0};
    // Plays the part of the audio device, rendering without pause while the main thread changes
    // voices. Shared flags and the counter are atomic because both threads use them.
    std::thread device([&] {
        std::vector<float> out(512 * 2);
        while (!done) {
            mixer.render(out.data(), 512);
            // The negated comparison also catches NaN, which a plain test for greater than 1 would
            // let through.
            for (float x : out)
                if (!(std::fabs(x) <= 1.0f)) inRange = false;
            ++blocks;
        }
    });
    std::vector<rt::Ref<rt::SoundChannel>> channels;
    for (int i = 0; i < 3000; ++i) {
        // Play often returns null here because the looping voices fill the channels; only real
        // channels are kept.
        if (auto ch = play(a, i % 40, i % 3 == 0 ? 9999 : 0, {1.0 + i % 5, 0})) channels.push_back(ch);
        if (!channels.empty() && i % 2) channels[static_cast<std::size_t>(i) % channels.size()]->setVolume(i % 7);
        if (!channels.empty() && i % 3 == 1) channels[static_cast<std::size_t>(i * 7) % channels.size()]->stop();
        if (i % 97 == 0) mixer.stopAll();
        if (i % 50 == 0) mixer.setMasterVolume(i % 100 ? 1.0 : 0.5);
        // Old handles stay in the list after their voices end, so these reads also cover finished
        // channels and reused slots.
        for (auto& c : channels) (void)c->positionMs();
        // Keeps the list short; dropping a handle does not stop its voice.
        if (channels.size() > 64) channels.erase(channels.begin(), channels.begin() + 32);
    }
    while (blocks < 10) std::this_thread::yield();
    done = true;
    // The thread uses locals of this test by reference, so it must finish before they go away and
    // before the result is read.
    device.join();
    EXPECT_TRUE(inRange);
    mixer.stopAll();
}

}  // namespace
