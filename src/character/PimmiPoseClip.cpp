/*
 * Shows a figure whose pose on any frame is interpolated from a sorted list of beats. poseFrame
 * asks poseAt for the blended beat and copies it to the art, so nothing carries over from the
 * frame before. Both ways of supplying beats sort them first, because poseAt relies on frame
 * order.
 */
#include "character/PimmiPoseClip.h"

#include <algorithm>

namespace character {

Beat beat(int frame, art::Pose pose, double dx, double dy, double turn) {
    return Beat{frame, art::poseSpec(pose), dx, dy, turn};
}

Beat beat(int frame, const art::PoseSpec& pose, double dx, double dy, double turn) {
    return Beat{frame, pose, dx, dy, turn};
}

namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

art::PoseSpec blend(const art::PoseSpec& a, const art::PoseSpec& b, double t) {
    art::PoseSpec s = a;  // face, hands and props stay those of the beat reached
    s.lift = lerp(a.lift, b.lift, t);
    s.lean = lerp(a.lean, b.lean, t);
    s.headTilt = lerp(a.headTilt, b.headTilt, t);
    s.headShift = lerp(a.headShift, b.headShift, t);
    s.armL = lerp(a.armL, b.armL, t);
    s.armR = lerp(a.armR, b.armR, t);
    s.legL = lerp(a.legL, b.legL, t);
    s.legR = lerp(a.legR, b.legR, t);
    s.lookX = lerp(a.lookX, b.lookX, t);
    s.lookY = lerp(a.lookY, b.lookY, t);
    return s;
}

}  // namespace

// Frames up to the first beat hold its pose and frames from the last beat on hold that one. An
// empty performance gives the Normal pose.
Beat poseAt(const Performance& beats, int frame) {
    if (beats.empty()) return beat(frame, art::Pose::Normal);
    if (frame <= beats.front().frame) return beats.front();
    for (std::size_t i = 1; i < beats.size(); ++i) {
        const Beat& b = beats[i];
        if (frame >= b.frame) continue;
        const Beat& a = beats[i - 1];
        // b is the first beat later than frame and a is not later, so the divisor is positive even
        // when beats share a frame. For an arm going from 120 at beat 1 to 165 at beat 5, frame 2
        // has t = 0.25, eased to about 0.156, which gives about 127.
        double t = double(frame - a.frame) / double(b.frame - a.frame);
        t = t * t * (3 - 2 * t);  // ease in and out
        Beat out = a;
        out.pose = blend(a.pose, b.pose, t);
        out.dx = lerp(a.dx, b.dx, t);
        out.dy = lerp(a.dy, b.dy, t);
        out.turn = lerp(a.turn, b.turn, t);
        return out;
    }
    return beats.back();
}

// Appends to what is already there, starting with a: from 1 to 10 every 4 gives a on 1, b on 5 and
// a on 9. every must be positive for the loop to advance.
void alternate(Performance& beats, int from, int to, int every, const art::PoseSpec& a, const art::PoseSpec& b) {
    bool first = true;
    for (int f = from; f <= to; f += every, first = !first) beats.push_back(beat(f, first ? a : b));
}

}  // namespace character

PimmiPoseClip::PimmiPoseClip(int frames, character::Performance beats, bool parks)
    : rt::Clip(frames), beats_(std::move(beats)) {
    // A stable sort keeps beats on the same frame in the order given; after the opening frame, the
    // last of them is the one that holds.
    std::stable_sort(beats_.begin(), beats_.end(),
                     [](const character::Beat& a, const character::Beat& b) { return a.frame < b.frame; });
    auto art = art::pimmi();
    pimmi_ = art.get();
    addChild(art);
    if (parks) addFrameScript(1, [this] { stop(); });
    // During construction this runs this class's own poseFrame, even if a derived class overrides
    // it.
    poseFrame(1);
}

void PimmiPoseClip::setPerformance(int frames, character::Performance beats) {
    beats_ = std::move(beats);
    std::stable_sort(beats_.begin(), beats_.end(),
                     [](const character::Beat& a, const character::Beat& b) { return a.frame < b.frame; });
    // The playhead is not sent back to the start here; a caller that wants the new performance
    // from its beginning has to jump there itself.
    setTotalFrames(frames);
    // The frame on show takes the new performance's pose now (a jump to it would not).
    poseFrame(currentFrame());
}

void PimmiPoseClip::poseFrame(int frame) {
    const character::Beat b = character::poseAt(beats_, frame);
    pimmi_->setPose(b.pose);
    pimmi_->x = b.dx;
    pimmi_->y = b.dy;
    pimmi_->rotation = b.turn;
}
