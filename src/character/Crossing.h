#pragma once
#include "character/PimmiPoseClip.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

// Pimmi's rides across a scene, the boat and the helicopter: the course that takes a ride
// from right to left, round again from the right edge and to a stop in the middle, and the
// twinkle that marks a stop or a tap.
namespace character {

// A ride moves `speed` px to the left on each frame while it goes. At x -350 or less it
// comes in again at x 1100; once it has come in again since it was last sent off, it parks
// at exactly x 400 on the first frame it reaches it.
class Crossing {
public:
    static constexpr double kWrapAt = -350, kReenterAt = 1100, kParkAt = 400;

    explicit Crossing(double speed) : speed_(speed) {}

    bool nowGo = true;     // the ride moves
    bool mayStop = false;  // it has come in again since it was sent off

    // One frame of the course for `ride`; it parks only while `inCharge`. True on the
    // frame it parks.
    bool frame(rt::DisplayObject& ride, bool inCharge);
    // Off again: round once more before it parks.
    void sendOff() {
        nowGo = true;
        mayStop = false;
    }

    double speed() const { return speed_; }

private:
    double speed_;
};

// A ride with Pimmi in it, art without code of its own: still on frame 1, looping over
// frames 2 to the last once played from frame 2. Its container "body" holds the drawing
// behind Pimmi, Pimmi herself ("pimmi", the only part that takes touches, so a tap on the
// ride where she sits behind it reaches her) and the drawing in front of her.
class RideClip : public rt::Clip {
protected:
    struct Seat {
        rt::Point at;  // where her feet go in the body
        double scale;
    };
    RideClip(int frames, rt::Ref<rt::DisplayObject> back, rt::Ref<rt::DisplayObject> front, Seat seat,
             Performance beats);

    // Frame 1 `still`; from frame 2 she waves, her legs `legs` degrees apart.
    static Performance waving(int frames, const art::PoseSpec& still, double legs);

    rt::Container& body() const { return *body_; }
    // Poses Pimmi for `frame`; a ride's own poseFrame calls it first.
    void poseFrame(int frame) override;

private:
    rt::Container* body_ = nullptr;
    art::Pimmi* pimmi_ = nullptr;
    Performance beats_;
};

// A burst of light with six sparkles flying out of it, for a ride that has just stopped or
// has been tapped. Hidden and still on frame 1; started at frame 2 it flashes once and goes
// back to frame 1. Takes no touches.
class Twinkle : public rt::Clip {
public:
    static constexpr int kFrames = 18;
    explicit Twinkle(double radius = 70);
    // Flashes once, centred on (x, y) of the parent.
    void flashAt(double x, double y);

protected:
    void poseFrame(int frame) override;

private:
    double radius_;
};

}  // namespace character
