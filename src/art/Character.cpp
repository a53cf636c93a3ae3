/*
 * Draws a jointed figure from vector shapes and moves it between poses held in a constant table. A
 * pose is looked up as a PoseSpec; build() makes the tree of parts once, with the fixed drawings
 * in place, and redraw() then fills the changeable shapes and sets positions and rotations from
 * the spec. Later changes of pose, mouth or eyes all go through setPose(), which compares the old
 * spec with the new one to decide which drawings to replace. The tree's part names link build()
 * and redraw(), so a part renamed in one must be renamed in the other.
 */
#include "art/Character.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Icons.h"
#include "art/Letters.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace art {

namespace {

// A spec in the table names just the fields that differ from PoseSpec's defaults, so the empty
// spec of "normal" still means arms at 12 degrees, open eyes and a smile. A changed default
// therefore shows in each row that leaves that field out. Designated fields must keep the order in
// which PoseSpec declares them, or the table does not compile.
struct PoseRow {
    Pose pose;
    std::string_view name;
    PoseSpec spec;
};

// The pose table. Arms and legs are raised away from the body; "L" is Pimmi's own
// left, on the viewer's right.
constexpr PoseRow kPoses[] = {
    {Pose::Normal, "normal", {}},
    {Pose::LookLeft, "lookLeft", {.headTilt = -4, .lookX = -1}},
    {Pose::LookRight, "lookRight", {.headTilt = 4, .lookX = 1}},
    {Pose::Blink, "blink", {.eyes = Eyes::Closed}},
    {Pose::TalkOpen, "talkOpen", {.armL = 22, .mouth = Mouth::TalkOpen}},
    {Pose::TalkClosed, "talkClosed", {.armL = 22, .mouth = Mouth::TalkClosed}},
    {Pose::Happy, "happy",
     {.armL = 135, .armR = 135, .eyes = Eyes::Happy, .brows = Brows::Raised, .mouth = Mouth::Grin,
      .props = Props::Sparkles}},
    {Pose::Jump, "jump",
     {.lift = 42, .armL = 140, .armR = 140, .legL = 22, .legR = 22, .eyes = Eyes::Happy, .brows = Brows::Raised,
      .mouth = Mouth::Grin, .props = Props::Sparkles}},
    {Pose::ThumbsUp, "thumbsUp",
     {.headTilt = 5, .armL = 100, .handL = Hand::Thumb, .eyes = Eyes::Happy, .mouth = Mouth::Grin}},
    {Pose::Wrong, "wrong", {.armL = 6, .armR = 6, .lookY = 0.5, .brows = Brows::Sad, .mouth = Mouth::Sad}},
    {Pose::ShakeLeft, "shakeLeft",
     {.headTilt = -10, .headShift = -5, .armL = 6, .armR = 6, .lookX = -0.4, .brows = Brows::Sad,
      .mouth = Mouth::Sad}},
    {Pose::ShakeRight, "shakeRight",
     {.headTilt = 10, .headShift = 5, .armL = 6, .armR = 6, .lookX = 0.4, .brows = Brows::Sad,
      .mouth = Mouth::Sad}},
    {Pose::Oops, "oops",
     {.armL = 168, .armR = 168, .eyes = Eyes::Wide, .brows = Brows::Sad, .mouth = Mouth::Wobbly,
      .props = Props::Drop}},
    {Pose::DanceLeft, "danceLeft",
     {.lift = 8, .lean = -8, .headTilt = -8, .armL = 95, .armR = 142, .legR = 28, .eyes = Eyes::Happy,
      .mouth = Mouth::Grin, .props = Props::Notes}},
    {Pose::DanceRight, "danceRight",
     {.lift = 8, .lean = 8, .headTilt = 8, .armL = 142, .armR = 95, .legL = 28, .eyes = Eyes::Happy,
      .mouth = Mouth::Grin, .props = Props::Notes}},
    {Pose::ClapOpen, "clapOpen",
     {.armL = -18, .armR = -18, .eyes = Eyes::Happy, .brows = Brows::Raised, .mouth = Mouth::Grin}},
    {Pose::Clap, "clap",
     {.lift = 4, .armL = -52, .armR = -52, .eyes = Eyes::Happy, .brows = Brows::Raised, .mouth = Mouth::Grin,
      .props = Props::Sparkles}},
    {Pose::Wave, "wave", {.headTilt = -4, .armL = 132, .eyes = Eyes::Happy, .mouth = Mouth::Grin}},
    {Pose::WaveBack, "waveBack", {.headTilt = -4, .armL = 100, .eyes = Eyes::Happy, .mouth = Mouth::Grin}},
    {Pose::Surprised, "surprised",
     {.lift = 3, .armL = 55, .armR = 55, .eyes = Eyes::Wide, .brows = Brows::Raised, .mouth = Mouth::Oh}},
    {Pose::Sleeping, "sleeping",
     {.headTilt = 14, .headShift = 3, .armL = 4, .armR = 4, .eyes = Eyes::Asleep, .mouth = Mouth::Snore,
      .props = Props::Zzz}},
    {Pose::Beckon, "beckon", {.lean = 3, .armL = 92, .lookX = 0.3, .brows = Brows::Raised, .mouth = Mouth::Grin}},
    {Pose::BeckonIn, "beckonIn",
     {.lean = 3, .armL = 138, .lookX = 0.3, .brows = Brows::Raised, .mouth = Mouth::Grin}},
    {Pose::Point, "point", {.headTilt = 3, .armL = 82, .handL = Hand::Point, .lookX = 1, .mouth = Mouth::Smile}},
    {Pose::Waiting, "waiting", {.armL = -40, .armR = -40, .mouth = Mouth::TalkClosed}},
    {Pose::WaitingTap, "waitingTap",
     {.headTilt = 3, .armL = -40, .armR = -40, .legL = 14, .mouth = Mouth::TalkClosed}},
};

// Built at compile time from the table, so a new row shows up in allPoses() by itself. The array
// has static storage, which keeps the span that allPoses() returns valid for the whole run.
constexpr auto kPoseList = [] {
    std::array<Pose, std::size(kPoses)> list{};
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = kPoses[i].pose;
    return list;
}();

// Searches by value, so the rows need not follow the order of the enum. The result refers into the
// static table, and poseSpec() may therefore hand out a reference to it.
const PoseRow& row(Pose pose) {
    for (const auto& r : kPoses)
        if (r.pose == pose) return r;
    // A pose without a row falls back to the first one, so Normal has to stay at the top.
    return kPoses[0];
}

// Body geometry, in the figure's space (feet at the origin, y down).
constexpr rt::Point kHip{20, -48};
// Given for the viewer's right; build() multiplies x by -1 for the other side, as it does for the
// hip.
constexpr rt::Point kShoulder{38, -116};
constexpr rt::Point kNeck{0, -126};
constexpr double kLine = 3.5;  // outline width

constexpr Rgb kBootie = 0xFF8A5C;
constexpr Rgb kEyeInk = 0x3B2824;
constexpr Rgb kLip = 0x8A3A2C;
constexpr Rgb kMouthInside = 0xA3344A;
constexpr Rgb kTongue = 0xFF8C9C;

// The parent holds the reference after addChild, so the raw pointer is good for as long as the
// shape stays in that parent.
rt::Shape* addShape(rt::Container& parent, const char* name) {
    auto s = rt::make<rt::Shape>();
    s->name = name;
    parent.addChild(s);
    return s.get();
}

rt::Container* addContainer(rt::Container& parent, const char* name) {
    auto c = rt::make<rt::Container>();
    c->name = name;
    parent.addChild(c);
    return c.get();
}

// Opens a fill and leaves it open: the caller adds the path and then calls endFill(). The box sets
// the span of the shading and draws nothing itself, so it should be kept in step with the path
// that follows.
void puffy(rt::Graphics& g, Rgb colour, const rt::Rect& box, double line = kLine) {
    outlineFor(g, colour, line);
    puffyFill(g, colour, box);
}

// A leg hangs down from the hip at (0, 0); `side` +1 for the leg on the viewer's right.
void drawLeg(rt::Graphics& g, double side) {
    puffy(g, palette::romper, {-14, -8, 28, 44});
    g.drawRoundRect(-14, -8, 28, 44, 28);
    g.endFill();
    // The bootie comes after the leg to cover its lower end: the leg reaches y = 36 and the bootie
    // starts at 29. It ends at 51, which with the hip at -48 puts the sole at 3, just below the
    // figure's origin. The shift of side * 6 turns the toes outwards.
    puffy(g, kBootie, {side * 6 - 21, 29, 42, 22});
    g.drawEllipse(side * 6 - 21, 29, 42, 22);
    g.endFill();
    g.noLine();
    g.beginFill(palette::white, 0.5);
    g.drawEllipse(side * 6 - 11, 32, 12, 6);
    g.endFill();
}

void drawBody(rt::Graphics& g) {
    puffy(g, palette::romper, {-56, -140, 112, 106});
    // The points run clockwise from the neck, and those on the right have mirrored partners on the
    // left. Move both of a pair to keep the body symmetrical.
    smoothClosed(g, {{0, -140}, {36, -134}, {50, -110}, {56, -78}, {49, -50}, {26, -36}, {0, -33},
                     {-26, -36}, {-49, -50}, {-56, -78}, {-50, -110}, {-36, -134}});
    g.endFill();
    // A star on the tummy and a round collar under the chin.
    drawStar(g, 0, -76, 17, true, palette::yellow);
    // The two halves span x from -34 to 0 and from 0 to 34, so they meet under the chin.
    for (double side : {-1.0, 1.0}) {
        outlineFor(g, palette::white, 3, 0.28);
        g.beginFill(palette::white);
        g.drawEllipse(side * 17 - 17, -128, 34, 19);
        g.endFill();
    }
    g.noLine();
}

// An arm hangs down from the shoulder at (0, 0); `side` +1 for the arm on the viewer's right.
void drawArm(rt::Graphics& g, double side, Hand hand) {
    // The hand is centred at 51 and spans 38 to 64. The sleeve, drawn later, runs down to 41 and
    // so hides the wrist at any arm angle, since both turn together as one shape.
    const double handY = 51, r = 13;
    if (hand == Hand::Point) {
        puffy(g, palette::skin, {-5, handY, 10, 22}, 3);
        // Drawn before the palm, which covers its root: the finger runs from 51 to 75 and the palm
        // ends at 64, so about 11 px stick out.
        g.drawRoundRect(-5, handY, 10, 24, 10);
        g.endFill();
    }
    // The thumb sits inside when the arm hangs, outside (so upwards) for a thumbs-up.
    const double thumbX = hand == Hand::Thumb ? side * 16 : -side * 11;
    const double tw = hand == Hand::Thumb ? 22 : 11, th = hand == Hand::Thumb ? 12 : 11;
    // The palm is painted over the thumb's inner part. For side 1 a raised thumb spans x from 5 to
    // 27, well past the palm's 13, while a resting one spans -16.5 to -5.5 and shows as a small
    // bump.
    puffy(g, palette::skin, {thumbX - tw / 2, handY - 4 - th / 2, tw, th}, 3);
    g.drawEllipse(thumbX - tw / 2, handY - 4 - th / 2, tw, th);
    g.endFill();
    puffy(g, palette::skin, {-r, handY - r, 2 * r, 2 * r});
    g.drawCircle(0, handY, r);
    g.endFill();
    // Sleeve with a white cuff.
    puffy(g, palette::romper, {-13, -12, 26, 53});
    g.drawRoundRect(-13, -12, 26, 53, 26);
    g.endFill();
    outlineFor(g, palette::white, 3, 0.28);
    g.beginFill(palette::white);
    g.drawRoundRect(-13.5, 33, 27, 10, 10);
    g.endFill();
    g.noLine();
}

// Head parts, in the head's space: the neck at (0, 0), the face's centre at (0, -62).
constexpr double kEyeX = 24, kEyeY = -56, kBrowY = -82, kMouthY = -22;

void drawFace(rt::Graphics& g) {
    for (double side : {-1.0, 1.0}) {
        // Ears go down first so that the face covers their inner part. They reach x = 79 and the
        // face 66, which leaves about 13 px showing.
        puffy(g, palette::skin, {side * 64 - 15, -73, 30, 30});
        g.drawCircle(side * 64, -58, 15);
        g.endFill();
        g.noLine();
        g.beginFill(palette::cheek, 0.45);
        g.drawCircle(side * 65, -58, 8);
        g.endFill();
    }
    // The chin ends at y = -2, right above the neck pivot, so a tilt swings the whole head about
    // its lowest point. With the neck at -126 the top of the face lies at -250 in the figure.
    puffy(g, palette::skin, {-66, -124, 132, 122});
    g.drawEllipse(-66, -124, 132, 122);
    g.endFill();
    g.noLine();
    // Button nose.
    g.beginFill(darker(palette::skin, 0.12));
    g.drawEllipse(-6.5, -40, 13, 9.5);
    g.endFill();
    g.beginFill(palette::white, 0.6);
    g.drawCircle(-2, -37.5, 2);
    g.endFill();
}

void drawHair(rt::Graphics& g) {
    auto curl = [&](double width, Rgb colour) {
        g.lineStyle(width, colour, 1, rt::CapsStyle::Round, rt::JointStyle::Round);
        g.moveTo(-4, -119);
        g.cubicCurveTo(-12, -143, 10, -158, 22, -147);
        g.cubicCurveTo(30, -139, 21, -128, 12, -134);
        g.moveTo(-14, -119);
        g.curveTo(-24, -129, -20, -139);
    };
    // The wide dark stroke goes under the narrow one and acts as an outline: (15 - 8.5) / 2 leaves
    // 3.25 px on both sides. Swapped, the dark stroke would hide the hair colour.
    curl(15, darker(palette::hair, 0.35));
    curl(8.5, palette::hair);
    // A shine along the curl.
    g.lineStyle(3, lighter(palette::hair, 0.45), 0.9);
    g.moveTo(-6, -131);
    g.curveTo(-4, -146, 9, -151);
    g.noLine();
}

void drawCheeks(rt::Graphics& g) {
    g.noLine();
    g.beginFill(palette::cheek, 0.5);
    g.drawEllipse(-52, -41, 24, 15);
    g.drawEllipse(28, -41, 24, 15);
    g.endFill();
}

void inkLine(rt::Graphics& g, double width, Rgb colour = kEyeInk) {
    g.lineStyle(width, colour, 1, rt::CapsStyle::Round, rt::JointStyle::Round);
}

// The gaze is limited to -1..1 so that a large value can't push the pupils off the face. Just the
// Open and Wide drawings use it; the other three look the same for any gaze.
void drawEyes(rt::Graphics& g, Eyes eyes, double lookX, double lookY) {
    lookX = std::clamp(lookX, -1.0, 1.0);
    lookY = std::clamp(lookY, -1.0, 1.0);
    for (double side : {-1.0, 1.0}) {
        const double cx = side * kEyeX, cy = kEyeY;
        switch (eyes) {
            case Eyes::Open: {
                // With lookX = 1 the eye on the viewer's right moves from x = 24 to 30. Its large
                // highlight moves 2 px more than the pupil, from 21 to 29.
                const double x = cx + lookX * 6, y = cy + lookY * 4;
                g.noLine();
                g.beginFill(kEyeInk);
                g.drawEllipse(x - 9.5, y - 12.5, 19, 25);
                g.endFill();
                g.beginFill(palette::white);
                g.drawCircle(x - 3 + lookX * 2, y - 5, 4.8);
                g.endFill();
                g.beginFill(palette::white, 0.8);
                g.drawCircle(x + 4, y + 5, 2.2);
                g.endFill();
                break;
            }
            case Eyes::Wide: {
                outlineFor(g, palette::white, 2.5, 0.45);
                g.beginFill(palette::white);
                g.drawEllipse(cx - 14, cy - 17, 28, 34);
                g.endFill();
                // The ranges keep the pupil inside the white for a look straight to one side or
                // down: 5 + 7 = 12 against a half width of 14, and 2 + 5 + 8.5 = 15.5 against a
                // half height of 17.
                const double x = cx + lookX * 5, y = cy + 2 + lookY * 5;
                g.noLine();
                g.beginFill(kEyeInk);
                g.drawEllipse(x - 7, y - 8.5, 14, 17);
                g.endFill();
                g.beginFill(palette::white);
                g.drawCircle(x - 2.5, y - 3.5, 3.2);
                g.endFill();
                break;
            }
            case Eyes::Closed:
                inkLine(g, 4.5);
                g.moveTo(cx - 10, cy);
                // A quadratic curve gets halfway to its control point, so this lid sags 4.5 px.
                // The Happy case below puts the control point above the ends, which bends the line
                // into an arch.
                g.curveTo(cx, cy + 9, cx + 10, cy);
                break;
            case Eyes::Happy:
                inkLine(g, 5);
                g.moveTo(cx - 11, cy + 4);
                g.curveTo(cx, cy - 12, cx + 11, cy + 4);
                break;
            case Eyes::Asleep:
                inkLine(g, 4.5);
                g.moveTo(cx - 11, cy + 1);
                g.curveTo(cx, cy + 10, cx + 11, cy + 1);
                inkLine(g, 2.5);
                for (double t : {-0.5, 0.0, 0.5}) {
                    // The lashes start on the lid: its middle is at cy + 5.5, and the outer two, 7
                    // px to either side, begin 1.5 px higher to follow the curve. The same t also
                    // splays their tips by 2 px.
                    const double lx = cx + t * 14, ly = cy + 5.5 - std::abs(t) * 3;
                    g.moveTo(lx, ly);
                    g.lineTo(lx + t * 4, ly + 5);
                }
                break;
        }
        g.noLine();
    }
}

void drawBrows(rt::Graphics& g, Brows brows) {
    inkLine(g, 4.5, darker(palette::hair, 0.2));
    for (double side : {-1.0, 1.0}) {
        // "Inner" is the end nearer the nose on either side: 15 and 33 on the viewer's right, -15
        // and -33 on the left. This lets one set of curves serve both brows as mirror images.
        const double cx = side * kEyeX, inner = cx - side * 9, outer = cx + side * 9, y = kBrowY;
        switch (brows) {
            case Brows::Neutral:
                g.moveTo(inner, y + 1);
                g.curveTo(cx, y - 5, outer, y + 1);
                break;
            case Brows::Raised:
                g.moveTo(inner, y - 5);
                g.curveTo(cx, y - 15, outer, y - 5);
                break;
            case Brows::Sad:
                // The inner end sits 9 px higher than the outer one, and this slant makes the brow
                // look worried.
                g.moveTo(inner, y - 7);
                g.curveTo(cx, y - 5, outer, y + 2);
                break;
        }
    }
    g.noLine();
}

// Like puffy(), this leaves the fill open for the caller's ellipse and endFill().
void mouthInside(rt::Graphics& g) {
    outlineFor(g, kMouthInside, 3.5, 0.45);
    g.beginFill(kMouthInside);
}

void drawMouth(rt::Graphics& g, Mouth mouth) {
    const double y = kMouthY;
    switch (mouth) {
        case Mouth::Smile:
            inkLine(g, 4.5, kLip);
            g.moveTo(-15, y - 5);
            g.curveTo(0, y + 10, 15, y - 5);
            break;
        case Mouth::TalkClosed:
            inkLine(g, 4.5, kLip);
            g.moveTo(-9, y - 3);
            g.curveTo(0, y + 4, 9, y - 3);
            break;
        case Mouth::Grin: {
            // The outline is needed twice, once as a fill and once as a line. The tongue goes in
            // between, so the line is drawn over it and the rim stays unbroken.
            auto path = [&] {
                g.moveTo(-19, y - 7);
                g.curveTo(0, y - 3, 19, y - 7);
                g.cubicCurveTo(17, y + 17, -17, y + 17, -19, y - 7);
            };
            g.noLine();
            g.beginFill(kMouthInside);
            path();
            g.endFill();
            g.beginFill(kTongue);
            g.drawEllipse(-9, y + 3.5, 18, 7.5);
            g.endFill();
            inkLine(g, 3.5, darker(kMouthInside, 0.45));
            path();
            break;
        }
        case Mouth::Sad:
            inkLine(g, 4.5, kLip);
            g.moveTo(-12, y + 5);
            g.curveTo(0, y - 8, 12, y + 5);
            break;
        case Mouth::Oh:
            mouthInside(g);
            g.drawEllipse(-8, y - 10, 16, 19);
            g.endFill();
            break;
        case Mouth::TalkOpen:
            g.noLine();
            g.beginFill(kMouthInside);
            g.drawEllipse(-12, y - 10, 24, 20);
            g.endFill();
            g.beginFill(kTongue);
            g.drawEllipse(-7, y + 1.5, 14, 7);
            g.endFill();
            inkLine(g, 3.5, darker(kMouthInside, 0.45));
            // The same ellipse again, now without a fill, to put the rim on top of the tongue.
            g.drawEllipse(-12, y - 10, 24, 20);
            break;
        case Mouth::Wobbly:
            inkLine(g, 4.5, kLip);
            g.moveTo(-14, y);
            g.cubicCurveTo(-9, y - 6, -5, y - 6, 0, y);
            g.cubicCurveTo(5, y + 6, 9, y + 6, 14, y);
            break;
        case Mouth::Snore:
            mouthInside(g);
            g.drawEllipse(-5, y - 5, 10, 10);
            g.endFill();
            break;
    }
    g.noLine();
}

// Props sit round the head, in the figure's space.
void buildProps(rt::Container& props, Props kind) {
    // Old props are dropped first, so a change replaces them and None leaves the container empty.
    // Positions are measured from the feet, and because the container hangs in the figure, props
    // follow lift and lean but not the head's tilt or shift.
    props.removeChildren();
    auto put = [&](rt::Ref<rt::Shape> s, double x, double y) {
        s->x = x;
        s->y = y;
        props.addChild(s);
    };
    switch (kind) {
        case Props::None: break;
        case Props::Sparkles:
            put(star(15), -92, -222);
            put(star(12, true, palette::pink), 96, -240);
            put(sparkle(13), -64, -282);
            put(sparkle(10, palette::white), 74, -290);
            break;
        case Props::Zzz: {
            // Each row holds x, y and letter size; the letters grow as they drift up and to the
            // right. Rim and line widths are taken from the size, so the proportions hold.
            constexpr double kZ[][3] = {{78, -214, 20}, {100, -240, 26}, {126, -272, 32}};
            for (const auto& z : kZ) {
                auto s = rt::make<rt::Shape>();
                const GlyphOutline o = glyphOutline("Z", z[2]);
                // A white rim first, so the letters read on any background.
                s->graphics.lineStyle(z[2] * 0.28, palette::white, 0.9, rt::CapsStyle::Round, rt::JointStyle::Round);
                s->graphics.beginFill(palette::white);
                addGlyphPath(s->graphics, o);
                s->graphics.endFill();
                letterGraphics(s->graphics, o, {palette::blue, z[2] * 0.06});
                put(s, z[0], z[1]);
            }
            break;
        }
        case Props::Notes: {
            constexpr double kNotes[][3] = {{-96, -226, 38}, {100, -256, 32}};
            constexpr Rgb kColours[] = {palette::violet, palette::pink};
            // The loop counts kNotes and uses the same index for kColours, so a note added to one
            // needs a colour added to the other.
            for (std::size_t i = 0; i < std::size(kNotes); ++i) {
                auto s = rt::make<rt::Shape>();
                drawIcon(s->graphics, Icon::MusicNote, kNotes[i][2], kColours[i], darker(kColours[i], 0.4));
                put(s, kNotes[i][0], kNotes[i][1]);
            }
            break;
        }
        case Props::Drop: {
            auto s = rt::make<rt::Shape>();
            rt::Graphics& g = s->graphics;
            constexpr Rgb kWater = 0x8FD8FF;
            puffy(g, kWater, {-9, -16, 18, 26}, 2.5);
            g.moveTo(0, -16);
            g.cubicCurveTo(6, -6, 10, 0, 10, 3);
            g.cubicCurveTo(10, 9, 5, 12, 0, 12);
            g.cubicCurveTo(-5, 12, -10, 9, -10, 3);
            g.cubicCurveTo(-10, 0, -6, -6, 0, -16);
            g.endFill();
            g.noLine();
            g.beginFill(palette::white, 0.7);
            g.drawEllipse(-6, 0, 4, 7);
            g.endFill();
            put(s, 84, -226);
            break;
        }
    }
}

// Searches depth first and returns the first match, going into a child before trying its next
// sibling. "mouth" is reached through "figure" and then "head". A name used twice gives the part
// that was added earlier along that path, and null means the whole subtree had no match.
rt::DisplayObject* findPart(const rt::Container& c, std::string_view name) {
    for (const auto& k : c.children()) {
        if (k->name == name) return k.get();
        if (auto* sub = dynamic_cast<const rt::Container*>(k.get()))
            if (auto* found = findPart(*sub, name)) return found;
    }
    return nullptr;
}

// Looks at direct children and checks neither for a missing name nor for another type. The caller
// must name a Shape that build() put straight into c, so the eyes are asked of head_ and the arms
// of figure_.
rt::Shape& shapeIn(const rt::Container& c, std::string_view name) {
    return *static_cast<rt::Shape*>(c.getChildByName(name));
}

}  // namespace

const PoseSpec& poseSpec(Pose pose) { return row(pose).spec; }
std::string_view poseName(Pose pose) { return row(pose).name; }
std::span<const Pose> allPoses() { return kPoseList; }

Pimmi::Pimmi(Pose pose) : Pimmi(poseSpec(pose)) {}

// The parts must exist before redraw() looks them up. The old and new specs are the same object
// here, so a comparison would find no change; passing true forces the first drawing of eyes,
// brows, mouth, arms and props.
Pimmi::Pimmi(const PoseSpec& spec) : spec_(spec) {
    name = "pimmi";
    mouseChildren = false;
    build();
    redraw(spec_, true);
}

// The order of adding is the order of painting, from back to front. The body covers the tops of
// the legs, the arms come after the head so that raised hands pass in front of the face, and props
// lie over everything. The shadow is outside the figure, so lift and lean leave it where it is.
void Pimmi::build() {
    rt::Shape* shadow = addShape(*this, "shadow");
    shadow->graphics.beginRadialGradient({{0.0, palette::shadow, 0.3}, {1.0, palette::shadow, 0}}, 0, 0, 64, 0, 0);
    shadow->graphics.drawEllipse(-64, -11, 128, 22);
    shadow->graphics.endFill();

    figure_ = addContainer(*this, "figure");
    // Side +1 is the viewer's right and so gets the "L" names. The arms below use the same rule,
    // and redraw() passes the matching sides to drawArm().
    for (double side : {1.0, -1.0}) {
        rt::Shape* leg = addShape(*figure_, side > 0 ? "legL" : "legR");
        leg->x = side * kHip.x;
        leg->y = kHip.y;
        drawLeg(leg->graphics, side);
    }
    drawBody(addShape(*figure_, "body")->graphics);

    head_ = addContainer(*figure_, "head");
    drawFace(addShape(*head_, "face")->graphics);
    drawHair(addShape(*head_, "hair")->graphics);
    drawCheeks(addShape(*head_, "cheeks")->graphics);
    // These three stay empty here, as do the arms, because their drawings depend on the spec.
    addShape(*head_, "eyes");
    addShape(*head_, "brows");
    addShape(*head_, "mouth");

    for (double side : {1.0, -1.0}) {
        rt::Shape* arm = addShape(*figure_, side > 0 ? "armL" : "armR");
        arm->x = side * kShoulder.x;
        arm->y = kShoulder.y;
    }
    addContainer(*figure_, "props");
}

// Expects spec_ to hold the new values and old the ones now on show. Drawings are replaced where
// their own fields differ, while positions and rotations are set on every call. A new field in
// PoseSpec that alters a drawing needs a place in the matching comparison, or a change to it would
// not show.
void Pimmi::redraw(const PoseSpec& old, bool all) {
    const PoseSpec& s = spec_;
    // Drawing adds to what a shape already holds, so it is cleared first; otherwise the old
    // expression would show beneath the new one.
    auto redrawShape = [](rt::Shape& shape, auto&& draw) {
        shape.graphics.clear();
        draw(shape.graphics);
    };
    if (all || old.eyes != s.eyes || old.lookX != s.lookX || old.lookY != s.lookY)
        redrawShape(shapeIn(*head_, "eyes"), [&](rt::Graphics& g) { drawEyes(g, s.eyes, s.lookX, s.lookY); });
    if (all || old.brows != s.brows)
        redrawShape(shapeIn(*head_, "brows"), [&](rt::Graphics& g) { drawBrows(g, s.brows); });
    if (all || old.mouth != s.mouth)
        redrawShape(shapeIn(*head_, "mouth"), [&](rt::Graphics& g) { drawMouth(g, s.mouth); });
    if (all || old.handL != s.handL)
        redrawShape(shapeIn(*figure_, "armL"), [&](rt::Graphics& g) { drawArm(g, 1, s.handL); });
    if (all || old.handR != s.handR)
        redrawShape(shapeIn(*figure_, "armR"), [&](rt::Graphics& g) { drawArm(g, -1, s.handR); });
    if (all || old.props != s.props) buildProps(*figure_->childAs<rt::Container>("props"), s.props);

    // The parts on the viewer's right turn the other way to rise outwards.
    figure_->y = -s.lift;
    figure_->rotation = s.lean;
    head_->x = kNeck.x + s.headShift;
    head_->y = kNeck.y;
    head_->rotation = s.headTilt;
    // With y down, a positive angle turns clockwise on screen. A hand hanging at (0, 51) goes to
    // (51, 0) at -90 degrees, out to the viewer's right, so the L limbs take the minus sign.
    figure_->getChildByName("armL")->rotation = -s.armL;
    figure_->getChildByName("armR")->rotation = s.armR;
    figure_->getChildByName("legL")->rotation = -s.legL;
    figure_->getChildByName("legR")->rotation = s.legR;
    // The shadow shrinks and fades as she rises.
    rt::DisplayObject* shadow = getChildByName("shadow");
    // A jump of 42 gives 1 - 0.3 = 0.7 for both size and opacity. From a lift of 77 upwards the
    // value stays at 0.45, and a negative lift can't enlarge the shadow beyond 1.
    const double k = std::clamp(1 - s.lift / 140, 0.45, 1.0);
    shadow->scaleX = shadow->scaleY = k;
    shadow->alpha = k;
}

// The old spec is copied before it is overwritten, since redraw() needs both. Setting the same
// spec again redraws no shape and just repeats the positions.
void Pimmi::setPose(const PoseSpec& spec) {
    const PoseSpec old = spec_;
    spec_ = spec;
    redraw(old, false);
}

// Starts from the current spec so that the limbs, eyes and props keep their state, then takes the
// usual path through setPose(), where the mouth is the one drawing that can differ.
void Pimmi::setMouth(Mouth mouth) {
    PoseSpec s = spec_;
    s.mouth = mouth;
    setPose(s);
}

// The gaze is replaced together with the eyes, so a call that leaves it out turns the look back to
// the centre, even if the pose had set it to one side.
void Pimmi::setEyes(Eyes eyes, double lookX, double lookY) {
    PoseSpec s = spec_;
    s.eyes = eyes;
    s.lookX = lookX;
    s.lookY = lookY;
    setPose(s);
}

// The search starts with the children, so Pimmi's own name is not matched by her own node.
rt::DisplayObject* Pimmi::part(std::string_view partName) const { return findPart(*this, partName); }

rt::Ref<Pimmi> pimmi(Pose pose) { return rt::make<Pimmi>(pose); }

}  // namespace art
