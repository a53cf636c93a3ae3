/*
 * Plays the reward screen from its opening to the showcase and checks what is granted, when it is
 * stored, and what an early exit keeps. The fixture's open() fixes the letter code and the
 * presentation; reward_play::play() then makes that presentation's gesture each frame, and its
 * hook looks at the screen before every frame and can end the run. Progress lives in the statics
 * of Yoppa::S and GameData, which outlast a screen, so tests that run several rounds reset what
 * they compare and go back to the welcome screen between rounds.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "RewardPlay.h"
#include "progress/GameData.h"
#include "rewards/RewardClips.h"
#include "runtime/audio/SoundMixer.h"
#include "root/GameHost.h"
#include "shell/placeholder_fixture.h"
#include "sound/SoundAssetTable.h"
#include "sound/SoundIds.h"

namespace {

class RewardScreen : public StartedRoot {
protected:
    void SetUp() override {
        StartedRoot::SetUp();
        Yoppa::S.First_Time = true;  // no age question on the selection between runs
    }
    // Opens the reward screen for `code` with presentation `slot` (1..5) drawn.
    YPRewardScreen& open(const std::string& code, int slot) {
        Yoppa::S.PHASE_OF_GAME = code;
        // With a single entry the draw has one outcome: slot 3 leaves only "slot3", so rndm
        // becomes 3.
        Yoppa::S.slotArray = {"slot" + std::to_string(slot)};
        // play() takes this flag as the sign of the win. Left true from an earlier round, it would
        // keep play() from giving any input.
        Yoppa::S.showGiftOnPos = false;
        root->createRewardScreen();
        return *root->rewardScreen;
    }
    // A missing key and a value that is not a truth value both read as false.
    bool storedBool(const std::string& key) {
        const auto v = store("eachgamedata").get(key);
        return v && v->asBool() && *v->asBool();
    }
};

}  // namespace

TEST_F(RewardScreen, EveryPresentationIsWonByItsGestureAndOpensTheShowcase) {
    struct Case {
        int slot;
        int inputs;  // taps or scratch moves that win
    };
    // The card's 28 are scratch moves only; play() does not count the press that comes before
    // them. Taps made before the screen takes them are left out as well.
    const Case cases[] = {{1, 3}, {2, 3}, {3, 1}, {4, 1}, {5, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Yoppa::S.GOT_GIFT.fill(false);
        Yoppa::S.ACHIEVED.fill(false);
        Yoppa::S.numberOfGift.fill(0);
        Yoppa::S.numberOfGift[0] = 1;  // A's gift unrevealed
        GameData::played('C', 4) = "true";
        const std::size_t sounds = logMark();
        YPRewardScreen& s = open("ccc", c.slot);
        EXPECT_EQ(s.rndm, c.slot);
        // Checked before the test plays a frame, so the restart belongs to the opening and does
        // not wait for the win.
        EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[2], 1) << "the letter starts over at once";
        EXPECT_EQ(GameData::played('C', 4), "false");

        int grabFrames = 0;  // frames of the grab seen so far
        bool zoomChecked = false;
        // The hook always returns false, so the run goes on to the showcase. It checks that the
        // gift is granted and stored from the first grab frame seen, while the achievement comes
        // only at kZoomFrame.
        const auto run = reward_play::play(*runner, *root, [&](YPRewardScreen& r) {
            if (r.currentBaby != "pimmiGrabGifts") return false;
            EXPECT_TRUE(Yoppa::S.GOT_GIFT[2]);
            EXPECT_TRUE(storedBool("gift3")) << "stored at the win";
            const int frame = r.pimmi("pimmiGrabGifts")->currentFrame();
            if (frame < PimmiGrabGifts::kZoomFrame) {
                EXPECT_FALSE(Yoppa::S.ACHIEVED[2]) << frame;
            } else if (!zoomChecked) {
                // Makes the zoom checks run once, and proves after the run that the zoom frame was
                // reached at all.
                zoomChecked = true;
                EXPECT_TRUE(Yoppa::S.ACHIEVED[2]);
                EXPECT_TRUE(storedBool("achievementC"));
            }
            ++grabFrames;
            return false;
        });
        EXPECT_TRUE(run.reached);
        EXPECT_EQ(run.inputs, c.inputs);
        EXPECT_EQ(playsOf(SoundIds::SOUND_GETGIFT, sounds), 1) << "the win chimes once";
        EXPECT_TRUE(zoomChecked);
        EXPECT_GT(grabFrames, 15);
        EXPECT_EQ(root->GameState, "achievements2");
        EXPECT_TRUE(Yoppa::S.fromReward);
        // A's count was set to 1 above and must be gone, while C, the gift just won, stands at 2.
        EXPECT_EQ(Yoppa::S.numberOfGift[0], 0) << "only the newest gift is revealed";
        EXPECT_EQ(Yoppa::S.numberOfGift[2], 2);
        EXPECT_TRUE(runner->find("sparkle"));
        EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[2], 1);
        EXPECT_EQ(GameData::played('C', 4), "false");
        root->createWelcome();
        settle();
    }
}

TEST_F(RewardScreen, TapsBeforeThePromptEndsDoNotCount) {
    open("ddd", 1);
    // No settle() after opening, so the taps begin while canPick is still false. They land in
    // run.early, and the egg still needs its full three counted taps.
    const auto run = reward_play::play(*runner, *root);
    EXPECT_GT(run.early, 0) << "the egg was tapped while Pimmi still prompted";
    EXPECT_EQ(run.inputs, 3);
    EXPECT_TRUE(run.reached);
}

TEST_F(RewardScreen, BackKeyGrantsOnlyWhatWasWonByThen) {
    enum class When { BeforeWin, AfterWin, AfterZoom };
    for (When when : {When::BeforeWin, When::AfterWin, When::AfterZoom}) {
        SCOPED_TRACE(static_cast<int>(when));
        Yoppa::S.GOT_GIFT.fill(false);
        Yoppa::S.ACHIEVED.fill(false);
        open("eee", 3);
        settle();
        reward_play::play(*runner, *root, [&](YPRewardScreen& r) {
            // The hook runs before the frame's input, so stopping at the first canPick leaves the
            // screen ready but not yet tapped.
            if (when == When::BeforeWin) return r.canPick;
            if (r.currentBaby != "pimmiGrabGifts") return false;
            const int frame = r.pimmi("pimmiGrabGifts")->currentFrame();
            // Frame 5 lies after the win but before the zoom, so the gift is held without the
            // achievement. The last case goes strictly past kZoomFrame, where both are held.
            return when == When::AfterWin ? frame >= 5 : frame > PimmiGrabGifts::kZoomFrame;
        });
        ASSERT_EQ(root->GameState, "reward");
        root->onBackPressed_Game();
        step();
        settle();
        EXPECT_EQ(root->GameState, "selection");
        EXPECT_EQ(Yoppa::S.GOT_GIFT[4], when != When::BeforeWin);
        EXPECT_EQ(Yoppa::S.ACHIEVED[4], when == When::AfterZoom);
        // The same in all three cases: the letter starts over on opening, and leaving early does
        // not undo it.
        EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[4], 1);
        step(100);
        EXPECT_EQ(root->GameState, "selection") << "nothing of the screen runs on";
        root->createWelcome();
        settle();
    }
}

TEST_F(RewardScreen, FiveRewardsUseTheFivePresentationsOnceEach) {
    // An empty list makes the next draw start from all five. The screen is created directly here
    // because open() would put a single slot in the list.
    Yoppa::S.slotArray.clear();
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) {
        Yoppa::S.PHASE_OF_GAME = "fff";
        root->createRewardScreen();
        drawn.push_back(root->rewardScreen->rndm);
        if (i == 4) {
            EXPECT_TRUE(Yoppa::S.slotArray.empty());
        }
        if (i == 5) {
            EXPECT_EQ(Yoppa::S.slotArray.size(), 4u) << "the sixth draws from all five again";
        }
        root->createWelcome();
        settle();
    }
    // The sixth draw belongs to the next set and is left out; sorting makes the check independent
    // of the order drawn.
    std::vector<int> firstFive(drawn.begin(), drawn.begin() + 5);
    std::sort(firstFive.begin(), firstFive.end());
    EXPECT_EQ(firstFive, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RewardScreen, ObjectShakesAfter250FramesFor30AndAgain) {
    YPRewardScreen& s = open("ggg", 5);
    settle();
    for (int i = 0; i < 400 && !s.canPick; ++i) step();
    ASSERT_TRUE(s.canPick);
    ASSERT_TRUE(s.giftCard);
    const double x = s.giftCard->x, y = s.giftCard->y;
    auto moved = [&] { return s.giftCard->x != x || s.giftCard->y != y; };
    int still = 0;
    // Counts up to and including the step that first moves the card, so that step is already the
    // shake's first frame.
    while (!moved() && still < 300) {
        step();
        ++still;
    }
    EXPECT_NEAR(still, 250, 2);
    int shaking = 0;
    // The second condition makes at least one step run before loopCntV can end the loop. With the
    // frame used up above, 29 more make the 30 of a shake.
    while (s.loopCntV != 0 || shaking == 0) {
        step();
        if (++shaking > 60) break;
    }
    EXPECT_EQ(shaking, 29);
    EXPECT_EQ(s.giftCard->x, x);
    EXPECT_EQ(s.giftCard->y, y);
    EXPECT_TRUE(s.canShake) << "armed again";
}

// Only the egg's first tap stops the shakes; a shake that was running then arms them again,
// and the second tap leaves them armed.
TEST_F(RewardScreen, OnlyTheEggsFirstTapStopsTheShakes) {
    YPRewardScreen& s = open("ggg", 1);
    settle();
    for (int i = 0; i < 400 && !s.canPick; ++i) step();
    ASSERT_TRUE(s.canPick);
    ASSERT_TRUE(s.egg);
    // The first shake is due after about 250 frames, so 400 is room enough for it to start.
    for (int i = 0; i < 400 && s.loopCntV == 0; ++i) step();
    ASSERT_GT(s.loopCntV, 0) << "a shake runs";
    ASSERT_TRUE(tapOn("egg2"));
    EXPECT_EQ(s.eggClickCntr, 1);
    EXPECT_FALSE(s.canShake);
    // Waits for the running shake to end, with a cap of twice its 30 frames. The second tap must
    // fall after this, when canShake is true again, to show that it does not clear it.
    for (int i = 0; i < 60 && s.loopCntV != 0; ++i) step();
    ASSERT_TRUE(s.canShake) << "the shake's end arms it again";
    ASSERT_TRUE(tapOn("egg2"));
    EXPECT_EQ(s.eggClickCntr, 2);
    EXPECT_TRUE(s.canShake);
}

// The launcher as the root's parent, recording the screen views it is asked for.
class ViewRecorder : public rt::Clip, public GameHost {
public:
    void loadGame() override {}
    void trackScreen(const std::string& type) override { views.push_back(type); }
    void closeGame(bool) override {}
    void showPopup() override {}
    std::vector<std::string> views;
};

TEST_F(RewardScreen, ReportsTheLettersScreenViewWhenItOpens) {
    auto host = rt::make<ViewRecorder>();
    ctx->stage().addChild(host);
    // Puts the recorder between the stage and the root, so that the root's parent is a GameHost;
    // the next line makes sure of it.
    host->addChild(rt::Ref<rt::DisplayObject>(root.get()));
    ASSERT_EQ(root->parent(), host.get());
    for (const char* code : {"ggg", "zzz"}) {
        SCOPED_TRACE(code);
        // Drops views reported on the way back from the previous round, so the list holds those of
        // this opening only.
        host->views.clear();
        open(code, 3);
        EXPECT_EQ(host->views, std::vector<std::string>{std::string(1, code[0])});
        settle();
        EXPECT_EQ(host->views.size(), 1u) << "once";
        root->createWelcome();
        settle();
    }
}

TEST_F(RewardScreen, LetterCodeOutsideTheAlphabetGrantsNothing) {
    Yoppa::S.GOT_GIFT.fill(false);
    // The code begins with x, yet neither that letter (index 23) nor another may be granted. The
    // presentation is still won and the showcase still opens.
    open("xyz1", 4);
    const auto run = reward_play::play(*runner, *root);
    EXPECT_TRUE(run.reached);
    for (int l = 0; l < 26; ++l) {
        EXPECT_FALSE(Yoppa::S.GOT_GIFT[static_cast<std::size_t>(l)]) << l;
        EXPECT_FALSE(Yoppa::S.ACHIEVED[static_cast<std::size_t>(l)]) << l;
    }
}


// The screen's creation loads the played flags again from their store (a flag changed in
// memory since the last write returns to its stored value) and its start copies A's flags.
TEST_F(RewardScreen, CreationReloadsThePlayedFlagsFromTheirStore) {
    GameData::played('A', 2) = "true";
    GameData::updateLevelInfoSharedObject();
    // Differs from its stored value on purpose: it must be lost on opening, while A's flag,
    // written just before, must survive.
    GameData::played('K', 3) = "true";  // not written
    // Emptied so that the ten entries found later can only come from this opening.
    GameData::Aarray.clear();
    open("ggg", 1);
    EXPECT_EQ(GameData::played('K', 3), "false");
    EXPECT_EQ(GameData::played('A', 2), "true");
    ASSERT_EQ(GameData::Aarray.size(), 10u);
    // Steps count from 1 and the list from 0, so step 2 is at index 1.
    EXPECT_EQ(GameData::Aarray[1], "true");
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(GameData::played('G', step), "false") << step;
}
