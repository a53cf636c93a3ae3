#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ui/touchlist/controls/TouchList2.h"
#include "rewards/reward/RewardPlay.h"
#include "runtime/core/Trace.h"
#include "shell/placeholder_fixture.h"
#include "steps/framework/LevelTable.h"
#include "support/StandInSteps.h"

namespace {

using Flag = ProgressFlags::Flag;

std::string textAt(rt::HeadlessRunner& runner, const std::string& path) {
    auto* t = dynamic_cast<rt::Text*>(runner.find(path));
    return t ? t->text() : "<none>";
}

// The "screen" trace lines while it lives.
struct ScreenLines {
    std::vector<std::string> lines;
    // The sink holds a pointer to this object, so it must not outlive it: the destructor takes it
    // out again, and copying is ruled out because a copy's end would remove the sink too early.
    ScreenLines() {
        rt::Trace::setSink([this](std::string_view cat, std::string_view text) {
            if (cat == "screen") lines.emplace_back(text);
        });
    }
    ~ScreenLines() { rt::Trace::setSink({}); }
    ScreenLines(const ScreenLines&) = delete;
    ScreenLines& operator=(const ScreenLines&) = delete;
    // A line that is absent gives the size of the list, which is greater than the index of any
    // line present. Two absent lines give the same number, so an order check needs one of them to
    // be known to exist.
    std::ptrdiff_t at(std::string_view line) const {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }
};

}  // namespace

// The flow runs through the stand-in of step 1, which "Done!" finishes.
class PlaceholderFlow : public StartedRoot {
protected:
    void SetUp() override {
        // Swapped in before the root starts. The call hands back the factory it replaces, which
        // TearDown needs.
        saved_ = LevelRegistry::set(1, testing_support::standInStep(1));
        StartedRoot::SetUp();
    }
    void TearDown() override {
        StartedRoot::TearDown();
        LevelRegistry::set(1, saved_);
    }

private:
    LevelRegistry::Factory saved_;
};

TEST_F(PlaceholderFlow, FirstRunGoesFromWelcomeThroughTheAgeQuestionToAStepAndBack) {
    ASSERT_TRUE(tapOn("BtnPlay"));
    EXPECT_EQ(root->GameState, "selection");
    settle();
    ASSERT_TRUE(awaitAgeQuestion());
    ASSERT_TRUE(runner->find("agePopup"));
    EXPECT_EQ(root->GameState, "agePopup");
    EXPECT_FALSE(runner->tap("btn_M")) << "the dim layer covers the letters";

    ASSERT_TRUE(tapOn("btnOption1"));
    EXPECT_EQ(root->GameState, "selection");
    EXPECT_FALSE(runner->find("agePopup"));
    // Despite its name the flag is true once the question has been answered; while it is false,
    // the selection asks.
    EXPECT_TRUE(Yoppa::S.First_Time);
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "twoTOthree");
    EXPECT_TRUE(Yoppa::S.STEP_OFF[2]);
    EXPECT_EQ(*store("eachgamedata").get("age")->asText(), "twoTOthree");

    // A leftover count, so that the 0 expected after the letter pick shows that the pick clears
    // it.
    Yoppa::S.GET_STAR_IN_LEVEL = 3;
    step(18);  // the first page comes in
    // M is three pages on from the first. The frames after each tap give the page time to move
    // before the next tap.
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(tapOn("btnNext"));
        step(13);
    }
    ASSERT_TRUE(tapOn("btn_M"));
    EXPECT_EQ(root->GameState, "game");
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "mmm");
    EXPECT_EQ(Yoppa::S.ACTUAL_PHASE_OF_GAME, "mmm");
    EXPECT_EQ(Yoppa::S.TEMP_PHASE_OF_GAME, "mmm");
    EXPECT_EQ(Yoppa::S.GET_STAR_IN_LEVEL, 0);
    EXPECT_EQ(Yoppa::S.currentLevel, 1);
    settle();
    EXPECT_EQ(hosted(), "step1");

    ASSERT_TRUE(tapOn("btnDone"));
    // The celebration runs before the next step comes.
    for (int i = 0; i < 1200 && hosted() == "step1"; ++i) step();
    settle();
    EXPECT_EQ(hosted(), "step2");
    EXPECT_EQ(Yoppa::S.STAR[12], 1);

    // The step's panel: selection, then Pimmi's good-bye before the root leaves.
    ASSERT_TRUE(tapOn("pannelBtn"));
    step(8);
    ASSERT_TRUE(tapOn("btnSelection"));
    for (int i = 0; i < 60 && root->GameState == "game"; ++i) step();
    EXPECT_EQ(root->GameState, "selection");
    settle();
    step(60);  // the first page, then M's star lights up again
    auto* star1 = dynamic_cast<rt::Clip*>(runner->find("mMC.star1"));
    ASSERT_TRUE(star1);
    // Frame 4 is the lit star and frame 1 the unlit one: M has a single star, so only the first is
    // lit.
    EXPECT_EQ(star1->currentFrame(), 4);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(runner->find("mMC.star2"))->currentFrame(), 1);

    ASSERT_TRUE(tapOn("pannelBtn"));
    step(10);
    ASSERT_TRUE(tapOn("btnHome"));
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_TRUE(root->welcome);
}

// The question is a screen of its own in the trace: it is removed with the selection that
// goes while it is open, whichever way the child leaves.
TEST_F(PlaceholderFlow, AnOpenAgeQuestionIsTracedAsRemovedWithItsSelection) {
    const std::string ways[] = {"back key", "panel home"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        // Neither way out answers the question, and setting the flag here makes the second pass
        // ask it again.
        Yoppa::S.First_Time = false;
        // Made anew for each way, so the count of one removal and the indices below belong to this
        // pass alone.
        ScreenLines trace;
        ASSERT_TRUE(tapOn("BtnPlay"));
        settle();
        ASSERT_TRUE(awaitAgeQuestion());
        if (way == "back key") {
            root->onBackPressed_Game();
        } else {
            ASSERT_TRUE(tapOn("pannelBtn"));
            step(10);
            ASSERT_TRUE(tapOn("btnHome"));
        }
        settle();
        EXPECT_EQ(root->GameState, "menu");
        EXPECT_FALSE(root->selection);
        const auto& lines = trace.lines;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "removed AgePopup"), 1);
        EXPECT_LT(trace.at("made AgePopup"), trace.at("removed YPSelectionScreen"));
        EXPECT_EQ(trace.at("removed AgePopup"), trace.at("removed YPSelectionScreen") + 1) << "it goes with its selection";
        // The next pass begins with a tap on BtnPlay, which does nothing until the entrance has
        // ended.
        awaitWelcome();
    }
}

TEST_F(PlaceholderFlow, WelcomeButtonsWaitForTheirEntry) {
    // The fixture has already waited out the first entrance, so a new welcome is needed to see the
    // buttons during theirs.
    root->createWelcome();
    EXPECT_FALSE(runner->tap("BtnPlay")) << "hidden until it pops in";
    step(18);
    ASSERT_TRUE(tapOn("BtnInstruction"));
    EXPECT_EQ(root->GameState, "menu") << "the buttons do nothing while they come in";
    awaitWelcome();
    ASSERT_TRUE(tapOn("BtnInstruction"));
    EXPECT_EQ(root->GameState, "inst");
    // Read after the tap's own frame. The fade takes 1 off per frame, so ten frames later the
    // level is exactly 10 lower.
    const double sn = Yoppa::S.Sn;
    step(10);
    EXPECT_EQ(Yoppa::S.Sn, sn - 10) << "the music fades while the instructions are open";
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_TRUE(Yoppa::S.canClk);
}

TEST_F(PlaceholderFlow, LetterPickStartsAtTheLowestSwitchedOnUnplayedStep) {
    const Flag t = "true", f = "false", none = std::nullopt;
    using Steps = std::array<bool, 10>;
    using Flags = std::array<Flag, 10>;
    // Steps 3, 5, 7, 9 and 10 are off, at indices 2, 4, 6, 8 and 9.
    const Steps allOn{}, young{false, false, true, false, true, false, true, false, true, true};
    struct Case {
        const char* what;
        Steps off;
        Flags played;
        int resume;
        int start;
    };
    // Only "false" marks a step as unplayed. For the young child steps 1 and 2 are played and 3 is
    // off, so 4 is chosen. Without values on 1 to 3 the choice is also 4. The resume step counts
    // only when no step is left to choose, and then 7 is taken although it is off.
    const Case cases[] = {
        {"fresh letter", allOn, {f, f, f, f, f, f, f, f, f, f}, 1, 1},
        {"young child after steps 1 and 2", young, {t, t, f, f, f, f, f, f, f, f}, 1, 4},
        {"switched-off step is never chosen", {false, false, true}, {t, t, f, f, f, f, f, f, f, f}, 1, 4},
        {"all on-steps played: resume step, even switched off", young, {t, t, f, t, f, t, f, t, f, f}, 7, 7},
        {"missing flags count as played", allOn, {none, none, none, f, f, f, f, f, f, f}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yoppa::S.STEP_OFF = c.off;
        // Index 10 is the letter K, the same letter whose flags are set in the loop below.
        Yoppa::S.CURRENT_LEVEL[10] = c.resume;
        for (int s = 1; s <= 10; ++s) GameData::played('K', s) = c.played[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(YPSelectionScreen::startStep(10), c.start);
    }
}

TEST_F(PlaceholderFlow, WonGiftsOpenTheirSceneOrMiniGame) {
    for (int l : {0, 1, 2, 21}) Yoppa::S.GOT_GIFT[l] = true;  // A, B, C, V
    struct Case {
        const char* gift;
        const char* state;
        int clicked;  // the letter whose tapped flag is set, -1 for none
        int level;
    };
    // A level above 0 means a mini-game opens; -1 stands for a scene without a level, or for no
    // scene at all.
    const Case cases[] = {
        {"giftMC1", "miniGames", 0, 11},
        {"giftMC22", "miniGames", 21, 19},
        {"giftMC3", "water", 2, -1},
        {"giftMC2", "activity", 1, -1},
        {"giftMC4", "achievements2", -1, -1},  // D not won
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        root->createAchievements2();
        // Another letter's flag is set beforehand, so the loop below shows that a tap clears the
        // old one. This holds for D's gift too: it opens nothing, yet all 26 flags end as "false".
        Yoppa::S.GiftClicked[5] = "true";
        // The shelf scrolled to the gift.
        root->achievements->touchList->setPosition(TouchList2::kGiftOffsets[std::atoi(c.gift + 6) - 1]);
        ASSERT_TRUE(tapOn(c.gift));
        EXPECT_EQ(root->GameState, c.state);
        for (int l = 0; l < 26; ++l) EXPECT_EQ(Yoppa::S.GiftClicked[l], l == c.clicked ? "true" : "false") << l;
        settle();
        if (c.level > 0) {
            EXPECT_EQ(Yoppa::S.currentLevel, c.level);
            EXPECT_NE(hosted(), "") << "the level's game is on show";
        }
        // Every scene leads back to the gifts.
        if (c.clicked >= 0) {
            if (c.level > 0) {  // the mini-game's panel
                ASSERT_TRUE(tapOn("pannelBtn"));
                step(8);
            }
            ASSERT_TRUE(tapOn(c.level > 0 ? "achievementsBtn" : "BtnBack"));
            EXPECT_EQ(root->GameState, "achievements2");
        }
    }
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "selection");
}

TEST_F(PlaceholderFlow, ParentsGateOpensOnExactlyTheAskedCount) {
    struct Case {
        const char* what;
        int extraTaps;
        bool tapSurround;
        const char* state;
    };
    // If 3 taps are asked, the rows make 3 taps, 4 taps, and 2 taps followed by one outside the
    // card.
    const Case cases[] = {
        {"exact count", 0, false, "parents"},
        {"one tap too many", 1, false, "menu"},
        {"tap beside the card", -1, true, "menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root->createWelcome();
        awaitWelcome();
        ASSERT_TRUE(tapOn("BtnParents"));
        ASSERT_EQ(root->GameState, "parentPopup");
        ASSERT_TRUE(root->parentPopup);
        // The asked number is read from the popup, since it may be anything from 2 to 4.
        const int asked = root->parentPopup->totalPopupCntr;
        EXPECT_GE(asked, 2);
        EXPECT_LE(asked, 4);
        EXPECT_EQ(textAt(*runner, "tapTxt"), std::to_string(asked));
        for (int i = 0; i < asked + c.extraTaps; ++i) ASSERT_TRUE(tapOn("hitMC"));
        if (c.tapSurround) {
            runner->tap(rt::Point{20, 460});
            step();
        }
        // A wrong answer closes the popup at once, while the right count leaves it up until the
        // wait has passed. That is why the surplus tap can still close it.
        EXPECT_EQ(root->GameState, c.extraTaps == 0 ? "parentPopup" : "menu");
        step(YPParentPopup::kWaitFrames);
        EXPECT_EQ(root->GameState, c.state);
        EXPECT_EQ(Yoppa::S.canClk, std::string(c.state) == "menu");
        if (root->parents) {
            ASSERT_TRUE(tapOn("btnBack"));
            EXPECT_EQ(root->GameState, "menu");
        }
    }
}

TEST_F(PlaceholderFlow, ParentsAreaResetsProgressAndKeepsResumeStepsInRange) {
    root->putUp(GameStateValue::parents);
    ASSERT_TRUE(root->parents);
    Yoppa::S.CURRENT_LEVEL.fill(4);
    // Level 15 lies beyond the ten steps, so saving it must leave the resume steps at 4; the 3 set
    // afterwards is a step and is saved.
    Yoppa::S.currentLevel = 15;  // a mini-game was the last level
    root->parents->saveCurrentLevel();
    EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[0], 4);
    Yoppa::S.currentLevel = 3;
    root->parents->saveCurrentLevel();
    EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[25], 3);

    ASSERT_TRUE(tapOn("opt2"));
    step(6);  // the option applies once the lock panel has faded out
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "fourTOfive");
    // Choosing an age group here also counts as answering the first-run question.
    EXPECT_TRUE(Yoppa::S.First_Time);

    Yoppa::S.STAR[3] = 6;
    ASSERT_TRUE(tapOn("gameResetBtn"));
    EXPECT_EQ(root->GameState, "resetPopup");
    ASSERT_TRUE(tapOn("yesBtn"));
    EXPECT_EQ(Yoppa::S.STAR[3], 0);
    // After the reset the popup turns to its second frame, where "done" takes the place of the yes
    // button.
    EXPECT_EQ(root->gameResetInfo->currentFrame(), 2);
    EXPECT_TRUE(runner->find("done"));
    EXPECT_FALSE(runner->find("yesBtn"));
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "parents");
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "fourTOfive") << "a reset keeps the age group";
}

TEST_F(PlaceholderFlow, RewardGivesTheGiftThenOpensTheShowcase) {
    Yoppa::S.PHASE_OF_GAME = "ccc";
    root->createRewardScreen();
    settle();
    EXPECT_EQ(root->GameState, "reward");
    EXPECT_TRUE(Yoppa::S.currentPim) << "the presentation's character clip";
    EXPECT_EQ(Yoppa::S.slotArray.size(), 4u) << "one presentation drawn from the bag";
    EXPECT_TRUE(reward_play::play(*runner, *root).reached);
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_TRUE(Yoppa::S.GOT_GIFT[2]);
    EXPECT_TRUE(Yoppa::S.ACHIEVED[2]);
    // PHASE_OF_GAME "ccc" is index 2 in these arrays and giftMC3 on the shelf.
    EXPECT_EQ(Yoppa::S.numberOfGift[2], 2) << "the showcase revealed it";
    EXPECT_TRUE(Yoppa::S.fromReward);
    EXPECT_TRUE(runner->find("sparkle"));
    auto* gift = runner->find("giftMC3");
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->alpha, 1);
    // D was not won, so its gift stays dimmed while the new one is fully opaque.
    EXPECT_EQ(runner->find("giftMC4")->alpha, 0.3);
}
