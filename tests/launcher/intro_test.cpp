// The intro module hosted by the launcher, with a recording game module behind it.
#include "LauncherFixture.h"
#include "fixtures/RecordingModule.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Stage.h"
#include "runtime/system/App.h"
#include "runtime/system/ClassSpace.h"

namespace {

class IntroTest : public LauncherTest {
protected:
    void SetUp() override {
        boot(fixtureModules("host"));
        hostIntro();
    }
    int stopAlls() {
        int n = 0;
        for (const auto& e : d->sounds().entries()) n += e.action == rt::SoundLogEntry::Action::StopAll;
        return n;
    }
    bool loadingScreenShown() { return d->find("Intro.loadingScreen") != nullptr; }
    RecordingModule* game() { return dynamic_cast<RecordingModule*>(launcher().loadedObject()); }
    // Ticks on until the game module is hosted and then some; the intro must have asked once.
    void expectOneGameHosted() {
        ASSERT_TRUE(d->tickUntil([&] { return game() != nullptr; }, 40));
        d->tick(30);
        EXPECT_EQ(launcher().loadRequests(), 2);
        ASSERT_TRUE(game());
        EXPECT_EQ(game()->calls(), (std::vector<std::string>{"setPortal GP", "Main"}));
    }
};

enum class Ending { LastFrame, SkipButton, BackKey };

class IntroEndingTest : public IntroTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(IntroEndingTest, EveryEndingLeadsToOneLoadingScreenAndOneGameRequest) {
    const int stopsBefore = stopAlls();
    switch (GetParam()) {
        case Ending::LastFrame: break;
        case Ending::SkipButton: d->tick(10); ASSERT_TRUE(d->tap("Intro.skip.skipBtn")); break;
        case Ending::BackKey: d->tick(10); d->back(); break;
    }
    ASSERT_TRUE(d->tickUntil([&] { return loadingScreenShown(); }, 200));
    EXPECT_EQ(d->find("Intro.introMC"), nullptr);
    auto* intro = dynamic_cast<rt::Container*>(launcher().loadedObject());
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->getChildAt(intro->numChildren() - 1)->name, "loadingScreen");
    EXPECT_EQ(stopAlls(), stopsBefore + 1) << "the end stops every sound once";
    // Five frame-handler runs from the end, the end's own tick included.
    d->tick(3);
    EXPECT_EQ(launcher().moduleName(), "Intro");
    d->tick();
    EXPECT_EQ(launcher().moduleName(), "Yoppa");
    expectOneGameHosted();
}

INSTANTIATE_TEST_SUITE_P(Endings, IntroEndingTest,
                         ::testing::Values(Ending::LastFrame, Ending::SkipButton, Ending::BackKey),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             switch (info.param) {
                                 case Ending::LastFrame: return "LastFrame";
                                 case Ending::SkipButton: return "SkipButton";
                                 case Ending::BackKey: return "BackKey";
                             }
                             return "Unknown";
                         });

TEST_F(IntroTest, TapsOnAnythingButTheSkipButtonDoNothing) {
    d->tick(70);  // the aeroplane has landed and Pimmi stands on the meadow
    for (const char* path : {"Intro.introMC.apple", "Intro.introMC.flight.aeroplane", "Intro.background"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(d->tap(path));
        d->tick();
        EXPECT_FALSE(loadingScreenShown());
    }
    EXPECT_TRUE(d->find("Intro.introMC"));
}

TEST_F(IntroTest, RepeatedBackKeysDuringTheLoadingScreenAskForTheGameOnce) {
    d->back();
    d->tick();
    ASSERT_TRUE(loadingScreenShown());
    auto* intro = dynamic_cast<rt::Container*>(launcher().loadedObject());
    const int children = intro->numChildren();
    // The wait goes on unchanged: the fifth frame-handler run asks for the game.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(launcher().moduleName(), "Intro");
        d->back();
        d->tick();
        EXPECT_EQ(intro->numChildren(), children) << "no second loading screen";
    }
    EXPECT_EQ(launcher().moduleName(), "Yoppa");
    expectOneGameHosted();
}

TEST_F(IntroTest, BackgroundMutesAndForegroundPlaysAtHalfVolumeUntilTheIntroIsGone) {
    rt::SoundMixer& mixer = d->ctx().mixer();
    d->deactivate();
    EXPECT_EQ(mixer.masterVolume(), 0);
    d->activate();
    EXPECT_DOUBLE_EQ(mixer.masterVolume(), 0.5);
    EXPECT_TRUE(d->ctx().app().keepAwake());

    toGameRequest();
    ASSERT_TRUE(d->tickUntil([&] { return game() != nullptr; }, 40));
    // The dropped intro no longer reacts to activation.
    mixer.setMasterVolume(1);
    d->deactivate();
    d->activate();
    EXPECT_DOUBLE_EQ(mixer.masterVolume(), 1);
}

TEST_F(LauncherTest, IntroTimelineFromFrameTwoPlaysTheAnimationForAnOverlay) {
    boot();
    // The class is already in the class space once the launcher has loaded the module.
    ASSERT_TRUE(d->tickUntil([&] { return d->ctx().classes().has("Intro"); }, 200));
    auto overlay = rt::refCast<rt::Clip>(d->ctx().classes().create("Intro"));
    ASSERT_TRUE(overlay);
    d->ctx().stage().addChild(overlay);
    d->tick();
    EXPECT_EQ(overlay->currentFrame(), 1) << "rests on frame 1 until played";
    overlay->gotoAndPlay(2);
    auto* scene = dynamic_cast<rt::Clip*>(overlay->getChildByName("scene"));
    ASSERT_TRUE(scene);
    EXPECT_EQ(overlay->getChildByName("skip"), nullptr) << "the skip button stands on frame 1 only";
    d->tick(50);
    EXPECT_EQ(scene->currentFrame(), overlay->currentFrame());
    ASSERT_TRUE(d->tickUntil([&] { return overlay->atLastFrame(); }, 200));
    EXPECT_EQ(overlay->totalFrames(), scene->totalFrames());
    EXPECT_TRUE(scene->getChildByName("letterC")->visible);
}

}  // namespace
