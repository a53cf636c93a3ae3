/*
 * Flies the helicopter mini-game frame by frame and checks where and when it parks, then tries the
 * ways of leaving it. The first test opens the game without settling, so its loop can number
 * frames from 1, feed taps in before chosen frames and record each moment the crossing stops. The
 * second takes its exits from a shared table, drives the matching button or key, and compares the
 * state reached, the rotor sound and the gift flag. Both keep their own reference to the game,
 * because leaving makes the root drop it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "minigames/MiniGameFixture.h"
#include "minigames/YPMiniStep_Helicopter.h"
#include "sound/SoundIds.h"
#include "sound/YPSoundController.h"
#include "panel/PimmiGoodBye.h"
#include "support/RideExits.h"

namespace {

using ride_exits::sounding;
using ride_exits::Way;

class Helicopter : public MiniGameTest {
protected:
    // The game as the showcase opens it, before its first frame.
    YPMiniStep_HelicopterScreen& build() {
        // Unlike startGame(), no settle() follows, so startFrames is still 0 on return and matches
        // the loop's own count from the first step on.
        Yoppa::S.currentLevel = YPMiniStep_HelicopterScreen::kLevel;
        root->startLevel2();
        auto* game = root->container ? dynamic_cast<YPMiniStep_HelicopterScreen*>(root->container->step()) : nullptr;
        EXPECT_TRUE(game);
        return *game;
    }
};

TEST_F(Helicopter, ParksAtExactly400On111ThenRoundAgainAfterATakenTap) {
    // The figures fit together: 76 + 35 = 111 for the first park, and a full round is 73 frames.
    // Passing through the middle on 111 therefore parks on 184, and a tap on 120 parks on 192,
    // with frame 120 counted as the first of the 73.
    const struct {
        const char* what;
        std::vector<int> taps;   // frames whose input taps Pimmi
        std::vector<int> parks;  // frames on which she parks
    } cases[] = {
        {"no tap: past the middle, wrapped after 76, parked 35 later", {}, {111}},
        {"a tap on the first pass only clears canPick; later taps are ignored", {20, 100}, {111}},
        {"a tap on the approach: through the middle, round once more", {90}, {184}},
        {"a tap while parked: 73 frames to park again", {120}, {111, 192}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& game = build();
        rt::Ref<YPMiniStep_HelicopterScreen> keep(&game);
        PimmiHelicopterActivity& heli = *game.pimmiHelicopterActivity;
        EXPECT_DOUBLE_EQ(heli.x, YPMiniStep_HelicopterScreen::kStartX);
        EXPECT_DOUBLE_EQ(heli.y, YPMiniStep_HelicopterScreen::kY);
        EXPECT_EQ(game.currentBaby, "pimmiHelicopterActivity");
        EXPECT_TRUE(sounding(SoundIds::SOUND_HELICOPTERANIM));
        std::vector<int> parks;
        // 200 frames reach past the latest expected park, on 192, so an extra stop shortly after
        // it would also be caught.
        for (int frame = 1; frame <= 200; ++frame) {
            const bool tap = std::find(c.taps.begin(), c.taps.end(), frame) != c.taps.end();
            if (tap) {
                ASSERT_TRUE(runner->tap("pimmi")) << frame;
            }
            // Read after the tap and before the step, so a change from true to false is a stop
            // made by this very frame. Frames spent parked add nothing to the list.
            const bool flying = game.crossing.nowGo;
            step();
            ASSERT_EQ(game.startFrames, frame);
            if (flying && !game.crossing.nowGo) {
                parks.push_back(frame);
                EXPECT_EQ(heli.x, 400.0) << "exactly";
                // Taps count again once she is parked, even in the row where the tap on frame 20
                // had cleared the flag.
                EXPECT_TRUE(game.canPick);
                EXPECT_TRUE(sounding(SoundIds::SOUND_HELICOPTERANIM)) << "the rotor goes on while parked";
            }
        }
        EXPECT_EQ(parks, c.parks);
        EXPECT_EQ(heli.x, 400.0);
        root->createAchievements2();
        step();
    }
}

TEST_F(Helicopter, EveryWayOutLeadsWhereItShould) {
    for (const auto& c : ride_exits::kExits) {
        SCOPED_TRACE(c.what);
        auto& game = startGame<YPMiniStep_HelicopterScreen>(YPMiniStep_HelicopterScreen::kLevel);
        rt::Ref<YPMiniStep_HelicopterScreen> keep(&game);
        rt::Ref<PimmiHelicopterActivity> heli = game.pimmiHelicopterActivity;
        step(20);
        // Set to true beforehand, so the table's giftOnPos shows whether a way out clears the flag
        // or leaves it.
        Yoppa::S.showGiftOnPos = true;
        const auto mark = logMark();
        switch (c.way) {
            case Way::BackButton:
                ASSERT_TRUE(game.crossing.nowGo);
                ASSERT_TRUE(tapOn("BtnBack"));
                break;
            case Way::BackKey:
                root->onBackPressed_Game();
                step();
                break;
            case Way::GiftButton:
            case Way::Home:
            case Way::Selection:
            case Way::BackDuringGoodBye: {
                openPanel(game);
                ASSERT_TRUE(tapOn(ride_exits::pannelButton(c.way)));
                // The gift button leaves without a good-bye, so the checks below do not apply to
                // it.
                if (c.way == Way::GiftButton) break;
                EXPECT_EQ(game.currentBaby, "pimmiGoodBye");
                EXPECT_FALSE(sounding(SoundIds::SOUND_HELICOPTERANIM)) << "stopped with all effects";
                // Taps on Pimmi do nothing any more.
                ASSERT_TRUE(tapOn("pimmi"));
                // Taken once the good-bye has begun; x must keep this value until the game is
                // left.
                const double x = heli->x;
                if (c.way == Way::BackDuringGoodBye) {
                    step(5);
                    ASSERT_TRUE(tapOn("BtnBack"));
                    break;
                }
                int ticks = 1;  // the tap on Pimmi's
                // The cap of 100 ticks ends the loop even if the good-bye never does; the state
                // check after the switch then fails.
                while (root->GameState == "miniGames" && ticks < 100) {
                    step();
                    ++ticks;
                    // Asked again because the step just made may have left the game, and the
                    // helicopter is held to its place only while the game is on.
                    if (root->GameState == "miniGames") {
                        EXPECT_EQ(heli->x, x) << "the helicopter waits";
                        EXPECT_EQ(heli->currentFrame(), 1);
                        EXPECT_FALSE(heli->isPlaying());
                    }
                }
                EXPECT_GE(ticks, PimmiGoodBye::kFrames - 3) << "after the good-bye";
                break;
            }
        }
        EXPECT_EQ(root->GameState, c.state);
        EXPECT_FALSE(root->container) << "the game is gone";
        EXPECT_FALSE(sounding(SoundIds::SOUND_HELICOPTERANIM));
        EXPECT_EQ(Yoppa::S.showGiftOnPos, c.giftOnPos);
        if (c.way == Way::BackButton || c.way == Way::GiftButton) {
            EXPECT_EQ(playsOf(SoundIds::SOUND_SELECTION, mark), 1);
        }
        settle();
    }
}

}  // namespace
