#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"
#include "steps/tracing/TracingGeometry.h"

// The clips of the tracing steps: one tracing clip and one mask clip per letter and form
// (TraceLetterAC .. TraceLetterZC, TraceLetterACM .. TraceLetterZCM, TraceLetterAS ..,
// TraceLetterASM ..), and the looping direction arrows inside the tracing clips.

// The letter to trace: frame k shows stroke k with its checkpoints hit1 .. hitM (hit1 the
// green start disc, the others rectangles drawn at alpha 0), the no-go area hit8 where the
// letter has one and the arrow; the frame after the last stroke shows the finished letter.
// Small i and j show the dot "whiteMC" on frame 2 and the finished letter on frame 4.
class TraceLetterClip : public rt::Clip {
public:
    TraceLetterClip(tracing::Form form, int place);

    tracing::Form form() const { return form_; }
    int letterPlace() const { return place_; }
    // "TraceLetterAC" .. "TraceLetterZS".
    std::string className() const;
    const tracing::LetterRules& rules() const { return tracing::rules(form_, place_); }

private:
    tracing::Form form_;
    int place_;
};

// Where the traced line may show: on frame k the band of stroke k, inside the letter.
class TraceLetterMask : public rt::Clip {
public:
    TraceLetterMask(tracing::Form form, int place);
    std::string className() const;

private:
    tracing::Form form_;
    int place_;
};

// A direction arrow gliding along a stroke: parked on frame 1 (taking no touches), it plays
// from frame 2 and goes back to frame 2 on entering its loop frame.
class TraceArrow : public rt::Clip {
public:
    struct Kind {
        std::string_view className;
        int loopFrame;
    };
    static const std::vector<Kind>& kinds();

    TraceArrow(const Kind& kind, std::vector<rt::Point> path, double scale);
    std::string_view className() const { return kind_.className; }
    int loopFrame() const { return kind_.loopFrame; }

protected:
    void poseFrame(int frame) override;

private:
    Kind kind_;
    std::vector<rt::Point> path_;
    std::vector<double> at_;  // arc length at each point
    rt::DisplayObject* body_ = nullptr;
};
