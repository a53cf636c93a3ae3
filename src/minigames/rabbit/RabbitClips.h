#pragma once
#include <array>

#include "runtime/display/Clip.h"
#include "runtime/display/Text.h"

class YPMiniStep_Rabbit;

// The clips of the whack-a-rabbit scene. Coordinates are layout pixels; each clip's
// registration point is named in its comment.

// A rabbit that pops out of a hole (the hole's child "rabbit"): it rises over frames 2-9,
// stands up on 10-19 (the frames it can be hit on) and sinks on 20-25. Its scripts reach
// the game through its grandparent and act only when that is a YPMiniStep_Rabbit. The
// child "sparkle" (dizzy stars) shows from frame 20 when the game's sparkle flag is on.
// Registration: the middle of the hole's opening.
class PoppingRabbit : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "mc_rabit_520";
    static constexpr int kFrames = 25;
    static constexpr int kFirstHittable = 10;
    static constexpr int kLastHittable = 19;
    static constexpr int kSparkleFrame = 20;

    PoppingRabbit();
    bool hittable() const { return currentFrame() >= kFirstHittable && currentFrame() <= kLastHittable; }

protected:
    void poseFrame(int frame) override;

private:
    YPMiniStep_Rabbit* game() const;

    rt::Container* figure_ = nullptr;
    rt::DisplayObject* earL_ = nullptr;
    rt::DisplayObject* earR_ = nullptr;
    rt::DisplayObject* eyes_ = nullptr;
    rt::DisplayObject* dizzy_ = nullptr;
    rt::Container* sparkle_ = nullptr;
};

// A hole of the field ("Rabbit1" to "Rabbit9"): frame 1 an empty burrow, frame 2 the burrow
// with a fresh "rabbit". It stops on both frames and takes touches as one piece, so a touch on
// it or its rabbit reports the hole. Registration: the middle of the opening.
class RabbitHole : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "Rabbitgame_519";
    RabbitHole();
    PoppingRabbit* rabbit() const;
};

// The scene's second rabbit, peeping over a bush: from frame 1 it rises, makes its pop on
// frame 3 when its grandparent is the game, and stops on frame 8. Registration: the top of
// the bush it hides behind.
class PeepingRabbit : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "mc_rabitcopy3asx_523";
    static constexpr int kFrames = 8;
    PeepingRabbit();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* figure_ = nullptr;
};

// The swing of the mallet (the hammer's child "hammer"): waits on frame 1; played from
// frame 2 it strikes down with a squash and comes back to frame 1. Registration: the end of
// the handle, which it turns about.
class HammerSwing : public rt::Clip {
public:
    static constexpr int kFrames = 9;
    HammerSwing();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* head_ = nullptr;
    rt::DisplayObject* bonk_ = nullptr;
};

// The squeaky mallet that follows the finger ("Dhammer"): frame 1 before the first strike
// (with a twinkle that invites a first tap), frame 2 from then on; it stops on both. Its
// child "hammer" is the swing. Registration: the middle of the mallet's face as it lands.
class RabbitHammer : public rt::Clip {
public:
    RabbitHammer();
    HammerSwing& swing() const { return *swing_; }

protected:
    void poseFrame(int frame) override;

private:
    HammerSwing* swing_ = nullptr;
    rt::DisplayObject* twinkle_ = nullptr;
};

// The counter sign ("hud"): a wooden board on two posts with the number of hits in its text
// field "hitText" and ten carrots that fill in as the hits come. Registration: the board's
// middle.
class RabbitCounter : public rt::Clip {
public:
    static constexpr int kCarrots = 10;
    RabbitCounter();
    // Shows `hits` in hitText and fills that many carrots.
    void setCount(int hits);
    rt::Text& hitText() const { return *hitText_; }

private:
    rt::Text* hitText_ = nullptr;
    std::array<rt::DisplayObject*, kCarrots> carrots_{};
};

namespace rabbitfield {

// The tutorial's pointing hand ("userHand"): nothing on frame 1, where it stops; played
// from frame 2 it taps upwards with a ring at the fingertip, over and over. Registration:
// the fingertip. (The toy scenes have a UserHand of their own.)
class UserHand : public rt::Clip {
public:
    static constexpr int kFrames = 20;
    UserHand();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* hand_ = nullptr;
    rt::DisplayObject* ring_ = nullptr;
};

}  // namespace rabbitfield
