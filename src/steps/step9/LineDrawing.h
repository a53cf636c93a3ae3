#pragma once
#include <string>

#include "runtime/display/Clip.h"
#include "steps/step9/DotTables.h"

class YPStep9;

// The first-dot hint "firstGreen": a green ring pulsing on the first dot, one blink a pass.
// It asks its step for the "greenSignal" on blinks 1, 5, 9 ... (when it comes round to frame
// 1 with the step's gCntr at 0) and counts blinks at frame 11; parked, it is still and gone.
class FirstDotHint : public rt::Clip {
public:
    static constexpr int kFrames = 14;
    FirstDotHint();
    // To frame 1 and stopped; asks for no signal.
    void park();

protected:
    void poseFrame(int frame) override;

private:
    bool parking_ = false;
};

// The reveal trigger "animLast": a paint splash with its sound; at frame 17 it calls the
// step's alphaAnim and hides the first-dot hint.
class TouchAnimLast : public rt::Clip {
public:
    static constexpr int kFrames = 20;
    static constexpr int kRevealFrame = 17;
    TouchAnimLast();

protected:
    void poseFrame(int frame) override;
};

// The coloured object "objMC": a still picture on frame 1; from frame 2 its passes, its
// sounds, then the step's displayArrow once.
class PictureClip : public rt::Clip {
public:
    PictureClip(const step9::DrawingRow& row);
    const step9::PictureRow& picture() const { return *picture_; }

protected:
    void poseFrame(int frame) override;

private:
    YPStep9* step() const;
    void soundAt(int frame);
    void passEnded();

    const step9::DrawingRow* row_;
    const step9::PictureRow* picture_;
    rt::DisplayObject* art_ = nullptr;
};

// One line drawing: n lettered dots "hitX" of the row, the label layers "cLetters" and
// "sLetters", one segment clip "animX" per dot, "firstGreen", "animLast" and "objMC". Frame 1
// rests; frame k + 2 starts the k-th segment; frame n + 3 is the coloured picture.
class LineDrawing : public rt::Clip {
public:
    explicit LineDrawing(int number);
    const step9::DrawingRow& row() const { return *row_; }
    int dots() const { return row_->dots; }
    int pictureFrame() const { return row_->dots + 3; }
    // The dot names in the order they are joined.
    std::vector<std::string> dotNames() const;

private:
    const step9::DrawingRow* row_;
};

#define STEP9_LINE_DRAWING(n)                     \
    class LineDrawing##n : public LineDrawing {   \
    public:                                       \
        LineDrawing##n() : LineDrawing(n) {}      \
    };
STEP9_LINE_DRAWING(1)
STEP9_LINE_DRAWING(2)
STEP9_LINE_DRAWING(3)
STEP9_LINE_DRAWING(4)
STEP9_LINE_DRAWING(5)
STEP9_LINE_DRAWING(6)
STEP9_LINE_DRAWING(7)
STEP9_LINE_DRAWING(8)
STEP9_LINE_DRAWING(9)
STEP9_LINE_DRAWING(11)
STEP9_LINE_DRAWING(12)
STEP9_LINE_DRAWING(13)
STEP9_LINE_DRAWING(14)
STEP9_LINE_DRAWING(15)
STEP9_LINE_DRAWING(16)
STEP9_LINE_DRAWING(17)
STEP9_LINE_DRAWING(18)
STEP9_LINE_DRAWING(19)
STEP9_LINE_DRAWING(20)
STEP9_LINE_DRAWING(21)
STEP9_LINE_DRAWING(22)
STEP9_LINE_DRAWING(23)
STEP9_LINE_DRAWING(24)
STEP9_LINE_DRAWING(25)
STEP9_LINE_DRAWING(26)
STEP9_LINE_DRAWING(27)
STEP9_LINE_DRAWING(28)
STEP9_LINE_DRAWING(29)
STEP9_LINE_DRAWING(30)
STEP9_LINE_DRAWING(31)
STEP9_LINE_DRAWING(32)
STEP9_LINE_DRAWING(33)
STEP9_LINE_DRAWING(34)
STEP9_LINE_DRAWING(35)
#undef STEP9_LINE_DRAWING

// A new drawing of that number (1 .. 35 but 10); null for any other.
rt::Ref<LineDrawing> makeLineDrawing(int number);
