/*
 * Drives the gift showcase both as a screen of its own and as an overlay on another screen,
 * through taps on its gifts and its back button. The tests first set up the shared state in
 * Yoppa::S (gifts won, gifts tapped, gifts to reveal), then create the showcase, then read the
 * outcome from the root's GameState, the sound controller and the mixer's log. Log checks take a
 * mark before the action and count only the entries after it.
 */
#include <string>

#include "ui/touchlist/controls/TouchList2.h"
#include "rewards/GiftShowcase.h"
#include "effects/Sparkle.h"
#include "shell/placeholder_fixture.h"
#include "sound/SoundAssetTable.h"
#include "sound/SoundIds.h"
#include "sound/YPSoundController.h"

namespace {

using SC = SoundIds;

class Showcase : public StartedRoot {
protected:
    void SetUp() override {
        StartedRoot::SetUp();
        Yoppa::S.First_Time = true;  // no age question on the selection
    }

    // Unlike createAchievements(), which lays the showcase over another screen, this makes it the
    // current screen, with GameState "achievements2".
    GiftShowcase& openAlone() {
        root->createAchievements2();
        return *root->achievements;
    }
    // Scrolls the shelf to gift n (1..26) and taps it.
    bool tapGift(int n) {
        // Gifts count from 1 and the offsets from 0, so gift 4 uses kGiftOffsets[3]. The scroll
        // comes first because the tap needs the gift inside the list's window.
        root->achievements->touchList->setPosition(TouchList2::kGiftOffsets[static_cast<std::size_t>(n - 1)]);
        return tapOn("giftMC" + std::to_string(n));
    }
    int sparkles() const {
        int n = 0;
        // Looks only at the direct children of the showcase's item, which is where the sparkle is
        // put.
        for (const auto& c : root->achievements->item->children()) n += dynamic_cast<Sparkle*>(c.get()) != nullptr;
        return n;
    }
    int plays(int id, std::size_t since) const {
        // An id without a table row gives 0 instead of a crash.
        const SoundAssetRow* row = findSoundAssetRow(id);
        const auto& log = ctx->mixer().log().entries();
        int n = 0;
        for (std::size_t i = since; i < log.size(); ++i)
            n += log[i].action == rt::SoundLogEntry::Action::Play && row && log[i].asset == row->asset;
        return n;
    }
    std::size_t mark() const { return ctx->mixer().log().entries().size(); }
    static int music() { return Yoppa::S.soundController->currentMusicIndex(); }
    // The transform's volume is a fraction, so 0.8 reads as 80 here.
    static double effectsLevel() { return Yoppa::S.soundController->soundTransform().volume * 100; }
};

}  // namespace

TEST_F(Showcase, EveryWonGiftOpensItsSceneLevelAndTune) {
    Yoppa::S.GOT_GIFT.fill(true);
    struct Case {
        const char* state;
        int level;     // the mini-game's, 0 for a scene
        bool tune66;   // the press switches the music to MUSIC_INGAME66
    };
    // In order of gift, A to Z. Each level from 11 to 19 turns up once, and gift 3 is the only one
    // that leads to the water scene.
    const Case cases[26] = {
        {"miniGames", 11, false}, {"activity", 0, true},   {"water", 0, true},      {"miniGames", 18, false},
        {"activity", 0, true},    {"activity", 0, true},   {"activity", 0, true},   {"activity", 0, true},
        {"activity", 0, true},    {"miniGames", 15, true}, {"activity", 0, true},   {"activity", 0, true},
        {"miniGames", 17, false}, {"activity", 0, true},   {"activity", 0, false},  {"miniGames", 12, true},
        {"activity", 0, true},    {"activity", 0, true},   {"miniGames", 14, false}, {"activity", 0, true},
        {"miniGames", 13, false}, {"miniGames", 19, true}, {"activity", 0, true},   {"activity", 0, false},
        {"activity", 0, false},   {"miniGames", 16, false},
    };
    for (int n = 1; n <= 26; ++n) {
        const Case& c = cases[n - 1];
        SCOPED_TRACE("gift " + std::to_string(n));
        openAlone();
        settle();
        // The values set here differ from what the press should leave behind, so an unchanged
        // level, tapped flag, tune or effects level shows up below.
        Yoppa::S.currentLevel = 1;
        // Marks the gift after the tapped one as tapped, wrapping from Z to A: n = 1 sets index 1,
        // n = 26 sets index 0. The press has to clear this old flag as well as set its own.
        Yoppa::S.GiftClicked[static_cast<std::size_t>(n % 26)] = "true";
        Yoppa::S.soundController->playMusic(SC::MUSIC_WELCOME);
        Yoppa::S.soundController->setSoundVolume(0);
        ASSERT_TRUE(tapGift(n));
        EXPECT_EQ(root->GameState, c.state);
        for (int l = 0; l < 26; ++l)
            EXPECT_EQ(Yoppa::S.GiftClicked[static_cast<std::size_t>(l)], l == n - 1 ? "true" : "false") << l;
        EXPECT_EQ(effectsLevel(), 80);
        if (c.level > 0) {
            EXPECT_EQ(Yoppa::S.currentLevel, c.level);
        }
        // A press either switches to MUSIC_INGAME66, or starts a level that picks another tune, or
        // leaves the music alone.
        if (c.tune66) {
            EXPECT_EQ(music(), SC::MUSIC_INGAME66);
        } else if (c.level > 0) {
            EXPECT_NE(music(), SC::MUSIC_INGAME66) << "the tune the level start chose";
        } else {
            EXPECT_EQ(music(), SC::MUSIC_WELCOME) << "the tune of the screen before";
        }
        settle();
    }
}

TEST_F(Showcase, FadedGiftsBackgroundAndBackButtonOnlyResetTheTappedFlags) {
    Yoppa::S.GOT_GIFT[0] = true;  // only A
    GiftShowcase& s = openAlone();
    EXPECT_EQ(s.giftsArray2[0]->alpha, 1);
    // Gifts not won are drawn at alpha 0.3 but can still be hit, which the faded case below relies
    // on.
    for (int l = 1; l < 26; ++l) EXPECT_EQ(s.giftsArray2[static_cast<std::size_t>(l)]->alpha, 0.3) << l;
    for (const char* what : {"faded", "wall above the shelf"}) {
        SCOPED_TRACE(what);
        // Set again in each round, since the press before has cleared it.
        Yoppa::S.GiftClicked[3] = "true";
        // Comparing with a std::string compares the text; two plain char pointers would compare
        // addresses.
        if (what == std::string("faded")) {
            ASSERT_TRUE(tapGift(4));
        } else {
            runner->tap(rt::Point{600, 30});
            step();
        }
        EXPECT_EQ(root->GameState, "achievements2");
        EXPECT_TRUE(s.canPick);
        EXPECT_EQ(Yoppa::S.GiftClicked[3], "false");
    }
    Yoppa::S.GiftClicked[3] = "true";
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "selection") << "opened alone";
    EXPECT_EQ(Yoppa::S.GiftClicked[3], "false");
}

TEST_F(Showcase, OnlyTheFirstOfTwoQuickPressesActs) {
    Yoppa::S.GOT_GIFT[0] = Yoppa::S.GOT_GIFT[1] = true;
    // The reference keeps the showcase alive after the root has moved on to the game, so canPick
    // can still be read.
    const rt::Ref<GiftShowcase> s = &openAlone();
    // Both taps are sent before the one step, so they reach the screen without a tick between
    // them. The first clears canPick, and the second must then change neither level nor flags.
    ASSERT_TRUE(runner->tap("giftMC1"));
    ASSERT_TRUE(runner->tap("giftMC2"));
    step();
    EXPECT_FALSE(s->canPick);
    EXPECT_EQ(root->GameState, "miniGames");
    EXPECT_EQ(Yoppa::S.currentLevel, 11);
    EXPECT_EQ(Yoppa::S.GiftClicked[0], "true");
    EXPECT_EQ(Yoppa::S.GiftClicked[1], "false");
}

TEST_F(Showcase, AfterARewardTheListStartsAtTheNewGiftWhichSparklesOnce) {
    struct Case {
        int letter;
        double offset;
    };
    // A and B both start at 0, and Y and Z share the last offset, because the list cannot scroll
    // past its ends; C is the first letter with an offset of its own.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, -293.65}, Case{24, -6072.6}, Case{25, -6072.6}}) {
        SCOPED_TRACE(c.letter);
        Yoppa::S.GOT_GIFT.fill(false);
        Yoppa::S.numberOfGift.fill(2);
        Yoppa::S.GOT_GIFT[static_cast<std::size_t>(c.letter)] = true;
        // A count of 1 marks a gift won but not yet revealed. The others stand at 2, so only this
        // letter qualifies.
        Yoppa::S.numberOfGift[static_cast<std::size_t>(c.letter)] = 1;
        Yoppa::S.showGiftOnPos = true;
        const std::size_t since = mark();
        GiftShowcase& s = openAlone();
        EXPECT_DOUBLE_EQ(s.touchList->position(), c.offset);
        // The window's width less the list's width is the furthest scroll position.
        EXPECT_NEAR(s.touchList->window() - s.touchList->scrollListWidth(), -6072.6, 0.01)
            << "the shelf ends at Y's offset";
        EXPECT_EQ(sparkles(), 1);
        ASSERT_TRUE(s._sparkle);
        const ShelfGift* gift = s.giftsArray2[static_cast<std::size_t>(c.letter)];
        EXPECT_EQ(s._sparkle->x, gift->x);
        EXPECT_EQ(s._sparkle->y, gift->y);
        EXPECT_EQ(plays(SC::SOUND_SPARK, since), 1);
        EXPECT_EQ(Yoppa::S.numberOfGift[static_cast<std::size_t>(c.letter)], 2);
        // The key is the small letter and a fixed ending: letter 2 gives "cNumberOfGift".
        const std::string key = std::string(1, char('a' + c.letter)) + "NumberOfGift";
        const auto stored = store("eachgamedata").get(key);
        ASSERT_TRUE(stored && stored->asInt());
        EXPECT_EQ(*stored->asInt(), 2) << "saved";
        // Shown again: nothing new.
        GiftShowcase& again = openAlone();
        // The count is now 2, so the gift no longer passes as new and the list opens at its start.
        EXPECT_EQ(again.touchList->position(), 0);
        EXPECT_EQ(sparkles(), 0);
    }
}

TEST_F(Showcase, OverThePanelNoGiftSparklesAndTheListStartsAtZero) {
    Yoppa::S.GOT_GIFT[24] = true;
    Yoppa::S.numberOfGift[24] = 1;
    Yoppa::S.showGiftOnPos = true;  // left from a reward
    root->createSelection();
    settle();
    step(30);
    ASSERT_TRUE(tapOn("pannelBtn"));
    step(10);
    const std::size_t since = mark();
    ASSERT_TRUE(tapOn("achievementsBtn"));
    // The overlay has a GameState of its own, "achievements", while the showcase opened alone uses
    // "achievements2".
    ASSERT_EQ(root->GameState, "achievements");
    EXPECT_EQ(root->achievements->touchList->position(), 0);
    EXPECT_EQ(sparkles(), 0);
    EXPECT_EQ(plays(SC::SOUND_SPARK, since), 0);
    EXPECT_EQ(Yoppa::S.numberOfGift[24], 1) << "still to be revealed";
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "selection");
    EXPECT_FALSE(root->achievements);
}

// The back click of the overlay is heard over the selection and silent over a step (which
// muted the effects); closing the overlay restores the effects level either way.
TEST_F(Showcase, OverlayBackClickFollowsTheEffectsLevelItWasPressedAt) {
    struct Case {
        const char* what;
        bool overStep;
        double clickVolume;  // the click's channel at the end of the press's tick
    };
    // Over a step the effects are at 0 when the button is pressed, so the click stays at 0 even
    // though closing the overlay brings the level back to 80.
    const Case cases[] = {{"over the selection", false, 0.8}, {"over a step", true, 0}};
    const std::string asset(findSoundAssetRow(SC::SOUND_SELECTION)->asset);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yoppa::S.First_Time = true;
        root->createSelection();
        settle();
        if (c.overStep) {
            Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = "ccc";
            Yoppa::S.currentLevel = 8;
            root->startLevel();
            settle();
            ASSERT_TRUE(root->container);
            Yoppa::S.soundController->setSoundVolume(0);
        }
        root->createAchievements();
        step();
        ASSERT_TRUE(root->achievements);
        const std::size_t m = mark();
        ASSERT_TRUE(tapOn("BtnBack"));
        EXPECT_FALSE(root->achievements);
        EXPECT_EQ(effectsLevel(), 80);
        // The click's level as the mixer last set it in that tick.
        double volume = -1;
        const auto& log = ctx->mixer().log().entries();
        // Later entries overwrite earlier ones, so the last level set in the tick counts. The
        // starting -1 matches neither expected volume, so a click without an entry fails.
        for (std::size_t i = m; i < log.size(); ++i)
            if (log[i].asset == asset && (log[i].action == rt::SoundLogEntry::Action::Play ||
                                          log[i].action == rt::SoundLogEntry::Action::Volume))
                volume = log[i].volume;
        EXPECT_EQ(plays(SC::SOUND_SELECTION, m), 1);
        EXPECT_NEAR(volume, c.clickVolume, 1e-9);
    }
}
