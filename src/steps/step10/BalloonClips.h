#pragma once
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"

// The balloons of step 10. A balloon's registration point is the middle of its body.

// The burst of a popped balloon: a pop in the balloon's colour that flies apart and is gone
// on its last frame, labelled "blank", where it stops.
class BalloonBlast : public rt::Clip {
public:
    static constexpr int kFrames = 9;
    explicit BalloonBlast(unsigned colour);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* pop_ = nullptr;
    rt::DisplayObject* bits_ = nullptr;
};

// The body "balloon": whole on frame 1; frame 2 is the burst and holds "blast".
class BalloonBody : public rt::Clip {
public:
    static constexpr double kWidth = 112;
    explicit BalloonBody(unsigned colour);
};

// The colour clip "balloon": frames "color1" .. "color13", each with its body "balloon".
class BalloonColours : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "balloncolor_2010";
    BalloonColours();
};

// The letter "alphabet": frames "a" .. "z" each with its form "mc" (frame 1 the capital,
// frame 2 the small letter), and "blank", which shows nothing.
class BalloonLetter : public rt::Clip {
public:
    BalloonLetter();
};

// A balloon: its colour clip "balloon" and its letter "alphabet". Its children take no
// taps, so a tap anywhere on it reports the balloon itself.
class Balloon : public rt::Clip {
public:
    Balloon();
    rt::Clip& colourClip() const;
    rt::Clip& letterClip() const;
    // The body of the colour on show, and its burst once it has popped (null before).
    rt::Clip* body() const;
    rt::Clip* blast() const;
    // The letter's form clip "mc", null on "blank".
    rt::Clip* form() const;
};
