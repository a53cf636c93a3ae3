// The start-up road: preloader, intro module, the request for the game module.
#include "LauncherFixture.h"
#include "runtime/display/Text.h"

namespace {

TEST_F(LauncherTest, PreloaderLoadsTheIntroAndWaitsForTheStartButton) {
    boot();
    EXPECT_EQ(launcher().GameState, "intro");
    EXPECT_EQ(screenViews(), std::vector<std::string>{"Yoppa"});
    auto* gtext = dynamic_cast<rt::Text*>(d->find("launcher.gtext"));
    ASSERT_TRUE(gtext);
    EXPECT_EQ(gtext->text(), "android");
    ASSERT_TRUE(launcher().preloaderShown());

    // The bars rest on frame 1 until the animation clip reaches its frame 12.
    auto* animation = dynamic_cast<rt::Clip*>(d->find("launcher.bar"));
    ASSERT_TRUE(animation && barClip());
    ASSERT_TRUE(d->tickUntil([&] { return animation->currentFrame() == 11; }));
    EXPECT_EQ(barClip()->currentFrame(), 1);
    d->tick();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(barClip()->currentFrame(), 2);
    EXPECT_TRUE(barClip()->isPlaying());
    auto* echo = dynamic_cast<rt::Clip*>(d->find("launcher.bar.bar1"));
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->currentFrame(), 2);

    // Frame 60 asks for the intro module, once; it loads before frame 179, so the bars
    // leave for "loadsuccess" at once.
    ASSERT_TRUE(d->tickUntil([&] { return barClip()->currentFrame() == 59; }));
    EXPECT_EQ(launcher().loadRequests(), 0);
    d->tick();
    EXPECT_EQ(launcher().loadRequests(), 1);
    EXPECT_EQ(launcher().moduleName(), "Intro");
    ASSERT_TRUE(d->tickUntil([&] { return barClip()->currentLabel() == "loadsuccess"; }, 3));
    EXPECT_LT(barClip()->currentFrame(), 200);
    EXPECT_EQ(echo->currentLabel(), "loadsuccess");

    // The start button shows before it is wired: a tap then does nothing.
    ASSERT_TRUE(d->tickUntil([&] { return d->find("launcher.bar.bar.start2") != nullptr; }));
    EXPECT_LT(barClip()->currentFrame(), 214);
    EXPECT_TRUE(d->tap("launcher.bar.bar.start2"));
    d->tick();
    EXPECT_EQ(launcher().loadedObject(), nullptr);
    EXPECT_EQ(launcher().GameState, "intro");

    toStartButton();
    EXPECT_FALSE(barClip()->isPlaying());
    EXPECT_TRUE(d->tap("launcher.bar.bar.start2"));
    d->tick();
    EXPECT_EQ(hostedName(), "Intro");
    EXPECT_EQ(launcher().GameState, "play");
    EXPECT_FALSE(launcher().preloaderShown());
    EXPECT_EQ(d->find("launcher.mc2"), nullptr);
    EXPECT_EQ(d->find("launcher.bar"), nullptr);
    EXPECT_EQ(URLHandler::PORTAL, "GP");
    EXPECT_EQ(launcher().loadRequests(), 1);
}

TEST_F(LauncherTest, IntroPlaysToItsEndAndAsksForTheGameModule) {
    boot();
    hostIntro();
    auto* introMC = dynamic_cast<rt::Clip*>(d->find("Intro.introMC"));
    ASSERT_TRUE(introMC);
    EXPECT_EQ(introMC->currentFrame(), 2);
    EXPECT_TRUE(d->find("Intro.skip.skipBtn"));

    ASSERT_TRUE(d->tickUntil([&] { return d->find("Intro.loadingScreen") != nullptr; }, 200));
    EXPECT_EQ(d->find("Intro.introMC"), nullptr);
    // The frame handler that found the last frame counts as the first of five runs.
    d->tick(3);
    EXPECT_EQ(launcher().moduleName(), "Intro");
    d->tick();
    EXPECT_EQ(launcher().moduleName(), "Yoppa");
    EXPECT_EQ(launcher().loadRequests(), 2);
    // The intro stays on show with its loading screen while the game module loads.
    EXPECT_EQ(hostedName(), "Intro");
    EXPECT_EQ(launcher().GameState, "play");
}

}  // namespace
