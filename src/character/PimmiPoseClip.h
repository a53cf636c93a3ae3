#pragma once
#include <initializer_list>
#include <vector>

#include "art/Character.h"
#include "runtime/display/Clip.h"

// Pimmi performing: a timeline whose frames pose the art kit's Pimmi from a list of beats.
namespace character {

// From `frame` on Pimmi moves towards the next beat's pose. Numbers blend smoothly between
// beats; the face, hands and props change at the beat itself.
struct Beat {
    int frame;
    art::PoseSpec pose;
    double dx = 0, dy = 0;  // where the figure stands in the clip
    double turn = 0;        // the whole figure's rotation, degrees
};

Beat beat(int frame, art::Pose pose, double dx = 0, double dy = 0, double turn = 0);
Beat beat(int frame, const art::PoseSpec& pose, double dx = 0, double dy = 0, double turn = 0);

// A named pose with a few parts changed.
struct PoseEdit {
    art::PoseSpec spec;
    explicit PoseEdit(art::Pose p) : spec(art::poseSpec(p)) {}
    PoseEdit& mouth(art::Mouth m) { spec.mouth = m; return *this; }
    PoseEdit& eyes(art::Eyes e) { spec.eyes = e; return *this; }
    PoseEdit& brows(art::Brows b) { spec.brows = b; return *this; }
    PoseEdit& props(art::Props p) { spec.props = p; return *this; }
    PoseEdit& arms(double l, double r) { spec.armL = l; spec.armR = r; return *this; }
    PoseEdit& legs(double l, double r) { spec.legL = l; spec.legR = r; return *this; }
    PoseEdit& hands(art::Hand l, art::Hand r) { spec.handL = l; spec.handR = r; return *this; }
    PoseEdit& lift(double v) { spec.lift = v; return *this; }
    PoseEdit& lean(double v) { spec.lean = v; return *this; }
    PoseEdit& tilt(double v) { spec.headTilt = v; return *this; }
    PoseEdit& look(double x, double y = 0) { spec.lookX = x; spec.lookY = y; return *this; }
    operator const art::PoseSpec&() const { return spec; }
};

using Performance = std::vector<Beat>;

// The pose of `frame` in a performance (beats in frame order).
Beat poseAt(const Performance& beats, int frame);

// Beats that alternate two poses every `every` frames over [from, to].
void alternate(Performance& beats, int from, int to, int every, const art::PoseSpec& a, const art::PoseSpec& b);

}  // namespace character

// Base of every clip that shows Pimmi acting. Frame 1 is the parked pose; a clip that
// parks has a script on frame 1 that stops it there.
class PimmiPoseClip : public rt::Clip {
public:
    art::Pimmi& pimmi() const { return *pimmi_; }
    const character::Performance& performance() const { return beats_; }

protected:
    PimmiPoseClip(int frames, character::Performance beats, bool parks = true);
    // Changes what the clip performs (looping actors switch moves this way).
    void setPerformance(int frames, character::Performance beats);
    void poseFrame(int frame) override;

private:
    character::Performance beats_;
    art::Pimmi* pimmi_ = nullptr;
};
