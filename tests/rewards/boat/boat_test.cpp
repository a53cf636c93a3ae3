/*
 * Drives the water scene through a started root, frame by frame, and checks the boat's voyages,
 * the ways out of the scene and the engine sound. The fixture puts the scene up; step() and
 * tapOn() then move time on. Sounds are judged in two ways: sounding() asks what plays now, while
 * playsOf() counts plays since an earlier logMark(), so the place of a mark decides which clicks
 * count. The tests share the static state in Yoppa::S and set what they need of it before the
 * action under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "rewards/WaterScreen.h"
#include "runtime/audio/SoundMixer.h"
#include "shell/placeholder_fixture.h"
#include "sound/SoundAssetTable.h"
#include "sound/SoundIds.h"
#include "sound/YPSoundController.h"
#include "panel/Pannel.h"
#include "panel/PimmiGoodBye.h"
#include "support/RideExits.h"

namespace {

using ride_exits::sounding;
using ride_exits::Way;

class BoatScene : public StartedRoot {
protected:
    // The boat scene as the showcase opens it for gift C, once the iris has ended.
    WaterScreen& open() {
        // Index 2 is gift C, counting from A as 0.
        Yoppa::S.GiftClicked[2] = "true";
        root->putUp(GameStateValue::water);
        EXPECT_TRUE(root->waterScreen);
        return *root->waterScreen;
    }
};

TEST_F(BoatScene, TheBoatRestsAtExactly400After87FramesThen58PerVoyage) {
    rt::Ref<WaterScreen> s(&open());
    rt::Ref<PimmiBoatActivity> boat = s->pimmiBoatActivity;
    ASSERT_EQ(boat->parent(), s.get());
    EXPECT_DOUBLE_EQ(boat->x, 1101.9);
    EXPECT_EQ(s->currentBaby, "pimmiBoatActivity");
    EXPECT_TRUE(sounding(SoundIds::SOUND_BOAT));
    EXPECT_FALSE(s->canPick);

    // The first voyage comes in from x 1101.9; the later ones start from the rest at 400, which is
    // why they take fewer frames.
    const struct {
        const char* voyage;
        int frames;
    } voyages[] = {{"first", 87}, {"after a tap", 58}, {"after another tap", 58}};
    for (const auto& v : voyages) {
        SCOPED_TRACE(v.voyage);
        int frames = 0;
        // False on the first pass, because the boat sails in by itself. On later passes the tap
        // starts the voyage and counts as its first frame, so the loop below adds 57 to reach 58.
        if (s->canPick) {
            const auto mark = logMark();
            ASSERT_TRUE(tapOn("pimmi"));
            frames = 1;
            EXPECT_FALSE(s->canPick);
            EXPECT_EQ(playsOf(SoundIds::SOUND_BOAT, mark), 1);
            EXPECT_TRUE(boat->isPlaying());
        }
        bool passedMiddle = false, tapped = false;
        // The cap of 200 ends the loop if the boat never rests, and the frame count below then
        // fails instead of the test hanging. The tap at sea replaces a step, so it counts as one
        // frame too.
        while (s->crossing.nowGo && frames < 200) {
            // A tap while she sails does nothing.
            if (!tapped && boat->x > 100 && boat->x < 700 && frames > 20) {
                ASSERT_TRUE(tapOn("pimmi"));
                tapped = true;
            } else {
                step();
            }
            ++frames;
            // Left of 400 and still going with mayStop unset: the first pass through the middle
            // did not end the voyage.
            if (s->crossing.nowGo && !s->crossing.mayStop && boat->x < 400) passedMiddle = true;
        }
        EXPECT_TRUE(tapped);
        EXPECT_EQ(frames, v.frames);
        // EXPECT_EQ allows no rounding, unlike the EXPECT_DOUBLE_EQ used for the start position.
        EXPECT_EQ(boat->x, 400.0) << "exactly";
        EXPECT_TRUE(passedMiddle) << "past the middle once without stopping";
        EXPECT_TRUE(s->canPick);
        EXPECT_FALSE(sounding(SoundIds::SOUND_BOAT));
        EXPECT_EQ(boat->currentFrame(), 1);
        EXPECT_FALSE(boat->isPlaying());
        step(30);
        EXPECT_EQ(boat->x, 400.0) << "it rests";
    }
}

TEST_F(BoatScene, EveryWayOutLeadsWhereItShould) {
    for (const auto& c : ride_exits::kExits) {
        SCOPED_TRACE(c.what);
        root->createWelcome();
        rt::Ref<WaterScreen> s(&open());
        settle();
        step(3);
        // Set before every exit, so that the comparison with c.giftOnPos shows whether this way
        // out clears the flag or leaves it.
        Yoppa::S.showGiftOnPos = true;
        const auto mark = logMark();
        switch (c.way) {
            case Way::BackButton:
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
                // The four panel ways share this path: the panel must reach its open frame before
                // a button in it is tapped. The gift button then leaves the switch at once; the
                // other three start the good-bye first.
                ASSERT_TRUE(tapOn("pannelBtn"));
                step(Pannel::kOpenFrame);
                // A second mark, taken once the panel is open, so that only the sound of the
                // button itself is counted.
                const auto pressed = logMark();
                ASSERT_TRUE(tapOn(ride_exits::pannelButton(c.way)));
                if (c.way == Way::GiftButton) break;
                EXPECT_EQ(s->pannel->currentLabel(), "ani2") << "the panel slides back";
                EXPECT_EQ(playsOf(SoundIds::SOUND_SELECTION, pressed), 1) << "one click";
                EXPECT_EQ(s->currentBaby, "pimmiGoodBye");
                EXPECT_FALSE(sounding(SoundIds::SOUND_BOAT));
                const double x = s->pimmiBoatActivity->x;
                if (c.way == Way::BackDuringGoodBye) {
                    step(5);
                    ASSERT_TRUE(tapOn("BtnBack"));
                    break;
                }
                int ticks = 0;
                while (root->GameState == "water" && ticks < 100) {
                    step();
                    ++ticks;
                    // The step may have ended the scene, so the boat is checked only while the
                    // state is still water.
                    if (root->GameState == "water") {
                        EXPECT_EQ(s->pimmiBoatActivity->x, x) << "the boat waits";
                        EXPECT_EQ(s->pimmiBoatActivity->currentFrame(), 1);
                    }
                }
                EXPECT_GE(ticks, PimmiGoodBye::kFrames - 3) << "after the good-bye";
                break;
            }
        }
        EXPECT_EQ(root->GameState, c.state);
        EXPECT_FALSE(root->waterScreen) << "the scene is gone";
        EXPECT_EQ(Yoppa::S.showGiftOnPos, c.giftOnPos);
        // Counted from the outer mark, so for the gift button the single click covers the opening
        // of the panel as well.
        if (c.way == Way::BackButton || c.way == Way::GiftButton) {
            EXPECT_EQ(playsOf(SoundIds::SOUND_SELECTION, mark), 1);
        }
        settle();
    }
}

// The engine sounds through the first crossing, however the showcase that opened the scene
// was reached: over the selection, or over a step the root takes off for the scene.
TEST_F(BoatScene, TheEngineSoundsOnTheFirstCrossingFromEveryShowcase) {
    for (const bool overStep : {false, true}) {
        SCOPED_TRACE(overStep ? "over a step" : "over the selection");
        root->createSelection();
        settle();
        if (overStep) {
            Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = "ccc";
            Yoppa::S.currentLevel = 8;
            root->startLevel();
            settle();
            ASSERT_TRUE(root->container);
        }
        root->createAchievements();
        step();
        WaterScreen& s = open();
        EXPECT_FALSE(root->container);
        EXPECT_TRUE(sounding(SoundIds::SOUND_BOAT));
        // 60 frames stay below the 87 of the first crossing, so the boat must still be under way
        // afterwards.
        for (int i = 0; i < 60 && s.crossing.nowGo; ++i) step();
        EXPECT_TRUE(s.crossing.nowGo);
        EXPECT_TRUE(sounding(SoundIds::SOUND_BOAT)) << "still sailing";
        root->createSelection();
        settle();
    }
}

}  // namespace
