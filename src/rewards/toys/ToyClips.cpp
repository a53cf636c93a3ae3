/*
 * Builds and poses the figures of the toy scenes and games: Pimmi with a toy, her resting poses,
 * the alien, the ball and the toy phone. Animated clips work out their picture from the frame
 * number in poseFrame(), so a jump to another frame needs no history. ToyPimmi lets its base pose
 * Pimmi first and then sets the toy by her hand or body; subclasses add further props after that.
 * Scripted clips take their frame count and scripts from a named row. Member pointers to children
 * are plain, as the display list owns the children.
 */
#include "rewards/toys/ToyClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Icons.h"
#include "art/Labels.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "rewards/GiftTable.h"
#include "rewards/toys/ClipScripts.h"
#include "runtime/display/Shape.h"

using P = art::Pose;
using character::beat;
using character::Beat;
using character::Performance;
using character::PoseEdit;
using toys::Hold;
using toys::Toy;

namespace toys {

namespace {

namespace pal = art::palette;

// The picture key of a letter's gift (A = 'A').
std::string_view giftPicture(char letter) { return gifts::kGifts[static_cast<std::size_t>(letter - 'A')].picture; }
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// A rocking horse, its back (where Pimmi sits) at (0, 0), facing the viewer's right.
void drawRockingHorse(rt::Graphics& g, double k) {
    // Measures are for a rocker 240 units wide and are multiplied by k. toyPicture() passes size /
    // 240, so a size of 120 gives k = 0.5 and halves line widths as well.
    const art::Rgb body = pal::orange, rocker = pal::brown, mane = pal::yellow;
    // The rocker and the legs.
    g.lineStyle(9 * k, art::darker(rocker, 0.3));
    g.moveTo(-120 * k, 62 * k);
    g.curveTo(0, 112 * k, 120 * k, 62 * k);
    g.lineStyle(7 * k, art::darker(body, 0.35));
    // The legs splay by 15 percent: one that starts at x = 70 ends at 80.5, where the rocker's
    // curve has reached about y = 76.
    for (double x : {-70.0, -40.0, 40.0, 70.0}) {
        g.moveTo(x * k, 18 * k);
        g.lineTo(x * 1.15 * k, (x < 0 ? 76 : 76) * k);
    }
    g.noLine();
    // The tail.
    g.beginFill(mane);
    art::outlineFor(g, mane, 3 * k);
    g.drawEllipse(-118 * k, -10 * k, 34 * k, 46 * k);
    g.endFill();
    // Body, neck and head.
    art::puffyFill(g, body, {-95 * k, -12 * k, 190 * k, 50 * k});
    art::outlineFor(g, body, 4 * k);
    g.drawRoundRect(-95 * k, -12 * k, 190 * k, 50 * k, 44 * k);
    g.endFill();
    art::puffyFill(g, body, {60 * k, -92 * k, 44 * k, 96 * k});
    art::outlineFor(g, body, 4 * k);
    g.drawRoundRect(60 * k, -92 * k, 44 * k, 96 * k, 30 * k);
    g.endFill();
    art::puffyFill(g, body, {66 * k, -104 * k, 78 * k, 44 * k});
    art::outlineFor(g, body, 4 * k);
    g.drawEllipse(66 * k, -104 * k, 78 * k, 44 * k);
    g.endFill();
    // Mane, ear, eye and saddle.
    g.beginFill(mane);
    art::outlineFor(g, mane, 3 * k);
    g.drawRoundRect(50 * k, -98 * k, 18 * k, 80 * k, 16 * k);
    g.endFill();
    g.beginFill(body);
    art::outlineFor(g, body, 3 * k);
    g.drawPolygon({{80 * k, -100 * k}, {88 * k, -124 * k}, {98 * k, -100 * k}});
    g.endFill();
    // The ear's outline is switched off so that the eye is a plain dot.
    g.noLine();
    g.beginFill(pal::ink);
    g.drawCircle(112 * k, -88 * k, 5 * k);
    g.endFill();
    g.beginFill(pal::red);
    art::outlineFor(g, pal::red, 3 * k);
    g.drawRoundRect(-34 * k, -16 * k, 68 * k, 22 * k, 12 * k);
    g.endFill();
}

// Moves a whole performance down to a ground line. The shift is added to a beat's own dy, so hops
// and offsets written in the beats survive. The list is taken by value and the changed copy
// returned.
Performance onFeet(double feet, Performance beats) {
    for (Beat& b : beats) b.dy += feet;
    return beats;
}

// Lets taps fall through to what lies beneath. Both flags are needed: the first covers the
// container itself, the second its children.
void passThrough(rt::Container& c) {
    c.mouseEnabled = false;
    c.mouseChildren = false;
}

}  // namespace

// The rocking horse is drawn here; other keys go to the shared picture library. The size is a
// width in pixels for the horse, and is passed on unchanged for the rest.
rt::Ref<rt::Container> toyPicture(std::string_view key, double size) {
    if (key == "rockingHorse") {
        auto c = rt::make<rt::Container>();
        auto s = rt::make<rt::Shape>();
        drawRockingHorse(s->graphics, size / 240);
        c->addChild(s);
        return c;
    }
    return art::picture(key, size);
}

}  // namespace toys

using toys::onFeet;

// ---------------------------------------------------------------------------------------------
// Pimmi with a toy

ToyPimmi::ToyPimmi(std::string_view scriptRow, Performance beats, Toy toy)
    : PimmiPoseClip(toys::script(scriptRow).frames, std::move(beats), toys::script(scriptRow).parks), spec_(toy) {
    // The base was given the frame count of this same row, which is what addScripts() asserts. The
    // row's parks flag also went to the base, as addScripts() does not handle it.
    toys::addScripts(*this, toys::script(scriptRow));
    addToy();
}

// For clips without a script row: they do not park on frame 1 and report nothing to the screen.
ToyPimmi::ToyPimmi(int frames, Performance beats, Toy toy) : PimmiPoseClip(frames, std::move(beats), false), spec_(toy) {
    addToy();
}

// An empty picture name leaves toy_ null, and poseFrame() then poses Pimmi alone.
void ToyPimmi::addToy() {
    if (!spec_.picture.empty()) {
        auto t = toys::toyPicture(spec_.picture, spec_.size);
        toys::passThrough(*t);
        toy_ = t.get();
        // Child 0 is drawn first, so the rocking horse lies under Pimmi. Toys in the hand or in
        // front go on top of her.
        if (spec_.hold == Hold::Behind) {
            addChildAt(t, 0);
        } else {
            addChild(t);
        }
    }
    // A virtual call made in a base constructor does not reach this class, so the frame is posed
    // again now that the toy exists. Subclasses that add props must do the same at the end of
    // their own constructors.
    poseFrame(currentFrame());
}

// Adds a further picture on top and leaves its placing to the caller, who has to move it in
// poseFrame(). The returned pointer does not own the prop.
rt::Container* ToyPimmi::addProp(std::string_view picture, double size) {
    auto t = toys::toyPicture(picture, size);
    toys::passThrough(*t);
    addChild(t);
    return t.get();
}

// Carries the hand's point through the arm's and the body's transforms into this clip's
// coordinates, so it follows swings, tilts and hops. Call it after the base has posed the frame,
// or it gives the hand of the frame before.
rt::Point ToyPimmi::handAt(const char* arm) const {
    // The hand is drawn 51 px down the arm from the shoulder.
    return pimmi().part(arm)->transformTo(this).apply(rt::Point{0, 51});
}

// The order matters: Pimmi is posed first, because the toy's place is read from her parts.
void ToyPimmi::poseFrame(int frame) {
    PimmiPoseClip::poseFrame(frame);
    if (!toy_) return;
    art::Pimmi& p = pimmi();
    rt::Point at;
    // For a toy in the hand, dx and dy are added after the transform, in the clip's own axes. With
    // dy = -30 the toy sits 30 above the hand however the arm is turned.
    if (spec_.hold == Hold::HandL || spec_.hold == Hold::HandR) {
        at = handAt(spec_.hold == Hold::HandL ? "armL" : "armR");
        at.x += spec_.dx;
        at.y += spec_.dy;
    } else {
        // Otherwise the offset goes through Pimmi's transform, so the toy turns and moves with her
        // body. The teddy at (0, -100) sways with her in this way.
        at = p.transformTo(this).apply(rt::Point{spec_.dx, spec_.dy});
    }
    toy_->x = at.x;
    toy_->y = at.y;
    // The toy takes the body's rotation plus its fixed turn, but not the arm's, so it does not
    // spin when the arm swings.
    toy_->rotation = p.rotation + spec_.turn;
}

namespace {

constexpr double F = toys::kSceneFeet;

// Hand to mouth, as she eats or drinks.
const PoseEdit kBite = PoseEdit(P::Normal).arms(-128, 12).mouth(art::Mouth::Oh).eyes(art::Eyes::Happy);
// Differs from the bite by a lower arm and a closed mouth; alternating the two makes her chew.
const PoseEdit kChew = PoseEdit(P::Normal).arms(-100, 12).mouth(art::Mouth::TalkClosed).eyes(art::Eyes::Happy);
const PoseEdit kHoldUp = PoseEdit(P::Happy).arms(110, 20);
// Pimmi on the rocking horse sits this much above the ground, so that its rockers show.
constexpr double kOnHorse = 66;

}  // namespace

// The eating beats begin at frame 6 because the script row jumps back there from 35. Frames 6 to
// 35 run three times and the closing beats from 36 once, 5 + 90 + 9 = 104 frames in total. Moving
// the beats means moving the row's frames too.
PimmiCandyActivity::PimmiCandyActivity()
    : ToyPimmi("PimmiCandyActivity", onFeet(F, [] {
          Performance b{beat(1, PoseEdit(P::Normal).arms(60, 12)), beat(2, PoseEdit(P::Happy).arms(70, 20))};
          character::alternate(b, 6, 34, 7, kBite, kChew);
          b.push_back(beat(35, kChew));
          b.push_back(beat(38, kHoldUp));
          b.push_back(beat(44, PoseEdit(P::Happy).arms(60, 20)));
          return b;
      }()),
               {toys::giftPicture('B'), 84, Hold::HandL, -8, -30}) {}

// The arm angle of about 158 brings the phone up to her head, and the open and closed mouths
// alternate from 14 to 62. The row counts no passes, so the call plays once and ends on frame 74.
PimmiPhoneActivity::PimmiPhoneActivity()
    : ToyPimmi("PimmiPhoneActivity", onFeet(F, [] {
          Performance b{beat(1, PoseEdit(P::Normal).arms(60, 12)), beat(2, PoseEdit(P::Surprised).arms(60, 55)),
                        beat(10, PoseEdit(P::TalkOpen).arms(158, 12).tilt(8))};
          character::alternate(b, 14, 62, 4, PoseEdit(P::TalkOpen).arms(158, 12).tilt(8),
                               PoseEdit(P::TalkClosed).arms(156, 12).tilt(10));
          b.push_back(beat(64, PoseEdit(P::Happy).arms(150, 20)));
          b.push_back(beat(74, PoseEdit(P::Happy).arms(60, 20)));
          return b;
      }()),
               {toys::giftPicture('E'), 78, Hold::HandL, -6, -8}) {}

// The first and last beats are the same, so the swing wraps round without a jerk. The row ends it
// on the fourth visit to frame 15, after 3 * 24 + 15 = 87 frames, in mid swing.
PimmiRockerActivity::PimmiRockerActivity()
    : ToyPimmi("PimmiRockerActivity",
               onFeet(F - kOnHorse, {beat(1, PoseEdit(P::Happy).arms(-30, -30).legs(38, 38), 0, 0, -7),
                          beat(13, PoseEdit(P::Happy).arms(-24, -24).legs(44, 44).mouth(art::Mouth::Grin), 0, 0, 7),
                          beat(24, PoseEdit(P::Happy).arms(-30, -30).legs(38, 38), 0, 0, -7)}),
               {"rockingHorse", 240, Hold::Behind, -6, -44}) {}

// Two rounds of eating start at frames 9 and 55, the frames on which the script row plays the
// slurp.
PimmiCupcakeActivity::PimmiCupcakeActivity()
    : ToyPimmi("PimmiCupcakeActivity", onFeet(F, {beat(1, PoseEdit(P::Normal).arms(60, 12)),
                                                  beat(2, PoseEdit(P::Happy).arms(70, 20)), beat(9, kBite),
                                                  beat(14, kChew), beat(20, kBite), beat(26, kChew),
                                                  beat(34, PoseEdit(P::Happy).arms(70, 20)), beat(55, kBite),
                                                  beat(60, kChew), beat(68, kBite), beat(74, kChew),
                                                  beat(84, kHoldUp), beat(93, PoseEdit(P::Happy).arms(60, 20))}),
               {toys::giftPicture('I'), 84, Hold::HandL, -8, -30}) {}

// The shake fills the whole clip and wraps round. Six passes counted at frame 15 make 5 * 20 + 15
// = 115 frames. The toy leans by a further 20 degrees.
PimmiRatleActivity::PimmiRatleActivity()
    : ToyPimmi("PimmiRatleActivity", onFeet(F, [] {
          Performance b;
          character::alternate(b, 1, 20, 5, PoseEdit(P::Happy).arms(150, 20), PoseEdit(P::Happy).arms(112, 24).tilt(6));
          return b;
      }()),
               {toys::giftPicture('K'), 88, Hold::HandL, 0, -30, 20}) {}

// Works like the rattle with a shorter cycle: eight passes counted at frame 13 give 7 * 18 + 13 =
// 139 frames.
PimmiRing::PimmiRing()
    : ToyPimmi("PimmiRing", onFeet(F, [] {
          Performance b;
          character::alternate(b, 1, 18, 4, PoseEdit(P::Happy).arms(128, 18), PoseEdit(P::Happy).arms(100, 18).tilt(-5));
          return b;
      }()),
               {toys::giftPicture('L'), 74, Hold::HandL, 0, -20}) {}

// The first bite falls on frame 10 together with the slurp. The second pass ends at frame 34, so
// the beat at 40 is reached in the first pass alone.
PimmiEatingCotton::PimmiEatingCotton()
    : ToyPimmi("PimmiEatingCotton", onFeet(F, {beat(1, PoseEdit(P::Happy).arms(70, 20)), beat(10, kBite),
                                               beat(16, kChew), beat(22, kBite), beat(28, kChew),
                                               beat(40, PoseEdit(P::Happy).arms(70, 20))}),
               {toys::giftPicture('N'), 92, Hold::HandL, -6, -40}) {}

// The base class handles one toy, in the left hand; the second shaker is a prop that this class
// places itself.
PimmiShakers::PimmiShakers()
    : ToyPimmi("PimmiShakers", onFeet(F, [] {
          Performance b;
          character::alternate(b, 1, 24, 6, PoseEdit(P::DanceLeft).arms(150, 110), PoseEdit(P::DanceRight).arms(110, 150));
          return b;
      }()),
               {toys::giftPicture('O'), 74, Hold::HandL, 0, -22, 25}) {
    second_ = addProp(toys::giftPicture('O'), 74);
    // The base constructor posed the clip before the second shaker existed, so it is placed now.
    poseFrame(currentFrame());
}

// Mirrors the first shaker: the same lift of 22 above the hand, with the turn of 25 degrees
// reversed. The base call comes first so that the right hand is already in its new place.
void PimmiShakers::poseFrame(int frame) {
    ToyPimmi::poseFrame(frame);
    if (!second_) return;
    const rt::Point at = handAt("armR");
    second_->x = at.x;
    second_->y = at.y - 22;
    second_->rotation = pimmi().rotation - 25;
}

// The script row replays frames 10 to 48 three times, inside the dance that runs from 4 to 58.
// With the frames before and after, the clip lasts 9 + 117 + 11 = 137 frames.
PimmiRibbon::PimmiRibbon()
    : ToyPimmi("PimmiRibbon", onFeet(F, [] {
          Performance b{beat(1, PoseEdit(P::Happy).arms(100, 20))};
          character::alternate(b, 4, 58, 6, PoseEdit(P::DanceLeft).arms(165, 60), PoseEdit(P::DanceRight).arms(95, 60));
          b.push_back(beat(59, PoseEdit(P::Happy).arms(100, 20)));
          return b;
      }()),
               {toys::giftPicture('Q'), 90, Hold::HandL, 0, -32}) {}

// The toy is held in front with its offset taken from the body, so it rocks with her from -5 to 5
// degrees while her arms stay round it.
PimmiTeddyActivity::PimmiTeddyActivity()
    : ToyPimmi("PimmiTeddyActivity",
               onFeet(F, {beat(1, PoseEdit(P::Happy).arms(-50, -50).eyes(art::Eyes::Happy), 0, 0, -5),
                          beat(10, PoseEdit(P::Happy).arms(-56, -56).eyes(art::Eyes::Closed), 0, 0, 5),
                          beat(20, PoseEdit(P::Happy).arms(-50, -50).eyes(art::Eyes::Happy), 0, 0, -5)}),
               {toys::giftPicture('R'), 104, Hold::Front, 0, -100}) {}

// The drinking sound starts on frame 10 with the first sip and is stopped on 76, where the pose
// changes to chewing. PoseEdit(kBite) edits a copy, so the shared pose stays as it is.
PimmiJuiceActivity::PimmiJuiceActivity()
    : ToyPimmi("PimmiJuiceActivity",
               onFeet(F, {beat(1, PoseEdit(P::Happy).arms(70, 20)), beat(10, kBite),
                          beat(20, PoseEdit(kBite).eyes(art::Eyes::Closed)), beat(40, kBite),
                          beat(56, PoseEdit(kBite).eyes(art::Eyes::Closed)), beat(76, kChew),
                          beat(80, kHoldUp), beat(85, PoseEdit(P::Happy).arms(70, 20))}),
               {toys::giftPicture('T'), 80, Hold::HandL, -4, -32}) {}

// The car leaves to the right at frame 12 and comes in from the left at 13. These must be
// neighbouring frames, or she would be seen between the two ends. From 25 the script row jumps to
// 2, so three laps take 1 + 3 * 24 = 73 frames. onFeet() is not used: the scene table gives this
// clip its own place.
PimmiCarActivity::PimmiCarActivity()
    : ToyPimmi("PimmiCarActivity",
               {beat(1, PoseEdit(P::Happy).arms(-20, -20), 0, 10), beat(2, PoseEdit(P::Happy).arms(-20, -20), 0, 10),
                beat(12, PoseEdit(P::Happy).arms(-20, -20).mouth(art::Mouth::Grin), 640, 10),
                beat(13, PoseEdit(P::Happy).arms(-20, -20).mouth(art::Mouth::Grin), -640, 10),
                beat(25, PoseEdit(P::Happy).arms(-20, -20), 0, 10)},
               {toys::giftPicture('X'), 260, Hold::Front, 0, -56}) {
    // A tap on the car is a tap on Pimmi driving it.
    toy()->name = "pimmi";
    // addToy() made the toy ignore the mouse. Switching on the container alone keeps its inner
    // parts out, so the tap carries the name set here.
    toy()->mouseEnabled = true;
}

// The arms change places from frame 4 to 46. The row replays 20 to 36 three times, 81 frames in
// total, while the drum sound, started once at frame 18, runs on until the third pass stops it.
PimmiDrumActivity::PimmiDrumActivity()
    : ToyPimmi("PimmiDrumActivity", onFeet(F, [] {
          Performance b{beat(1, PoseEdit(P::Happy).arms(40, 40))};
          character::alternate(b, 4, 46, 3, PoseEdit(P::Happy).arms(-10, 60).mouth(art::Mouth::Grin),
                               PoseEdit(P::Happy).arms(60, -10).mouth(art::Mouth::Grin));
          b.push_back(beat(47, PoseEdit(P::Happy).arms(40, 40)));
          return b;
      }()),
               {toys::giftPicture('Y'), 128, Hold::Front, 0, -44}) {}

// ---------------------------------------------------------------------------------------------
// The resting poses

namespace {

struct PalmToy {
    const char* label;
    char gift;  // whose picture the hand holds; 0 for none
};
// The order gives the frame numbers: the first entry is frame 1, so a new palm is empty. The
// labels are those the scene table names for palm1 and palm2. The two shaker entries show the same
// picture under separate labels.
constexpr PalmToy kPalmToys[] = {
    {"blank", 0}, {"candy", 'B'},  {"phone", 'E'},  {"ratle", 'K'},  {"ring", 'L'},   {"cottonCandy", 'N'},
    {"ratle2", 'O'}, {"ribbon", 'Q'}, {"teddy", 'R'}, {"drum", 'Y'}, {"ratle22", 'O'},
};
constexpr int kPalmFrames = static_cast<int>(std::size(kPalmToys));

}  // namespace

// Stopped at once, so the palm keeps its toy until someone sends it to another label, whatever
// frame Pimmi is on.
PalmClip::PalmClip() : rt::Clip(kPalmFrames) {
    for (int f = 1; f <= kPalmFrames; ++f) addLabel(f, kPalmToys[f - 1].label);
    toys::passThrough(*this);
    stop();
    poseFrame(1);
}

// Rebuilds the hand's content from nothing. Frames count from 1 and the table from 0: frame 5
// reads entry 4, the ring. The clamp keeps an out-of-range frame inside the table, and an entry
// without a gift leaves the hand empty.
void PalmClip::poseFrame(int frame) {
    removeChildren();
    const PalmToy& t = kPalmToys[static_cast<std::size_t>(std::clamp(frame, 1, kPalmFrames) - 1)];
    if (t.gift) addChild(toys::toyPicture(toys::giftPicture(t.gift), 80));
}

// A loop of 40 frames whose first and last beats match. It has no toy of its own; what she holds
// is chosen through the two palms.
PimmiNormalActivity::PimmiNormalActivity()
    : ToyPimmi(40, onFeet(F, {beat(1, PoseEdit(P::Happy).arms(62, 62)), beat(14, PoseEdit(P::Happy).arms(66, 58).tilt(4)),
                              beat(20, PoseEdit(P::Blink).arms(66, 58).mouth(art::Mouth::Smile)),
                              beat(22, PoseEdit(P::Happy).arms(64, 60)), beat(34, PoseEdit(P::Happy).arms(58, 66).tilt(-4)),
                              beat(40, PoseEdit(P::Happy).arms(62, 62))})) {
    // The first round finds palm1 still null and fills it, the second then fills palm2, so both
    // pointers must start out null.
    for (const char* n : {"palm1", "palm2"}) {
        auto palm = rt::make<PalmClip>();
        palm->name = n;
        (palm1 ? palm2 : palm1) = palm.get();
        addChild(palm);
    }
    // Now that both palms exist, they are moved to the hands for the current frame.
    poseFrame(currentFrame());
}

// The palms are children of this clip and not of the arms, so they have to be carried along on
// each posed frame. The picture sits 28 above the hand. A palm that is not made yet is skipped.
void PimmiNormalActivity::poseFrame(int frame) {
    ToyPimmi::poseFrame(frame);
    auto hold = [this](PalmClip* palm, const char* arm) {
        if (!palm) return;
        const rt::Point at = handAt(arm);
        palm->x = at.x;
        palm->y = at.y - 28;
    };
    hold(palm1, "armL");
    hold(palm2, "armR");
}

// Uses the same horse, offset and height as PimmiRockerActivity, so horse and rider stay in place
// when one clip follows the other. Here they sway by 2 degrees instead of 7.
PimmiRockerNormal::PimmiRockerNormal()
    : ToyPimmi(40, onFeet(F - kOnHorse, {beat(1, PoseEdit(P::Happy).arms(-30, -30).legs(38, 38), 0, 0, -2),
                              beat(20, PoseEdit(P::Normal).arms(-30, -30).legs(38, 38), 0, 0, 2),
                              beat(24, PoseEdit(P::Blink).arms(-30, -30).legs(38, 38), 0, 0, 2),
                              beat(26, PoseEdit(P::Normal).arms(-30, -30).legs(38, 38), 0, 0, 2),
                              beat(40, PoseEdit(P::Happy).arms(-30, -30).legs(38, 38), 0, 0, -2)}),
               {"rockingHorse", 240, Hold::Behind, -6, -44}) {}

// ---------------------------------------------------------------------------------------------
// The alien

namespace {

constexpr double kAlienFeet = 150;  // below the alien clips' registration point
constexpr double kAlienMiddle = 88;  // its turning point above its feet
constexpr double kAlienScale = 1.3;
constexpr art::Rgb kAlienGreen = 0x7ED957;

// Returns a plain pointer that is good for as long as the container keeps the shape.
rt::Shape* addShape(rt::Container& to) {
    auto s = rt::make<rt::Shape>();
    rt::Shape* raw = s.get();
    to.addChild(s);
    return raw;
}

}  // namespace

// The figure stands with its feet at (0, 0). Its parts are drawn round a turning point 88 above
// them, so heights are written from the feet with m added: the head's top is -168 + 88 = -80
// inside body_, and setPose() moves body_ up by 88 again. This lets a spin turn the alien about
// its middle.
AlienArt::AlienArt() {
    // The shadow must stay the first child, since setPose() finds it by index 0. It lies outside
    // body_ so that it stays on the ground when the alien hops or spins.
    auto shadow = addShape(*this);
    shadow->graphics.beginFill(art::palette::shadow, 0.25);
    shadow->graphics.drawEllipse(-50, -10, 100, 20);
    shadow->graphics.endFill();

    auto body = rt::make<rt::Container>();
    body_ = body.get();
    addChild(body);
    // Parts drawn round the turning point.
    const double m = kAlienMiddle;
    // An antenna gets its own container with the origin at its root, so rotation swings it from
    // there. Both are added before the body shape, which then covers the roots.
    for (double side : {-1.0, 1.0}) {
        auto a = rt::make<rt::Container>();
        a->x = side * 22;
        a->y = -158 + m;
        auto s = addShape(*a);
        s->graphics.lineStyle(5, art::darker(kAlienGreen, 0.4));
        s->graphics.moveTo(0, 0);
        s->graphics.curveTo(side * 10, -24, side * 6, -42);
        s->graphics.noLine();
        art::puffyFill(s->graphics, art::palette::yellow, {side * 6 - 11, -53, 22, 22});
        art::outlineFor(s->graphics, art::palette::yellow, 3);
        s->graphics.drawCircle(side * 6, -42, 11);
        s->graphics.endFill();
        (side < 0 ? antennaR_ : antennaL_) = a.get();
        body_->addChild(a);
    }
    // The parts that do not move by themselves share one shape; their order of drawing puts the
    // head over the body and the body over the arms.
    auto g = addShape(*body_);
    rt::Graphics& gr = g->graphics;
    // Feet, body, arms, head.
    for (double side : {-1.0, 1.0}) {
        art::puffyFill(gr, art::darker(kAlienGreen, 0.15), {side * 24 - 16, -14 + m, 32, 16});
        art::outlineFor(gr, kAlienGreen, 3.5);
        gr.drawEllipse(side * 24 - 16, -14 + m, 32, 16);
        gr.endFill();
        art::puffyFill(gr, kAlienGreen, {side * 44 - 9, -74 + m, 18, 44});
        art::outlineFor(gr, kAlienGreen, 3.5);
        gr.drawEllipse(side * 44 - 9, -74 + m, 18, 44);
        gr.endFill();
    }
    art::puffyFill(gr, kAlienGreen, {-40, -86 + m, 80, 82});
    art::outlineFor(gr, kAlienGreen, 4);
    gr.drawEllipse(-40, -86 + m, 80, 82);
    gr.endFill();
    art::puffyFill(gr, kAlienGreen, {-62, -168 + m, 124, 100});
    art::outlineFor(gr, kAlienGreen, 4);
    gr.drawEllipse(-62, -168 + m, 124, 100);
    gr.endFill();
    // Big dark eyes with a shine, a smile and a spot on the tummy.
    gr.noLine();
    // The highlights are shifted the same way in both eyes, not mirrored, so the light seems to
    // come from one side.
    for (double side : {-1.0, 1.0}) {
        gr.beginFill(art::palette::ink);
        gr.drawEllipse(side * 26 - 18, -140 + m, 36, 44);
        gr.endFill();
        gr.beginFill(art::palette::white);
        gr.drawCircle(side * 26 - 6, -128 + m, 7);
        gr.drawCircle(side * 26 + 5, -112 + m, 3.5);
        gr.endFill();
    }
    gr.lineStyle(4, art::darker(kAlienGreen, 0.5));
    gr.moveTo(-16, -86 + m);
    gr.curveTo(0, -74 + m, 16, -86 + m);
    gr.noLine();
    gr.beginFill(art::lighter(kAlienGreen, 0.45));
    gr.drawEllipse(-20, -56 + m, 40, 34);
    gr.endFill();
    setPose(0, 0, 0);
}

// Sets the whole pose from absolute values, so nothing is left over from the frame before. Angles
// are in degrees, a positive hop goes up, and the antennae turn in opposite directions.
void AlienArt::setPose(double spin, double hop, double antennae, double squash) {
    body_->x = 0;
    body_->y = -kAlienMiddle - hop;
    body_->rotation = spin;
    body_->scaleY = squash;
    // What the height loses the width gains: a squash of 0.85 gives a width of 1.15.
    body_->scaleX = 2 - squash;
    antennaL_->rotation = antennae;
    antennaR_->rotation = -antennae;
    // The shadow shrinks as the alien rises: a hop of 30 gives about 0.81, and a hop of 90 would
    // give 0.44 but is held at 0.5.
    if (auto* shadow = getChildAt(0)) shadow->scaleX = shadow->scaleY = std::clamp(1 - hop / 160, 0.5, 1.0);
}

// Puts the art on its ground line and adds the row's scripts. The pose comes from poseAlien() of
// the subclass, which cannot be reached from here, so the subclasses pose frame 1 in their own
// constructors.
AlienClip::AlienClip(std::string_view scriptRow) : rt::Clip(toys::script(scriptRow).frames) {
    auto a = rt::make<AlienArt>();
    a->y = kAlienFeet;
    a->scaleX = a->scaleY = kAlienScale;
    art_ = a.get();
    addChild(a);
    toys::addScripts(*this, toys::script(scriptRow));
}

// For an alien without a script row: no sounds, no counted passes and no report to the screen.
AlienClip::AlienClip(int frames) : rt::Clip(frames) {
    auto a = rt::make<AlienArt>();
    a->y = kAlienFeet;
    a->scaleX = a->scaleY = kAlienScale;
    art_ = a.get();
    addChild(a);
}

void AlienClip::poseFrame(int frame) {
    if (art_) poseAlien(*art_, frame);
}

AlienNormal::AlienNormal() : AlienClip(30) {
    // The whole alien is the tap target.
    auto mc = rt::make<rt::Container>();
    mc->name = "alienMC";
    mc->mouseChildren = false;
    // The reference is taken before removeChild(), because the parent may hold the last one and
    // art_ does not own the art. The art then moves into the tap container, and art_ goes on
    // pointing to it.
    rt::Ref<rt::DisplayObject> art(art_);
    removeChild(art_);
    mc->addChild(art);
    alienMC = mc.get();
    addChild(mc);
    poseFrame(1);
}

// One wave lasts 30 frames, the length of the clip, so the step from 30 back to 1 is as smooth as
// the others. The hop runs from 0 to 8 and the height varies by 3 percent.
void AlienNormal::poseAlien(AlienArt& a, int frame) {
    const double t = 2 * std::numbers::pi * (frame - 1) / 30.0;
    a.setPose(0, 4 + 4 * std::sin(t), 8 * std::sin(t), 1 + 0.03 * std::cos(t));
}

Alien1::Alien1() : AlienClip("Alien1") { poseFrame(1); }

// The movement runs from frame 8 to 40 and is held still before and after by the clamp. The spin
// is eased at both ends: at frame 24, t is 0.5, the spin 360 and the hop at its height of 30. At
// the end 720 degrees bring the alien upright again.
void Alien1::poseAlien(AlienArt& a, int frame) {
    // Two turns, with a little hop at the start and the end.
    const double t = std::clamp((frame - 8) / 32.0, 0.0, 1.0);
    const double spin = 720 * t * t * (3 - 2 * t);
    const double hop = 30 * std::sin(std::numbers::pi * t);
    a.setPose(spin, hop, 20 * std::sin(std::numbers::pi * 4 * t));
}

Alien2::Alien2() : AlienClip("Alien2") { poseFrame(1); }

void Alien2::poseAlien(AlienArt& a, int frame) {
    // Crouch, then a bounce over the stretch from "ani1" (frame 8) to frame 17, then land.
    if (frame < 8) {
        // The crouch deepens to a height of 1 - 0.21 = 0.79 at frame 7.
        a.setPose(0, 0, -10, 1 - 0.03 * frame);
    } else if (frame <= 17) {
        // t goes from 0 at frame 8 to 1 at 17, and the hop is 0 at both, so the row's jump from 17
        // back to 8 joins two bounces without a step.
        const double t = (frame - 8) / 9.0;
        a.setPose(0, 90 * std::sin(std::numbers::pi * t), 25, 1.08);
    } else {
        // Lands squashed and recovers: the height is 0.875 at frame 18 and 1 at 23, while the
        // antennae sink from about 21 degrees to 0.
        const double t = (frame - 17) / 6.0;
        a.setPose(0, 0, 25 * (1 - t), 0.85 + 0.15 * t);
    }
}

Alien3::Alien3() : AlienClip("Alien3") { poseFrame(1); }

void Alien3::poseAlien(AlienArt& a, int frame) {
    // The antennae wave wide apart and together.
    const double t = (frame - 1) / 65.0;
    // Five full swings over the clip, one in 13 frames.
    const double swing = std::sin(2 * std::numbers::pi * 5 * t);
    // The factor fades the wave in and out: it is 0 at both ends of the clip, reaches 1 after
    // about five frames and is capped there.
    const double wave = 60 * swing * std::min(1.0, 4 * std::sin(std::numbers::pi * t));
    a.setPose(10 * swing, 6, wave);
}

// ---------------------------------------------------------------------------------------------
// Pimmi in the alien game

namespace {
constexpr double A = toys::kAlienFeet;
}

// A loop of 30 frames that starts and ends on the same beat, looking to the left with a glance of
// surprise between.
PimmiLookAt::PimmiLookAt()
    : ToyPimmi(30, onFeet(A, {beat(1, PoseEdit(P::LookLeft).mouth(art::Mouth::Oh)),
                              beat(12, PoseEdit(P::LookLeft).mouth(art::Mouth::Oh).tilt(-6)),
                              beat(16, PoseEdit(P::Surprised).look(-1)), beat(24, PoseEdit(P::LookLeft).tilt(-4)),
                              beat(30, PoseEdit(P::LookLeft).mouth(art::Mouth::Oh))})) {}

Pimmi1::Pimmi1()
    : ToyPimmi("Pimmi1", onFeet(A, [] {
          Performance b{beat(1, P::Happy)};
          character::alternate(b, 4, 34, 5, PoseEdit(P::DanceLeft).arms(100, 100), PoseEdit(P::DanceRight).arms(100, 100));
          // Overwrites the turn of the beats made so far by the parity of frame / 5: frame 4 gives
          // 0 and leans by 14, frame 9 gives 1 and leans by -14. The closing beat is added after
          // the loop and so keeps its own turn.
          for (Beat& x : b) x.turn = (x.frame / 5) % 2 ? -14 : 14;
          b.push_back(beat(39, P::Happy));
          return b;
      }())) {}

// Two jumps, at frames 8 and 18; the row's sound plays with the first.
Pimmi2::Pimmi2()
    : ToyPimmi("Pimmi2", onFeet(A, {beat(1, P::Normal), beat(3, PoseEdit(P::Happy).legs(10, 10)), beat(8, P::Jump),
                                   beat(13, PoseEdit(P::Happy).arms(60, 60)), beat(18, P::Jump),
                                   beat(23, PoseEdit(P::Happy).arms(60, 60)), beat(27, P::Happy)})) {}

Pimmi3::Pimmi3()
    : ToyPimmi("Pimmi3", onFeet(A, [] {
          Performance b{beat(1, P::Happy)};
          character::alternate(b, 4, 54, 5, PoseEdit(P::Happy).arms(175, 140).tilt(8),
                               PoseEdit(P::Happy).arms(140, 175).tilt(-8));
          b.push_back(beat(59, P::Happy));
          return b;
      }())) {}

// Shows where to tap. The hand ignores the mouse, so a tap on it reaches the thing it points at.
UserHand::UserHand() : rt::Clip(16) {
    auto hand = art::picture("pointingHand", 90);
    toys::passThrough(*hand);
    hand_ = hand.get();
    addChild(hand);
    poseFrame(1);
}

// The sine's absolute value repeats every 8 frames, which gives two taps in the 16-frame clip. The
// hand is down at -48 on frames 1 and 9 and up at -64 on 5 and 13.
void UserHand::poseFrame(int frame) {
    // The fingertip taps at the registration point.
    const double t = std::sin(std::numbers::pi * (frame - 1) / 8.0);
    hand_->x = 0;
    hand_->y = -48 - 16 * std::abs(t);
}

// ---------------------------------------------------------------------------------------------
// The football

namespace {

constexpr double B = toys::kFootballFeet;
// Half of this, 33, is the lift that sets the ball on its ground line, both in kBallRest and in
// Football. Change the three together.
constexpr double kBallSize = 66;
// The ball on the grass, from the football clips' registration point.
constexpr rt::Point kBallRest{4.75, 232.6 - 33};

}  // namespace

// Unlike the toys in Pimmi's hands, this ball is not made to ignore the mouse. Its inner parts are
// left out, so a tap carries the name "football".
Football::Football() : rt::Clip(1) {
    auto ball = toys::toyPicture(toys::giftPicture('W'), kBallSize);
    ball->name = "football";
    ball->mouseChildren = false;
    ball->y = -33;
    addChild(ball);
}

PimmiFootballNormal::PimmiFootballNormal()
    : ToyPimmi(24, onFeet(B, {beat(1, PoseEdit(P::Waiting).look(0, 0.8)), beat(7, PoseEdit(P::WaitingTap).look(0.2, 0.8)),
                              beat(13, PoseEdit(P::Waiting).look(0, 0.8)), beat(16, PoseEdit(P::Blink).look(0, 0.8)),
                              beat(18, PoseEdit(P::Waiting).look(0, 0.8)), beat(24, PoseEdit(P::Waiting).look(0, 0.8))})) {}

// The ball is a prop that follows its own path of keys, apart from the beats that move Pimmi. Both
// lists and the script row count the same frames and must be kept in step.
BallPlay::BallPlay(std::string_view scriptRow, Performance beats, std::initializer_list<Key> path)
    : ToyPimmi(scriptRow, std::move(beats)), path_(path) {
    ball_ = addProp(toys::giftPicture('W'), kBallSize);
    poseFrame(currentFrame());
}

// Finds the two keys round the frame and places the ball between them. Keys must be in rising
// order with no frame used twice, since their distance is a divisor. Before the first key the ball
// waits at that key, after the last it stays there, and an empty path leaves it alone.
void BallPlay::poseFrame(int frame) {
    ToyPimmi::poseFrame(frame);
    if (!ball_ || path_.empty()) return;
    rt::Point at{path_.front().x, path_.front().y};
    for (std::size_t i = 0; i + 1 < path_.size(); ++i) {
        const Key& a = path_[i];
        const Key& b = path_[i + 1];
        // A frame that is a key itself matches the earlier stretch with t = 1, which is the same
        // point as t = 0 of the next.
        if (frame < a.frame || frame > b.frame) continue;
        const double t = double(frame - a.frame) / double(b.frame - a.frame);
        at = {toys::lerp(a.x, b.x, t), toys::lerp(a.y, b.y, t) - a.arc * 4 * t * (1 - t)};
        break;
    }
    if (frame > path_.back().frame) at = {path_.back().x, path_.back().y};
    ball_->x = at.x;
    ball_->y = at.y;
    ball_->rotation = frame * 14;
}

// The ball lies still until frame 10 and is in her arms at 19, when the row plays the catch; it is
// back on the grass at 31. That is the rest position in which Pimmi waits, so the next clip can
// take over.
PimmiFootball1::PimmiFootball1()
    : BallPlay("PimmiFootball1",
               onFeet(B, {beat(1, PoseEdit(P::Waiting).look(0, 0.8)), beat(2, PoseEdit(P::Surprised).look(0, 0.8)),
                          beat(10, PoseEdit(P::Happy).arms(-40, -40).lean(0).look(0, -0.6)),
                          beat(19, PoseEdit(P::Happy).arms(-48, -48).mouth(art::Mouth::Grin)),
                          beat(25, PoseEdit(P::Happy).arms(-48, -48).props(art::Props::Sparkles)),
                          beat(31, PoseEdit(P::Waiting).look(0, 0.8))}),
               {{1, kBallRest.x, kBallRest.y}, {10, kBallRest.x, kBallRest.y}, {19, 0, 126, 70}, {25, 0, 126},
                {31, kBallRest.x, kBallRest.y}}) {}

// The keys at 27, 34 and 43 are the points where the ball touches the grass, and the row plays its
// three bounce sounds on just those frames. The kick at 19 has its own sound. The ball comes back
// to rest at 43, ready for the next turn.
PimmiFootball2::PimmiFootball2()
    : BallPlay("PimmiFootball2",
               onFeet(B, {beat(1, PoseEdit(P::Waiting).look(0, 0.8)), beat(2, PoseEdit(P::Normal).look(0, 0.8)),
                          beat(14, PoseEdit(P::Normal).legs(0, -20).arms(40, 40).look(0, 0.8)),
                          beat(19, PoseEdit(P::Happy).legs(0, 48).arms(60, 70)),
                          beat(24, PoseEdit(P::Surprised).look(1, -0.6)), beat(30, PoseEdit(P::Happy).look(1, 0.2)),
                          beat(38, PoseEdit(P::Happy).look(0.5, 0.4)), beat(45, PoseEdit(P::Waiting).look(0, 0.8))}),
               {{1, kBallRest.x, kBallRest.y}, {19, kBallRest.x, kBallRest.y}, {27, 270, kBallRest.y, 190},
                {34, 150, kBallRest.y, 90}, {43, kBallRest.x, kBallRest.y, 50}, {45, kBallRest.x, kBallRest.y}}) {}

// Pimmi lifts the ball, throws it up and hits it with her head at 23, where the hit sounds. The
// ground keys at 29, 36 and 43 match the bounce sounds, and the ball comes back from the left, at
// x = -260 and then -140.
PimmiFootball3::PimmiFootball3()
    : BallPlay("PimmiFootball3",
               onFeet(B, {beat(1, PoseEdit(P::Waiting).look(0, 0.8)), beat(6, PoseEdit(P::Happy).arms(-40, -40)),
                          beat(12, PoseEdit(P::Happy).arms(170, 170).look(0, -1)),
                          beat(20, PoseEdit(P::Surprised).arms(100, 100).look(0, -1)),
                          beat(23, PoseEdit(P::Happy).arms(90, 90).lift(20).tilt(-10)),
                          beat(30, PoseEdit(P::Happy).look(-1, 0.2)), beat(38, PoseEdit(P::Happy).look(-0.5, 0.4)),
                          beat(45, PoseEdit(P::Waiting).look(0, 0.8))}),
               {{1, kBallRest.x, kBallRest.y}, {6, kBallRest.x, kBallRest.y}, {9, 0, 120, 40}, {14, 0, -40, 0},
                {23, 0, -40, 70}, {29, -260, kBallRest.y, 140}, {36, -140, kBallRest.y, 80},
                {43, kBallRest.x, kBallRest.y, 40}, {45, kBallRest.x, kBallRest.y}}) {}

// ---------------------------------------------------------------------------------------------
// The toy mobile phone

namespace {

constexpr double kPhoneW = 300, kPhoneH = 436;
constexpr double kKeyR = 30;

// The position sets the frame: digit n is on frame n + 1, then come the notes on 11 and the empty
// display on 12. poseFrame() relies on this order.
const char* const kDisplayLabels[] = {"btn0", "btn1", "btn2", "btn3", "btn4", "btn5",
                                      "btn6", "btn7", "btn8", "btn9", "music", "blank"};
constexpr int kDisplayFrames = static_cast<int>(std::size(kDisplayLabels));

// The phone's display: the digit of the last key, the rhyme's notes or nothing.
class PhoneDisplay : public rt::Clip {
public:
    // Starts out empty and stays on a frame until it is sent to another label. It ignores the
    // mouse.
    PhoneDisplay() : rt::Clip(kDisplayFrames) {
        for (int f = 1; f <= kDisplayFrames; ++f) addLabel(f, kDisplayLabels[f - 1]);
        toys::passThrough(*this);
        stop();
        gotoAndStop("blank");
    }

protected:
    // Clears the display first, so frame 12 needs no branch of its own to be blank. Frame 8, for
    // instance, shows the digit 7.
    void poseFrame(int frame) override {
        removeChildren();
        if (frame <= 10) {
            auto digit = art::label(std::to_string(frame - 1), 72, art::palette::ink);
            digit->y = -46;
            addChild(digit);
        } else if (frame == 11) {
            // Three notes 66 apart, in sizes 58, 52 and 46, with the middle one raised.
            for (int i = 0; i < 3; ++i) {
                auto note = rt::make<rt::Shape>();
                art::drawIcon(note->graphics, art::Icon::MusicNote, 58 - i * 6,
                              i == 1 ? art::palette::magenta : art::palette::violet, art::palette::ink);
                note->x = -66 + i * 66;
                note->y = i == 1 ? -10 : 6;
                addChild(note);
            }
        }
    }
};

// Draws a key round its centre and leaves its place to the caller. Taps on the digit or the icon
// count as taps on the key, so its name tells which one was pressed. The corner size equals the
// shorter side, which rounds the ends fully.
rt::Ref<rt::Container> phoneKey(const std::string& name, art::Rgb colour, double w, double h) {
    auto key = rt::make<rt::Container>();
    key->name = name;
    key->mouseChildren = false;
    auto s = rt::make<rt::Shape>();
    art::puffyFill(s->graphics, colour, {-w / 2, -h / 2, w, h});
    art::outlineFor(s->graphics, colour, 4);
    s->graphics.drawRoundRect(-w / 2, -h / 2, w, h, std::min(w, h));
    s->graphics.endFill();
    key->addChild(s);
    return key;
}

}  // namespace

// The phone is drawn round its centre in a single frame: shell first, then the display and the
// keys on top. Keys differ to the outside by name, and allNumber is the way to change the display.
MobileReward::MobileReward() : rt::Clip(1) {
    const art::Rgb body = art::palette::red;
    auto shell = rt::make<rt::Shape>();
    rt::Graphics& g = shell->graphics;
    art::puffyFill(g, body, {-kPhoneW / 2, -kPhoneH / 2, kPhoneW, kPhoneH});
    art::outlineFor(g, body, 6);
    g.drawRoundRect(-kPhoneW / 2, -kPhoneH / 2, kPhoneW, kPhoneH, 70);
    g.endFill();
    // The little aerial and the speaker.
    g.beginFill(art::palette::yellow);
    art::outlineFor(g, art::palette::yellow, 4);
    g.drawRoundRect(kPhoneW / 2 - 70, -kPhoneH / 2 - 46, 26, 56, 14);
    g.endFill();
    g.beginFill(art::darker(body, 0.4));
    g.noLine();
    g.drawRoundRect(-40, -kPhoneH / 2 + 16, 80, 12, 12);
    g.endFill();
    // The screen.
    art::verticalFill(g, 0xE8FFF4, 0xB8F0D8, -kPhoneH / 2 + 38, -kPhoneH / 2 + 138);
    art::outlineFor(g, art::palette::teal, 5);
    g.drawRoundRect(-112, -kPhoneH / 2 + 38, 224, 100, 26);
    g.endFill();
    addChild(shell);

    auto display = rt::make<PhoneDisplay>();
    display->name = "allNumber";
    display->y = -kPhoneH / 2 + 88;
    allNumber = display.get();
    addChild(display);

    // 1 2 3 / 4 5 6 / 7 8 9 / note 0 note, then the green call key.
    const art::Rgb keyColours[] = {art::palette::yellow, art::palette::sky, art::palette::lime, art::palette::pink};
    // The rows lie at y = -42, 20, 82 and 144, the columns at -82, 0 and 82.
    const double top = -kPhoneH / 2 + 176, step = 62, colStep = 82;
    // The row also picks the colour, so a fifth row would need a fifth entry in keyColours. The
    // mark goes into the key and moves with it.
    auto add = [&](const std::string& name, int row, int col, rt::Ref<rt::DisplayObject> mark) {
        auto key = phoneKey(name, keyColours[row], 2 * kKeyR + 8, 2 * kKeyR - 4);
        key->x = (col - 1) * colStep;
        key->y = top + row * step;
        key->addChild(mark);
        addChild(key);
    };
    auto digit = [](int n) {
        auto t = art::label(std::to_string(n), 34, art::palette::ink);
        t->y = -22;
        return rt::Ref<rt::DisplayObject>(t);
    };
    auto note = [] {
        auto s = rt::make<rt::Shape>();
        art::drawIcon(s->graphics, art::Icon::MusicNote, 34, art::palette::violet, art::palette::ink);
        return rt::Ref<rt::DisplayObject>(s);
    };
    // Counting from 0 gives row and column: for n = 6, 5 / 3 is row 1 and 5 % 3 is column 2, so
    // the key lies at (82, 20).
    for (int n = 1; n <= 9; ++n) add("btn" + std::to_string(n), (n - 1) / 3, (n - 1) % 3, digit(n));
    add("btn10", 3, 0, note());
    add("btn0", 3, 1, digit(0));
    add("btn12", 3, 2, note());
    auto call = phoneKey("btn13", art::palette::green, 150, 46);
    call->y = top + 4 * step - 2;
    auto handset = rt::make<rt::Shape>();
    handset->graphics.lineStyle(11, art::palette::white);
    handset->graphics.moveTo(-22, 4);
    handset->graphics.curveTo(0, -16, 22, 4);
    call->addChild(handset);
    addChild(call);
}

// Shows the same phone with its keys dead to taps. The flag is set at once for the time before a
// frame script has run, and set again whenever frame 1 runs.
SilentMobileReward::SilentMobileReward() {
    addFrameScript(1, [this] { mouseChildren = false; });
    mouseChildren = false;
}
