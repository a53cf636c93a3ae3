// Contexts that end while others live, and runtime objects held past their context.
// Meant to run under ASan: a use of a context's freed parts shows up as a use-after-free.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "runtime/time/Easing.h"
#include "runtime/time/Ticker.h"
#include "runtime/time/Timer.h"
#include "runtime/time/Tween.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

rt::Settings settings(const TempDir& d) { return rt::Settings{.dataDir = d.path(), .seed = 1, .headless = true}; }

int plays(rt::Context& c) {
    int n = 0;
    for (const auto& e : c.mixer().log().entries()) n += e.action == rt::SoundLogEntry::Action::Play;
    return n;
}

TEST(ContextTest, InnerContextEndingGivesBackTheOuterOneAndItsMixer) {
    TempDir d1, d2;
    rt::Context outer(settings(d1));
    auto beep = rt::SoundAsset::silence("beep", 0.5);
    {
        rt::Context inner(settings(d2));
        EXPECT_EQ(rt::Context::currentOrNull(), &inner);
        EXPECT_EQ(rt::SoundMixer::current(), &inner.mixer());
    }
    EXPECT_EQ(rt::Context::currentOrNull(), &outer);
    EXPECT_EQ(rt::SoundMixer::current(), &outer.mixer());
    EXPECT_TRUE(beep->play()) << "sounds play through the outer mixer again";
    EXPECT_EQ(plays(outer), 1);
}

TEST(ContextTest, ContextsEndingOutOfOrderLeaveTheNewestLiveOneCurrent) {
    TempDir d1, d2;
    auto first = std::make_unique<rt::Context>(settings(d1));
    auto second = std::make_unique<rt::Context>(settings(d2));
    first.reset();
    EXPECT_EQ(rt::Context::currentOrNull(), second.get());
    EXPECT_EQ(rt::SoundMixer::current(), &second->mixer());
    second.reset();
    EXPECT_EQ(rt::Context::currentOrNull(), nullptr);
    EXPECT_EQ(rt::SoundMixer::current(), nullptr);
}

// Runs `make` in a context of its own that plays three ticks and ends; what it returns
// is then held past that context.
template <class Make>
auto heldPastItsContext(Make make) {
    TempDir dir;
    rt::Context ctx(settings(dir));
    auto held = make();
    ctx.ticker().tick(3);
    return held;
}

// Objects kept by the game after the run's context ended: every call is a harmless no-op,
// they read as stopped and are freed with their last reference.
TEST(ContextTest, TimerHeldPastItsContextIsInert) {
    const auto before = rt::RefCounted::liveObjects();
    {
        auto timer = heldPastItsContext([] {
            auto t = rt::make<rt::Timer>(100, 0);
            t->start();
            return t;
        });
        EXPECT_FALSE(timer->running());
        timer->setDelay(50);
        timer->start();
        EXPECT_FALSE(timer->running());
        timer->reset();
        timer->stop();
    }
    EXPECT_EQ(rt::RefCounted::liveObjects(), before);
}

TEST(ContextTest, TweenHeldPastItsContextIsInert) {
    const auto before = rt::RefCounted::liveObjects();
    {
        auto tween = heldPastItsContext([] {
            return rt::make<rt::Tween>(rt::make<rt::Shape>(), rt::TweenProp::X, &rt::ease::None::easeNone, 0, 100, 1);
        });
        EXPECT_FALSE(tween->isPlaying());
        tween->start();
        tween->resume();
        tween->continueTo(10, 2);
        tween->rewind(0.5);
        EXPECT_FALSE(tween->isPlaying());
        tween->stop();
        tween->fforward();
        EXPECT_EQ(tween->target()->x, 10) << "a jump still applies its value (continueTo's finish) to the target";
    }
    EXPECT_EQ(rt::RefCounted::liveObjects(), before);
}

TEST(ContextTest, ChannelHeldPastItsContextIsInert) {
    const auto before = rt::RefCounted::liveObjects();
    {
        auto channel = heldPastItsContext([] { return rt::SoundAsset::silence("hum", 5)->play(0, 3); });
        ASSERT_TRUE(channel);
        EXPECT_FALSE(channel->playing());
        EXPECT_EQ(channel->positionMs(), 0);
        channel->setVolume(0.5);
        EXPECT_EQ(channel->transform().volume, 0.5);
        channel->stop();
    }
    EXPECT_EQ(rt::RefCounted::liveObjects(), before);
}

}  // namespace
