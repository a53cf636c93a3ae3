/*
 * Gives the tracing steps their voice clips in two ways. The instruction and the second phonic
 * recording build their own performance and start the sound from a frame-2 script, while the five
 * reactions only hand a constant row to ReactionClip. A new reaction therefore needs a voice
 * array, a row and a one-line constructor.
 */
#include "character/TraceVoiceClips.h"

#include <array>

#include "character/TalkClips.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

using character::Family;
using character::Motion;
using character::ReactionRow;
using SC = SoundIds;

constexpr std::array<int, 1> kTrace = {SC::SOUND_TRACESOUND};
constexpr std::array<int, 1> kSlowDown = {SC::SOUND_SLOWDOWN};
constexpr std::array<int, 1> kTracing = {SC::SOUND_YOUARETRACING};
constexpr std::array<int, 1> kLearnt = {SC::SOUND_YOUHAVELEARNT};
constexpr std::array<int, 1> kWellTraced = {SC::SOUND_VERYWELLTRACED};

const ReactionRow kTraceRow{"PimmiTrace", Family::Wrong, Motion::TryAgain, 2, kTrace};
const ReactionRow kSlowDownRow{"PimmiSlowDown", Family::Wrong, Motion::Oops, 2, kSlowDown};
const ReactionRow kTracingRow{"PimmiYouAreTracing", Family::Praise, Motion::Thumbs, 2, kTracing};
const ReactionRow kLearntRow{"PimmiLearnt", Family::Praise, Motion::Jump, 2, kLearnt};
const ReactionRow kWellTracedRow{"PimmiVeryWellTrace", Family::Praise, Motion::Clap, 2, kWellTraced};

// Her pointing hand draws a loop in the air while she speaks.
character::Performance tracingInTheAir() {
    using art::Pose;
    using character::PoseEdit;
    character::Performance p{character::beat(1, Pose::Normal)};
    // Each pair is an arm angle and a head tilt; the body leans by half the tilt.
    constexpr double kArm[][2] = {{150, 0}, {120, 6}, {95, -4}, {120, -8}, {150, 4}, {170, 0}};
    int f = 2;
    for (int loop = 0; loop < 3; ++loop) {
        // Six points three frames apart make an 18-frame loop, so three loops fill frames 2 to 53
        // and leave f at 56. The smile then lands on 58, just before the last beat on 60; more
        // points or loops need a larger kFrames.
        for (std::size_t i = 0; i < std::size(kArm); ++i, f += 3) {
            // f grows by 3, so f / 3 runs 0, 1, 2 and the mouth changes on each beat.
            const bool open = (f / 3) % 2 == 0;
            p.push_back(character::beat(f, PoseEdit(Pose::Normal)
                                               .arms(kArm[i][0], 14)
                                               .hands(art::Hand::Point, art::Hand::Mitten)
                                               .mouth(open ? art::Mouth::TalkOpen : art::Mouth::TalkClosed)
                                               .brows(art::Brows::Raised)
                                               .look(0.4, -0.3)
                                               .lean(kArm[i][1] * 0.5)
                                               .tilt(kArm[i][1])));
        }
    }
    p.push_back(character::beat(f + 2, PoseEdit(Pose::Point).mouth(art::Mouth::Smile).eyes(art::Eyes::Happy)));
    p.push_back(character::beat(PimmiTrace1::kFrames, PoseEdit(Pose::Normal).eyes(art::Eyes::Happy)));
    return p;
}

}  // namespace

PimmiTrace1::PimmiTrace1() : PimmiPoseClip(kFrames, tracingInTheAir()) {
    name = "PimmiTrace1";
    addFrameScript(2, [] { sounds::play(SC::SOUND_TRACE1SOUND); });
}

PimmiTrace::PimmiTrace() : ReactionClip(kTraceRow) {}
PimmiSlowDown::PimmiSlowDown() : ReactionClip(kSlowDownRow) {}
PimmiYouAreTracing::PimmiYouAreTracing() : ReactionClip(kTracingRow) {}
PimmiLearnt::PimmiLearnt() : ReactionClip(kLearntRow) {}
PimmiVeryWellTrace::PimmiVeryWellTrace() : ReactionClip(kWellTracedRow) {}

PimmiTalk33::PimmiTalk33() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 18)) {
    name = "PimmiTalk33";
    addFrameScript(2, [this] {
        const int n = GameStatics::S.alphabetsCntr;
        // Counts on the 26 recordings having consecutive ids from SOUND_PHONICAA: place 3 gives
        // that id plus 2. Places such as 0 or 27 give -1, which also overwrites the voice of an
        // earlier showing.
        lastVoice_ = n >= 1 && n <= 26 ? SC::SOUND_PHONICAA + n - 1 : -1;
        if (lastVoice_ >= 0) sounds::play(lastVoice_);
    });
}
