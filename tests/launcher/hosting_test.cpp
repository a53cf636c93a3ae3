// Hosting the game module, the back key, the exit question, failures and the device.
#include "LauncherFixture.h"
#include "fixtures/RecordingModule.h"
#include "launcher/OrientationGuard.h"
#include "runtime/system/App.h"
#include "root/GameHost.h"

namespace {

class GameHostingTest : public LauncherTest {
protected:
    void SetUp() override {
        boot(fixtureModules("host"));
        hostIntro();
        toGameRequest();
        // No frame shows the launcher without a module: the intro goes as the game comes.
        ASSERT_TRUE(d->tickUntil([&] {
            EXPECT_NE(launcher().loadedObject(), nullptr);
            return game() != nullptr;
        }, 40));
        ASSERT_EQ(launcher().numChildren(), 2) << "gtext and the game";
    }
    RecordingModule* game() { return dynamic_cast<RecordingModule*>(launcher().loadedObject()); }
};

TEST_F(GameHostingTest, GameIsGivenTheStoreCodeThenStartedAndGetsTheBackKey) {
    EXPECT_EQ(launcher().GameState, "play");
    EXPECT_EQ(game()->calls(), (std::vector<std::string>{"setPortal GP", "Main"}));
    EXPECT_TRUE(d->ctx().app().pressBack()) << "the back key is always consumed";
    EXPECT_EQ(game()->calls().back(), "onBackPressed_Game");
    EXPECT_TRUE(dialog().asked.empty());
}

TEST_F(GameHostingTest, ModuleReachesTheLauncherAsItsParent) {
    GameHost* host = game()->host();
    ASSERT_EQ(host, static_cast<GameHost*>(&launcher()));
    for (const char* type : {"Parents", "Mini Games", "b"}) host->trackScreen(type);
    EXPECT_EQ(screenViews(), (std::vector<std::string>{"Yoppa", "YoppaParents", "YoppaMini Games", "Yoppab"}));

    const int children = launcher().numChildren();
    host->showPopup();
    host->showPopup();
    EXPECT_EQ(launcher().screenNumber, 2);
    EXPECT_EQ(launcher().numChildren(), children);
    EXPECT_TRUE(dialog().asked.empty());

    host->closeGame();
    ASSERT_EQ(dialog().asked.size(), 1u);
    EXPECT_TRUE(dialog().answer("YES!"));
    EXPECT_TRUE(d->ctx().app().exitRequested());
}

TEST_F(LauncherTest, BackKeyBeforeHostingAsksToExit) {
    boot();
    d->tick(30);
    EXPECT_TRUE(d->ctx().app().pressBack());
    ASSERT_EQ(dialog().asked.size(), 1u);
    const rt::RecordingDialog::Question& q = dialog().asked[0];
    EXPECT_EQ(q.title, "Do you realy want to exit?");
    EXPECT_EQ(q.message, "Yes or no?");
    EXPECT_EQ(q.yes, "YES!");
    EXPECT_EQ(q.no, "NO!");

    // "NO!" leaves the preloader going where it was.
    const int frame = barClip()->currentFrame();
    EXPECT_TRUE(dialog().answer("NO!"));
    d->tick();
    EXPECT_FALSE(d->ctx().app().exitRequested());
    EXPECT_EQ(barClip()->currentFrame(), frame + 1);

    // Every request asks anew; "YES!" ends the program.
    d->ctx().app().pressBack();
    ASSERT_EQ(dialog().asked.size(), 2u);
    EXPECT_TRUE(dialog().answer("YES!"));
    EXPECT_TRUE(d->ctx().app().exitRequested());
}

TEST_F(LauncherTest, NoAnalyticsServiceSendsNoScreenViews) {
    launcher::MainClass::Platform platform;
    platform.analytics = false;
    boot({}, platform);
    launcher().trackScreen("Parents");
    EXPECT_TRUE(screenViews().empty());
}

TEST_F(LauncherTest, MissingIntroFileLeavesTheBarsWaiting) {
    testing_support::TempDir empty;
    ErrorLog errors;
    boot(empty.path());
    ASSERT_TRUE(d->tickUntil([&] { return barClip()->currentFrame() == 179; }, 400));
    d->tick(60);
    EXPECT_EQ(errors.count("Cannot load the specified file."), 1);
    EXPECT_EQ(barClip()->currentFrame(), 179);
    EXPECT_FALSE(barClip()->isPlaying());
    EXPECT_EQ(d->find("launcher.bar.bar.start2"), nullptr);
    EXPECT_EQ(launcher().GameState, "intro");
    d->ctx().app().pressBack();
    EXPECT_EQ(dialog().asked.size(), 1u);
}

TEST_F(LauncherTest, LoadCompletingAfterFrame179FindsTheBarsWaitingThere) {
    testing_support::TempDir empty;
    boot(empty.path());
    ASSERT_TRUE(d->tickUntil([&] { return barClip()->currentFrame() == 179; }, 400));
    d->tick(24);
    d->ctx().settings().modulesDir = TEST_MODULES_DIR;
    launcher().loadModule();
    ASSERT_TRUE(d->tickUntil([&] { return barClip()->currentLabel() == "loadsuccess"; }, 3));
    toStartButton();
    EXPECT_TRUE(d->tap("launcher.bar.bar.start2"));
    d->tick();
    EXPECT_EQ(hostedName(), "Intro");
}

TEST_F(LauncherTest, MissingIntroClassKeepsThePreloaderAndEveryTapRetries) {
    ErrorLog errors;
    boot(fixtureModules("nointro"));
    toStartButton();
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(d->tap("launcher.bar.bar.start2"));
        d->tick();
        EXPECT_EQ(errors.count("Intro definition not found in Intro.so"), i);
    }
    EXPECT_EQ(launcher().loadedObject(), nullptr);
    EXPECT_TRUE(launcher().preloaderShown());
    EXPECT_EQ(launcher().GameState, "intro");
}

TEST_F(LauncherTest, MissingGameClassLeavesNoModuleAndTheBackKeyAsksToExit) {
    ErrorLog errors;
    boot(fixtureModules("noclass"));
    hostIntro();
    toGameRequest();
    ASSERT_TRUE(d->tickUntil([&] { return launcher().GameState == "menu"; }, 20));
    d->tick(5);
    EXPECT_EQ(errors.count("Yoppa definition not found in Yoppa.so"), 1);
    EXPECT_EQ(launcher().loadedObject(), nullptr);
    EXPECT_EQ(d->find("Intro"), nullptr);
    EXPECT_EQ(launcher().GameState, "menu");
    EXPECT_TRUE(d->ctx().app().pressBack());
    EXPECT_EQ(dialog().asked.size(), 1u);
}

TEST(OrientationGuard, CancelsOnlyTurnsFromSidewaysToUpright) {
    using namespace launcher::orientation;
    struct Case {
        std::string_view before, after;
        bool cancelled;
    };
    const Case cases[] = {
        {kRotatedLeft, kRotatedRight, false}, {kRotatedRight, kRotatedLeft, false},
        {kRotatedLeft, kDefault, true},       {kRotatedLeft, kUpsideDown, true},
        {kRotatedRight, kDefault, true},      {kRotatedRight, kUpsideDown, true},
        {kDefault, kRotatedLeft, false},      {kUpsideDown, kDefault, false},
        {kDefault, kUpsideDown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + std::string(c.after));
        EXPECT_EQ(cancelsChange(800, 480, c.before, c.after), c.cancelled);
        EXPECT_FALSE(cancelsChange(480, 800, c.before, c.after)) << "a portrait stage turns freely";
    }
}

TEST_F(LauncherTest, OrientationGuardExistsOnlyOnArm) {
    for (const char* processor : {"ARM", "x86_64"}) {
        SCOPED_TRACE(processor);
        launcher::MainClass::Platform platform;
        platform.processor = processor;
        boot({}, platform);
        const bool arm = std::string(processor) == "ARM";
        rt::App& app = d->ctx().app();
        EXPECT_EQ(app.changeOrientation("rotatedLeft", "default"), !arm);
        EXPECT_TRUE(app.changeOrientation("rotatedLeft", "rotatedRight"));
        // Activation subscribes the guard again without doubling it, and keeps the device awake.
        app.deactivate();
        app.activate();
        EXPECT_TRUE(app.keepAwake());
        EXPECT_EQ(launcher().orientationGuarded(), arm);
        EXPECT_EQ(app.changeOrientation("rotatedRight", "upsideDown"), !arm);
    }
}

}  // namespace
