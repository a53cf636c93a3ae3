/*
 * Drives Pimmi's shared reactions from one table: a class name selects a row, and the row gives
 * the motion, the frame count, the voice frame and the voices. The constructor turns the motion
 * into a list of timed poses for the base clip and hangs the voice on its frame. Praise clips also
 * own a speech bubble, whose text is set when the voice plays and whose size and opacity follow
 * the frame number. PimmiWaiting reuses all this but asks for a learning step before it speaks.
 */
#include "character/ReactionClips.h"

#include <array>
#include <cmath>

#include "character/CharacterArt.h"
#include "character/HostLookup.h"
#include "character/Voices.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace character {

namespace {

using SC = SoundIds;
using art::Pose;

// Position 1 is the clip's own voice; 2 to 6 are the same for the seven clips that draw.
template <int Own>
constexpr std::array<int, 6> kSixVoices = {Own, SC::SOUND_THATWASAWESOME, SC::SOUND_EXCELLENT,
                                           SC::SOUND_THATSCORRECT, SC::SOUND_THATSGREAT, SC::SOUND_THATSIT};
// The rows keep only spans, so the voice lists must be variables with static lifetime; a temporary
// array would leave a span pointing at nothing.
template <int Id>
constexpr std::array<int, 1> kOne = {Id};
constexpr std::array<int, 2> kDoneIt = {SC::SOUND_YOUHAVEDONEIT, SC::SOUND_YESTHATSRIGHT};
constexpr std::array<int, 3> kNoItsWrong = {SC::SOUND_NOITSWRONG, SC::SOUND_THATSNOTRIGHT,
                                            SC::SOUND_WHOOPSTHATSWRONG};

constexpr Family P = Family::Praise, W = Family::Wrong, I = Family::Idle;

// Each className must equal the name its class passes to ReactionClip, as the match is exact. The
// first row is also what rowOf returns for an unknown name, so moving it changes that fallback.
const std::array<ReactionRow, 34> kRows = {{
    {"PimmiIntelligent", P, Motion::Jump, 2, kOne<SC::SOUND_PIMMIINTELLIGENT>},
    {"PimmiAwesome", P, Motion::Clap, 2, kSixVoices<SC::SOUND_AWESOMESOUND>},
    {"PimmiGoodWork", P, Motion::Thumbs, 2, kSixVoices<SC::SOUND_GOODWORKSOUND>},
    {"PimmiGreatJob", P, Motion::Dance, 2, kOne<SC::SOUND_GREATJOBSOUND>},
    {"PimmiYes", P, Motion::Jump, 2, kOne<SC::SOUND_YESSOUND>},
    {"PimmiFantastic", P, Motion::Dance, 2, kSixVoices<SC::SOUND_FANTASTICSOUND>},
    {"PimmiGreat", P, Motion::Clap, 2, kOne<SC::SOUND_GREATSOUND>},
    {"PimmiWelldone", P, Motion::Thumbs, 2, kOne<SC::SOUND_WELLDONESOUND>},
    {"PimmiAmazing", P, Motion::Jump, 2, kSixVoices<SC::SOUND_AMAZING>},
    {"PimmiFabulous", P, Motion::Dance, 2, kSixVoices<SC::SOUND_FABULOUS>},
    {"PimmiCorrect", P, Motion::Thumbs, 2, kOne<SC::SOUND_CORRECT>},
    {"PimmiOutstanding", P, Motion::Jump, 2, kOne<SC::SOUND_OUTSTANDING>},
    {"PimmiBrilliant", P, Motion::Clap, 2, kSixVoices<SC::SOUND_BRILLIANT>},
    {"PimmiExcellent", P, Motion::Dance, 2, kOne<SC::SOUND_EXCELLENT>},
    {"PimmiYouHaveGotIt", P, Motion::Thumbs, 2, kOne<SC::SOUND_YOUHAVEGOTIT>},
    {"PimmiVeryGood", P, Motion::Clap, 2, kOne<SC::SOUND_VERYGOOD>},
    {"PimmiFantasticWork", P, Motion::Jump, 2, kSixVoices<SC::SOUND_FANTASTICWORK>},
    {"PimmiGreatEffort", P, Motion::Thumbs, 2, kOne<SC::SOUND_GREATEFFORT>},
    {"PimmiYouHaveDoneIt", P, Motion::Dance, 2, kDoneIt},
    {"PimmiGoodTry", P, Motion::Clap, 2, kSixVoices<SC::SOUND_GOODTRY>},
    {"PimmiKeepItUp", P, Motion::Thumbs, 2, kOne<SC::SOUND_KEEPITUP>},
    {"PimmiPerfect", P, Motion::Jump, 2, kOne<SC::SOUND_PERFECTSOUND>},
    {"PimmiYesRight", P, Motion::Clap, 2, kOne<SC::SOUND_YESYOUARERIGHT>},
    {"PimmiGoingGreat", P, Motion::Dance, 2, kSixVoices<SC::SOUND_GOINGGREAT>},
    {"PimmiSuperb2", P, Motion::Jump, 2, kOne<SC::SOUND_SUPERB2>},
    {"PimmiNo", W, Motion::Shake, 5, kOne<SC::SOUND_PIMMINO>},
    {"PimmiWrong", W, Motion::Shake, 2, kOne<SC::SOUND_PIMMIWRONG>},
    {"PimmiOops", W, Motion::Oops, 2, kOne<SC::SOUND_OOPS>},
    {"PimmiTryItAgain", W, Motion::TryAgain, 2, kOne<SC::SOUND_TRYITAGAIN>},
    {"PimmiTryOnceMore", W, Motion::TryAgain, 2, kOne<SC::SOUND_TRYONCEMORE>},
    {"PimmiNoItsWrong", W, Motion::Shake, 2, kNoItsWrong},
    {"PimmiDoItOnceAgain", W, Motion::Oops, 2, kOne<SC::SOUND_DOITONCEAGAIN>},
    {"PimmiComeOn", I, Motion::ComeOn, 4, kOne<SC::SOUND_PIMMICOMEON>},
    {"PimmiWaiting", I, Motion::Waiting, 2, kOne<SC::SOUND_PIMMIWAITING>},
}};

// The pose Pimmi comes back to at the end of a performance, close to PimmiNormal's.
art::PoseSpec settle(art::Eyes eyes = art::Eyes::Happy, art::Mouth mouth = art::Mouth::Smile) {
    return PoseEdit(Pose::Normal).eyes(eyes).mouth(mouth);
}

// Builds the poses in rising frame order, starting from the normal pose on frame 1, where the clip
// parks. The last beat of each motion falls on the frame count that motionFrames gives: 36 for the
// four praise motions, 30 for the three wrong ones, 40 for ComeOn and 29 for Waiting. Change the
// two functions together.
Performance perform(Motion m) {
    Performance p{beat(1, Pose::Normal)};
    auto add = [&](int f, const art::PoseSpec& s) { p.push_back(beat(f, s)); };
    auto addPose = [&](int f, Pose s) { p.push_back(beat(f, s)); };
    switch (m) {
        case Motion::Jump:
            addPose(2, Pose::Happy);
            addPose(6, Pose::Jump);
            addPose(10, Pose::Happy);
            addPose(14, Pose::Jump);
            addPose(18, Pose::Happy);
            add(24, PoseEdit(Pose::Happy).arms(100, 100).props(art::Props::None));
            addPose(29, Pose::Happy);
            add(36, settle());
            break;
        case Motion::Clap:
            alternate(p, 2, 15, 2, PoseEdit(Pose::ClapOpen), PoseEdit(Pose::Clap));
            addPose(18, Pose::Jump);
            addPose(22, Pose::Happy);
            alternate(p, 26, 30, 2, PoseEdit(Pose::ClapOpen), PoseEdit(Pose::Clap));
            add(36, settle());
            break;
        case Motion::Dance:
            alternate(p, 2, 18, 5, PoseEdit(Pose::DanceLeft), PoseEdit(Pose::DanceRight));
            addPose(22, Pose::Jump);
            addPose(27, Pose::Happy);
            add(36, settle());
            break;
        case Motion::Thumbs:
            alternate(p, 2, 18, 4, PoseEdit(Pose::ThumbsUp), PoseEdit(Pose::ThumbsUp).lift(14));
            addPose(22, Pose::Happy);
            addPose(26, Pose::Jump);
            addPose(30, Pose::Happy);
            add(36, settle());
            break;
        case Motion::Shake:
            addPose(2, Pose::Wrong);
            alternate(p, 4, 16, 3, PoseEdit(Pose::ShakeLeft), PoseEdit(Pose::ShakeRight));
            addPose(19, Pose::Wrong);
            add(30, settle(art::Eyes::Open, art::Mouth::TalkClosed));
            break;
        case Motion::Oops:
            addPose(2, Pose::Surprised);
            addPose(5, Pose::Oops);
            alternate(p, 8, 17, 3, PoseEdit(Pose::Oops).lean(-4).tilt(-6), PoseEdit(Pose::Oops).lean(4).tilt(6));
            addPose(21, Pose::Wrong);
            add(30, settle(art::Eyes::Open, art::Mouth::TalkClosed));
            break;
        // The braces are needed: without them the later case labels would jump past the
        // initialisation of the local lambda, which C++ does not allow.
        case Motion::TryAgain: {
            // One finger up: "once more!", gently encouraging.
            auto finger = [](double lean) {
                // The head tilt follows the lean: finger(-3) tilts by -4.8. The open mouth is only
                // a starting value, which all uses below but the one at frame 5 replace.
                return PoseEdit(Pose::Normal).arms(150, 14).hands(art::Hand::Point, art::Hand::Mitten)
                    .brows(art::Brows::Raised).mouth(art::Mouth::TalkOpen).lean(lean).tilt(lean * 1.6).look(0.3);
            };
            add(2, PoseEdit(Pose::Wrong));
            add(5, finger(0));
            alternate(p, 8, 19, 4, finger(-3).mouth(art::Mouth::Smile), finger(3).mouth(art::Mouth::TalkClosed));
            add(23, finger(0).mouth(art::Mouth::Smile));
            add(30, settle(art::Eyes::Open));
            break;
        }
        case Motion::ComeOn:
            alternate(p, 2, 29, 3, PoseEdit(Pose::Beckon), PoseEdit(Pose::BeckonIn));
            // The same pose is given at 34 and again at 40, so she is settled for the end of the
            // clip.
            add(34, settle(art::Eyes::Open));
            add(40, settle(art::Eyes::Open));
            break;
        case Motion::Waiting:
            // Foot tapping while she looks round for the child.
            add(2, PoseEdit(Pose::Waiting).look(-1).tilt(-6));
            add(5, PoseEdit(Pose::WaitingTap).look(-1).tilt(-6));
            add(8, PoseEdit(Pose::Waiting).look(-1).tilt(-4));
            add(12, PoseEdit(Pose::WaitingTap).look(1).tilt(6));
            add(15, PoseEdit(Pose::Waiting).look(1).tilt(6));
            add(18, PoseEdit(Pose::WaitingTap).look(1).tilt(4));
            add(22, PoseEdit(Pose::Waiting).look(0, 0.3));
            add(25, PoseEdit(Pose::WaitingTap).look(0, 0.3));
            // No settle here: the motion ends in its waiting pose on frame 29.
            add(29, PoseEdit(Pose::Waiting));
            break;
    }
    return p;
}

}  // namespace

// The count goes to the base clip as its length, and the bubble's closing frames are measured back
// from it.
int motionFrames(Motion m) {
    switch (m) {
        case Motion::Jump:
        case Motion::Clap:
        case Motion::Dance:
        case Motion::Thumbs: return 36;
        case Motion::Shake:
        case Motion::Oops:
        case Motion::TryAgain: return 30;
        case Motion::ComeOn: return 40;
        case Motion::Waiting: return PimmiWaiting::kFrames;
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return 30;
}

std::span<const ReactionRow> reactionRows() { return kRows; }

// Searches the table from the top and returns a pointer into it, which stays valid for the whole
// run; null when no row has the name.
const ReactionRow* reactionRow(std::string_view className) {
    for (const auto& r : kRows)
        if (r.className == className) return &r;
    return nullptr;
}

}  // namespace character

namespace {

// Gives a reference in every case, so the constructor needs no null test; an unknown name becomes
// PimmiIntelligent's row.
const character::ReactionRow& rowOf(std::string_view className) {
    const auto* r = character::reactionRow(className);
    return r ? *r : character::reactionRows().front();
}

}  // namespace

// Delegates so that the row is found before the base class is built, which already needs its
// motion.
ReactionClip::ReactionClip(std::string_view className) : ReactionClip(rowOf(className)) {}

ReactionClip::ReactionClip(const character::ReactionRow& row)
    : PimmiPoseClip(character::motionFrames(row.motion), character::perform(row.motion)), row_(row) {
    name = std::string(row.className);
    // Only praise gets a bubble; for the other families bubble_ stays null, which speak and
    // poseFrame both test.
    if (row_.family == character::Family::Praise) {
        auto bubble = rt::make<character::SpeechBubble>();
        bubble->x = 150;
        bubble->y = -312;
        bubble->visible = false;
        bubble_ = bubble.get();
        addChild(bubble);
    }
    // The call is virtual and made when the frame runs, so PimmiWaiting's own speak is the one
    // used there.
    addFrameScript(row_.voiceFrame, [this] { speak(); });
}

void ReactionClip::speak() {
    const auto& voices = row_.voices;
    if (voices.empty()) return;
    // Draws count from 1 and the array from 0: with six voices, a draw of 2 reads index 1,
    // SOUND_THATWASAWESOME. A single voice needs no draw.
    const int n = voices.size() == 1 ? 1 : GameStatics::randomRange(1, static_cast<int>(voices.size()));
    lastVoice_ = voices[static_cast<std::size_t>(n - 1)];
    sounds::play(lastVoice_);
    // The words are set on the voice frame, one frame before the bubble may show, so it opens with
    // the text of this draw.
    if (bubble_) bubble_->setText(character::voiceText(lastVoice_));
}

void ReactionClip::poseFrame(int frame) {
    PimmiPoseClip::poseFrame(frame);
    if (!bubble_) return;
    // The bubble pops up just after the voice starts and goes a little before the end.
    const int first = row_.voiceFrame + 1, last = totalFrames() - 3;
    // With voice frame 2 and 36 frames, the bubble shows from frame 3 to 33. A bubble without text
    // stays hidden throughout.
    bubble_->visible = frame >= first && frame <= last && !bubble_->text().empty();
    const int k = frame - first;
    // Frames 3, 4 and 5 give 0.4, 0.8 and 1.12, a slight overshoot, and from frame 6 the size is
    // 1.
    const double pop = k <= 0 ? 0.4 : k == 1 ? 0.8 : k == 2 ? 1.12 : 1.0;
    // In the same example frames 31, 32 and 33 fade to 0.75, 0.5 and 0.25; the max keeps later
    // frames from going below zero.
    const double fade = frame > last - 3 ? std::max(0.0, (last - frame + 1) / 4.0) : 1.0;
    bubble_->scaleX = bubble_->scaleY = pop;
    bubble_->alpha = fade;
}

PimmiWaiting::PimmiWaiting() : ReactionClip("PimmiWaiting") {
    addFrameScript(kFrames, [this] { gotoAndStop(1); });
}

void PimmiWaiting::speak() {
    // Its voice belongs to the learning steps only; elsewhere it just animates.
    if (character::learningStepAt(*this, 2)) ReactionClip::speak();
}
