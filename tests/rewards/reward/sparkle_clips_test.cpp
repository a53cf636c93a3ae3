// The reward screen's two sparkle clips: they play from frame 1 when shown, sound SOUND_SPARK
// on frame 3 wherever they stand, and end stopped, one on its last frame, one back on frame 1.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rewards/RewardClips.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Stage.h"
#include "shell/placeholder_fixture.h"
#include "sound/SoundAssetTable.h"
#include "sound/SoundIds.h"

namespace {

class SparkleClips : public StartedRoot {};

TEST_F(SparkleClips, PlayOnceWithTheirSparkThenRest) {
    struct Case {
        const char* what;
        std::function<rt::Ref<rt::Clip>()> make;
        int frames;
        int restsOn;
    };
    const Case cases[] = {
        {"StarBurstOnce", [] { return rt::Ref<rt::Clip>(rt::make<StarBurstOnce>()); },
         StarBurstOnce::kFrames, StarBurstOnce::kFrames},
        {"RewindingStarBurst",
         [] { return rt::Ref<rt::Clip>(rt::make<RewindingStarBurst>()); },
         RewindingStarBurst::kFrames, 1},
    };
    const std::string spark(findSoundAssetRow(SoundIds::SOUND_SPARK)->asset);
    const auto sparks = [&](std::size_t from) {
        int n = 0;
        const auto& e = ctx->mixer().log().entries();
        for (std::size_t i = from; i < e.size(); ++i) n += e[i].action == rt::SoundLogEntry::Action::Play && e[i].asset == spark;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t mark = ctx->mixer().log().entries().size();
        rt::Ref<rt::Clip> clip = c.make();
        ctx->stage().addChild(clip);  // not on a reward screen: the spark sounds all the same
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->mouseEnabled);
        int sparkAt = 0;
        for (int i = 0; i < c.frames; ++i) {  // its frames, and the tick it is shown in
            step();
            if (!sparkAt && sparks(mark) > 0) sparkAt = clip->currentFrame();
        }
        EXPECT_EQ(sparkAt, 3);
        EXPECT_EQ(clip->currentFrame(), c.restsOn);
        EXPECT_FALSE(clip->isPlaying());
        step(30);
        EXPECT_EQ(clip->currentFrame(), c.restsOn);
        EXPECT_EQ(sparks(mark), 1) << "one spark per showing";
        ctx->stage().removeChild(clip.get());
    }
}

}  // namespace
