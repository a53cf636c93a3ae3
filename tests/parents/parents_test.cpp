/*
 * Drives the parents' corner by taps: the gate that asks for a number of taps, the area behind it
 * with its lock panel and tabs, the reset popup and the link tiles. The settings live in Yoppa::S,
 * which the area, the popup and the tests share, so a test puts its settings there before it opens
 * the area and reads the results back from the same place. Most tests go straight into the area,
 * and only the gate tests pass through the popup. Closing the area matters as much as opening it,
 * because the age group takes effect at that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "links/LinkConfig.h"
#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/system/Services.h"
#include "shell/placeholder_fixture.h"
#include "sound/YPSoundController.h"

namespace {

class Parents : public StartedRoot {
protected:
    // Counts over the whole log, so a test that cares about one tap takes the count before and
    // compares the difference.
    int plays(const std::string& asset) const {
        int n = 0;
        for (const auto& e : ctx->mixer().log().entries())
            n += e.action == rt::SoundLogEntry::Action::Play && e.asset == asset;
        return n;
    }
    // The volume in whole percent, rounded so that the steps of a fade don't leave a fraction
    // behind.
    double musicLevel() const { return std::round(Yoppa::S.soundController->musicTransform().volume * 100); }
    rt::RecordingBrowser& browser() { return static_cast<rt::RecordingBrowser&>(ctx->browser()); }

    YPParentPopup& openGate(int asked) {
        EXPECT_TRUE(tapOn("BtnParents"));
        EXPECT_EQ(root->GameState, "parentPopup");
        // The popup picks its own number when it opens. Overwriting it afterwards makes the tap
        // sequence of a test predictable.
        root->parentPopup->totalPopupCntr = asked;
        return *root->parentPopup;
    }
    // Goes to the area directly, without the gate and its wait.
    void openArea() {
        root->putUp(GameStateValue::parents);
        ASSERT_EQ(root->GameState, "parents");
        step();
    }
    rt::Clip* clip(const std::string& path) const { return dynamic_cast<rt::Clip*>(runner->find(path)); }
    // A clip that can't be found gives 0. Frames count from 1, so this never equals a frame a test
    // expects.
    int frameOf(const std::string& path) const {
        rt::Clip* c = clip(path);
        return c ? c->currentFrame() : 0;
    }
    // An option applies once the lock panel has faded out.
    void chooseOption(const std::string& option) {
        ASSERT_TRUE(tapOn(option));
        step(6);
    }
    // STEP_OFF holds the switches in effect, while step_off keeps the ones set by hand. They
    // differ when an age group is chosen, so it matters which of the two a test reads.
    static std::vector<bool> effectiveSwitches() {
        return std::vector<bool>(Yoppa::S.STEP_OFF.begin(), Yoppa::S.STEP_OFF.end());
    }
};

// In the order of the steps: entry i belongs to index i of the switch arrays, so "btnTen" is index
// 9.
const char* kSwitchNames[] = {"btnOne", "btnTwo",   "btnThree", "btnFour", "btnFive",
                              "btnSix", "btnSeven", "btnEight", "btnNine", "btnTen"};

// ---------------------------------------------------------------------------------------------
// The gate

TEST_F(Parents, GateOpensOnlyOnTheAskedCountWithinItsWindow) {
    // Lateness runs from the first tap of a count: 27 ticks are in time, 31 are not. In the fourth
    // row the last tap comes only 6 ticks after the second but 33 after the first, so it is late
    // and doesn't spoil the wait. In the third row the late tap itself isn't counted; otherwise
    // the fourth tap would be one too many and the gate would close.
    struct Case {
        const char* what;
        int asked;
        std::vector<int> gaps;  // ticks before each tap on the star
        bool backDuringWait;
        const char* outcome;    // the root's state once the wait is over
    };
    const Case cases[] = {
        {"two taps a second apart", 2, {1, 24}, false, "parents"},
        {"one tap too many during the wait", 3, {1, 2, 2, 5}, false, "menu"},
        {"a late tap restarts the count", 2, {1, 31, 2, 2}, false, "parents"},
        {"a late tap during the wait only restarts", 2, {1, 27, 6}, false, "parents"},
        {"back key during the wait", 2, {1, 2}, true, "menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openGate(c.asked);
        const int tapsBefore = plays("TapSound");
        int sinceCount = -1;  // ticks since the asked count was reached
        for (int gap : c.gaps) {
            // The tap takes a tick of its own, so a gap of 24 is 23 plain ticks and the tap.
            // sinceCount is raised in the same two parts.
            step(gap - 1);
            if (sinceCount >= 0) sinceCount += gap - 1;
            ASSERT_TRUE(tapOn("hitMC"));
            if (sinceCount >= 0) ++sinceCount;
            // Set only once, when the asked count is first reached. Later taps must not move the
            // start of the wait.
            if (sinceCount < 0 && root->parentPopup && root->parentPopup->tapCntr == c.asked) sinceCount = 0;
        }
        EXPECT_EQ(plays("TapSound") - tapsBefore, static_cast<int>(c.gaps.size())) << "every tap on the star sounds";
        if (c.backDuringWait) {
            root->onBackPressed_Game();  // as the launcher hands the key on
        }
        if (std::string(c.outcome) == "parents") {
            // The wait counts the tap's own frame as its first.
            step(YPParentPopup::kWaitFrames - 2 - sinceCount);
            EXPECT_EQ(root->GameState, "parentPopup") << "the wait is 15 frames";
            step();
        } else {
            // Runs past the full wait, to show that a gate closed during it doesn't open the area
            // later.
            step(YPParentPopup::kWaitFrames + 5);
        }
        EXPECT_EQ(root->GameState, c.outcome);
        EXPECT_EQ(root->parents != nullptr, std::string(c.outcome) == "parents");
        EXPECT_FALSE(root->parentPopup);
        EXPECT_EQ(Yoppa::S.canClk, std::string(c.outcome) == "menu");
        if (root->parents) {
            // Goes back to the menu, where the next row has to start.
            ASSERT_TRUE(tapOn("btnBack"));
        }
        step(2);
    }
}

TEST_F(Parents, GateClosesSilentlyOnTheSurroundAndWithAClickOnItsButton) {
    for (const char* way : {"patch", "closeBtn"}) {
        SCOPED_TRACE(way);
        openGate(3);
        const int clicks = plays("SelectionSound");
        ASSERT_TRUE(tapOn(way));
        EXPECT_EQ(root->GameState, "menu");
        EXPECT_FALSE(root->parentPopup);
        EXPECT_TRUE(Yoppa::S.canClk);
        // Both ways close the gate, but only the button clicks.
        EXPECT_EQ(plays("SelectionSound") - clicks, std::string(way) == "closeBtn" ? 1 : 0);
        step(2);
    }
}

TEST_F(Parents, EachGateAsksTwoToFour) {
    std::vector<int> seen;
    // Thirty gates are enough to expect each number at least once: if the three were drawn
    // independently and equally often, one would be absent in about 1 of 64,000 runs.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(tapOn("BtnParents"));
        const int n = root->parentPopup->totalPopupCntr;
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 4);
        auto* shown = dynamic_cast<rt::Text*>(runner->find("tapTxt"));
        ASSERT_TRUE(shown);
        // The number on show has to be the one the taps are compared with.
        EXPECT_EQ(shown->text(), std::to_string(n));
        seen.push_back(n);
        ASSERT_TRUE(tapOn("patch"));
    }
    for (int n : {2, 3, 4}) EXPECT_NE(std::find(seen.begin(), seen.end(), n), seen.end()) << n;
}

// ---------------------------------------------------------------------------------------------
// The area

TEST_F(Parents, AtMostNineStepsGoOffAndTheTenthIsSilent) {
    Yoppa::S.AGE_SELECTION = "manual";
    openArea();
    EXPECT_EQ(frameOf("lockMC"), 3) << "the manual panel shows";
    // Nine switches are turned off one after another. At least one step must stay on, so the tenth
    // tap changes neither the count nor the switch.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(tapOn(std::string("lockMC.") + kSwitchNames[i]));
    EXPECT_EQ(Yoppa::S.LEVEL_LOCK_CLICK, 9);
    EXPECT_EQ(plays("LevelLockSound"), 9);
    ASSERT_TRUE(tapOn("lockMC.btnTen"));
    EXPECT_EQ(plays("LevelLockSound"), 9) << "the tenth switch is silent";
    EXPECT_FALSE(Yoppa::S.STEP_OFF[9]);
    EXPECT_EQ(frameOf("lockMC.btnTen"), 1);
    // Turning one back on allows another off.
    ASSERT_TRUE(tapOn("lockMC.btnOne"));
    // A tap under the manual panel changes both arrays at once, the hand-set switches and those in
    // effect.
    EXPECT_FALSE(Yoppa::S.STEP_OFF[0] || Yoppa::S.step_off[0]);
    ASSERT_TRUE(tapOn("lockMC.btnTen"));
    EXPECT_TRUE(Yoppa::S.STEP_OFF[9] && Yoppa::S.step_off[9]);
    EXPECT_EQ(Yoppa::S.LEVEL_LOCK_CLICK, 9);
    EXPECT_TRUE(Yoppa::S.First_Time);
}

// The resume step is the first one still on: with 1 and 2 off it is 3, with 2, 4 and 6 off it is
// 1. For an age group the hand-set switches don't matter, so the first two rows have 1 and 2 off
// by hand and still resume at 1.
TEST_F(Parents, LeavingAppliesTheAgeGroupToEveryLettersResumeStep) {
    struct Case {
        const char* age;
        std::vector<int> manualOff;
        std::vector<int> expectedOff;
        int resume;
    };
    const Case cases[] = {
        {"twoTOthree", {1, 2}, {3, 5, 7, 9, 10}, 1},
        {"fourTOfive", {1, 2}, {}, 1},
        {"manual", {1, 2}, {1, 2}, 3},
        {"manual", {2, 4, 6}, {2, 4, 6}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.age) + " " + std::to_string(c.resume));
        Yoppa::S.AGE_SELECTION = c.age;
        Yoppa::S.step_off.fill(false);
        for (int s : c.manualOff) Yoppa::S.step_off[static_cast<std::size_t>(s - 1)] = true;
        Yoppa::S.STEP_OFF = Yoppa::S.step_off;
        // None of the letters starts on a resume step from the table, so each has to be rewritten
        // for the check to pass.
        Yoppa::S.CURRENT_LEVEL.fill(4);
        Yoppa::S.CURRENT_LEVEL[6] = 9;  // a letter halfway
        openArea();
        // The count follows the hand-set switches even while an age group is chosen.
        EXPECT_EQ(Yoppa::S.LEVEL_LOCK_CLICK, static_cast<int>(c.manualOff.size())) << "counted from the switches";
        ASSERT_TRUE(tapOn("btnBack"));
        EXPECT_EQ(root->GameState, "menu");
        EXPECT_TRUE(Yoppa::S.canClk);
        std::vector<bool> off(10, false);
        for (int s : c.expectedOff) off[static_cast<std::size_t>(s - 1)] = true;
        EXPECT_EQ(effectiveSwitches(), off);
        for (int level : Yoppa::S.CURRENT_LEVEL) EXPECT_EQ(level, c.resume);
        // Index 6 is the letter G, the one set to 9 above, so the store must hold the new step and
        // not the old one.
        auto stored = store("eachgamedata").get("levelG");
        ASSERT_TRUE(stored && stored->asInt());
        EXPECT_EQ(*stored->asInt(), c.resume) << "written at once";
        step(2);
    }
}

TEST_F(Parents, ManualAfterAnAgeGroupBringsTheManualSwitchesBack) {
    Yoppa::S.AGE_SELECTION = "manual";
    Yoppa::S.step_off[2] = Yoppa::S.STEP_OFF[2] = true;
    openArea();
    chooseOption("opt1");
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "twoTOthree");
    EXPECT_EQ(frameOf("lockMC"), 1);
    EXPECT_EQ(frameOf("btnTwo"), 2) << "the option state clip";
    EXPECT_EQ(frameOf("btnManual"), 1);
    // Effective switches follow the group only when the area closes.
    EXPECT_TRUE(Yoppa::S.STEP_OFF[2]);
    // Makes the switches in effect differ from the hand-set ones, so the two can only be equal
    // below if choosing manual copies them over.
    Yoppa::S.STEP_OFF.fill(true);
    chooseOption("opt3");
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "manual");
    EXPECT_EQ(effectiveSwitches(), std::vector<bool>(Yoppa::S.step_off.begin(), Yoppa::S.step_off.end()));
    // Only index 2 was off, so the third switch shows frame 2, which is off, and its neighbour
    // frame 1.
    EXPECT_EQ(frameOf("lockMC.btnThree"), 2);
    EXPECT_EQ(frameOf("lockMC.btnFour"), 1);
    step(6);
    EXPECT_EQ(clip("lockMC")->alpha, 1) << "faded in again";
}

TEST_F(Parents, ASecondOptionDuringTheFadeIsTheOneStored) {
    openArea();
    ASSERT_TRUE(tapOn("opt1"));
    // The lock panel is still fading out at this point, so the first option has not been applied
    // when the second is tapped.
    step(2);
    ASSERT_TRUE(tapOn("opt2"));
    step(12);
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "fourTOfive");
    EXPECT_EQ(frameOf("lockMC"), 2);
    EXPECT_EQ(clip("lockMC")->alpha, 1);
}

TEST_F(Parents, TabsShowTheirPagesAndOnlyRateUsClicksEveryTime) {
    openArea();
    // The rows run on in one open area, so each depends on the tab before it. The first is silent
    // because its page already shows, and so is the second tap on "btnCredit".
    const struct {
        const char* tab;
        const char* page;
        int clicks;
    } taps[] = {
        {"btnLevelLock", "levelLocking", 0}, {"btnCredit", "credits", 1}, {"btnCredit", "credits", 0},
        {"btnStar", "rateUs", 1},            {"btnStar", "rateUs", 1},    {"btnMoreGame", "moreGames", 1},
        {"btnLevelLock", "levelLocking", 1},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.tab);
        const int clicks = plays("SelectionSound");
        ASSERT_TRUE(tapOn(t.tab));
        EXPECT_EQ(clip("containerMC")->currentLabel(), t.page);
        EXPECT_EQ(plays("SelectionSound") - clicks, t.clicks);
        for (const char* tab : {"btnCredit", "btnMoreGame", "btnStar", "btnLevelLock"})
            EXPECT_EQ(frameOf(tab), std::string(tab) == t.tab ? 2 : 1) << tab;
    }
}

TEST_F(Parents, EveryTapWritesTheRootStore) {
    openArea();
    // Starts after the area has opened, so writes made while opening it are not counted.
    recordFlushes();
    // The point has no button under it: the write comes with the tap itself, not with something it
    // sets off.
    runner->tap(rt::Point{700, 110});  // the bare card
    step();
    EXPECT_EQ(std::count(flushes.begin(), flushes.end(), "eachgamedata"), 1);
}

TEST_F(Parents, MusicFadesOutAndComesBackOnLeaving) {
    openArea();
    step(50);
    EXPECT_EQ(musicLevel(), 0);
    ASSERT_TRUE(tapOn("btnBack"));
    // The level is back in the tick of the tap, with no fade in.
    EXPECT_EQ(musicLevel(), 50);
}

// ---------------------------------------------------------------------------------------------
// The reset

TEST_F(Parents, ResetUnderTheManualPanelShowsEverySwitchOnFromTheNextFrame) {
    Yoppa::S.AGE_SELECTION = "manual";
    Yoppa::S.step_off[0] = Yoppa::S.STEP_OFF[0] = true;
    openArea();
    ASSERT_EQ(frameOf("lockMC.btnOne"), 2);
    ASSERT_TRUE(tapOn("gameResetBtn"));
    EXPECT_EQ(root->GameState, "resetPopup");
    ASSERT_TRUE(tapOn("yesBtn"));
    // The switches are redrawn a tick after the popup's answer, while the popup is still up. The
    // reset flag is cleared by then as well.
    step();
    EXPECT_EQ(frameOf("lockMC.btnOne"), 1);
    EXPECT_FALSE(Yoppa::S.GAME_HAS_RESET);
    EXPECT_EQ(root->gameResetInfo->currentFrame(), 2) << "the popup stays on its done frame";
}

TEST_F(Parents, ResetSurvivesAKillAndKeepsTheAgeGroup) {
    Yoppa::S.AGE_SELECTION = "fourTOfive";
    Yoppa::S.STAR[0] = 5;
    Yoppa::S.GOT_GIFT[1] = true;
    Yoppa::S.CURRENT_LEVEL[2] = 4;
    Yoppa::S.step_off[3] = Yoppa::S.STEP_OFF[3] = true;
    GameData::played('A', 1) = "true";
    // Stores the old progress first. Otherwise the restart would come up empty even if the reset
    // had written nothing.
    Yoppa::updateSharedObject();
    openArea();
    ASSERT_TRUE(tapOn("gameResetBtn"));
    ASSERT_TRUE(tapOn("yesBtn"));
    // Straight after the answer, without closing the popup or the area, so the reset must have
    // been stored by then.
    killAndRestart();
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "fourTOfive");
    for (int i = 0; i < 26; ++i) {
        const auto l = static_cast<std::size_t>(i);
        EXPECT_EQ(Yoppa::S.STAR[l], 0);
        EXPECT_FALSE(Yoppa::S.GOT_GIFT[l]);
        EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[l], 1);
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(GameData::played(static_cast<char>('A' + i), s), "false");
    }
    // The hand-set switch is gone as well, and since this age group turns no step off, all ten are
    // on.
    EXPECT_EQ(effectiveSwitches(), std::vector<bool>(10, false));
}

TEST_F(Parents, NoAndBackLeaveTheProgressAsItWas) {
    Yoppa::S.STAR[0] = 5;
    openArea();
    for (const char* way : {"noBtn", "BtnBack"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(tapOn("gameResetBtn"));
        // Matters in the second round: the popup is made anew and doesn't remember the first
        // answer.
        EXPECT_EQ(root->gameResetInfo->currentFrame(), 1) << "a new popup asks again";
        ASSERT_TRUE(tapOn(way));
        EXPECT_EQ(root->GameState, "parents");
        EXPECT_FALSE(root->gameResetInfo);
        EXPECT_EQ(Yoppa::S.STAR[0], 5);
    }
}

// ---------------------------------------------------------------------------------------------
// Links

TEST_F(Parents, LinkTilesOpenTheirPagesOnceTheyTakeTaps) {
    const links::Config& cfg = links::config();
    // The table below uses entries 0 and 4, so a shorter list must end the test here.
    ASSERT_EQ(cfg.relatedApps.size(), 5u);
    openArea();
    struct Case {
        const char* tab;
        const char* clip;
        int ticksFirst;        // ticks the page shows before the tap
        std::string expected;  // "" opens nothing
    };
    const std::string gp = "GP";
    // The same tile appears with 0 and with 2 ticks to show both sides of its start: a tap right
    // after the page comes up opens nothing, and two ticks later it opens its page. The related
    // app tiles work without a wait.
    const Case cases[] = {
        {"btnMoreGame", "link1_720", 0, cfg.catalogue.at(cfg.relatedApps[0]).at(gp)},
        {"btnMoreGame", "link3copy2_739", 0, cfg.catalogue.at(cfg.relatedApps[4]).at(gp)},
        {"btnMoreGame", "link2copy2_724", 0, ""},
        {"btnStar", "RATEUS_755", 0, ""},  // before its frame 2
        {"btnStar", "RATEUS_755", 2, cfg.catalogue.at(cfg.thisApp).at(gp)},
        {"btnStar", "Symbol68_745", 0, ""},  // still on frame 1
        {"btnStar", "Symbol68_745", 2, cfg.socialPage("Symbol68_745")},
        {"btnStar", "Symbol73_753", 2, cfg.socialPage("Symbol73_753")},
        {"btnCredit", "QuendoEntertainment_660", 2, ""},
        {"btnCredit", "btnFb", 2, cfg.socialPage("Symbol72_751")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " after " + std::to_string(c.ticksFirst));
        // Leaves the page first, so that it is entered anew and its clips start from their first
        // frame. Otherwise a row with 0 ticks would find them already running.
        ASSERT_TRUE(tapOn("btnLevelLock"));
        ASSERT_TRUE(tapOn(c.tab));
        step(c.ticksFirst);
        // The browser keeps every address it was given, so the list is emptied just before the tap
        // that counts.
        browser().opened.clear();
        ASSERT_TRUE(tapOn(c.clip));
        if (c.expected.empty()) {
            EXPECT_TRUE(browser().opened.empty());
        } else {
            ASSERT_EQ(browser().opened.size(), 1u);
            EXPECT_EQ(browser().opened[0], c.expected);
        }
    }
}

}  // namespace
