// A child's first run, through the real launcher, modules, root and screens.
#include <gtest/gtest.h>

#include "launcher/MainClass.h"
#include "progress/GameData.h"
#include "runtime/system/App.h"
#include "progress/StarData.h"
#include "shell/Screens.h"
#include "shell/Yoppa.h"
#include "support/Driver.h"

using testing_support::Driver;

namespace {

void freshStatics() {
    resetGameStatics();
}

Yoppa* rootOf(Driver& d) { return dynamic_cast<Yoppa*>(d.find("Yoppa")); }

// Assets whose play the mixer logged, in order, from index `from` on.
std::vector<std::string> played(Driver& d, std::size_t from = 0) {
    std::vector<std::string> out;
    const auto& e = d.sounds().entries();
    for (std::size_t i = from; i < e.size(); ++i)
        if (e[i].action == rt::SoundLogEntry::Action::Play) out.push_back(e[i].asset);
    return out;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST(FirstRun, FromLaunchToALetterAndBack) {
    freshStatics();
    Driver d;
    // Preloader: the start button takes taps once the bars have loaded the intro and stopped.
    ASSERT_TRUE(d.tickUntil([&] {
        auto* bar = dynamic_cast<rt::Clip*>(d.find("bar.bar"));
        return bar && d.find("bar.bar.start2") && !bar->isPlaying();
    }, 400));
    ASSERT_TRUE(d.tap("bar.bar.start2"));
    d.tick();
    EXPECT_EQ(d.launcher()->GameState, "play");

    // The intro, skipped: the launcher loads the game module and hosts the root.
    ASSERT_TRUE(d.tickUntil([&] { return d.find("skipBtn") != nullptr; }, 50));
    ASSERT_TRUE(d.tap("skipBtn"));
    ASSERT_TRUE(d.tickUntil([&] { return rootOf(d) != nullptr; }, 200));
    Yoppa* root = rootOf(d);
    EXPECT_EQ(root->GameState, "intro");

    // The root's intro overlay, skipped: the welcome screen with its tune.
    ASSERT_TRUE(d.tickUntil([&] { return root->intro && root->skipBtn && root->skipBtn->stage(); }, 50));
    ASSERT_TRUE(d.tap("skipBtn"));
    d.tick();
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_EQ(root->intro, nullptr);
    EXPECT_TRUE(contains(played(d), "WelcomeSound"));

    // Play: the selection through the iris, its first tune, the age question on a first run.
    // The welcome's entrance: 15 frames, the slide, the pop.
    ASSERT_TRUE(d.tickUntil([&] { return root->welcome && !root->welcome->isTransPlaying; }, 120));
    const std::size_t mark = d.sounds().entries().size();
    ASSERT_TRUE(d.tap("BtnPlay"));
    d.tick();
    EXPECT_EQ(root->GameState, "selection");
    EXPECT_TRUE(contains(played(d, mark), "SelectionBG1"));
    ASSERT_TRUE(d.tickUntil([&] { return root->gameState() == GameStateValue::agePopup; }, 60));
    // The question scales in before it takes answers.
    ASSERT_TRUE(d.tickUntil([&] { return root->selection && root->selection->canClick; }, 60));
    d.tap(120, 150);  // where the first letters lie: the dim layer takes the tap
    d.tick();
    EXPECT_EQ(root->GameState, "agePopup");
    ASSERT_TRUE(d.tap("btnOption1"));
    d.tick();
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "twoTOthree");
    EXPECT_TRUE(Yoppa::S.STEP_OFF[2]);
    EXPECT_EQ(root->GameState, "selection");

    // The back key leads home, and on the welcome asks to exit.
    d.back();
    d.tick();
    EXPECT_EQ(root->GameState, "menu");
    d.back();
    d.tick();
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_EQ(d.ctx().app().exitRequested(), false);
}
