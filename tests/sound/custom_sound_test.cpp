// One sound object on its channel: restart, loop, stop, volume and the factor.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "sound/CustomSound.h"

namespace {

using soundtest::SoundRun;

// The fixture gives its tests one-second recordings and reads the volume back from the channel
// itself, so the checks see the level that is really playing and not a value the sound object
// merely remembers. volume() needs a live channel: channel() is null before the first play and
// after stopSound.
class CustomSoundTest : public SoundRun {
protected:
    // One second of a constant signal.
    static rt::Ref<rt::SoundAsset> second(const std::string& name) {
        // Two floats belong to each of the 48000 frames of a second, so 96000 values last 1000 ms.
        // The positions expected below rest on that length.
        return rt::make<rt::SoundAsset>(name, std::vector<float>(48000 * 2, 0.25f));
    }
    static rt::SoundTransform level(double v) { return {v, 0}; }
    double volume(const CustomSound& s) const { return s.channel()->transform().volume; }
};

TEST_F(CustomSoundTest, OneShotRestartsFromItsBeginningOnOneChannel) {
    CustomSound tap(second("Tap"));
    tap.playSound(level(1));
    elapse(300);
    // The extra reference keeps the first channel alive after the second play replaces it, so its
    // state can still be asked for.
    rt::Ref<rt::SoundChannel> first(tap.channel());
    tap.playSound(level(1));
    EXPECT_FALSE(first->playing()) << "the first play is cut";
    EXPECT_EQ(mixer().activeChannels(), 1);
    EXPECT_EQ(tap.channel()->positionMs(), 0);
    EXPECT_EQ(plays("Tap"), 2);
}

TEST_F(CustomSoundTest, FinishedOneShotKeepsItsChannelAndPlaysAgain) {
    CustomSound tap(second("Tap"));
    tap.playSound(level(1));
    // 1500 ms is past the 1000 ms recording, so the one-shot has run out by itself and was not
    // stopped.
    elapse(1500);
    ASSERT_NE(tap.channel(), nullptr) << "the asset does not listen for the end";
    EXPECT_FALSE(tap.isSounding());
    tap.playSound(level(1));
    EXPECT_TRUE(tap.isSounding());
    EXPECT_EQ(tap.channel()->positionMs(), 0);
}

TEST_F(CustomSoundTest, RunningLoopIsLeftAloneButStillTakesVolume) {
    CustomSound loop(second("Loop"));
    loop.setLoop(true);
    loop.playSound(level(0.5));
    elapse(1300);  // into the second pass
    rt::SoundChannel* ch = loop.channel();
    loop.playSound(level(1));
    EXPECT_EQ(loop.channel(), ch);
    // 1300 ms played minus one full pass of 1000 ms leaves 300. A restart would have given 0.
    EXPECT_NEAR(ch->positionMs(), 300, 1);
    EXPECT_DOUBLE_EQ(volume(loop), 0.5) << "a running loop keeps the volume it had";
    loop.setVolume(80);
    // 80 percent times the default factor 1 gives 0.8.
    EXPECT_DOUBLE_EQ(volume(loop), 0.8);
    EXPECT_EQ(plays("Loop"), 1);
}

// A loop started twice in one turn reports position 0 both times; it must still hold one
// channel that a stop reaches, or it would sound for 9999 passes.
TEST_F(CustomSoundTest, LoopPlayedTwiceInOneTurnHasOneChannelThatStops) {
    CustomSound loop(second("Loop"));
    loop.setLoop(true);
    loop.playSound(level(1));
    loop.playSound(level(1));
    EXPECT_EQ(mixer().activeChannels(), 1);
    loop.stopSound();
    EXPECT_EQ(mixer().activeChannels(), 0);
}

TEST_F(CustomSoundTest, LoopStartsAgainAfterItsChannelEnded) {
    struct Case {
        const char* how;
        void (*end)(CustomSound&, rt::SoundMixer&);
    };
    const Case cases[] = {
        {"stopSound", [](CustomSound& s, rt::SoundMixer&) { s.stopSound(); }},
        {"global stop", [](CustomSound&, rt::SoundMixer& m) { m.stopAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CustomSound loop(second("Loop"));
        loop.setLoop(true);
        loop.playSound(level(1));
        elapse(400);
        // The first way goes through the sound object, which drops its channel. The second ends
        // the channel in the mixer without a call on the object, so the next play must notice that
        // the channel it may still hold has ended.
        c.end(loop, mixer());
        loop.playSound(level(1));
        ASSERT_TRUE(loop.isSounding());
        EXPECT_EQ(loop.channel()->positionMs(), 0);
        EXPECT_EQ(mixer().activeChannels(), 1);
        // Both cases share one mixer, so a loop left running here could be counted among the next
        // case's active channels.
        loop.stopSound();
    }
}

TEST_F(CustomSoundTest, StopAndVolumeWithoutChannelDoNothing) {
    CustomSound tap(second("Tap"));
    tap.setCustomVolume(2);
    tap.setVolume(50);  // before the first play: not remembered
    tap.stopSound();
    tap.playSound(level(0.3));
    // Level 0.3 times factor 2. The factor set before the first play holds, while the 50 percent
    // does not.
    EXPECT_DOUBLE_EQ(volume(tap), 0.6);
    tap.stopSound();
    EXPECT_EQ(tap.channel(), nullptr);
    tap.stopSound();
    tap.setVolume(100);
    // Of the three stopSound calls so far only the middle one had a channel, so one stop is
    // logged.
    EXPECT_EQ(stops("Tap"), 1);
    tap.playSound(level(0.3));
    EXPECT_DOUBLE_EQ(volume(tap), 0.6) << "the next play takes the level it is given";
}

TEST_F(CustomSoundTest, VolumeIsLevelTimesFactorUnclamped) {
    struct Case {
        double factor, level, played;
        double percent, afterSetVolume;
    };
    // played is level times factor, and afterSetVolume is percent / 100 times factor. In the first
    // row 0.5 * 0.5 = 0.25, then 0.8 * 0.5 = 0.4: the level given to the play has no part in the
    // second value.
    const Case cases[] = {
        {0.5, 0.5, 0.25, 80, 0.4},
        {5, 0.8, 4, 100, 5},
        {2, 0.8, 1.6, 0, 0},
        {1, 1, 1, -30, 0},  // a negative percent counts as 0, never an inverted gain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " level " << c.level);
        CustomSound s(second("S"));
        s.setCustomVolume(c.factor);
        s.playSound(level(c.level));
        EXPECT_DOUBLE_EQ(volume(s), c.played);
        s.setVolume(c.percent);
        EXPECT_DOUBLE_EQ(volume(s), c.afterSetVolume);
        EXPECT_EQ(s.channel()->transform().pan, 0);
        s.stopSound();
    }
}

TEST_F(CustomSoundTest, NoFreeChannelKeepsNoneAndTheNextPlayTriesAgain) {
    auto busy = second("Busy");
    // Long loops are started until play returns null, which fills the mixer. Holding the
    // references allows one of them to be stopped later.
    std::vector<rt::Ref<rt::SoundChannel>> all;
    while (auto ch = busy->play(0, 9999)) all.push_back(ch);
    CustomSound tap(second("Tap"));
    tap.playSound(level(1));
    EXPECT_EQ(tap.channel(), nullptr);
    // One freed channel is enough for the next play to succeed.
    all.back()->stop();
    tap.playSound(level(1));
    EXPECT_TRUE(tap.isSounding());
}

TEST_F(CustomSoundTest, RecordingIsAskedForOnceOnTheFirstPlay) {
    int asked = 0;
    CustomSound lazy([&] {
        ++asked;
        return second("Lazy");
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(lazy.asset(), nullptr);
    lazy.playSound(level(1));
    // The second play reuses the asset fetched by the first, so the counter stays at 1.
    lazy.playSound(level(1));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(lazy.asset()->name(), "Lazy");
}

}  // namespace
