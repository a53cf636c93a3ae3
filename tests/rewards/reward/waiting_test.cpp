/*
 * Checks the waiting reaction on the reward screen: three passes, three plays of its sound, then
 * back to the normal pose. The test steps the screen until that reaction is drawn, keeping the
 * sound log's length from before the step that showed it, then counts ticks until the pose
 * changes.
 */
#include <string>

#include "rewards/RewardClips.h"
#include "shell/placeholder_fixture.h"
#include "sound/SoundAssetTable.h"
#include "sound/SoundIds.h"

namespace {

class RewardWaiting : public StartedRoot {
protected:
    // Counts plays logged from index `since` on; a missing table row counts as none.
    int voices(std::size_t since) const {
        const SoundAssetRow* row = findSoundAssetRow(SoundIds::SOUND_PIMMIWAITING);
        const auto& log = ctx->mixer().log().entries();
        int n = 0;
        for (std::size_t i = since; i < log.size(); ++i)
            n += row && log[i].action == rt::SoundLogEntry::Action::Play && log[i].asset == row->asset;
        return n;
    }
};

}  // namespace

TEST_F(RewardWaiting, TheWaitingClipPlaysThreePassesThenPimmiRests) {
    Yoppa::S.PHASE_OF_GAME = "fff";
    Yoppa::S.slotArray = {"slot1"};
    root->createRewardScreen();
    YPRewardScreen& s = *root->rewardScreen;
    // Idle reactions come every 200 frames, drawn at random: hurry them until the waiting one.
    std::size_t since = 0;  // the sound log before the frame that shows it
    for (int i = 0; i < 3000 && s.currentBaby != "pimmiWaiting"; ++i) {
        // Setting the counter to the idle limit whenever Pimmi stands idle brings the next draw at
        // once; other reactions simply play out.
        if (!s.isWaitingH && s.currentBaby == "pimmiNormal") s.waitingTimeH = YPRewardScreen::kIdleFrames;
        since = ctx->mixer().log().entries().size();
        step();
    }
    ASSERT_EQ(s.currentBaby, "pimmiWaiting");
    const rt::Clip* clip = s.pimmi("pimmiWaiting");
    int ticks = 0, lastFrames = 0;
    while (ticks < 300 && s.currentBaby == "pimmiWaiting") {
        step();
        ++ticks;
        // Looked at after each tick, so a last frame that is left within the tick is not counted.
        lastFrames += clip->currentFrame() == PimmiWaitingReward::kFrames;
    }
    EXPECT_EQ(s.currentBaby, "pimmiNormal");
    EXPECT_EQ(voices(since), 3);
    EXPECT_EQ(s.waitingCntr, 0);
    EXPECT_EQ(clip->currentFrame(), 1) << "parked";
    EXPECT_EQ(ticks, 3 * 26) << "three passes to frame 28, each jumping back at once";
    EXPECT_EQ(lastFrames, 0) << "the host takes it off on its third arrival at the last frame";
}
