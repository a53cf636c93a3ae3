// The root's back key, activation, iris and music plan, driven through its own operations.
#include <functional>
#include <set>
#include <string>

#include "runtime/system/App.h"
#include "root/GameHost.h"
#include "shell/IrisTransition.h"
#include "shell/ScreenTable.h"
#include "shell/placeholder_fixture.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

// The transform's volume is a fraction, while Sn and the expected levels run on a scale of 100, so
// 0.5 reads as 50.
double musicLevel() { return Yoppa::S.soundController->musicTransform().volume * 100; }
double effectsLevel() { return Yoppa::S.soundController->soundTransform().volume * 100; }

}  // namespace

// Tests that need several states call restart() and then enter() for each, so no screen or static
// value of one case reaches the next. Callers check GameState after enter(), because a failed
// assertion inside it only returns from the helper.
class RootFlow : public StartedRoot {
protected:
    void restart() {
        // The runner was built on the current context, which startRun() destroys, so it has to go
        // first. The data folder stays the same: what the old run wrote at its end is loaded by
        // the new one.
        runner.reset();
        startRun();
        start();
    }
    // Brings the root into a state by the operations the screens call.
    void enter(const std::string& state) {
        Yoppa& r = *root;
        if (state == "selection" || state == "agePopup" || state == "achievements-over-selection") {
            // False only for the age question, since a true value keeps it from opening over the
            // selection.
            Yoppa::S.First_Time = state != "agePopup";
            r.createSelection();
            settle();
            if (state == "agePopup") {
                ASSERT_TRUE(awaitAgeQuestion());
            }
            if (state == "achievements-over-selection") r.createAchievements();
        } else if (state == "game" || state == "pause" || state == "achievements-over-step") {
            Yoppa::S.PHASE_OF_GAME = "bbb";
            Yoppa::S.currentLevel = 2;
            r.startGame();
            settle();
            if (state == "achievements-over-step") r.createAchievements();
            // Pausing has no operation of its own here: sending the app to the background while a
            // step is hosted changes "game" to "pause".
            if (state == "pause") runner->deactivate();
        } else if (state == "miniGames") {
            // Levels above 10 are mini-games, started by startLevel2 rather than startGame.
            Yoppa::S.currentLevel = 15;
            r.startLevel2();
            settle();
        } else if (state == "inst") {
            r.createInstruction();
        } else if (state == "parentPopup") {
            r.putUp(GameStateValue::parentPopup);
        } else if (state == "parents" || state == "resetPopup") {
            r.putUp(GameStateValue::parents);
            // The reset question belongs over the parents' area, so that screen has to be up
            // first; the back key then leads to "parents" and not to the menu.
            if (state == "resetPopup") r.putUp(GameStateValue::resetPopup);
        } else if (state == "reward") {
            Yoppa::S.PHASE_OF_GAME = "ccc";
            r.createRewardScreen();
            settle();
        } else if (state == "achievements2") {
            r.createAchievements2();
        } else if (state == "activity") {
            // The flag that a tap on B's gift sets before this scene opens.
            Yoppa::S.GiftClicked[1] = "true";
            r.createActivityScreen();
        } else if (state == "water") {
            r.putUp(GameStateValue::water);
            settle();
        }
        step();
    }
};

TEST_F(RootFlow, BackKeyDispatchesOnTheState) {
    struct Case {
        const char* setup;
        const char* before;
        const char* after;
        bool hostKept;  // the level host survives the key
    };
    // The host survives in two cases: closing the achievements over a step, and leaving the pause.
    // In all other rows the state after the key has no level, so container must be null.
    const Case cases[] = {
        {"selection", "selection", "menu", false},
        {"game", "game", "selection", false},
        {"miniGames", "miniGames", "achievements2", false},
        {"inst", "inst", "menu", false},
        {"agePopup", "agePopup", "menu", false},
        {"parentPopup", "parentPopup", "menu", false},
        {"parents", "parents", "menu", false},
        {"resetPopup", "resetPopup", "parents", false},
        {"achievements-over-selection", "achievements", "selection", false},
        {"achievements-over-step", "achievements", "game", true},
        {"achievements2", "achievements2", "selection", false},
        {"reward", "reward", "selection", false},
        {"activity", "activity", "achievements2", false},
        {"water", "water", "achievements2", false},
        {"pause", "pause", "game", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        restart();
        enter(c.setup);
        ASSERT_EQ(root->GameState, c.before);
        root->onBackPressed_Game();
        // The key may start an iris, and state and host are compared only once it has ended.
        settle();
        EXPECT_EQ(root->GameState, c.after);
        EXPECT_EQ(root->container != nullptr, c.hostKept);
        // Whatever the key closed, the screen behind it must take clicks again.
        EXPECT_TRUE(Yoppa::S.canClk);
    }
}

TEST_F(RootFlow, ScreensWithoutOperationsOfTheirOwnGoUpAndDownByTheirState) {
    int byRecipe = 0;
    for (const screens::ScreenRow& row : screens::screenTable()) {
        // Rows with an operation of their own may do more than the general path, so only those
        // without one are driven by state alone.
        if (row.putUp || row.takeDown) continue;
        SCOPED_TRACE(row.name);
        ++byRecipe;
        restart();
        root->putUp(row.shownIn);
        settle();
        EXPECT_EQ(root->gameState(), row.shownIn);
        ASSERT_NE(row.get(*root), nullptr);
        EXPECT_EQ(row.get(*root)->parent(), root.get());
        // Taking down must clear the root's field as well as change the state. A row without
        // leavesTo leaves the state as it was.
        root->takeDown(row.shownIn);
        EXPECT_EQ(row.get(*root), nullptr);
        EXPECT_EQ(root->gameState(), row.leavesTo.value_or(row.shownIn));
    }
    // Guards against a table in which each row has its own operation, where the loop would check
    // nothing.
    EXPECT_GE(byRecipe, 2);

    // A screen that replaces another takes it off as it goes up.
    restart();
    root->putUp(GameStateValue::parentPopup);
    root->putUp(GameStateValue::parents);
    EXPECT_EQ(root->parentPopup, nullptr);
    EXPECT_EQ(root->parents->parent(), root.get());
}

TEST_F(RootFlow, BackKeyDuringTheIrisOnlySavesAndSetsTheMusic) {
    root->createSelection();
    // Three frames in, the iris is still growing; the key would lead to the menu once it had
    // ended.
    step(3);
    ASSERT_TRUE(Yoppa::S.transitionIsPlaying);
    // Drops the writes made on the way here, so the list below holds what the key alone wrote.
    flushes.clear();
    root->onBackPressed_Game();
    EXPECT_EQ(root->GameState, "selection");
    EXPECT_EQ(flushes, std::vector<std::string>{"eachgamedata"});
    EXPECT_DOUBLE_EQ(musicLevel(), 50);
}

// A host that records what the root asks of it.
class RecordingHost : public rt::Clip, public GameHost {
public:
    void loadGame() override {}
    void trackScreen(const std::string& type) override { screens.push_back(type); }
    // A forced close adds 100 and a plain one adds 1, so a single number tells both apart: 1 means
    // exactly one close, not forced.
    void closeGame(bool force) override { closes += force ? 100 : 1; }
    void showPopup() override {}
    std::vector<std::string> screens;
    int closes = 0;
};

TEST_F(RootFlow, HostCallsOnlyWhenHosted) {
    // On the bare stage: the exit question and screen views are skipped.
    root->onBackPressed_Game();
    EXPECT_EQ(root->GameState, "menu");

    auto host = rt::make<RecordingHost>();
    ctx->stage().addChild(host);
    // From here the root sits under the host instead of directly on the stage, and the same key
    // press now reaches closeGame. The state stays "menu", as leaving is up to the host.
    host->addChild(root);
    root->onBackPressed_Game();
    EXPECT_EQ(host->closes, 1);
    EXPECT_EQ(root->GameState, "menu");
    root->putUp(GameStateValue::parentPopup);
    root->putUp(GameStateValue::parents);
    Yoppa::S.currentLevel = 13;
    root->startLevel2();
    // The parents' gate reports no view; only the area behind it and the mini-game do.
    EXPECT_EQ(host->screens, (std::vector<std::string>{"Parents", "Mini Games"}));
}

TEST_F(RootFlow, ActivationRestoresTheHostedStateAndTheLevels) {
    struct Case {
        const char* setup;
        bool musicOff, soundOff;
        const char* paused;     // state while in the background
        const char* resumed;    // state after activation
        double music, effects;  // levels after activation
    };
    // A hosted level goes to "pause", and so do the achievements over a step, which must come back
    // as "achievements" and not as "game". The other screens keep their state. The music returns
    // to 50 except in the reset question, where it stays at 0, and with the switches off both
    // levels stay at 0.
    const Case cases[] = {
        {"game", false, false, "pause", "game", 50, 80},
        {"miniGames", false, false, "pause", "miniGames", 50, 80},
        {"achievements-over-step", false, false, "pause", "achievements", 50, 0},
        {"achievements-over-selection", false, false, "achievements", "achievements", 50, 0},
        {"selection", false, false, "selection", "selection", 50, 80},
        {"reward", false, false, "reward", "reward", 50, 80},
        {"resetPopup", false, false, "resetPopup", "resetPopup", 0, 80},
        {"game", true, true, "pause", "game", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + (c.musicOff ? " music off" : ""));
        restart();
        // Set after restart(), which puts the statics back to their start values, and before
        // enter(), so the screens come up with the switches in place.
        Yoppa::S.musicOff = c.musicOff;
        Yoppa::S.soundOff = c.soundOff;
        enter(c.setup);
        // The effects are silenced by hand before the app goes to the background. The expected 0
        // then shows that activation does not raise them to 80 behind the achievements.
        if (c.setup == std::string("achievements-over-step")) Yoppa::S.soundController->setSoundVolume(0);
        if (c.setup == std::string("achievements-over-selection")) Yoppa::S.soundController->setSoundVolume(0);
        runner->deactivate();
        EXPECT_EQ(root->GameState, c.paused);
        // Both levels are 0 in the background in each case, whether or not the state changed to
        // "pause".
        EXPECT_DOUBLE_EQ(musicLevel(), 0);
        EXPECT_DOUBLE_EQ(effectsLevel(), 0);
        EXPECT_FALSE(Yoppa::S.gameActive);
        runner->activate();
        EXPECT_EQ(root->GameState, c.resumed);
        EXPECT_DOUBLE_EQ(musicLevel(), c.music);
        EXPECT_DOUBLE_EQ(effectsLevel(), c.effects);
        EXPECT_TRUE(ctx->app().keepAwake());
    }
}

TEST_F(RootFlow, ActivationOnAFadingScreenUsesItsLevel) {
    root->createInstruction();
    // The instructions fade the music frame by frame, so after 30 frames Sn is well below its
    // starting 50.
    step(30);
    runner->deactivate();
    const double sn = Yoppa::S.Sn;
    runner->activate();
    EXPECT_LT(sn, 50);
    // Activation has to resume at the faded level and not at 50. The tolerance of 1 allows for one
    // frame's worth of fade.
    EXPECT_NEAR(musicLevel(), sn, 1);
}

TEST_F(RootFlow, IrisGrowsForThirteenFramesAndLeavesOnlyTheScreen) {
    // Keeps the age question away, so the selection is the only screen left to find at the end.
    Yoppa::S.First_Time = true;
    root->createSelection();
    ASSERT_TRUE(root->transitionManager);
    Circle* c = root->circle.get();
    int frames = 0;
    // The limit ends the loop if the iris never finishes, and the frame count below then fails.
    while (root->transitionManager && frames < 100) {
        step();
        ++frames;
        // Measured one frame before the end, while the circle is still in place; after frame 13 it
        // is gone and the pointer must not be used.
        if (frames == 12) {
            EXPECT_NEAR(Circle::kDiameter * c->scaleX, 984, 1e-9);
        }
    }
    EXPECT_EQ(frames, 13);
    EXPECT_FALSE(Yoppa::S.transitionIsPlaying);
    ASSERT_GT(root->numChildren(), 0);
    // The selection must be the lowest child: the picture of the old screen, the circle and the
    // transition's own object have all been taken off.
    EXPECT_EQ(root->getChildAt(0), root->selection.get());
    for (const auto& child : root->children()) {
        EXPECT_EQ(dynamic_cast<rt::Bitmap*>(child.get()), nullptr);
        EXPECT_EQ(dynamic_cast<Circle*>(child.get()), nullptr);
        EXPECT_EQ(dynamic_cast<YPMyTransitionManager*>(child.get()), nullptr);
    }
}

TEST_F(RootFlow, IrisWithItsHostClearedLeavesNothingBehind) {
    Yoppa::S.PHASE_OF_GAME = "aaa";
    Yoppa::S.currentLevel = 1;
    root->startGame();
    // The iris is under way with the level host as its new screen. Ending it must cope with the
    // empty field and still remove its bitmaps and itself.
    root->container = nullptr;  // the host went before the iris ended
    settle();
    for (const auto& child : root->children()) EXPECT_EQ(dynamic_cast<rt::Bitmap*>(child.get()), nullptr);
    EXPECT_EQ(root->transitionManager, nullptr);
}

TEST_F(RootFlow, MusicPlan) {
    const auto& log = ctx->mixer().log();
    auto lastMusicPlayed = [&]() -> std::string {
        for (auto it = log.entries().rbegin(); it != log.entries().rend(); ++it) {
            // Walks back from the newest entry and passes over assets with "Sound" in their name,
            // which leaves the music. With no music played the result is empty.
            if (it->action == rt::SoundLogEntry::Action::Play && it->asset.find("Sound") == std::string::npos) return it->asset;
        }
        return "";
    };
    Yoppa::S.First_Time = true;
    std::vector<std::string> selectionTunes;
    for (int i = 0; i < 4; ++i) {
        root->createSelection();
        settle();
        selectionTunes.push_back(lastMusicPlayed());
        root->createWelcome();
    }
    // The selection goes through three tunes in turn: the fourth visit repeats the first, and
    // neighbouring visits differ. The welcome in between makes each visit a new one.
    EXPECT_EQ(selectionTunes[0], selectionTunes[3]);
    EXPECT_NE(selectionTunes[0], selectionTunes[1]);
    EXPECT_NE(selectionTunes[1], selectionTunes[2]);

    // A letter pick restarts its tune; the next step keeps it running.
    Yoppa::S.PHASE_OF_GAME = "zzz";
    Yoppa::S.currentLevel = 2;
    root->startGame();
    settle();
    const auto plays = [&](const std::string& asset) {
        int n = 0;
        for (const auto& e : log.entries()) n += e.action == rt::SoundLogEntry::Action::Play && e.asset == asset;
        return n;
    };
    const std::string zTune = lastMusicPlayed();
    const int before = plays(zTune);
    // Steps 1 and 2 are played, so step 3 follows. The letter is unchanged, and the play count of
    // its tune must not rise.
    root->setNextLevelF({"true", "true", "false", "false", "false", "false", "false", "false", "false", "false"});
    settle();
    EXPECT_EQ(Yoppa::S.currentLevel, 3);
    EXPECT_EQ(plays(zTune), before) << "the letter tune goes on without a restart";
    EXPECT_EQ(Yoppa::letterTune("zzz"), SC::MUSIC_INGAME33);
}

TEST_F(RootFlow, SetNextLevelPicksTheFirstEnabledUnplayedStep) {
    Yoppa::S.PHASE_OF_GAME = "ddd";
    Yoppa::S.STEP_OFF[2] = true;
    // Steps 1 and 2 are played and step 3, at index 2, is off although its flag is "false", so the
    // choice falls on step 4.
    root->setNextLevelF({"true", "true", "false", "false", "false", "false", "false", "false", "false", "false"});
    EXPECT_EQ(Yoppa::S.currentLevel, 4);
    EXPECT_EQ(root->GameState, "game");
    settle();
    // Every enabled step played: the reward, even with a switched-off step still "false".
    root->setNextLevelF({"true", "true", "false", "true", "true", "true", "true", "true", "true", "true"});
    EXPECT_EQ(root->GameState, "reward");
}

TEST_F(RootFlow, ResetAllLevelsKeepsTheAgeGroup) {
    Yoppa::S.AGE_SELECTION = "twoTOthree";
    Yoppa::S.First_Time = true;
    Yoppa::S.STAR[3] = 5;
    Yoppa::S.CURRENT_LEVEL[3] = 7;
    // The switches are kept in two arrays, and a reset has to clear both.
    Yoppa::S.STEP_OFF[4] = Yoppa::S.step_off[4] = true;
    GameData::played('D', 2) = "true";
    StarData::star('D', 2) = "true";
    root->resetAllLevels();
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "twoTOthree");
    EXPECT_TRUE(Yoppa::S.First_Time);
    EXPECT_EQ(Yoppa::S.STAR[3], 0);
    EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[3], 1);
    EXPECT_FALSE(Yoppa::S.STEP_OFF[4]);
    EXPECT_FALSE(Yoppa::S.step_off[4]);
    EXPECT_TRUE(Yoppa::S.GAME_HAS_RESET);
    // The list runs from the start of the test, so it also shows that nothing was written before
    // the reset and each store only once.
    EXPECT_EQ(flushes, (std::vector<std::string>{"eachgamedata", "levelinfogamedata", "starinfodata"}));
    EXPECT_EQ(*store("levelinfogamedata").get("d_2played")->asText(), "false");
    EXPECT_EQ(*store("starinfodata").get("d_2s")->asText(), "false");
}

TEST_F(RootFlow, EachScreenRowMakesItsOwnFieldUnderANameOfItsOwn) {
    std::set<std::string> names;
    std::vector<rt::Ref<rt::DisplayObject>> made;
    for (const screens::ScreenRow& row : screens::screenTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second);
        // A screen that is already up, such as the welcome, is taken out of its field and held in
        // made, so make() starts from an empty field and nothing is lost.
        if (rt::Ref<rt::DisplayObject> held = row.release(*root)) made.push_back(held);
        rt::DisplayObject& screen = row.make(*root);
        EXPECT_EQ(row.get(*root), &screen);
        // Compares with each other row's field, which would show two rows sharing one field, or a
        // row filling a field that is not its own.
        for (const screens::ScreenRow& other : screens::screenTable()) {
            if (&other != &row) {
                EXPECT_NE(other.get(*root), &screen);
            }
        }
        // Released again so the next row meets an empty field; made is then the one that keeps the
        // screen alive.
        made.push_back(row.release(*root));
        EXPECT_EQ(made.back().get(), &screen);
        EXPECT_EQ(row.get(*root), nullptr);
    }
    EXPECT_EQ(names.size(), 11u);
    // These screens never went through takeDown, so they are disposed of by hand. The fixture
    // counts live objects at its end, and a screen still held by its own callbacks would show up
    // there.
    for (const auto& screen : made) screen->dispose();
}
