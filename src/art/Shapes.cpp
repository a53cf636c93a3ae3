/*
 * Builds each drawing from paths, fills and strokes sent to a Graphics in painting order, with
 * shadows and glows first, then bodies, then highlights and details on top. The draw functions
 * append to the Graphics they are given; the functions returning a Shape run their drawing code
 * through shapeOf on a fresh one. Sizes are mostly fractions of one main measure, while many line
 * widths have a floor so that small drawings keep a visible edge. No draw function leaves a line
 * style of its own behind, and some, such as the card and the cloud, rely on starting without one.
 */
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Paint.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Walks 2 * points corners, the even ones on the outer radius and the odd ones on the inner. Five
// points from -90 give -90, -54, -18 and so on; y grows downwards, so -90 puts the first tip at
// the top. Zero points give an empty list.
std::vector<rt::Point> starPoints(double cx, double cy, double outer, double inner, int points, double startDeg) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = (startDeg + 180.0 * i / points) * kPi / 180;
        const double r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// Runs draw on the new shape's graphics before returning, which is why the callers' lambdas can
// capture their parameters by reference.
rt::Ref<rt::Shape> shapeOf(auto&& draw) {
    auto s = rt::make<rt::Shape>();
    draw(s->graphics);
    return s;
}

}  // namespace

void drawStar(rt::Graphics& g, double cx, double cy, double radius, bool filled, Rgb colour) {
    const auto pts = starPoints(cx, cy, radius, radius * 0.5, 5, -90);
    // A radius of 20 gives a 2.6 wide outline; below a radius of about 7.7 the floor of 1 takes
    // over.
    const double w = std::max(1.0, radius * 0.13);
    if (filled) {
        outlineFor(g, colour, w, 0.3);
        puffyFill(g, colour, {cx - radius, cy - radius, 2 * radius, 2 * radius});
        g.drawPolygon(pts);
        g.endFill();
        // The outline must be off before the highlight, or the white ellipse would get a rim too.
        g.noLine();
        g.beginFill(palette::white, 0.55);
        // drawEllipse takes the top left of its box and its size. At radius 20 the box starts 6.4
        // left of and 8.4 above the centre and is 5.2 x 7.2, so the gleam stays in the upper left.
        g.drawEllipse(cx - radius * 0.32, cy - radius * 0.42, radius * 0.26, radius * 0.36);
        g.endFill();
    } else {
        g.lineStyle(w, 0x9AA3B2);
        g.beginFill(0xE6EAF0, 0.9);
        g.drawPolygon(pts);
        g.endFill();
        g.noLine();
    }
}

rt::Ref<rt::Shape> star(double radius, bool filled, Rgb colour) {
    return shapeOf([&](rt::Graphics& g) { drawStar(g, 0, 0, radius, filled, colour); });
}

void drawCard(rt::Graphics& g, Rgb colour, double width, double height, double cornerRadius, double rim) {
    // drawRoundRect takes the corner's full width, twice its radius: a cornerRadius of 28 becomes
    // 56.
    const double d = 2 * cornerRadius;
    g.beginFill(palette::ink, 0.25);
    // The shadow is the card's own shape moved by one rim to the right and two down, so a rim of 5
    // shows it 5 and 10 beyond the face. It is painted before the outline is set and stays
    // unrimmed.
    g.drawRoundRect(-width / 2 + rim, -height / 2 + 2 * rim, width, height, d);
    g.endFill();
    outlineFor(g, colour, rim);
    puffyFill(g, colour, {-width / 2, -height / 2, width, height});
    g.drawRoundRect(-width / 2, -height / 2, width, height, d);
    g.endFill();
    g.noLine();
}

void drawBalloon(rt::Graphics& g, Rgb colour, double width, bool withString) {
    // With (0, 0) at the body's centre, a width of 90 gives a body 108 high, a knot ending at y =
    // 62.1 and a string running on to y = 117.9.
    const double w = width, h = width * 1.2;
    const double knotY = h / 2, knotH = w * 0.09;
    if (withString) {
        const double y0 = knotY + knotH, len = w * 0.62;
        g.lineStyle(std::max(1.5, w * 0.022), 0x7A8090);
        smoothOpen(g, {{0, y0}, {w * 0.08, y0 + len * 0.22}, {-w * 0.07, y0 + len * 0.48}, {w * 0.06, y0 + len * 0.74},
                       {-w * 0.02, y0 + len}});
        g.noLine();
    }
    const double line = std::max(1.5, w * 0.035);
    outlineFor(g, colour, line, colour == palette::white ? 0.3 : 0.35);
    g.beginFill(darker(colour, 0.15));
    // The knot's tip reaches 0.3 of its height up into the body. The body is painted afterwards
    // and covers that tip, so no gap shows between the two.
    g.drawPolygon({{0, knotY - knotH * 0.3}, {w * 0.075, knotY + knotH}, {-w * 0.075, knotY + knotH}});
    g.endFill();
    puffyFill(g, colour, {-w / 2, -h / 2, w, h});
    // Four curves run from the top down the right side and back up the left, mirrored about x = 0.
    // The widest point lies slightly above the middle, at -0.05 of the height, which makes the
    // body taper towards the knot. Change control points in left and right pairs to keep it
    // symmetrical.
    g.moveTo(0, -h / 2);
    g.cubicCurveTo(w * 0.28, -h / 2, w / 2, -h * 0.3, w / 2, -h * 0.05);
    g.cubicCurveTo(w / 2, h * 0.22, w * 0.2, h * 0.46, 0, h / 2);
    g.cubicCurveTo(-w * 0.2, h * 0.46, -w / 2, h * 0.22, -w / 2, -h * 0.05);
    g.cubicCurveTo(-w / 2, -h * 0.3, -w * 0.28, -h / 2, 0, -h / 2);
    g.endFill();
    g.noLine();
    // Shine: a curved streak and a dot.
    g.beginFill(palette::white, 0.6);
    g.moveTo(-w * 0.3, -h * 0.08);
    g.cubicCurveTo(-w * 0.34, -h * 0.26, -w * 0.22, -h * 0.37, -w * 0.08, -h * 0.4);
    g.cubicCurveTo(-w * 0.18, -h * 0.3, -w * 0.24, -h * 0.2, -w * 0.3, -h * 0.08);
    g.endFill();
    g.beginFill(palette::white, 0.6);
    g.drawCircle(-w * 0.3, h * 0.02, w * 0.035);
    g.endFill();
}

rt::Ref<rt::Shape> balloon(Rgb colour, double width, bool withString) {
    return shapeOf([&](rt::Graphics& g) { drawBalloon(g, colour, width, withString); });
}

void drawBurst(rt::Graphics& g, double radius, Rgb colour) {
    const double line = std::max(1.0, radius * 0.06);
    outlineFor(g, colour, line, colour == palette::white ? 0.15 : 0.3);
    puffyFill(g, colour, {-radius, -radius, 2 * radius, 2 * radius});
    // Nine points make 18 corners, 20 degrees apart, so the notches fall at -70, -30, 10 and so
    // on.
    g.drawPolygon(starPoints(0, 0, radius * 0.8, radius * 0.45, 9, -90));
    g.endFill();
    // Bits flying off between the points.
    for (int i = 0; i < 9; ++i) {
        // The extra 20 degrees put each bit over a notch instead of a tip. Distance alternates
        // between 0.92 and 0.98 of the radius and size cycles through 0.09, 0.12 and 0.15, for an
        // uneven look that is the same on each draw. The sixth bit reaches 1.13 times the radius,
        // so leave room beyond the nominal size.
        const double a = (-90 + 20 + 40.0 * i) * kPi / 180, d = radius * (0.92 + 0.06 * (i % 2));
        const double s = radius * (0.09 + 0.03 * (i % 3));
        const double x = d * std::cos(a), y = d * std::sin(a);
        g.beginFill(colour);
        // A small triangle with one corner pointing straight out and the others 2.2 radians, about
        // 126 degrees, to either side. The body's line style is still on, so the bits are outlined
        // as well.
        g.drawPolygon({{x + s * std::cos(a), y + s * std::sin(a)},
                       {x + s * std::cos(a + 2.2), y + s * std::sin(a + 2.2)},
                       {x + s * std::cos(a - 2.2), y + s * std::sin(a - 2.2)}});
        g.endFill();
    }
    g.noLine();
    g.beginFill(palette::white, 0.5);
    g.drawCircle(-radius * 0.16, -radius * 0.18, radius * 0.16);
    g.endFill();
}

rt::Ref<rt::Shape> burst(double radius, Rgb colour) {
    return shapeOf([&](rt::Graphics& g) { drawBurst(g, radius, colour); });
}

void drawArrow(rt::Graphics& g, double length, double thickness, Rgb colour) {
    // The head is capped at half the length so that a short arrow keeps a shaft. For 90 x 36 the
    // limits are 45 and 41.4, so the head is 41.4 long and the shaft 48.6.
    const double half = length / 2, t = thickness / 2, head = std::min(length * 0.5, thickness * 1.15);
    const double wing = thickness * 0.95;
    outlineFor(g, colour, std::max(1.5, thickness * 0.12));
    // The fill's box spans the wings, not just the shaft, so one shading runs across the whole
    // arrow.
    puffyFill(g, colour, {-half, -wing, length, 2 * wing});
    g.drawPolygon({{-half, -t}, {half - head, -t}, {half - head, -wing}, {half, 0}, {half - head, wing},
                   {half - head, t}, {-half, t}});
    g.endFill();
    g.noLine();
    g.beginFill(palette::white, 0.4);
    g.drawRoundRect(-half + t * 0.5, -t * 0.7, length - head - t * 0.4, t * 0.45, t * 0.45);
    g.endFill();
}

rt::Ref<rt::Shape> arrow(double length, double thickness, Rgb colour) {
    return shapeOf([&](rt::Graphics& g) { drawArrow(g, length, thickness, colour); });
}

void drawLetterCard(rt::Graphics& g, Rgb colour, double x, double y, double w, double h, double corner, double rim) {
    // Clears a line style the caller may have left on, which would otherwise outline the shadow.
    g.noLine();
    g.beginFill(palette::ink, 0.22);
    g.drawRoundRect(x + rim * 5 / 6, y + rim * 1.5, w, h, corner);
    g.endFill();
    g.lineStyle(rim, darker(colour, 0.15));
    verticalFill(g, lighter(colour, 0.82), lighter(colour, 0.62), y, y + h);
    // The corner value is passed on as it is, whereas drawCard doubles its own, so the same number
    // gives tighter corners here.
    g.drawRoundRect(x, y, w, h, corner);
    g.endFill();
    g.noLine();
}

void drawBulb(rt::Graphics& g, double cx, double cy, double r, bool lit) {
    const Rgb glass = lit ? palette::yellow : palette::grey;
    // The globe narrows into a neck that sits on the screw base.
    outlineFor(g, glass, std::max(1.0, r * 0.1), lit ? 0.3 : 0.4);
    // The gradient's centre and focus both sit up and to the left of the globe's centre, which
    // puts the white spot there like a reflected light.
    g.beginRadialGradient({{0.0, palette::white}, {0.35, lighter(glass, lit ? 0.45 : 0.55)}, {1.0, glass}},
                          cx - r * 0.3, cy - r * 0.35, r * 1.3, cx - r * 0.3, cy - r * 0.35);
    // The outline climbs from the neck's left end over the top at 1.1 r above the centre and down
    // to its right end; closePath then draws the neck's lower edge. The screw base starts at that
    // same height, 0.95 r below the centre, so move both together.
    g.moveTo(cx - r * 0.45, cy + r * 0.95);
    g.cubicCurveTo(cx - r * 0.5, cy + r * 0.55, cx - r, cy + r * 0.35, cx - r, cy - r * 0.1);
    g.cubicCurveTo(cx - r, cy - r * 0.75, cx - r * 0.55, cy - r * 1.1, cx, cy - r * 1.1);
    g.cubicCurveTo(cx + r * 0.55, cy - r * 1.1, cx + r, cy - r * 0.75, cx + r, cy - r * 0.1);
    g.cubicCurveTo(cx + r, cy + r * 0.35, cx + r * 0.5, cy + r * 0.55, cx + r * 0.45, cy + r * 0.95);
    g.closePath();
    g.endFill();
    // The filament.
    g.lineStyle(std::max(1.0, r * 0.09), lit ? palette::orange : darker(palette::grey, 0.3), 1, rt::CapsStyle::Round);
    g.moveTo(cx - r * 0.25, cy + r * 0.85);
    g.lineTo(cx - r * 0.25, cy + r * 0.1);
    g.curveTo(cx - r * 0.12, cy - r * 0.25, cx, cy + r * 0.1);
    g.curveTo(cx + r * 0.12, cy - r * 0.25, cx + r * 0.25, cy + r * 0.1);
    g.lineTo(cx + r * 0.25, cy + r * 0.85);
    // The screw base: three grey bands and a dark tip.
    const Rgb metal = 0x9AA3B2;
    outlineFor(g, metal, std::max(1.0, r * 0.08));
    for (int i = 0; i < 3; ++i) {
        // Bands start every 0.2 r but are 0.22 r high, so each covers the lower edge of the one
        // before. The last ends at 1.57 r, just over the top of the dark tip, which reaches down
        // to 1.75 r.
        verticalFill(g, lighter(metal, 0.45), metal, cy + r * (0.95 + 0.2 * i), cy + r * (1.15 + 0.2 * i));
        g.drawRoundRect(cx - r * 0.5, cy + r * (0.95 + 0.2 * i), r, r * 0.22, r * 0.12);
        g.endFill();
    }
    g.noLine();
    g.beginFill(palette::ink);
    g.drawEllipse(cx - r * 0.22, cy + r * 1.55, r * 0.44, r * 0.2);
    g.endFill();
}

void drawFlower(rt::Graphics& g, double cx, double cy, double r, Rgb petal) {
    outlineFor(g, petal, std::max(1.0, r * 0.12), 0.3);
    for (int i = 0; i < 5; ++i) {
        // The petals are 72 degrees apart, and subtracting a quarter turn points the first one
        // upwards.
        const double a = i * 2 * 3.14159265358979 / 5 - 1.5708;
        g.beginFill(petal);
        // Petals reach 1.12 r from the centre, a little past the nominal radius. Neighbouring
        // centres are about 0.73 r apart, less than a petal's width, so later petals overlap
        // earlier ones.
        g.drawCircle(cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.5);
        g.endFill();
    }
    outlineFor(g, palette::orange, std::max(1.0, r * 0.12), 0.3);
    g.beginFill(palette::yellow);
    // The petals leave a gap of 0.12 r around the centre, which this larger circle hides along
    // with their inner edges.
    g.drawCircle(cx, cy, r * 0.42);
    g.endFill();
    g.noLine();
}

void drawSparkle(rt::Graphics& g, double cx, double cy, double radius, Rgb colour) {
    // k places the curves' control points close to the centre and so pulls the sides inwards. At
    // radius 20 the upper right side passes through (6.4, -6.4), where a straight edge would pass
    // through (10, -10). A larger k gives a fatter twinkle.
    const double r = radius, k = radius * 0.14;
    g.lineStyle(std::max(1.0, radius * 0.06), lighter(colour, 0.5), 0.9);
    g.beginRadialGradient({{0.0, palette::white}, {0.45, lighter(colour, 0.3)}, {1.0, colour}}, cx, cy, r, cx, cy);
    g.moveTo(cx, cy - r);
    g.curveTo(cx + k, cy - k, cx + r, cy);
    g.curveTo(cx + k, cy + k, cx, cy + r);
    g.curveTo(cx - k, cy + k, cx - r, cy);
    g.curveTo(cx - k, cy - k, cx, cy - r);
    g.endFill();
    g.noLine();
    g.beginFill(palette::white, 0.9);
    g.drawCircle(cx, cy, radius * 0.12);
    g.endFill();
}

rt::Ref<rt::Shape> sparkle(double radius, Rgb colour) {
    return shapeOf([&](rt::Graphics& g) { drawSparkle(g, 0, 0, radius, colour); });
}

rt::Ref<rt::Shape> confettiPiece(Confetti kind, Rgb colour, double size) {
    return shapeOf([&](rt::Graphics& g) {
        const double s = size / 2, line = std::max(0.8, size * 0.07);
        if (kind == Confetti::Curl) {
            // A curl is only a thick stroke, 3.08 wide at size 14, so it leaves before the outline
            // and fill that the other kinds share.
            g.lineStyle(size * 0.22, colour, 1, rt::CapsStyle::Round);
            smoothOpen(g, {{-s, s * 0.3}, {-s * 0.5, -s * 0.4}, {0, s * 0.3}, {s * 0.5, -s * 0.4}, {s, s * 0.3}});
            g.noLine();
            return;
        }
        outlineFor(g, colour, line, 0.25);
        g.beginFill(colour);
        switch (kind) {
            case Confetti::Strip: g.drawRoundRect(-s, -s * 0.4, size, size * 0.4, size * 0.15); break;
            case Confetti::Dot: g.drawCircle(0, 0, s * 0.7); break;
            case Confetti::Triangle: g.drawPolygon({{0, -s}, {s * 0.9, s * 0.7}, {-s * 0.9, s * 0.7}}); break;
            // Handled above; listed so that the switch names every kind.
            case Confetti::Curl: break;
        }
        g.endFill();
        g.noLine();
    });
}

void drawCloud(rt::Graphics& g, double cx, double cy, double width) {
    // Puffs as (x, y, r) in units of the width; overlapping circles, so each layer is
    // painted puff by puff: outline, shade, then a lit top.
    static constexpr double kPuffs[][3] = {{-0.3, 0.06, 0.2}, {-0.1, -0.1, 0.25}, {0.14, -0.06, 0.22},
                                           {0.32, 0.07, 0.17}, {0.02, 0.1, 0.2}};
    const double line = std::max(1.5, width * 0.02);
    // One layer covers all the puffs before the next begins, so the rim colour shows only around
    // the joined shape and not between puffs. For the top puff at width 160 the radii are 43.2, 40
    // and 34.4. The last circle is lifted by 5.6, so it touches the shade's top and leaves a
    // crescent below; this holds because lift and shrink add up to 1.
    auto layer = [&](Rgb colour, double alpha, double grow, double lift, double shrink) {
        for (const auto& p : kPuffs) {
            const double r = p[2] * width;
            g.beginFill(colour, alpha);
            g.drawCircle(cx + p[0] * width, cy + p[1] * width - lift * r, r * shrink + grow);
            g.endFill();
        }
    };
    layer(0xB9D3EA, 1, line, 0, 1);
    layer(0xE4F0FA, 1, 0, 0, 1);
    layer(palette::cloud, 1, 0, 0.14, 0.86);
}

rt::Ref<rt::Shape> cloud(double width) {
    return shapeOf([&](rt::Graphics& g) { drawCloud(g, 0, 0, width); });
}

void drawSun(rt::Graphics& g, double cx, double cy, double radius) {
    const double r = radius, line = std::max(1.5, r * 0.06);
    // Rays.
    g.beginRadialGradient({{0.0, palette::sunGlow, 0.7}, {1.0, palette::sunGlow, 0}}, cx, cy, r * 1.9, cx, cy);
    g.drawCircle(cx, cy, r * 1.9);
    g.endFill();
    outlineFor(g, palette::orange, line * 0.8, 0.15);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, each 0.16 radians to either side of its axis. Even rays
        // reach 1.6 r and odd ones 1.42 r.
        const double a = i * kPi / 6, spread = 0.16;
        const double inner = r * 1.05, outer = r * (i % 2 ? 1.42 : 1.6);
        g.beginFill(i % 2 ? palette::orange : 0xFFB830);
        g.drawPolygon({{cx + inner * std::cos(a - spread), cy + inner * std::sin(a - spread)},
                       {cx + outer * std::cos(a), cy + outer * std::sin(a)},
                       {cx + inner * std::cos(a + spread), cy + inner * std::sin(a + spread)}});
        g.endFill();
    }
    // Disc.
    outlineFor(g, palette::orange, line, 0.1);
    puffyFill(g, palette::sun, {cx - r, cy - r, 2 * r, 2 * r});
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.noLine();
    // A sleepy smile: closed eyes, rosy cheeks.
    g.beginFill(palette::cheek, 0.45);
    g.drawEllipse(cx - r * 0.62, cy + r * 0.08, r * 0.3, r * 0.2);
    g.drawEllipse(cx + r * 0.32, cy + r * 0.08, r * 0.3, r * 0.2);
    g.endFill();
    g.lineStyle(std::max(1.5, r * 0.08), 0xB8641A);
    for (double sx : {-1.0, 1.0}) {
        g.moveTo(cx + sx * r * 0.48, cy - r * 0.12);
        // The control point lies above the ends, so each eye arches upwards; the mouth's lies
        // below its ends, so it dips.
        g.curveTo(cx + sx * r * 0.33, cy - r * 0.3, cx + sx * r * 0.18, cy - r * 0.12);
    }
    g.moveTo(cx - r * 0.3, cy + r * 0.24);
    g.curveTo(cx, cy + r * 0.56, cx + r * 0.3, cy + r * 0.24);
    g.noLine();
}

rt::Ref<rt::Shape> sun(double radius) {
    return shapeOf([&](rt::Graphics& g) { drawSun(g, 0, 0, radius); });
}

void drawGrass(rt::Graphics& g, double x, double top, double width, double height) {
    const double bump = std::min(18.0, height * 0.3);
    // Rounds to a whole number of tufts, then stretches them to fill the width exactly. A strip of
    // 800 x 80 has a bump of 18, so 800 / 39.6 gives 20 tufts of 40 each. The minimum of 1 keeps
    // the division below valid for a very narrow strip.
    const int n = std::max(1, static_cast<int>(std::round(width / (bump * 2.2))));
    const double step = width / n;
    outlineFor(g, palette::grass, std::max(1.5, bump * 0.16), 0.35);
    verticalFill(g, lighter(palette::grass, 0.12), palette::grassDeep, top, top + height);
    g.moveTo(x, top + height);
    g.lineTo(x, top + bump * 0.5);
    for (int i = 0; i < n; ++i) {
        const double x0 = x + i * step;
        const double lift = (i % 3 == 1) ? 1.25 : 1.0;
        // A curve peaks halfway between its ends and its control point, so a normal tuft touches
        // top exactly. Every third one rises above it, by 1.125 for a bump of 18.
        g.curveTo(x0 + step / 2, top - bump * 0.5 * lift, x0 + step, top + bump * 0.5);
    }
    g.lineTo(x + width, top + height);
    g.lineTo(x, top + height);
    g.endFill();
    // Blades dotted over the band.
    g.lineStyle(std::max(1.0, bump * 0.12), palette::grassDeep, 0.6);
    for (int i = 0; i < n; ++i) {
        // The remainders scatter the blades without random numbers, so a redraw looks the same. In
        // the 800 x 80 strip, i = 1 lands at x + 58.4 and about 55.7 below top.
        const double bx = x + (i + 0.3 + 0.4 * ((i * 7) % 5) / 5.0) * step;
        const double by = top + bump + ((i * 13) % 7) / 7.0 * (height - 2 * bump);
        if (by > top + height - bump * 0.5) continue;
        g.moveTo(bx - bump * 0.25, by - bump * 0.5);
        g.lineTo(bx, by);
        g.lineTo(bx + bump * 0.3, by - bump * 0.6);
    }
    g.noLine();
}

// The taller tufts rise slightly above the registration point, so the shape reaches a little into
// negative y.
rt::Ref<rt::Shape> grassStrip(double width, double height) {
    return shapeOf([&](rt::Graphics& g) { drawGrass(g, 0, 0, width, height); });
}

}  // namespace art
