/*
 * Draws the elephant from outlines in one shared set of drawing units, and builds from it the
 * clips for the whole, breaking, loose and dancing elephant. pieceShape picks the drawing for a
 * piece and a Pen maps it around the piece's centre, so one drawing serves board ghosts, tray
 * pieces, placed images and drag proxies. ElephantJigsaw holds the other two clips on its frames 1
 * and 2; the last frame of ElephantBreakApart sends it on to "joinpart". Pieces are laid down in
 * kPieces order, which sets their depth and the indices the animation relies on.
 */
#include "minigames/elephant/ElephantArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace elephant {

namespace {

using rt::Point;
using Points = std::vector<Point>;

constexpr art::Rgb kSkin = 0xA9B3C4;
constexpr art::Rgb kFarSkin = art::darker(kSkin, 0.14);
constexpr art::Rgb kEarInside = art::lighter(art::palette::pink, 0.35);
constexpr art::Rgb kToenail = 0xFFF3DC;

// The whole elephant in drawing units, facing left: the body's ellipse and the jigsaw cut
// (with its knob) between the front and the back half.
constexpr Point kBody{35, -5};
// The ellipse runs from x -85 to 155 and from y -83 to 73; the cut goes through its centre at x
// 35.
constexpr double kBodyRx = 120, kBodyRy = 78;
constexpr Point kHead{-105, -40};
constexpr double kHeadR = 60;
constexpr Point kKnob{48, -5};
constexpr double kKnobR = 15;

double rad(double deg) { return deg * std::numbers::pi / 180; }

// Gives n + 1 points with both ends included, so n must be above zero. As y grows downwards, -90
// is the top and 90 the bottom, and a `toDeg` below `fromDeg` walks the other way round. `turnDeg`
// turns the finished ellipse about its own centre.
Points arc(Point c, double rx, double ry, double fromDeg, double toDeg, int n, double turnDeg = 0) {
    Points pts;
    const double ct = std::cos(rad(turnDeg)), st = std::sin(rad(turnDeg));
    for (int i = 0; i <= n; ++i) {
        const double a = rad(fromDeg + (toDeg - fromDeg) * i / n);
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        pts.push_back({c.x + x * ct - y * st, c.y + x * st + y * ct});
    }
    return pts;
}

// The cut from the body's bottom to its top, bulging into the back half round the knob.
Points cutUpwards() {
    Points pts{{kBody.x, kBody.y + kBodyRy}, {kBody.x, 22}};
    // The arc starts at the knob's lower left, about (36.5, 4.6), goes round its right side at x
    // 63 and ends at the upper left, about y -14.6. This keeps the path running upwards along the
    // cut.
    for (Point p : arc(kKnob, kKnobR, kKnobR, 140, -140, 14)) pts.push_back(p);
    pts.push_back({kBody.x, -32});
    pts.push_back({kBody.x, kBody.y - kBodyRy});
    return pts;
}

Points bodyHalf(bool front) {
    // Both arcs start at the top and end at the bottom, the front one by the left side and the
    // back one by the right. The upward cut then closes either outline, and because both halves
    // use the same points their edges fit exactly.
    Points pts = front ? arc(kBody, kBodyRx, kBodyRy, -90, -270, 28) : arc(kBody, kBodyRx, kBodyRy, -90, 90, 28);
    for (Point p : cutUpwards()) pts.push_back(p);
    return pts;
}

// A trunk along a centre line, `w0` thick at its root tapering to `w1`.
Points trunk() {
    const Points line{{-138, -12}, {-158, 20}, {-169, 54}, {-173, 80}, {-185, 95}, {-201, 92}, {-207, 78}};
    const double w0 = 21, w1 = 10;
    Points left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The direction at a point is taken from its two neighbours; at either end the point
        // itself stands in for the one that is lacking. The two must differ, or the length is zero
        // and the division below fails.
        const Point a = line[i == 0 ? 0 : i - 1], b = line[i + 1 < line.size() ? i + 1 : i];
        double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        dx /= len, dy /= len;
        // The offset applies to each side of the line, so the full thickness is twice this: 42 at
        // the root and 20 at the tip. The middle point, i = 3, gets 21 - 11 * 3 / 6 = 15.5.
        const double w = w0 + (w1 - w0) * static_cast<double>(i) / (line.size() - 1);
        left.push_back({line[i].x - dy * w, line[i].y + dx * w});
        right.push_back({line[i].x + dy * w, line[i].y - dx * w});
    }
    // Going down one side and back up the other gives a single closed outline that does not cross
    // itself between the ends.
    Points pts = left;
    for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back(*it);
    return pts;
}

// Maps drawing units around a piece's centre to the shape's local pixels.
struct Pen {
    // The Pen only refers to the graphics, so it must not outlive the shape that owns them.
    rt::Graphics& g;
    Point anchor;
    double k;
    bool ghost;

    // Taking off the anchor puts the piece's centre at local (0, 0), so a piece turns about its
    // centre. With the head's anchor (-125, 0) and k = 0.75, the eye at (-122, -55) lands on
    // (2.25, -41.25).
    Point at(Point p) const { return {(p.x - anchor.x) * k, (p.y - anchor.y) * k}; }
    Points at(const Points& pts) const {
        Points out;
        out.reserve(pts.size());
        for (Point p : pts) out.push_back(at(p));
        return out;
    }
    rt::Rect box(const Points& pts) const {
        rt::Rect r = rt::Rect::empty();
        for (Point p : at(pts)) r = r.united({p.x, p.y, 0, 0});
        return r;
    }
    // A filled outline in the skin colour `colour` (a ghost: pale, with a soft rim).
    void blob(const Points& pts, art::Rgb colour, double line = 4) const {
        // A ghost ignores the given colour and line width, so the drawing functions need no
        // separate version for the board.
        if (ghost) {
            g.lineStyle(3.2 * k, art::darker(kSkin, 0.2), 0.75);
            g.beginFill(art::palette::white, 0.42);
        } else {
            art::outlineFor(g, colour, line * k, 0.42);
            art::puffyFill(g, colour, box(pts));
        }
        g.drawPolygon(at(pts));
        g.endFill();
    }
    void dot(Point c, double r, art::Rgb colour, double alpha = 1) const {
        // Details are left out of a ghost, as in stroke, which leaves just the outlines of the
        // blobs.
        if (ghost) return;
        g.lineStyle(0);
        g.beginFill(colour, alpha);
        const Point p = at(c);
        g.drawCircle(p.x, p.y, r * k);
        g.endFill();
    }
    void stroke(const Points& pts, double width, art::Rgb colour, double alpha = 1) const {
        if (ghost) return;
        g.lineStyle(width * k, colour, alpha);
        art::smoothOpen(g, at(pts));
    }
    // A leg from y top to bottom with three toenails; far legs are a shade darker.
    void leg(double x0, double x1, double top, double bottom, bool far) const {
        const art::Rgb c = far ? kFarSkin : kSkin;
        // Half the leg's width is also the foot's horizontal radius. The foot's centre lies 0.6 r
        // above `bottom`, so its lowest point is exactly at `bottom`: for the near front leg r is
        // 20, the centre is at y 106 and the sole at 118.
        const double r = (x1 - x0) / 2;
        Points pts = {{x0, top}, {x1, top}};
        for (Point p : arc({x0 + r, bottom - r * 0.6}, r, r * 0.6, 0, 180, 10)) pts.push_back(p);
        blob(pts, c);
        for (int i = 0; i < 3; ++i) {
            if (ghost) break;
            // The nails stand at 0.45, 1 and 1.55 r from the left edge, evenly about the middle:
            // -66, -55 and -44 for the near front leg. drawEllipse gets a corner and a size, hence
            // the shift by half of each.
            const Point n = at({x0 + r * (0.45 + 0.55 * i), bottom - 6});
            g.lineStyle(1.5 * k, art::darker(kToenail, 0.25));
            g.beginFill(kToenail);
            g.drawEllipse(n.x - 5 * k, n.y - 4 * k, 10 * k, 8 * k);
            g.endFill();
        }
    }
};

void drawHead(const Pen& pen) {
    // The trunk comes first so that the head covers its root.
    pen.blob(trunk(), kSkin);
    // Wrinkles across the trunk.
    for (double y : {30.0, 48.0, 64.0}) pen.stroke({{-172, y - 2}, {-160, y + 3}, {-150, y}}, 2.2, art::darker(kSkin, 0.3));
    pen.blob(arc(kHead, kHeadR, kHeadR * 0.95, 0, 360, 36), kSkin);
    // A little tusk, the eye with its shine, a rosy cheek and a smile.
    pen.blob({{-142, 8}, {-150, 22}, {-163, 26}, {-152, 12}}, kToenail, 2.5);
    pen.dot({-122, -55}, 10, art::palette::ink);
    pen.dot({-125, -59}, 3.8, art::palette::white);
    pen.stroke({{-136, -75}, {-124, -80}, {-110, -76}}, 3, art::palette::ink);
    pen.dot({-96, -22}, 12, art::palette::cheek, 0.55);
    pen.stroke({{-128, -6}, {-114, 2}, {-98, -2}}, 3, art::darker(kSkin, 0.5));
}

// Legs and tail are drawn before the body half, which then covers the places where they join. The
// front half has just its far leg here, because the near front leg is a piece of its own.
void drawBody(const Pen& pen, bool front) {
    if (front) {
        pen.leg(-20, 15, 30, 112, true);
    } else {
        pen.stroke({{150, -22}, {166, -8}, {172, 14}, {178, 30}}, 6, art::darker(kSkin, 0.35));
        pen.blob(arc({180, 36}, 8, 11, 0, 360, 14), art::darker(kSkin, 0.3), 2);
        pen.leg(70, 106, 30, 112, true);
        pen.leg(112, 152, 28, 118, false);
    }
    pen.blob(bodyHalf(front), kSkin);
    if (!front) pen.stroke({{118, -55}, {126, -40}}, 2.5, art::darker(kSkin, 0.25));
    else pen.stroke({{-40, 36}, {-20, 42}, {0, 44}}, 2.5, art::darker(kSkin, 0.25));
}

void drawEar(const Pen& pen) {
    pen.blob(arc({-38, -38}, 38, 50, 0, 360, 32, -12), kSkin);
    // This fill goes straight to the graphics and so bypasses the ghost test in Pen's methods; it
    // needs its own.
    if (!pen.ghost) {
        pen.g.lineStyle(0);
        pen.g.beginFill(kEarInside);
        pen.g.drawPolygon(pen.at(arc({-41, -36}, 25, 36, 0, 360, 28, -12)));
        pen.g.endFill();
    }
}

}  // namespace

rt::Ref<rt::Shape> pieceShape(const Piece& piece, double unit, bool ghost) {
    auto shape = rt::make<rt::Shape>();
    // `unit` allows for the scale of the parent: 1 for a child of the screen, kInClip for a child
    // of the elephant clip, which is shown shrunk by kRestScale.
    const Pen pen{shape->graphics, piece.anchor, kDrawScale * unit, ghost};
    if (piece.tray == "elephanthead") drawHead(pen);
    else if (piece.tray == "elephantbodyp1") drawBody(pen, true);
    else if (piece.tray == "elephantbodyp2") drawBody(pen, false);
    else if (piece.tray == "elephantleg") pen.leg(-75, -35, 35, 118, false);
    else drawEar(pen);
    return shape;
}

Point placeInClip(const Piece& piece) {
    return {piece.anchor.x * kDrawScale * kInClip, piece.anchor.y * kDrawScale * kInClip};
}

Point trayInClip(const Piece& piece) {
    // The tray place is in screen pixels, so it is made relative to the clip's centre and then
    // enlarged. The head at (680, 180) becomes about (454.9, -105.8). This fits the screen only
    // while the clip stands at kCentre with kRestScale.
    return {(piece.trayAt.x - kCentre.x) * kInClip, (piece.trayAt.y - kCentre.y) * kInClip};
}

rt::Ref<rt::Container> proxy(const Piece& piece) {
    auto box = rt::make<rt::Container>();
    box->name = std::string(piece.proxy);
    box->addChild(pieceShape(piece, 1));
    box->x = -2000;
    box->visible = false;
    return box;
}

namespace {

// The whole elephant's five pieces on their places (or their ghosts, the board), in the
// elephant clip's coordinates.
template <class Each>
void eachPlacedPiece(Each each) {
    // The order of the calls is the order in which callers add children, so later pieces cover
    // earlier ones.
    for (const Piece& p : kPieces) each(p, placeInClip(p));
}

rt::Ref<rt::Container> board() {
    auto box = rt::make<rt::Container>();
    box->name = "board";
    box->mouseEnabled = false;
    eachPlacedPiece([&](const Piece& p, Point at) {
        auto ghost = pieceShape(p, kInClip, true);
        ghost->x = at.x, ghost->y = at.y;
        box->addChild(ghost);
    });
    return box;
}

// Expects t from 0 to 1 and starts fast: a quarter of the time already covers 0.4375 of the way.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

// Small pieces are easy to grab: an unseen pad at least `side` square round the drawing.
constexpr double kMinTouch = 80;

rt::Ref<rt::Shape> touchPad(const rt::Rect& drawing, double side) {
    // Only a side shorter than `side` is widened, and the pad keeps the drawing's centre.
    const double w = std::max(drawing.width, side), h = std::max(drawing.height, side);
    const double cx = drawing.x + drawing.width / 2, cy = drawing.y + drawing.height / 2;
    auto pad = rt::make<rt::Shape>();
    pad->graphics.beginFill(0xFFFFFF, 0);
    pad->graphics.drawRoundRect(cx - w / 2, cy - h / 2, w, h, side / 2);
    pad->graphics.endFill();
    return pad;
}

}  // namespace

ElephantBreakApart::ElephantBreakApart() : rt::Clip(kFrames) {
    mouseEnabled = false;
    mouseChildren = false;
    board_ = addChild(board());
    auto whole = rt::make<rt::Container>();
    whole->name = "elephantAnim";
    whole_ = add(whole);
    std::size_t i = 0;
    // The place is ignored here because poseFrame sets it. What matters is that parts_[i] belongs
    // to kPieces[i], which poseFrame takes for granted.
    eachPlacedPiece([&](const Piece& p, Point) { parts_[i++] = whole_->addChild(pieceShape(p, kInClip)); });
    pop_ = addChild(art::burst(150, art::palette::white));
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFrames, [this] {
        stop();
        if (auto* holder = dynamic_cast<rt::Clip*>(parent())) holder->gotoAndStop("joinpart");
    });
    // Must follow the creation of all the children, since poseFrame uses their pointers without a
    // check.
    poseFrame(1);
}

void ElephantBreakApart::poseFrame(int frame) {
    // Frames 2 and 3 shake the elephant; from frame 4 the pieces fly to the tray.
    const bool shaking = frame == 2 || frame == 3;
    whole_->rotation = shaking ? (frame == 2 ? -3 : 3) : 0;
    whole_->scaleX = whole_->scaleY = shaking ? 1.04 : 1;
    // Frames 4 to 7 give 0.4375, 0.75, 0.9375 and 1. At frame 7 each piece has exactly its tray
    // place and turn, so the change to the real tray pieces on "joinpart" shows no jump.
    const double t = frame <= 3 ? 0 : easeOut((frame - 3) / 4.0);
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        const Point from = placeInClip(kPieces[i]), to = trayInClip(kPieces[i]);
        parts_[i]->x = from.x + (to.x - from.x) * t;
        parts_[i]->y = from.y + (to.y - from.y) * t;
        parts_[i]->rotation = kPieces[i].trayRotation * t;
    }
    board_->alpha = t;
    // In its three visible frames the burst grows through 0.6, 0.9 and 1.2 while its alpha falls
    // through 1, 0.7 and 0.4. On other frames these formulas go out of range, but the burst is
    // hidden.
    pop_->visible = frame >= 3 && frame <= 5;
    pop_->scaleX = pop_->scaleY = 0.6 + 0.3 * (frame - 3);
    pop_->alpha = 1 - 0.3 * (frame - 3);
}

ElephantDance::ElephantDance() : rt::Clip(kFrames) {
    mouseEnabled = false;
    mouseChildren = false;
    auto body = rt::make<rt::Container>();
    body_ = add(body);
    eachPlacedPiece([&](const Piece& p, Point at) {
        rt::DisplayObject* part = body_->addChild(pieceShape(p, kInClip));
        part->x = at.x, part->y = at.y;
        // poseFrame uses head_ and ear_ unchecked, so both names have to stay in kPieces.
        if (p.tray == "elephanthead") head_ = part;
        if (p.tray == "elephantsmall") ear_ = part;
    });
    for (std::size_t i = 0; i < stars_.size(); ++i)
        stars_[i] = addChild(art::star(16 + 5 * static_cast<double>(i), true, i == 1 ? art::palette::pink : art::palette::gold));
    poseFrame(1);
}

void ElephantDance::poseFrame(int frame) {
    // Frame 24 gives 23/24 rather than 1, so the loop back to frame 1 does not hold the same pose
    // twice.
    const double t = static_cast<double>(frame - 1) / kFrames;
    const double wave = std::sin(t * 2 * std::numbers::pi);
    // One loop holds two bobs, one nod to each side and four ear flaps. At frame 7 t is 0.25, so
    // the body is 10 up and the head turned by 5 degrees.
    body_->y = -10 * std::abs(wave);
    head_->rotation = 5 * wave;
    ear_->scaleX = 1 - 0.18 * std::abs(std::sin(t * 4 * std::numbers::pi));
    // Three stars rise over its head, one after another, swaying.
    const Point top{-60 * kDrawScale * kInClip, -110 * kDrawScale * kInClip};
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // The stars run a third of a loop apart, and each starts again from the bottom when its
        // phase passes 1. The fade over the last fifth hides that jump.
        const double s = std::fmod(t + static_cast<double>(i) / stars_.size(), 1.0);
        const double side = (static_cast<double>(i) - 1) * 70;
        stars_[i]->x = top.x + (side + 18 * std::sin(s * 2 * std::numbers::pi)) * kInClip;
        stars_[i]->y = top.y + body_->y - 90 * s * kInClip;
        stars_[i]->alpha = s < 0.8 ? 1 : (1 - s) * 5;
        stars_[i]->scaleX = stars_[i]->scaleY = (0.5 + s) * kInClip;
        stars_[i]->rotation = 90 * s;
    }
}

ElephantJigsaw::ElephantJigsaw() : rt::Clip(kFrames) {
    addLabel(1, "breakAnim");
    addLabel(2, "elephantAnim");
    addLabel(kJoinFrame, "joinpart");
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
    addFrameScript(kJoinFrame, [this] {
        // The images are built visible and hidden on arrival here; the screen shows each one again
        // when its piece is placed.
        for (const Piece& p : kPieces)
            if (rt::DisplayObject* image = getChildByName(p.image)) image->visible = false;
    });
    place<ElephantBreakApart>(1, 1, "elephant");
    place<ElephantDance>(2, 2, "elephantAnim");
    place(3, kJoinFrame, [] { return rt::Ref<rt::DisplayObject>(board()); });
    // The factories keep a reference to p beyond this loop. That works because it refers to an
    // element of the constant kPieces array, not to a loop copy.
    for (const Piece& p : kPieces)
        place(3, kJoinFrame, [&p] {
            auto image = pieceShape(p, kInClip);
            image->name = std::string(p.image);
            const Point at = placeInClip(p);
            image->x = at.x, image->y = at.y;
            return rt::Ref<rt::DisplayObject>(image);
        });
    for (const Piece& p : kPieces)
        place(3, kJoinFrame, [&p] {
            auto piece = rt::make<rt::Container>();
            piece->name = std::string(p.tray);
            // Makes the container itself the pointer target instead of its pad or drawing, so the
            // target's name is the tray name.
            piece->mouseChildren = false;
            auto shape = pieceShape(p, kInClip);
            // The side is given in clip units, about 127.4, which is 80 pixels on the screen at
            // rest scale.
            piece->addChild(touchPad(shape->contentBounds(), kMinTouch * kInClip));
            piece->addChild(shape);
            const Point at = trayInClip(p);
            piece->x = at.x, piece->y = at.y;
            piece->rotation = p.trayRotation;
            return rt::Ref<rt::DisplayObject>(piece);
        });
    stop();
}

}  // namespace elephant
