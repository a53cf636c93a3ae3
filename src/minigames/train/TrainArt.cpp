/*
 * Draws the pieces of the toy train in code and tells where each belongs on the screen. pieceArt
 * picks a painter for the coloured drawing, while outlineArt asks silhouette for the same piece's
 * edge and draws it as a pale shape with a dashed border. Both work in the piece's own
 * coordinates, so a drawing and its outline coincide once they are put at placeOf. The painters
 * and the edge tables hold their numbers separately, apart from the smoke's discs and the wheel's
 * radius, so changing the size of a piece usually means changing both.
 */
#include "minigames/train/TrainArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Paint.h"
#include "art/Palette.h"

namespace train {

namespace {

namespace pal = art::palette;
using art::Rgb;
using rt::Graphics;
using rt::Point;

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kIron = 0x3C4155;
constexpr Rgb kGlass = 0xBFE8FF;
constexpr Rgb kLamp = 0xFFF3B0;
// Train::poseFrame turns the wheels by distance over 24, this same radius written out there; if
// the two differ, the wheels slide on the rail.
constexpr double kWheelR = 24;

// A circle in a piece's coordinates, where y grows downwards.
struct Disc {
    double x, y, r;
};

// Screen places of the assembled train, in the order of Piece.
constexpr std::array<Point, kPieces> kPlaces = {{
    {530, 186},  // smoke, above the chimney
    {485, 258},  // engine
    {520, 306},  // front wheel 1, the engine's front
    {345, 262},  // compartment
    {445, 306},  // front wheel, the engine's back
    {441, 246},  // driver, in the cab window
    {312, 306},  // back wheel, under the carriage
    {378, 306},  // back wheel 1
    {482.5, 306},  // centre rod, hub to hub
}};

// The outer edge of a union of discs seen from the origin, as a closed polygon.
std::vector<Point> discsEdge(const std::vector<Disc>& discs, int steps = 72) {
    // Casts a ray from the origin every 5 degrees (with 72 steps) and keeps the farthest point
    // where it leaves a disc. With b the disc centre's distance along the ray and c the squared
    // centre distance less r squared, the exit lies at b + sqrt(b * b - c). For a wheel, b = 0 and
    // c = -576, so every ray ends at 24.
    std::vector<Point> pts;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps, dx = std::cos(a), dy = std::sin(a);
        // A ray that meets no disc would leave its point at the origin and pinch the outline. The
        // lists used here avoid that because one of their discs covers the origin.
        double far = 0;
        for (const Disc& d : discs) {
            const double b = dx * d.x + dy * d.y, c = d.x * d.x + d.y * d.y - d.r * d.r;
            if (b * b - c >= 0) far = std::max(far, b + std::sqrt(b * b - c));
        }
        pts.push_back({dx * far, dy * far});
    }
    return pts;
}

// Used twice, by silhouette for the edge and by drawSmoke for the picture, so the two cannot drift
// apart.
const std::vector<Disc> kSmokeDiscs = {{-20, 6, 15}, {-2, -6, 19}, {18, 2, 16}, {4, 10, 14}};
// Follows by hand what drawDriver paints: the first disc is the face, the other two stand for the
// cap. The last one reaches x = 14 + 12 = 26, where the brim ends.
const std::vector<Disc> kDriverDiscs = {{0, 4, 20}, {0, -12, 17}, {14, -8, 12}};

std::vector<Point> roundedBox(double x0, double y0, double x1, double y1, double r) {
    // Goes round the corners from the top right, clockwise on the screen, with seven points 15
    // degrees apart for each. The straight sides appear when the polygon joins one corner's last
    // point to the next one's first. For the rod's box the first corner runs from (35, -6) to (40,
    // -1).
    std::vector<Point> pts;
    const Point corners[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            const double a = (c - 1) * kPi / 2 + i * kPi / 12;
            pts.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
        }
    return pts;
}

// The edge of each piece's drawing, clockwise, in the piece's coordinates.
std::vector<Point> silhouette(Piece piece) {
    switch (piece) {
        case Piece::Smoke: return discsEdge(kSmokeDiscs);
        case Piece::Driver: return discsEdge(kDriverDiscs);
        case Piece::Engine:
            // Traces the boxes of drawEngine: up the cab, round the roof, along the boiler, round
            // the chimney and its cap, then down the front to the cow-catcher's tip at (80, 50).
            return {{-70, 50}, {-70, -42}, {-76, -42}, {-76, -52}, {-14, -52}, {-14, -42}, {-20, -42},
                    {-20, -6}, {32, -6}, {32, -30}, {28, -30}, {28, -38}, {56, -38}, {56, -30},
                    {52, -30}, {52, -6}, {60, -6}, {66, 0}, {66, 28}, {80, 50}};
        case Piece::Compartment:
            // The lower edge at 42 is that of the plank from bogyBaseArt, not of the body, which
            // ends at 36.
            return {{-62, 42}, {-62, 34}, {-60, 34}, {-60, -28}, {-65, -28}, {-65, -42}, {65, -42},
                    {65, -28}, {60, -28}, {60, 28}, {70, 28}, {70, 36}, {62, 36}, {62, 42}};
        case Piece::CenterRod: return roundedBox(-40, -6, 40, 6, 5);
        case Piece::FrontWheel:
        case Piece::FrontWheel1:
        case Piece::BackWheel:
        case Piece::BackWheel1: return discsEdge({{0, 0, kWheelR}});
    }
    return {};
}

// A filled part with the kit's soft light and a darker rim.
void fillBox(Graphics& g, Rgb c, double x0, double y0, double x1, double y1, double round, double line = 2.5) {
    // Takes two opposite corners, whereas the drawing calls want a width and a height. Line and
    // fill have to be set before the shape that uses them.
    art::outlineFor(g, c, line);
    art::puffyFill(g, c, {x0, y0, x1 - x0, y1 - y0});
    g.drawRoundRect(x0, y0, x1 - x0, y1 - y0, round);
    g.endFill();
}

void fillDisc(Graphics& g, Rgb c, double cx, double cy, double r, double line = 2.5) {
    art::outlineFor(g, c, line);
    art::puffyFill(g, c, {cx - r, cy - r, 2 * r, 2 * r});
    g.drawCircle(cx, cy, r);
    g.endFill();
}

void fillPolygon(Graphics& g, Rgb c, const std::vector<Point>& pts, double line = 2.5) {
    art::outlineFor(g, c, line);
    g.beginFill(c);
    g.drawPolygon(pts);
    g.endFill();
}

void shine(Graphics& g, double x, double y, double w, double h) {
    // Clears the line first, or the highlight would get the rim of the part drawn before it.
    g.noLine();
    g.beginFill(pal::white, 0.45);
    g.drawRoundRect(x, y, w, h, std::min(w, h));
    g.endFill();
}

void drawEngine(Graphics& g) {
    // Later parts cover earlier ones, so the order matters: the chimney's foot, down to y = -4,
    // overlaps the boiler's top edge at -6, and the cap and the roof close off what stands under
    // them.
    fillBox(g, kIron, -72, 38, 70, 50, 4);                           // the footplate
    fillPolygon(g, pal::yellow, {{62, 28}, {80, 50}, {62, 50}});      // the cow-catcher
    fillBox(g, pal::red, -20, -6, 66, 44, 16);                       // the boiler
    fillBox(g, pal::gold, 6, -6, 14, 44, 3, 1.5);                    // its bands
    fillBox(g, pal::gold, 36, -6, 44, 44, 3, 1.5);
    fillDisc(g, kLamp, 60, 8, 7, 2);                                 // the lamp
    fillBox(g, kIron, 32, -32, 52, -4, 3);                           // the chimney
    fillBox(g, pal::gold, 28, -38, 56, -29, 4, 2);
    fillBox(g, pal::red, -70, -42, -20, 46, 6);                      // the cab
    fillBox(g, kGlass, -62, -34, -28, 4, 8, 2);                      // its window
    fillBox(g, pal::yellow, -76, -52, -14, -41, 5);                  // the roof
    fillBox(g, pal::gold, -70, 18, -20, 24, 2, 1.5);
    shine(g, -12, -1, 40, 6);
    shine(g, -66, -38, 20, 5);
}

void drawCompartment(Graphics& g) {
    // Comes before the body, which then hides the coupling's inner end between x = 58 and 60.
    fillBox(g, kIron, 58, 28, 70, 36, 3, 2);                         // the coupling
    fillBox(g, pal::green, -60, -30, 60, 36, 10);                    // the body
    fillBox(g, kLamp, -48, -20, -10, 8, 7, 2);                       // two windows
    fillBox(g, kLamp, 10, -20, 48, 8, 7, 2);
    fillBox(g, pal::yellow, -60, 16, 60, 23, 2, 1.5);                // a stripe
    fillBox(g, pal::orange, -65, -42, 65, -27, 7);                   // the roof
    shine(g, -56, -38, 50, 5);
    shine(g, -44, -16, 8, 14);
    shine(g, 14, -16, 8, 14);
}

void drawWheel(Graphics& g) {
    fillDisc(g, pal::blue, 0, 0, kWheelR, 3);
    art::outlineFor(g, pal::sky, 2);
    g.beginFill(pal::sky);
    g.drawCircle(0, 0, kWheelR - 7);
    g.endFill();
    g.lineStyle(4, art::darker(pal::blue, 0.2));
    // Three full diameters at 0, 60 and 120 degrees give six spokes. The hub is painted last to
    // cover their crossing.
    for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3;
        g.moveTo(std::cos(a) * (kWheelR - 7), std::sin(a) * (kWheelR - 7));
        g.lineTo(-std::cos(a) * (kWheelR - 7), -std::sin(a) * (kWheelR - 7));
    }
    fillDisc(g, pal::gold, 0, 0, 7, 2);
}

void drawSmoke(Graphics& g) {
    // The first pass gives every disc a rim, including where discs overlap. The second goes over
    // them without a line and 2.5 px smaller, so the disc of radius 19 is repainted to 16.5 and
    // the outer rim stays.
    for (const Disc& d : kSmokeDiscs) {
        art::outlineFor(g, pal::grey, 2.5, 0.25);
        art::puffyFill(g, 0xF4F7FB, {d.x - d.r, d.y - d.r, 2 * d.r, 2 * d.r});
        g.drawCircle(d.x, d.y, d.r);
        g.endFill();
    }
    g.noLine();
    g.beginFill(0xF4F7FB);
    for (const Disc& d : kSmokeDiscs) g.drawCircle(d.x, d.y, d.r - 2.5);
    g.endFill();
    shine(g, -8, -18, 14, 6);
}

void drawDriver(Graphics& g) {
    fillDisc(g, pal::skin, 0, 4, 20, 2.5);                           // the face
    g.noLine();
    g.beginFill(pal::cheek, 0.7);
    g.drawCircle(-11, 10, 4.5);
    g.drawCircle(11, 10, 4.5);
    g.endFill();
    g.beginFill(pal::ink);
    g.drawCircle(-6, 3, 3);
    g.drawCircle(6, 3, 3);
    g.endFill();
    g.beginFill(pal::white);
    g.drawCircle(-5, 2, 1.1);
    g.drawCircle(7, 2, 1.1);
    g.endFill();
    g.lineStyle(2.2, pal::ink);
    g.moveTo(-5, 12);
    // The control point lies below both ends, which makes a smile; its lowest point is at y =
    // 14.5.
    g.curveTo(0, 17, 5, 12);
    // The driver's cap: a striped crown and a brim.
    fillBox(g, pal::blue, -18, -28, 18, -8, 9, 2.5);
    // The stripes run down to y = -10 and the brim, painted afterwards from -12, covers the lower
    // ends of the middle and right ones.
    g.lineStyle(2.5, pal::white, 0.9);
    for (double x : {-9.0, 0.0, 9.0}) {
        g.moveTo(x, -25);
        g.lineTo(x, -10);
    }
    fillBox(g, art::darker(pal::blue, 0.2), -2, -12, 26, -5, 4, 2);
}

void drawCenterRod(Graphics& g) {
    fillBox(g, pal::grey, -40, -5, 40, 5, 5, 2);
    // The pins sit over the wheel hubs: the rod's place is x = 482.5 and the front wheels are at
    // 445 and 520, 37.5 to either side.
    fillDisc(g, pal::gold, -38, 0, 4, 1.5);
    fillDisc(g, pal::gold, 38, 0, 4, 1.5);
}

// Dashes of `dash` px with gaps of `gap` px along the closed polygon.
void dashedLoop(Graphics& g, const std::vector<Point>& pts, double dash, double gap) {
    const std::size_t n = pts.size();
    // Carried over from side to side, so the pattern runs on round corners. With dash 9 and gap 6,
    // a side of 20 px ends 5 px into its second dash and the next side starts with the remaining
    // 4.
    double phase = 0;  // distance into the current dash-and-gap period
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = pts[i], b = pts[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        double t = 0;
        // Two equal neighbouring points give len = 0; the loop is then skipped and nothing is
        // divided by zero.
        while (t < len) {
            const bool inDash = phase < dash;
            const double left = inDash ? dash - phase : dash + gap - phase;
            const double run = std::min(left, len - t);
            if (inDash) {
                g.moveTo(a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len);
                g.lineTo(a.x + (b.x - a.x) * (t + run) / len, a.y + (b.y - a.y) * (t + run) / len);
            }
            t += run;
            phase += run;
            if (phase >= dash + gap) phase = 0;
        }
    }
}

}  // namespace

// Indexes by the enumerator's value, so kPlaces must keep the order of Piece.
rt::Point placeOf(Piece piece) { return kPlaces[static_cast<std::size_t>(piece)]; }

rt::Ref<rt::Container> pieceArt(Piece piece) {
    // Builds a new container on each call. The shape is its child, which lets trainPieceArt slip
    // the plank in below it.
    auto box = rt::make<rt::Container>();
    box->mouseChildren = false;
    auto s = rt::make<rt::Shape>();
    Graphics& g = s->graphics;
    switch (piece) {
        case Piece::Smoke: drawSmoke(g); break;
        case Piece::Engine: drawEngine(g); break;
        case Piece::Compartment: drawCompartment(g); break;
        case Piece::Driver: drawDriver(g); break;
        case Piece::CenterRod: drawCenterRod(g); break;
        case Piece::FrontWheel:
        case Piece::FrontWheel1:
        case Piece::BackWheel:
        case Piece::BackWheel1: drawWheel(g); break;
    }
    box->addChild(s);
    return box;
}

rt::Ref<rt::Shape> bogyBaseArt() {
    auto s = rt::make<rt::Shape>();
    // Its top 4 px, from 32 to 36, overlap the carriage's body, so the plank looks attached when
    // it lies beneath.
    fillBox(s->graphics, kIron, -62, 32, 62, 42, 4);
    return s;
}

rt::Ref<rt::Shape> outlineArt(Piece piece) {
    auto s = rt::make<rt::Shape>();
    Graphics& g = s->graphics;
    const std::vector<Point> edge = silhouette(piece);
    g.noLine();
    g.beginFill(pal::white, 0.45);
    g.drawPolygon(edge);
    g.endFill();
    // Round caps add half the line's width at both ends, so a dash of 9 shows as about 12.5 px and
    // a gap of 6 as about 2.5.
    g.lineStyle(3.5, 0x6F7A8E, 0.9, rt::CapsStyle::Round);
    dashedLoop(g, edge, 9, 6);
    g.noLine();
    return s;
}

}  // namespace train
