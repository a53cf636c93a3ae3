#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/display/Clip.h"

class StepClipHost;

namespace character {

// How a praise picture is held up.
enum class SignStyle {
    Placard,  // a sign on a stick, its foot at the registration point (Pimmi's raised hand)
    Banner,   // a cloth banner towed on a rope whose end is the registration point
};

// A sign with a praise word, registered as its style says.
rt::Ref<rt::Container> sign(std::string_view word, SignStyle style, std::uint32_t colour);

// The three praise pictures of the plane's and the parachute's boards: frame N goes with
// voice N of boardRndm ("Awesome!", "Brilliant!", "Excellent!"). It stands still on the
// frame it is sent to.
class PraiseBoard : public rt::Clip {
public:
    explicit PraiseBoard(SignStyle style);
    static std::string_view word(int frame);

protected:
    void poseFrame(int frame) override;
};

// The voice that goes with a board picture, -1 for none.
int boardVoice(int boardRndm);

}  // namespace character

// A board clip of an arrival: from its first performing frame the sign pops up, stands with
// a little wobble, and on its laugh frame the clip stops, tells the launcher, sets its
// host's laugh going and moves its container on. Host and launcher are found at fixed
// depths; without a learning step there, only the stop and the launcher call happen.
class BoardClip : public rt::Clip {
public:
    int hostDepth() const { return hostDepth_; }
    int launcherDepth() const { return launcherDepth_; }
    int laughFrame() const { return laughFrame_; }

protected:
    BoardClip(int frames, int firstFrame, int laughFrame, int hostDepth, int launcherDepth);
    // The sign that pops up (a child of this clip).
    void setSign(rt::DisplayObject* sign) { sign_ = sign; poseFrame(currentFrame()); }
    StepClipHost* host() const;
    // A script on `frame` that plays `voice()` when the host test passes.
    void voiceOn(int frame, std::function<int()> voice);
    // What moves on one frame at the laugh (the container, or the flying clip).
    virtual rt::Clip* movedOnAtLaugh() const;
    void poseFrame(int frame) override;

private:
    void laugh();
    int firstFrame_, laughFrame_, hostDepth_, launcherDepth_;
    rt::DisplayObject* sign_ = nullptr;
};

// The plane's board, `baby.baby2` of PimmiWithPlane: parked on frame 1; says the host's
// boardRndm on frame 6; laughs on frame 32.
class PimmiPlaneBoard : public BoardClip {
public:
    static constexpr int kVoiceFrame = 6, kLaughFrame = 32;
    PimmiPlaneBoard();
};

// The parachute's board, `baby.baby2` of PimmiParachute once she has landed: no parked
// frame; says the host's boardRndm on frame 3; laughs on frame 28.
class PimmiParachuteBoard : public BoardClip {
public:
    static constexpr int kVoiceFrame = 3, kLaughFrame = 28;
    PimmiParachuteBoard();
};

// The flying clip's board, `baby.baby2` of PimmiFlying: parked; "Fabulous!" on frame 4;
// laughs on frame 35 and moves the flying clip (its second ancestor) on.
class BOY1copy1_1005 : public BoardClip {
public:
    static constexpr int kVoiceFrame = 4, kLaughFrame = 35;
    BOY1copy1_1005();

protected:
    rt::Clip* movedOnAtLaugh() const override;
};

// The car's board, three levels below the car: no parked frame; laughs on frame 17.
// Its child `board` is a sign no code sets.
class PimmiCarBoard : public BoardClip {
public:
    static constexpr int kLaughFrame = 17;
    PimmiCarBoard();
};
