/*
 * Paints a fixed set of pictures from simple shapes, looked up by word. drawObject checks the word
 * with hasDrawing, wraps the caller's Graphics in a Pen with the scale size / 100, and hands it to
 * the function for that picture. Those functions give positions, lengths and line widths in
 * hundredths of the picture, and Pen multiplies them on the way to Graphics. The line style set on
 * the Graphics carries over from one shape to the next. Later shapes cover earlier ones, so the
 * order of calls inside a picture is its layering.
 */
#include "art/Drawings.h"

#include <cmath>
#include <vector>

#include "art/Paint.h"
#include "art/Palette.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
using rt::Graphics;
using rt::Point;

// Drawing in a 100 x 100 box, scaled to the picture's size.
struct Pen {
    Graphics& g;
    // Pixels per box unit: a picture of size 250 gives 2.5, so the default line width of 2.2
    // becomes 5.5.
    double k;
    double s(double v) const { return v * k; }
    // Takes unscaled box units; values that already went through s() would be scaled twice.
    rt::Rect box(double x, double y, double w, double h) const { return {s(x), s(y), s(w), s(h)}; }

    // x and y are the top left corner of the bounding box, not the centre. The line style stays
    // set after endFill, which is why dot and shine clear it before they fill.
    void ellipse(Rgb c, double x, double y, double w, double h, double line = 2.2) {
        outlineFor(g, c, s(line));
        puffyFill(g, c, box(x, y, w, h));
        g.drawEllipse(s(x), s(y), s(w), s(h));
        g.endFill();
    }
    void circle(Rgb c, double cx, double cy, double r, double line = 2.2) { ellipse(c, cx - r, cy - r, 2 * r, 2 * r, line); }
    void rect(Rgb c, double x, double y, double w, double h, double round, double line = 2.2) {
        outlineFor(g, c, s(line));
        puffyFill(g, c, box(x, y, w, h));
        g.drawRoundRect(s(x), s(y), s(w), s(h), s(round));
        g.endFill();
    }
    void shape(Rgb c, std::vector<Point> pts, double line = 2.2) {
        // The bounds are gathered in box units before each point is overwritten with its scaled
        // value, because box() does its own scaling. The cut half of the fig runs from 66 to 92
        // across and from 52 to 94 down, which gives box(66, 52, 26, 42). pts is a copy, so the
        // caller's points stay as they were.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (Point& p : pts) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            p = {s(p.x), s(p.y)};
        }
        outlineFor(g, c, s(line));
        puffyFill(g, c, box(x0, y0, x1 - x0, y1 - y0));
        smoothClosed(g, pts);
        g.endFill();
    }
    // Joins the points by straight edges and fills with a flat colour, so unlike shape it needs no
    // bounds.
    void polygon(Rgb c, std::vector<Point> pts, double line = 2.2) {
        for (Point& p : pts) p = {s(p.x), s(p.y)};
        outlineFor(g, c, s(line));
        g.beginFill(c);
        g.drawPolygon(pts);
        g.endFill();
    }
    void line(Rgb c, double width, std::vector<Point> pts) {
        g.lineStyle(s(width), c);
        // pts must hold at least one point, as the first is read without a check. The style is
        // cleared at the end so that this stroke does not run round the next fill.
        g.moveTo(s(pts[0].x), s(pts[0].y));
        for (std::size_t i = 1; i < pts.size(); ++i) g.lineTo(s(pts[i].x), s(pts[i].y));
        g.noLine();
    }
    void dot(Rgb c, double cx, double cy, double r) {
        g.noLine();
        g.beginFill(c);
        g.drawCircle(s(cx), s(cy), s(r));
        g.endFill();
    }
    void eye(double cx, double cy, double r) {
        dot(palette::white, cx, cy, r);
        // The offsets are fractions of r, so an eye looks the same at any size. With r = 3 the
        // pupil has a radius of 1.8 and sits 0.45 right of and 0.3 below the centre, within the
        // white.
        dot(palette::ink, cx + r * 0.15, cy + r * 0.1, r * 0.6);
        dot(palette::white, cx - r * 0.1, cy - r * 0.25, r * 0.22);
    }
    // cx and cy are the centre here, while ellipse takes the top left corner.
    void shine(double cx, double cy, double w, double h) {
        g.noLine();
        g.beginFill(palette::white, 0.45);
        g.drawEllipse(s(cx - w / 2), s(cy - h / 2), s(w), s(h));
        g.endFill();
    }
};

void fig(Pen& p) {
    const Rgb skin = 0x7B3F8C, flesh = 0xF26D8A;
    p.shape(skin, {{50, 14}, {66, 34}, {80, 62}, {70, 88}, {50, 94}, {30, 88}, {20, 62}, {34, 34}});
    p.shine(38, 55, 10, 22);
    // A cut half beside it, pink inside with seeds.
    p.shape(skin, {{78, 52}, {92, 66}, {92, 84}, {80, 94}, {66, 88}, {66, 68}});
    p.shape(flesh, {{79, 58}, {88, 68}, {88, 82}, {80, 89}, {70, 84}, {70, 70}}, 1);
    // The two angles advance at different rates, which scatters the seeds instead of setting them
    // on a ring. They stay within 6 across and 7 down of (76, 74); the first lands on (82, 74).
    for (int i = 0; i < 6; ++i) p.dot(0xFFE7A8, 76 + 6 * std::cos(i), 74 + 7 * std::sin(i * 1.7), 1.2);
    p.rect(palette::brown, 47, 6, 6, 12, 3);
    p.shape(palette::green, {{53, 12}, {66, 4}, {76, 10}, {64, 16}});
}

void iron(Pen& p) {
    const Rgb body = palette::sky;
    // Handle.
    p.shape(palette::blue, {{30, 34}, {40, 20}, {72, 20}, {80, 34}, {72, 34}, {66, 28}, {42, 28}, {38, 36}});
    // Body: a boat shape with its point to the left.
    p.shape(body, {{8, 72}, {26, 46}, {56, 38}, {88, 40}, {92, 72}});
    p.shine(40, 52, 26, 6);
    p.rect(palette::grey, 8, 70, 86, 10, 4);
    p.dot(palette::red, 72, 56, 4);
    // Steam.
    for (int i = 0; i < 3; ++i) p.line(0xC8D4E6, 2.5, {{20.0 + 10 * i, 92}, {18.0 + 10 * i, 97}});
}

void igloo(Pen& p) {
    const Rgb ice = 0xDDF2FF, edge = 0x8FB8D8;
    p.shape(0xF4FBFF, {{4, 88}, {20, 84}, {50, 86}, {80, 84}, {96, 88}, {96, 96}, {4, 96}}, 1);
    // The dome goes straight to Graphics because it has curved sides and a flat floor in one
    // outline. closePath draws the floor from (90, 90) back to (10, 90).
    outlineFor(p.g, ice, p.s(2.5), 0.4);
    puffyFill(p.g, ice, p.box(10, 28, 80, 62));
    p.g.moveTo(p.s(10), p.s(90));
    p.g.cubicCurveTo(p.s(10), p.s(42), p.s(30), p.s(28), p.s(50), p.s(28));
    p.g.cubicCurveTo(p.s(70), p.s(28), p.s(90), p.s(42), p.s(90), p.s(90));
    p.g.closePath();
    p.g.endFill();
    // Blocks.
    for (double y : {44.0, 58.0, 72.0}) {
        // Half the width of the dome at height y, taking it as half an ellipse 40 wide to each
        // side and 62 high. For y = 44 the root is about 0.67, so the line runs from about 23 to
        // 77. The max keeps the root real for a y above the top of the dome.
        const double half = std::sqrt(std::max(0.0, 1 - std::pow((90 - y) / 62, 2))) * 40;
        p.line(edge, 1.6, {{50 - half, y}, {50 + half, y}});
    }
    // These joints lie halfway between those of the row above, at 40 and 60, as in a brick wall.
    for (double x : {30.0, 50.0, 70.0}) p.line(edge, 1.6, {{x, 58}, {x, 72}});
    for (double x : {40.0, 60.0}) p.line(edge, 1.6, {{x, 44}, {x, 58}});
    // Door.
    p.g.lineStyle(p.s(2.5), edge);
    p.g.beginFill(0x2E4A6A);
    // The control points at 68 only pull the curve: its top is at 90 - 0.75 * 22 = 73.5, just
    // under the block line at 72.
    p.g.moveTo(p.s(38), p.s(90));
    p.g.cubicCurveTo(p.s(38), p.s(68), p.s(62), p.s(68), p.s(62), p.s(90));
    p.g.closePath();
    p.g.endFill();
}

void kiwiBird(Pen& p) {
    const Rgb feather = 0x8A5A2B;
    // The legs start at y 80, inside the body, and are painted first so that the body hides their
    // upper ends.
    p.line(0xE0A040, 3, {{40, 80}, {36, 94}, {30, 96}});
    p.line(0xE0A040, 3, {{56, 80}, {56, 94}, {62, 96}});
    p.ellipse(feather, 18, 30, 62, 54);
    p.circle(feather, 74, 40, 13);
    p.shine(36, 44, 20, 10);
    // A long thin beak.
    p.polygon(0xE8C07A, {{84, 42}, {99, 62}, {96, 64}, {80, 47}}, 1.2);
    p.eye(76, 37, 3);
}

void numbat(Pen& p) {
    const Rgb fur = 0xD9824A;
    // Bushy tail.
    p.shape(0xB86A38, {{16, 50}, {6, 30}, {12, 16}, {22, 30}, {26, 52}});
    p.ellipse(fur, 16, 42, 60, 34);
    // Head with a pointed snout.
    p.shape(fur, {{66, 46}, {84, 48}, {98, 60}, {84, 66}, {68, 66}});
    p.dot(palette::ink, 97, 60, 2);
    p.eye(80, 54, 3);
    // White stripes on the back.
    for (int i = 0; i < 4; ++i) p.line(palette::white, 3, {{28.0 + 9 * i, 46}, {26.0 + 9 * i, 58}});
    // Painted after the body, whose lowest point is at y 76, so the tops of the legs lie over the
    // belly.
    for (double x : {28.0, 42.0, 58.0, 68.0}) p.rect(0xB86A38, x, 72, 7, 16, 3, 1.5);
}

void ostrich(Pen& p) {
    p.line(0xE8A08A, 4, {{44, 70}, {40, 84}, {46, 96}});
    p.line(0xE8A08A, 4, {{56, 70}, {60, 84}, {54, 96}});
    p.line(0xE8A08A, 3, {{40, 96}, {50, 97}});
    p.line(0xE8A08A, 3, {{50, 97}, {60, 96}});
    // Fluffy black body with white plumes.
    p.shape(palette::ink, {{22, 50}, {36, 36}, {60, 36}, {74, 48}, {68, 68}, {44, 74}, {26, 66}});
    p.shape(palette::white, {{14, 44}, {24, 38}, {30, 50}, {22, 58}, {12, 54}}, 1.5);
    // Long neck and small head.
    p.g.lineStyle(p.s(7), 0xF2B8A6);
    p.g.moveTo(p.s(66), p.s(44));
    p.g.cubicCurveTo(p.s(72), p.s(30), p.s(64), p.s(20), p.s(70), p.s(10));
    p.g.noLine();
    p.circle(0xF2B8A6, 72, 10, 7);
    p.polygon(0xF0C060, {{78, 8}, {90, 11}, {78, 14}}, 1);
    p.eye(72, 8, 2.4);
}

void quail(Pen& p) {
    const Rgb body = 0xA97C50;
    p.line(0xD08A40, 2.5, {{42, 80}, {40, 94}});
    p.line(0xD08A40, 2.5, {{56, 80}, {58, 94}});
    p.ellipse(body, 14, 36, 66, 50);
    p.circle(body, 68, 34, 15);
    p.shine(34, 48, 22, 10);
    // Speckles and the topknot plume.
    for (int i = 0; i < 7; ++i) p.dot(0xF2E6D0, 26 + 6 * i, 58 + 6 * std::sin(i * 1.3), 1.8);
    p.line(palette::ink, 2.5, {{66, 20}, {62, 10}, {56, 6}});
    // Centred on the last point of the plume line, so the two have to move together.
    p.dot(palette::ink, 56, 6, 3);
    p.polygon(0x5A4632, {{82, 34}, {92, 38}, {82, 41}}, 1);
    p.eye(72, 31, 3);
}

void raspberry(Pen& p) {
    const Rgb berry = 0xE2325A;
    // Drupelets in rows, narrowing to the bottom.
    const int rows[] = {5, 6, 6, 5, 4, 2};
    // The bound has to match the number of entries in rows.
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < rows[r]; ++i) {
            // Centres each row on x = 50. Five drupelets stand at 26, 38, 50, 62 and 74, the last
            // two at 44 and 56. With a radius of 7 and steps of 12 and 11 they overlap, so no gaps
            // show between neighbours.
            const double cx = 50 + (i - (rows[r] - 1) / 2.0) * 12, cy = 34 + r * 11;
            p.circle(berry, cx, cy, 7, 1.4);
            p.dot(palette::white, cx - 2, cy - 2.5, 1.5);
        }
    p.shape(palette::green, {{50, 28}, {30, 20}, {40, 14}, {50, 20}, {60, 14}, {70, 20}});
    p.rect(palette::grassDeep, 48, 6, 4, 14, 2);
}

void unicycle(Pen& p) {
    const Rgb frame = palette::red;
    // Wheel with spokes.
    p.circle(palette::ink, 50, 70, 26, 1);
    p.circle(0xE8ECF2, 50, 70, 20, 1);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.line(palette::grey, 1.6, {{50, 70}, {50 + 19 * std::cos(a), 70 + 19 * std::sin(a)}});
    }
    p.dot(palette::grey, 50, 70, 4);
    // Fork, seat post and saddle.
    p.line(frame, 5, {{50, 70}, {50, 22}});
    p.shape(palette::ink, {{34, 16}, {50, 10}, {68, 14}, {64, 22}, {40, 22}});
    // Pedals.
    p.line(palette::ink, 3, {{50, 70}, {62, 80}});
    p.rect(palette::ink, 58, 78, 12, 4, 2, 1);
}

void vulture(Pen& p) {
    const Rgb feather = 0x5B4636;
    p.line(0xC9A070, 3, {{44, 84}, {42, 96}});
    p.line(0xC9A070, 3, {{58, 84}, {60, 96}});
    // Hunched body and folded wings.
    p.shape(feather, {{22, 40}, {46, 30}, {74, 38}, {80, 66}, {64, 88}, {36, 88}, {20, 66}});
    p.shape(0x3E2F24, {{24, 46}, {40, 42}, {46, 70}, {34, 86}, {22, 70}});
    // A white ruff and the bald pink head on a short neck.
    p.shape(palette::white, {{50, 30}, {64, 26}, {74, 34}, {62, 40}, {50, 38}}, 1.5);
    // Comes after the ruff, so that the head lies on top of it where they overlap between y 26 and
    // 30.
    p.circle(0xF0A8A0, 66, 20, 10);
    p.polygon(0xF0D070, {{74, 18}, {86, 24}, {76, 28}}, 1.2);
    p.eye(66, 17, 2.6);
}

void xylophone(Pen& p) {
    // The rails are painted first and run beneath the bars.
    p.line(palette::wood, 4, {{10, 50}, {90, 34}});
    p.line(palette::wood, 4, {{10, 82}, {90, 66}});
    for (int i = 0; i < 7; ++i) {
        // The upper rail climbs 16 over a width of 80, which is 2.2 for each step of 11, so the
        // bar tops follow it. The first bar spans y 44 to 90, the last 30.8 to 58.8. Bars 9 wide
        // leave a gap of 2.
        const double x = 14 + i * 11, top = 44 - i * 2.2, h = 46 - i * 3;
        // Reads the first seven colours, so kRainbow must hold at least that many.
        p.rect(kRainbow[static_cast<std::size_t>(i)], x, top, 9, h, 3, 1.5);
        p.dot(palette::grey, x + 4.5, top + 5, 1.3);
        p.dot(palette::grey, x + 4.5, top + h - 5, 1.3);
    }
    // Two mallets.
    p.line(palette::wood, 2.5, {{30, 96}, {50, 70}});
    p.circle(palette::red, 50, 68, 4, 1.2);
    p.line(palette::wood, 2.5, {{76, 96}, {64, 72}});
    p.circle(palette::red, 63, 70, 4, 1.2);
}

void zip(Pen& p) {
    const Rgb tape = palette::blue;
    // Two tapes, joined at the bottom and open at the top.
    p.shape(tape, {{14, 6}, {34, 6}, {48, 50}, {48, 96}, {32, 96}, {32, 52}});
    p.shape(tape, {{86, 6}, {66, 6}, {52, 50}, {52, 96}, {68, 96}, {68, 52}});
    for (int i = 0; i < 9; ++i) {
        const double y = 54 + i * 4.6;
        // Even teeth cover x 48 to 56 and odd ones 44 to 52, so they take turns across the middle
        // and look interlocked.
        p.rect(palette::gold, i % 2 ? 44 : 48, y, 8, 3, 1, 0.8);
    }
    for (int i = 0; i < 5; ++i) {
        // t runs from 0 to 0.8. The left teeth move from x 30 to 41.2 and the right ones from 64
        // to 52.8, closing in on each other as they go down, and they end just above the slider.
        const double t = i / 5.0;
        p.rect(palette::gold, 30 + 14 * t, 10 + 36 * t, 6, 3, 1, 0.8);
        p.rect(palette::gold, 64 - 14 * t, 10 + 36 * t, 6, 3, 1, 0.8);
    }
    // The slider and its pull.
    p.rect(palette::grey, 42, 44, 16, 12, 3);
    p.rect(palette::grey, 46, 54, 8, 18, 4);
    p.dot(palette::ink, 50, 66, 2);
}

// A tin of paint with a handle, the paint's colour running over its rim.
void paintPot(Pen& p, Rgb colour) {
    const Rgb metal = 0xE8ECF2;
    // The handle is a stroke without a fill. It ends at y 36, below the top of the tin at 34, so
    // the tin painted over it hides the ends.
    p.g.lineStyle(p.s(3), darker(palette::grey, 0.4));
    p.g.moveTo(p.s(20), p.s(36));
    p.g.cubicCurveTo(p.s(20), p.s(6), p.s(80), p.s(6), p.s(80), p.s(36));
    p.g.noLine();
    p.rect(metal, 18, 34, 64, 60, 8);
    p.rect(colour, 18, 50, 64, 26, 2, 1);
    p.ellipse(colour, 18, 28, 64, 14, 1.5);
    // Drips down the side.
    p.shape(colour, {{26, 34}, {32, 34}, {32, 52}, {29, 56}, {26, 52}}, 0.8);
    p.shape(colour, {{60, 34}, {66, 34}, {66, 46}, {63, 50}, {60, 46}}, 0.8);
    p.shine(26, 70, 5, 30);
}


// A baby's rattle: a round head with a band of dots, a handle with a ring at its end.
void rattle(Pen& p) {
    // The grip reaches up to y 50 and the head down to 61, so the head has to be painted later to
    // hide the join.
    p.rect(palette::sky, 44, 50, 12, 36, 6);
    p.circle(palette::yellow, 50, 90, 7);
    // Not a real hole: a pale disc on the yellow one makes it look like a ring.
    p.circle(0xFFF4D6, 50, 90, 3, 1);
    p.circle(palette::pink, 50, 34, 27);
    p.shape(palette::magenta, {{24, 30}, {50, 26}, {76, 30}, {76, 40}, {50, 44}, {24, 40}}, 1.5);
    for (int i = 0; i < 5; ++i) p.dot(palette::yellow, 30 + i * 10, 35, 2.6);
    p.shine(38, 20, 12, 7);
    // Two little motion marks: it is being shaken.
    p.line(palette::ink, 2, {{10, 20}, {16, 26}});
    p.line(palette::ink, 2, {{90, 20}, {84, 26}});
}

// Cotton candy: a pink cloud of sugar on a paper stick.
void cottonCandy(Pen& p) {
    // The stick starts at y 56 and the cloud reaches down to 64, so painting the cloud afterwards
    // hides the top of the stick.
    p.polygon(0xF4F0E6, {{47, 56}, {53, 56}, {54, 96}, {46, 96}}, 1.4);
    p.line(palette::sky, 2, {{47, 70}, {53, 66}});
    p.line(palette::sky, 2, {{47, 82}, {53, 78}});
    p.shape(palette::pink, {{50, 6}, {68, 10}, {82, 24}, {80, 44}, {66, 60}, {50, 64}, {32, 60}, {18, 44},
                            {18, 24}, {32, 10}});
    p.circle(0xFFB8DA, 36, 28, 12, 1.2);
    p.circle(0xFFB8DA, 62, 24, 11, 1.2);
    p.circle(0xFFB8DA, 56, 46, 12, 1.2);
    p.shine(34, 22, 10, 6);
}

}  // namespace

// Compares whole words, case included. This list and the branches in drawObject must name the same
// words.
bool hasDrawing(std::string_view word) {
    for (std::string_view w : {"fig", "iron", "igloo", "kiwibird", "numbat", "ostrich", "quail", "raspberry",
                               "unicycle", "vulture", "xylophone", "zip", "green", "violet", "giftRattle",
                               "giftCottonCandy"})
        if (w == word) return true;
    return false;
}

bool drawObject(Graphics& g, std::string_view word, double size) {
    if (!hasDrawing(word)) return false;
    Pen p{g, size / 100.0};
    // A word listed in hasDrawing but without a branch here would draw nothing and still return
    // true; a branch for an unlisted word would not be reached.
    if (word == "fig") fig(p);
    else if (word == "iron") iron(p);
    else if (word == "igloo") igloo(p);
    else if (word == "kiwibird") kiwiBird(p);
    else if (word == "numbat") numbat(p);
    else if (word == "ostrich") ostrich(p);
    else if (word == "quail") quail(p);
    else if (word == "raspberry") raspberry(p);
    else if (word == "unicycle") unicycle(p);
    else if (word == "vulture") vulture(p);
    else if (word == "xylophone") xylophone(p);
    else if (word == "zip") zip(p);
    else if (word == "green") paintPot(p, palette::green);
    else if (word == "violet") paintPot(p, palette::violet);
    else if (word == "giftRattle") rattle(p);
    else if (word == "giftCottonCandy") cottonCandy(p);
    return true;
}

}  // namespace art
