// The music and effects toggles: their frames, levels and the root's flags.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SoundFixture.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "shell/Yoppa.h"
#include "sound/MusicToggleArt.h"
#include "sound/YPSoundController.h"
#include "sound/YPSoundSymbol.h"
#include "sound/YPSoundSymbol1.h"

namespace {

using SC = YPSoundController;
using soundtest::SoundRun;
using soundtest::WarningCapture;

// Runs the toggles against a real controller and a headless runner. The toggles reach the
// controller through Yoppa::S, which outlives a single test, so it is reset both before and after
// each one.
class TogglesTest : public SoundRun {
protected:
    void SetUp() override {
        SoundRun::SetUp();
        addRecording("WelcomeSound", 2.0);
        addRecording("LaughSound", 2.0);
        Yoppa::S = RootStatics{};
        {
            // The inner block limits the capture to the building of the controller.
            WarningCapture quiet;
            sc = std::make_unique<SC>(soundFolder());
        }
        // Yoppa::S only borrows the pointer, while the fixture owns the controller.
        Yoppa::S.soundController = sc.get();
        runner = std::make_unique<rt::HeadlessRunner>(*ctx);
        holder = rt::make<rt::Container>();
        holder->name = "holder";
        ctx->stage().addChild(holder);
    }
    void TearDown() override {
        // The borrowed controller pointer goes first, so that it never points at a destroyed
        // object. The runner was built on the context and is released before the base class tears
        // down.
        Yoppa::S = RootStatics{};
        runner.reset();
        holder = nullptr;
        sc.reset();
        SoundRun::TearDown();
    }

    // A toggle placed in the holder, as a screen places it in its art.
    template <class T>
    T& place() {
        // The holder keeps the toggle alive after the local reference is gone, so the returned
        // reference is good only while the toggle stays in the holder.
        auto t = rt::make<T>();
        t->x = 400;
        t->y = 240;
        holder->addChild(t);
        return *t;
    }
    void tap(const std::string& child) {
        // A failed ASSERT leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(runner->tap(child)) << child;
        runner->tick();
    }
    static double volume(const CustomSound& s) { return s.channel()->transform().volume; }

    std::unique_ptr<SC> sc;
    std::unique_ptr<rt::HeadlessRunner> runner;
    rt::Ref<rt::Container> holder;
};

TEST_F(TogglesTest, StartOnTheFrameOfTheirFlag) {
    struct Case {
        bool musicOff, soundOff;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "musicOff " << c.musicOff << " soundOff " << c.soundOff);
        // The flags are set before the toggles are made, since this test is about the frame they
        // start on.
        Yoppa::S.musicOff = c.musicOff;
        Yoppa::S.soundOff = c.soundOff;
        auto music = rt::make<YPSoundSymbol>();
        auto effects = rt::make<YPSoundSymbol1>();
        EXPECT_EQ(music->currentFrame(), c.musicOff ? 2 : 1);
        EXPECT_EQ(effects->currentFrame(), c.soundOff ? 2 : 1);
        EXPECT_FALSE(music->isPlaying());
        EXPECT_TRUE(music->buttonMode);
        // Frame 1 offers the "off" child, frame 2 the "on" child.
        EXPECT_EQ(music->getChildByName(c.musicOff ? "s2" : "s1") != nullptr, true);
        EXPECT_EQ(music->getChildByName(c.musicOff ? "s1" : "s2"), nullptr);
        EXPECT_EQ(effects->getChildByName(c.soundOff ? "s4" : "s3") != nullptr, true);
        EXPECT_EQ(music->getChildByName("BtnInstruction"), nullptr) << "a tap on the toggle never opens the instructions";
    }
}

TEST_F(TogglesTest, TapsSwitchFrameLevelAndFlag) {
    struct Case {
        const char* child;
        int frame;
        bool musicOff, soundOff;
        double musicLevel, effectsLevel;
    };
    // Run in order on the same two toggles; each row starts where the last one left off.
    const Case cases[] = {
        {"s1", 2, true, false, 0, 0.6},    {"s3", 2, true, true, 0, 0},      {"s4", 1, true, false, 0, 1},
        {"s2", 1, false, false, 0.5, 1},
    };
    auto& music = place<YPSoundSymbol>();
    auto& effects = place<YPSoundSymbol1>();
    // place() puts both toggles on the same spot. Moving one aside keeps it from covering the
    // other's button.
    effects.x = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        tap(c.child);
        // The digit in the child's name tells the owner: s1 and s2 belong to the music toggle, s3
        // and s4 to the effects toggle. The cast gives both branches a common type.
        const rt::Clip& toggle = (c.child[1] == '1' || c.child[1] == '2') ? static_cast<rt::Clip&>(music) : effects;
        EXPECT_EQ(toggle.currentFrame(), c.frame);
        EXPECT_EQ(Yoppa::S.musicOff, c.musicOff);
        EXPECT_EQ(Yoppa::S.soundOff, c.soundOff);
        EXPECT_DOUBLE_EQ(sc->musicTransform().volume, c.musicLevel);
        EXPECT_DOUBLE_EQ(sc->soundTransform().volume, c.effectsLevel);
    }
}

TEST_F(TogglesTest, MusicGoesSilentAndComesBackWhereItHadArrived) {
    place<YPSoundSymbol>();
    sc->playMusic(SC::MUSIC_WELCOME);
    CustomSound& welcome = *sc->musics[SC::MUSIC_WELCOME];
    tap("s1");
    EXPECT_DOUBLE_EQ(volume(welcome), 0);
    EXPECT_TRUE(welcome.isSounding()) << "switched off by level, still running";
    elapse(500);
    tap("s2");
    // The music level after switching on, 0.5, times the factor of the welcome row, also 0.5.
    EXPECT_DOUBLE_EQ(volume(welcome), 0.5 * 0.5);
    // The recording lasts 2 s, so a position of at least 500 ms means that it ran on in silence. A
    // restart would have begun near 0.
    EXPECT_GE(welcome.channel()->positionMs(), 500);
    EXPECT_EQ(plays("WelcomeSound"), 1);
}

TEST_F(TogglesTest, EffectsComeBackAtFullLevel) {
    place<YPSoundSymbol1>();
    sc->playSound(SC::SOUND_LAUGH);
    tap("s3");
    EXPECT_DOUBLE_EQ(volume(*sc->sounds[SC::SOUND_LAUGH]), 0);
    tap("s4");
    // The level is now 1 and not the 0.6 from before the taps. The second number is the factor of
    // the laugh row.
    EXPECT_DOUBLE_EQ(volume(*sc->sounds[SC::SOUND_LAUGH]), 1.0 * 0.5);
}

TEST_F(TogglesTest, TapsGoOnToTheHolderAndIgnoreItsClickGate) {
    std::vector<std::string> heard;
    // The listener sits on the holder, so it hears the tap only if the toggle lets the event pass
    // on. The target is still the child that was tapped.
    holder->addEventListener(rt::PointerEvent::CLICK, [&](rt::Event& e) { heard.push_back(e.targetName()); });
    // The toggle has to switch even while this flag is false.
    Yoppa::S.canClk = false;
    auto& music = place<YPSoundSymbol>();
    tap("s1");
    EXPECT_EQ(music.currentFrame(), 2);
    EXPECT_EQ(heard, std::vector<std::string>{"s1"});
}

TEST_F(TogglesTest, WithoutAControllerOnlyFrameAndFlagChange) {
    // The controller still exists but can no longer be reached through the root, so the tap
    // handler has to cope with null.
    Yoppa::S.soundController = nullptr;
    auto& effects = place<YPSoundSymbol1>();
    tap("s3");
    EXPECT_EQ(effects.currentFrame(), 2);
    EXPECT_TRUE(Yoppa::S.soundOff);
}

TEST_F(TogglesTest, MusicButtonArtReactsToNothing) {
    auto& button = place<MusicToggleArt>();
    EXPECT_EQ(button.currentFrame(), 1);
    tap("s1");
    EXPECT_EQ(button.currentFrame(), 1);
    EXPECT_FALSE(Yoppa::S.musicOff);
    // Still the starting level, so the tap did not get through to the controller.
    EXPECT_DOUBLE_EQ(sc->musicTransform().volume, 0.6);
    button.gotoAndStop(2);  // its holder switches it
    EXPECT_NE(button.getChildByName("s2"), nullptr);
    EXPECT_EQ(button.getChildByName("s1"), nullptr);
}

TEST_F(TogglesTest, ButtonsAreBigEnoughForSmallFingers) {
    for (const char* child : {"s1", "s3"}) {
        SCOPED_TRACE(child);
        // The two toggles lie on top of each other here, which does no harm: the buttons are found
        // by name and measured, not tapped.
        place<YPSoundSymbol>();
        place<YPSoundSymbol1>();
        rt::DisplayObject* b = runner->find(child);
        ASSERT_NE(b, nullptr);
        const rt::Rect r = b->getBounds(nullptr);
        EXPECT_GE(r.width, 64);
        EXPECT_GE(r.height, 64);
        // Emptied so that the next round finds its child among new toggles only.
        holder->removeChildren();
    }
}

}  // namespace
