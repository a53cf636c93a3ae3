#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "character/PimmiPoseClip.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

class YPRewardScreen;

namespace rewards {
// The reward screen `depth` parent levels above `from`, or null.
YPRewardScreen* rewardAt(const rt::DisplayObject& from, int depth);
}  // namespace rewards

// The 26 gifts, one per frame labelled "gift1" .. "gift26"; hosts stop it at one label.
class GiftClip : public rt::Clip {
public:
    static constexpr double kSize = 110;
    explicit GiftClip(double size = kSize);

protected:
    void poseFrame(int frame) override;

private:
    double size_;
    rt::Container* holder_ = nullptr;
};

// ---- Pimmi on the reward screen (shown in pimmiMC, the screen two levels up)

class RewardPimmi : public PimmiPoseClip {
protected:
    RewardPimmi(int frames, character::Performance beats, bool parks = true) : PimmiPoseClip(frames, std::move(beats), parks) {}
    // Plays `id` on `frame` when the reward screen is two levels up.
    void voiceAt(int frame, int id);
    YPRewardScreen* host() const;
};

class PimmiNormalReward : public RewardPimmi { public: PimmiNormalReward(); };
class PimmiCrackEgg : public RewardPimmi { public: PimmiCrackEgg(); };
class PimmiCatchFlyingGift : public RewardPimmi { public: PimmiCatchFlyingGift(); };
class PimmiBurstBalloons : public RewardPimmi { public: PimmiBurstBalloons(); };
class PimmiScratch : public RewardPimmi { public: PimmiScratch(); };
class PimmiGrabGifts : public RewardPimmi {
public:
    static constexpr int kZoomFrame = 15;
    PimmiGrabGifts();
    GiftClip* gift = nullptr;  // hugged once the gift has zoomed up

protected:
    void poseFrame(int frame) override;
};
class PimmiComeOnReward : public RewardPimmi { public: PimmiComeOnReward(); };
class PimmiWaitingReward : public RewardPimmi {
public:
    static constexpr int kFrames = 28;
    PimmiWaitingReward();
};
class PimmiThrowGift : public RewardPimmi {
public:
    PimmiThrowGift();
    GiftClip* gift = nullptr;

protected:
    void poseFrame(int frame) override;

private:
    std::vector<rt::Shape*> tossed_;  // the presents tossed onto the heap after the gift
};
// Pimmi's jumping body inside PimmiJump, holding the gift over her head.
class PimmiJumpBody : public RewardPimmi {
public:
    static constexpr std::string_view kClassName = "PimmiJumpcopy_1308";
    PimmiJumpBody();
    GiftClip* gift = nullptr;

protected:
    void poseFrame(int frame) override;
};
class PimmiJump : public rt::Clip {
public:
    static constexpr int kFrames = 43;
    PimmiJump();
    PimmiJumpBody* pimmiJump2 = nullptr;
};

// ---- The presented objects

// The egg's inner clip: cracks at frames 5 and 9, opens on the gift up to 21, zooms after.
class CrackingEgg : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "eggecrckdino_1372";
    static constexpr int kOpenFrame = 18;
    CrackingEgg();
    GiftClip* giftMC = nullptr;

protected:
    void poseFrame(int frame) override;

private:
    rt::Shape* shell_ = nullptr;
    rt::Shape* top_ = nullptr;
    int drawnCracks_ = -1;
};
class BigEgg : public rt::Clip {
public:
    BigEgg();
    CrackingEgg* egg2 = nullptr;
};

// The winged present: frames 1 to 4 hold a new flyingGift2 each, frame 5 the bare gift.
class FlyingGift : public rt::Clip {
public:
    static constexpr int kUnwrapFrame = 10;  // of flyingGift2 on frame 4
    FlyingGift();
    GiftClip* giftMC = nullptr;

protected:
    void poseFrame(int frame) override;
};

// The red balloon that rises with the gift on its string, bobs at "end" and pops.
class BalloonReward : public rt::Clip {
public:
    BalloonReward();
    GiftClip* giftMC = nullptr;
    rt::Clip* balloon2 = nullptr;
    rt::Clip* blast = nullptr;

protected:
    void poseFrame(int frame) override;
};

// A heap of presents round the child's shining one, `userGift`.
class ThrowGifts : public rt::Clip {
public:
    ThrowGifts();
    GiftClip* userGift = nullptr;

protected:
    void poseFrame(int frame) override;
};

// The card whose silver coat (scratchMC) rubs off over the gift.
class GiftCard : public rt::Clip {
public:
    static constexpr int kScratchFrames = 16;  // "end" is the last
    static constexpr int kWonFrame = 15;
    GiftCard();
    GiftClip* giftMC = nullptr;
    rt::Clip* scratchMC = nullptr;
    rt::Clip* backCover = nullptr;

protected:
    void poseFrame(int frame) override;
};

// ---- The toys of the gift pictures

// One looping toy animation. Frame 1 stops it; started at frame 2 it plays a pass up to its
// end-of-pass frame. Held by a direct child of the reward screen, every pass counts into the
// screen's shared loopCntN: the pass that brings the count to the toy's limit resets it and
// ends the toy, any other starts a new pass. Anywhere else the toy stops after one pass.
// The toys are rows (rewards::rewardToys()), each under its class name.
class RewardToy : public rt::Clip {
public:
    enum class Motion { Bounce, Roll, Pulse, Twirl, Shake, Swing, Rock, Float, March };
    struct Row {
        const char* className;  // the toy's registered name
        const char* picture;    // art::picture key
        int endOfPass;
        int passes;      // the limit of loopCntN
        int frames;      // beyond the end of pass only for a toy that plays on after its last pass
        int replayFrom;  // where the next pass starts
        int lastPassOn;  // where it plays on after its last pass; 0: back to frame 1, stopped
        Motion motion;
        const char* replayLabel = nullptr;  // the label of frame replayFrom, if any
    };
    static constexpr double kSize = 90;

    explicit RewardToy(const Row& row);
    const Row& row() const { return row_; }
    std::string_view className() const { return row_.className; }

protected:
    void poseFrame(int frame) override;

private:
    void endOfPass();
    const Row& row_;
    rt::DisplayObject* toy_ = nullptr;
};

namespace rewards {

// The rows of the toys, one per class name.
std::span<const RewardToy::Row> rewardToys();
// The toy of that class name, or null for a name no row has.
rt::Ref<RewardToy> makeRewardToy(std::string_view className);

}  // namespace rewards

// ---- Sparkles

// A burst of stars that swells from its registration point and fades. SOUND_SPARK sounds on
// frame 3 wherever the clip stands. Takes no touches.
class StarBurst : public rt::Clip {
public:
    static constexpr int kSparkFrame = 3;
    static constexpr int kStars = 6;

protected:
    explicit StarBurst(int frames);
    void poseFrame(int frame) override;

private:
    std::array<rt::DisplayObject*, kStars> stars_{};
};

// Plays once from frame 1 when shown and stops on frame 14.
class StarBurstOnce : public StarBurst {
public:
    static constexpr std::string_view kClassName = "glow_Starmainsetcopy_1346";
    static constexpr int kFrames = 14;
    StarBurstOnce();
};

// Plays from frame 1 when shown; frame 13 sends it back to frame 1, stopped.
class RewindingStarBurst : public StarBurst {
public:
    static constexpr std::string_view kClassName = "mc_effect_glow_Starmaincopy3_1370";
    static constexpr int kFrames = 13;
    RewindingStarBurst();
};
