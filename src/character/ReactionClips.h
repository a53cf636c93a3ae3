#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "character/HostTable.h"
#include "character/PimmiPoseClip.h"

namespace character {
class SpeechBubble;

// How a reaction clip moves.
enum class Motion { Jump, Clap, Dance, Thumbs, Shake, Oops, TryAgain, ComeOn, Waiting };

// One reaction clip: its family, its motion and the voice it says on its voice frame
// (several voices: one drawn at random at every showing).
struct ReactionRow {
    std::string_view className;
    Family family;
    Motion motion;
    int voiceFrame;
    std::span<const int> voices;
};

// The 34 shared reaction clips of Pimmi: 25 praise, 7 wrong, 2 idle prompts.
std::span<const ReactionRow> reactionRows();
const ReactionRow* reactionRow(std::string_view className);

// Frames of each motion.
int motionFrames(Motion m);

}  // namespace character

// A shared reaction: parked on frame 1, one voice on its voice frame, no script on its last
// frame (PimmiWaiting excepted), so left alone it plays on to frame 1 and parks.
class ReactionClip : public PimmiPoseClip {
public:
    const character::ReactionRow& row() const { return row_; }
    // The voice drawn at the latest showing, -1 before.
    int lastVoice() const { return lastVoice_; }

protected:
    explicit ReactionClip(std::string_view className);
    // A reaction of a step's own, from its row (which outlives the clip).
    explicit ReactionClip(const character::ReactionRow& row);
    void poseFrame(int frame) override;
    // Plays the voice (drawn afresh for several); overridden where a host test comes first.
    virtual void speak();

private:
    const character::ReactionRow& row_;
    character::SpeechBubble* bubble_ = nullptr;
    int lastVoice_ = -1;
};

#define PIMMI_REACTION(Name) \
    class Name : public ReactionClip { \
    public: \
        Name() : ReactionClip(#Name) {} \
    }

// Praise.
PIMMI_REACTION(PimmiIntelligent);
PIMMI_REACTION(PimmiAwesome);
PIMMI_REACTION(PimmiGoodWork);
PIMMI_REACTION(PimmiGreatJob);
PIMMI_REACTION(PimmiYes);
PIMMI_REACTION(PimmiFantastic);
PIMMI_REACTION(PimmiGreat);
PIMMI_REACTION(PimmiWelldone);
PIMMI_REACTION(PimmiAmazing);
PIMMI_REACTION(PimmiFabulous);
PIMMI_REACTION(PimmiCorrect);
PIMMI_REACTION(PimmiOutstanding);
PIMMI_REACTION(PimmiBrilliant);
PIMMI_REACTION(PimmiExcellent);
PIMMI_REACTION(PimmiYouHaveGotIt);
PIMMI_REACTION(PimmiVeryGood);
PIMMI_REACTION(PimmiFantasticWork);
PIMMI_REACTION(PimmiGreatEffort);
PIMMI_REACTION(PimmiYouHaveDoneIt);
PIMMI_REACTION(PimmiGoodTry);
PIMMI_REACTION(PimmiKeepItUp);
PIMMI_REACTION(PimmiPerfect);
PIMMI_REACTION(PimmiYesRight);
PIMMI_REACTION(PimmiGoingGreat);
PIMMI_REACTION(PimmiSuperb2);
// Wrong moves.
PIMMI_REACTION(PimmiNo);
PIMMI_REACTION(PimmiWrong);
PIMMI_REACTION(PimmiOops);
PIMMI_REACTION(PimmiTryItAgain);
PIMMI_REACTION(PimmiTryOnceMore);
PIMMI_REACTION(PimmiNoItsWrong);
PIMMI_REACTION(PimmiDoItOnceAgain);
// Idle prompts.
PIMMI_REACTION(PimmiComeOn);

#undef PIMMI_REACTION

// "I'm waiting!": exactly 29 frames; it speaks only inside a learning step, and its last
// frame sends it back to frame 1 (after its host has seen the end).
class PimmiWaiting : public ReactionClip {
public:
    static constexpr int kFrames = 29;
    PimmiWaiting();

protected:
    void speak() override;
};
