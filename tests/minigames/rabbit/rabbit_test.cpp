#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/HostTable.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/rabbit/YPMiniStep_Rabbit.h"
#include "minigames/rabbit/RabbitClips.h"
#include "runtime/events/PointerInput.h"
#include "runtime/system/App.h"
#include "sound/SoundIds.h"

namespace {

class Rabbit : public MiniGameTest {
protected:
    // Builds the game as the showcase does and runs no tick yet.
    YPMiniStep_Rabbit& build() {
        Yoppa::S.currentLevel = YPMiniStep_Rabbit::kLevel;
        root->startLevel2();
        game = dynamic_cast<YPMiniStep_Rabbit*>(root->container->step());
        EXPECT_TRUE(game);
        return *game;
    }

    RabbitHole& hole(int n) const { return *game->rabbitArray[static_cast<std::size_t>(n - 1)]; }
    PoppingRabbit* rabbitIn(int n) const { return hole(n).rabbit(); }
    // A point over the middle of a hole's rabbit.
    rt::Point over(int n) const { return hole(n).localToGlobal({0, -45}); }
    // The holes on frame 2, in order.
    std::vector<int> popped() const {
        std::vector<int> out;
        for (int n = 1; n <= YPMiniStep_Rabbit::kHoles; ++n)
            if (hole(n).currentFrame() == 2) out.push_back(n);
        return out;
    }

    // The pointer rests at `p`; the hammer is there after the next tick.
    void aim(rt::Point p) { runner->move(p), step(); }
    void aimAt(int n) { aim(over(n)); }
    // A touch on hole n, delivered in the next tick before the clips move on.
    void strike(int n) {
        runner->press(over(n)), step();
        runner->release(over(n)), step();
    }
    // Runs until `done` holds, at most `limit` ticks; false when it never did.
    template <class Done>
    bool runUntil(Done done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // Builds the game, hits the tutorial rabbit and waits for the first rabbit; returns its hole.
    int playToFirstRabbit() {
        build();
        settle();
        EXPECT_TRUE(runUntil([&] { return rabbitIn(5) && rabbitIn(5)->currentFrame() == 10; }));
        aimAt(5);
        strike(5);
        EXPECT_FALSE(game->isTutorialRunning);
        EXPECT_TRUE(runUntil([&] { return rabbitIn(5) == nullptr || rabbitIn(5)->currentFrame() < 10; }));
        const auto up = popped();
        EXPECT_EQ(up.size(), 1u);
        return up.empty() ? 1 : up.front();
    }

    // Waits until the rabbit of hole n stands on `frame` (a press queued now finds it there).
    void waitForFrame(int n, int frame) {
        ASSERT_TRUE(runUntil([&] { return rabbitIn(n) && rabbitIn(n)->currentFrame() == frame; }, 60));
    }

    bool wrongClipShows() const { return character::contains(character::kW7, game->currentBaby); }

    YPMiniStep_Rabbit* game = nullptr;
};

TEST_F(Rabbit, TutorialWaitsWithTheHandTakesMissesAndCountsNothingForItsHit) {
    build();
    step(game->profile.startDelay - 1);
    EXPECT_TRUE(popped().empty()) << "nothing pops before the start delay's last frame";
    step();
    EXPECT_EQ(popped(), std::vector<int>{YPMiniStep_Rabbit::kTutorialHole});
    settle();

    // Before its frame 10 a strike only swings the hammer.
    ASSERT_TRUE(runUntil([&] { return rabbitIn(5)->currentFrame() == 4; }));
    aimAt(5);
    runner->press(over(5)), step();
    EXPECT_EQ(game->hammer().currentFrame(), 2);
    EXPECT_GE(game->hammer().swing().currentFrame(), 2);
    EXPECT_EQ(game->currentBaby, "pimmiNormal");
    EXPECT_TRUE(game->isTutorialRunning);
    runner->release(over(5)), step();

    // It waits on frame 10 with the hand below it, and no idle prompt comes meanwhile.
    ASSERT_TRUE(runUntil([&] { return rabbitIn(5)->currentFrame() == 10; }));
    for (int i = 0; i < 250 && game->currentBaby == "pimmiNormal"; ++i) step();
    EXPECT_EQ(game->currentBaby, "pimmiNormal");
    EXPECT_EQ(rabbitIn(5)->currentFrame(), 10);
    rabbitfield::UserHand* hand = game->userHand();
    ASSERT_TRUE(hand);
    EXPECT_DOUBLE_EQ(hand->x, 422.2);
    EXPECT_DOUBLE_EQ(hand->y, 356.5);
    EXPECT_GE(hand->currentFrame(), 2);

    // Empty holes bring wrong-move clips, a second one in place of the first; then the
    // tutorial rabbit still waits and nothing else pops.
    aimAt(1);
    strike(1);
    EXPECT_TRUE(wrongClipShows()) << game->currentBaby;
    step(6);
    strike(1);
    EXPECT_TRUE(wrongClipShows()) << game->currentBaby;
    EXPECT_LE(game->current()->currentFrame(), 4) << "a new draw starts again";
    ASSERT_TRUE(runUntil([&] { return game->currentBaby == "pimmiNormal"; }));
    EXPECT_EQ(popped(), std::vector<int>{5});
    EXPECT_EQ(rabbitIn(5)->currentFrame(), 10);

    // The hit: no praise, no count, the hand goes; the sparkle shows on frame 20 and the
    // first rabbit pops when the tutorial rabbit's clip ends.
    aimAt(5);
    const auto mark = logMark();
    strike(5);
    EXPECT_FALSE(game->isTutorialRunning);
    EXPECT_EQ(game->userHand(), nullptr);
    EXPECT_EQ(game->currentBaby, "pimmiNormal");
    EXPECT_EQ(game->hitCnt, 0);
    EXPECT_EQ(game->hud().hitText().text(), "0");
    waitForFrame(5, PoppingRabbit::kSparkleFrame);
    EXPECT_TRUE(rabbitIn(5)->getChildByName("sparkle")->visible);
    EXPECT_EQ(playsOf(SoundIds::SOUND_PERFECTSOUND, mark), 0);
    waitForFrame(5, PoppingRabbit::kFrames - 1);
    step();
    ASSERT_EQ(popped().size(), 1u) << "the first rabbit";
    EXPECT_LE(rabbitIn(popped().front())->currentFrame(), 2) << "a fresh rabbit";
}

TEST_F(Rabbit, AStrikeHitsOnlyOnFramesTenToNineteenWithTheHammerWhereTheLastTickPutIt) {
    const struct {
        int frame;
        bool far;  // the pointer rested far from the rabbit before the touch
        bool hit;
    } cases[] = {
        {9, false, false}, {10, false, true}, {19, false, true}, {20, false, false}, {12, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + (c.far ? ", hammer far" : ""));
        const int n = playToFirstRabbit();
        if (c.far) {
            aim(hole(n).x < 420 ? rt::Point{740, 250} : rt::Point{60, 240});
        } else {
            aimAt(n);
        }
        waitForFrame(n, c.frame);
        ASSERT_EQ(game->hammer().hitTestObject(*rabbitIn(n)), !c.far);
        strike(n);
        EXPECT_EQ(game->hammer().currentFrame(), 2) << "the hammer swung";
        EXPECT_EQ(game->hitCnt, c.hit ? 1 : 0);
        EXPECT_EQ(game->hud().hitText().text(), c.hit ? "1" : "0");
        EXPECT_EQ(game->currentBaby, c.hit ? "pimmiPerfect" : "pimmiNormal");
        if (c.hit) {
            // While the praise shows, strikes are ignored without a swing.
            game->hammer().swing().gotoAndStop(1);
            strike(n);
            EXPECT_EQ(game->hammer().swing().currentFrame(), 1);
            // Its end brings the next rabbit.
            ASSERT_TRUE(runUntil([&] { return game->currentBaby == "pimmiNormal"; }));
            EXPECT_EQ(popped().size(), 1u);
            EXPECT_LE(rabbitIn(popped().front())->currentFrame(), 2);
        }
        root->onBackPressed_Game(), step();
    }
}

TEST_F(Rabbit, TheTenthHitSwitchesTheButtonsOffAndThePraiseEndOpensTheShowcase) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key during the praise" : "praise to its end");
        const int n = playToFirstRabbit();
        game->hitCnt = 9;
        aimAt(n);
        waitForFrame(n, 12);
        strike(n);
        EXPECT_EQ(game->hud().hitText().text(), "10");
        EXPECT_EQ(game->currentBaby, "pimmiPerfect");
        // Neither button answers now.
        runner->tap(rt::Point{MiniGameStep::kBackX, MiniGameStep::kBackY}), step();
        runner->tap(rt::Point{PannelHost::kCornerX + 30, PannelHost::kCornerY + 30}), step();
        EXPECT_EQ(root->GameState, "miniGames");
        EXPECT_FALSE(game->pannel);
        if (backKey) {
            root->onBackPressed_Game(), step();
            EXPECT_EQ(root->GameState, "achievements2") << "the back key still leads out at once";
            continue;
        }
        // The hammer is attached again when the game ends by itself.
        aimAt(n);
        ASSERT_FALSE(ctx->app().pointerVisible());
        const auto mark = logMark();
        ASSERT_TRUE(runUntil([&] { return root->GameState != "miniGames" || game->currentBaby != "pimmiPerfect"; }));
        EXPECT_EQ(root->GameState, "achievements2");
        EXPECT_EQ(playsOf(SoundIds::SOUND_SELECTION, mark), 1);
        EXPECT_TRUE(ctx->app().pointerVisible());
    }
}

TEST_F(Rabbit, EachPopShowsOneRabbitAndUsesAllNineHoles) {
    build();
    std::set<int> used;
    for (int i = 0; i < 200; ++i) {
        game->rabbitPop();
        const auto up = popped();
        ASSERT_EQ(up.size(), 1u);
        used.insert(up.front());
    }
    EXPECT_EQ(used.size(), 9u);
    // Not busy: no hole changes.
    const auto before = popped();
    game->busy = false;
    game->rabbitPop();
    EXPECT_EQ(popped(), before);
}

TEST_F(Rabbit, TheHammerKeepsAwayFromTheButtonsAndThePointerShowsAgainAfterLeaving) {
    build();
    settle();
    rt::App& app = ctx->app();
    aim({500, 260});
    EXPECT_FALSE(app.pointerVisible());
    EXPECT_DOUBLE_EQ(game->hammer().x, 500);
    EXPECT_DOUBLE_EQ(game->hammer().y, 260);
    for (rt::Point button : {rt::Point{MiniGameStep::kBackX, MiniGameStep::kBackY},
                             rt::Point{PannelHost::kCornerX + 30, PannelHost::kCornerY + 30}}) {
        aim(button);
        EXPECT_TRUE(app.pointerVisible());
        EXPECT_DOUBLE_EQ(game->hammer().x, YPMiniStep_Rabbit::kHammerAwayX);
        aim({300, 400});
        EXPECT_FALSE(app.pointerVisible());
        EXPECT_DOUBLE_EQ(game->hammer().x, 300);
    }
    // Leaving with the hammer attached.
    root->onBackPressed_Game(), step();
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_TRUE(app.pointerVisible());
}

}  // namespace
