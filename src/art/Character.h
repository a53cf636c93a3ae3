#pragma once
#include <span>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Container.h"

// Pimmi, the game's character: a round-faced baby in a blue romper, drawn from simple
// parts so that clip classes can pose her frame by frame.
namespace art {

enum class Eyes { Open, Wide, Closed, Happy, Asleep };
enum class Brows { Neutral, Raised, Sad };
enum class Mouth { Smile, Grin, Sad, Oh, TalkOpen, TalkClosed, Wobbly, Snore };
enum class Hand { Mitten, Point, Thumb };
enum class Props { None, Sparkles, Zzz, Notes, Drop };

// Where each part sits and which drawing it shows.
struct PoseSpec {
    double lift = 0;       // the figure off the ground, px (a jump)
    // Sideways values are as the viewer sees them: positive leans, tilts, shifts or
    // looks towards the viewer's right.
    double lean = 0;       // the figure's rotation about the feet, degrees
    double headTilt = 0;   // degrees
    double headShift = 0;  // px (a head shake)
    // Arms and legs in degrees raised away from the body: 0 hangs down, 90 sideways,
    // 180 straight up; negative swings the arm in front of the tummy.
    double armL = 12, armR = 12;
    double legL = 0, legR = 0;
    Hand handL = Hand::Mitten, handR = Hand::Mitten;
    Eyes eyes = Eyes::Open;
    double lookX = 0, lookY = 0;  // -1..1: where the pupils look
    Brows brows = Brows::Neutral;
    Mouth mouth = Mouth::Smile;
    Props props = Props::None;
};

// Named poses. Pairs (LookLeft/LookRight, ShakeLeft/ShakeRight, TalkOpen/TalkClosed,
// DanceLeft/DanceRight, ClapOpen/Clap, Wave/WaveBack, Beckon/BeckonIn, Waiting/
// WaitingTap) are the two ends of a movement that a clip alternates.
enum class Pose {
    Normal, LookLeft, LookRight, Blink,         // idle
    TalkOpen, TalkClosed,                       // talking
    Happy, Jump, ThumbsUp,                      // praise
    Wrong, ShakeLeft, ShakeRight, Oops,         // a wrong answer
    DanceLeft, DanceRight,                      // celebrating
    ClapOpen, Clap,
    Wave, WaveBack,                             // good-bye
    Surprised, Sleeping,
    Beckon, BeckonIn,                           // "come on"
    Point,                                      // pointing at a board on the viewer's right
    Waiting, WaitingTap,                        // tapping a foot
};
constexpr Pose kCelebrate = Pose::DanceLeft;

const PoseSpec& poseSpec(Pose pose);
std::string_view poseName(Pose pose);
std::span<const Pose> allPoses();

// Pimmi standing with her feet on (0, 0); about 250 px tall at scale 1, 130 wide.
// Children (instance names clips can animate):
//   "shadow"                       on the ground, stays when she jumps
//   "figure"                       everything else; lift and lean move it
//     "legL", "legR"               pivots at the hips
//     "body"                       the romper
//     "head"                       pivot at the neck; holds "face", "hair", "cheeks",
//                                  "eyes", "brows", "mouth"
//     "armL", "armR"               pivots at the shoulders
//     "props"                      sparkles, "Zzz", notes or a drop round her head
// L and R are Pimmi's own left and right as she faces the viewer: "armL" is on the
// viewer's right. Touches report Pimmi herself.
class Pimmi : public rt::Container {
public:
    explicit Pimmi(Pose pose = Pose::Normal);
    explicit Pimmi(const PoseSpec& spec);

    void setPose(Pose pose) { setPose(poseSpec(pose)); }
    // Moves the parts and redraws only the face parts and props that changed.
    void setPose(const PoseSpec& spec);
    const PoseSpec& pose() const { return spec_; }

    // The face alone, over whatever pose the body holds.
    void setMouth(Mouth mouth);
    void setEyes(Eyes eyes, double lookX = 0, double lookY = 0);

    rt::Container& figure() const { return *figure_; }
    rt::Container& head() const { return *head_; }
    // A part by instance name, anywhere in the figure; null for an unknown name.
    rt::DisplayObject* part(std::string_view name) const;

private:
    void build();
    void redraw(const PoseSpec& old, bool all);

    PoseSpec spec_;
    rt::Container* figure_ = nullptr;
    rt::Container* head_ = nullptr;
};

rt::Ref<Pimmi> pimmi(Pose pose = Pose::Normal);

}  // namespace art
