/*
 * Draws small symbols from shapes given in unit coordinates, with (0, 0) at the centre and y
 * pointing down. drawIcon builds a Pen for one call and runs drawParts over it twice, first with
 * the outline pass on and then off. drawParts does not know which pass it is in: the Pen picks
 * colour and thickness for a part and skips marks during the outline pass. Within an icon the
 * marks have to follow the parts they lie on, or the fill would cover them.
 */
#include "art/Icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Letters.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
using Pts = std::vector<rt::Point>;

// Icons are drawn twice from the same parts: first every part grown by the outline
// width in the outline colour, then every part in the fill colour. The outline then
// runs round the union of the parts, with no seams where they overlap. Marks are
// details inside the icon, painted on top in their own colour.
class Pen {
public:
    // The outline is 5.5% of the size, at least 1 pixel: 5.5 at size 100, and 1 below a size of
    // about 18.
    Pen(rt::Graphics& g, double size, Rgb fill, Rgb outline)
        : g_(g), s_(size), fill_(fill), outline_(outline), ow_(std::max(1.0, size * 0.055)) {}
    void setOutlinePass(bool on) { outlinePass_ = on; }

    void polygon(const Pts& unit) {
        begin();
        g_.drawPolygon(scaled(unit));
        end();
    }
    void circle(double cx, double cy, double r) {
        begin();
        g_.drawCircle(cx * s_, cy * s_, r * s_);
        end();
    }
    void ellipse(double cx, double cy, double w, double h) {
        begin();
        g_.drawEllipse((cx - w / 2) * s_, (cy - h / 2) * s_, w * s_, h * s_);
        end();
    }
    void roundRect(double x, double y, double w, double h, double r) {
        begin();
        // The corner argument is handed on as 2 * r, here and in markRoundRect; both must do the
        // same for equal corners from an equal r.
        g_.drawRoundRect(x * s_, y * s_, w * s_, h * s_, 2 * r * s_);
        end();
    }
    // A thick round-capped line through the points.
    void band(const Pts& unit, double width) {
        // A band is itself a stroke, so it grows by widening: at size 100 a width of 0.16 is 16 in
        // the fill pass and 27 in the outline pass, 5.5 more on either side.
        const double w = width * s_ + (outlinePass_ ? 2 * ow_ : 0);
        g_.lineStyle(w, outlinePass_ ? outline_ : fill_, 1, rt::CapsStyle::Round, rt::JointStyle::Round);
        polyline(unit);
        g_.noLine();
    }
    // The outline is already in pixels, so only the centre is scaled. Callers build it from
    // size().
    void glyph(const GlyphOutline& o, double cx, double cy) {
        begin();
        addGlyphPath(g_, o, {cx * s_, cy * s_});
        end();
    }

    // Marks, painted only on the fill pass.
    void markPolygon(const Pts& unit, Rgb colour) {
        if (!mark(colour)) return;
        g_.drawPolygon(scaled(unit));
        g_.endFill();
    }
    void markCircle(double cx, double cy, double r, Rgb colour) {
        if (!mark(colour)) return;
        g_.drawCircle(cx * s_, cy * s_, r * s_);
        g_.endFill();
    }
    void markRoundRect(double x, double y, double w, double h, double r, Rgb colour) {
        if (!mark(colour)) return;
        g_.drawRoundRect(x * s_, y * s_, w * s_, h * s_, 2 * r * s_);
        g_.endFill();
    }
    void markGlyph(const GlyphOutline& o, double cx, double cy, Rgb colour) {
        if (!mark(colour)) return;
        addGlyphPath(g_, o, {cx * s_, cy * s_});
        g_.endFill();
    }
    double size() const { return s_; }
    Rgb outline() const { return outline_; }

private:
    void begin() {
        if (outlinePass_) {
            // The stroke is centred on the edge, so half of it lies outside: 2 * ow_ makes the
            // part grow by ow_. Round joints keep that growth even at the corners.
            g_.lineStyle(2 * ow_, outline_, 1, rt::CapsStyle::Round, rt::JointStyle::Round);
            g_.beginFill(outline_);
        } else {
            g_.noLine();
            g_.beginFill(fill_);
        }
    }
    void end() {
        g_.endFill();
        g_.noLine();
    }
    // Opens a fill only when it returns true, so a caller that gets false must return without
    // calling endFill.
    bool mark(Rgb colour) {
        if (outlinePass_) return false;
        g_.noLine();
        g_.beginFill(colour);
        return true;
    }
    Pts scaled(const Pts& unit) const {
        Pts out;
        out.reserve(unit.size());
        for (const auto& p : unit) out.push_back({p.x * s_, p.y * s_});
        return out;
    }
    void polyline(const Pts& unit) {
        if (unit.empty()) return;
        g_.moveTo(unit[0].x * s_, unit[0].y * s_);
        for (std::size_t i = 1; i < unit.size(); ++i) g_.lineTo(unit[i].x * s_, unit[i].y * s_);
    }

    rt::Graphics& g_;
    double s_;
    Rgb fill_, outline_;
    double ow_;
    bool outlinePass_ = false;
};

// Gives steps + 1 points with both ends included. As y points down, angles run clockwise: 180 to
// 360 passes over the top.
Pts arc(double cx, double cy, double r, double fromDeg, double toDeg, int steps = 16) {
    Pts pts;
    for (int i = 0; i <= steps; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * kPi / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

Pts mirrored(Pts pts) {
    for (auto& p : pts) p.x = -p.x;
    return pts;
}

// Ten points 36 degrees apart, beginning straight up and switching between the two radii. A star
// reaches further up than down, so it is lowered by 0.03: with an outer radius of 0.46 it spans
// about -0.43 to 0.40.
Pts starUnit(double outer, double inner) {
    Pts pts;
    for (int i = 0; i < 10; ++i) {
        const double a = (-90 + 36.0 * i) * kPi / 180, r = i % 2 ? inner : outer;
        pts.push_back({r * std::cos(a), 0.03 + r * std::sin(a)});
    }
    return pts;
}

// Unit shapes, in a box from -0.5 to 0.5.
const Pts kPlay = {{-0.26, -0.36}, {0.4, 0}, {-0.26, 0.36}};
// The tip at 0.02 reaches into the second triangle, which starts at 0, so the two share one
// outline.
const Pts kForwardA = {{-0.42, -0.3}, {0.02, 0}, {-0.42, 0.3}};
const Pts kForwardB = {{0.0, -0.3}, {0.44, 0}, {0.0, 0.3}};
const Pts kArrowRight = {{-0.4, -0.12}, {0.04, -0.12}, {0.04, -0.34}, {0.42, 0},
                         {0.04, 0.34},  {0.04, 0.12},  {-0.4, 0.12}};
const Pts kHouse = {{-0.42, 0.02}, {0, -0.38}, {0.42, 0.02}, {0.3, 0.02}, {0.3, 0.4}, {-0.3, 0.4}, {-0.3, 0.02}};
// The lower edge at -0.08 lies inside the roof, so no gap opens along the slope.
const Pts kChimney = {{0.14, -0.34}, {0.27, -0.34}, {0.27, -0.08}, {0.14, -0.08}};
const Pts kSpeaker = {{-0.4, -0.13}, {-0.2, -0.13}, {0.02, -0.33}, {0.02, 0.33}, {-0.2, 0.13}, {-0.4, 0.13}};
const Pts kBackHead = {{-0.44, -0.14}, {-0.1, -0.4}, {-0.1, 0.12}};
// An open line for band, unlike the closed shapes above.
const Pts kCheck = {{-0.32, 0.02}, {-0.1, 0.25}, {0.34, -0.26}};

void drawParts(Pen& p, Icon icon) {
    switch (icon) {
        case Icon::Play: p.polygon(kPlay); break;
        case Icon::FastForward:
            p.polygon(kForwardA);
            p.polygon(kForwardB);
            break;
        case Icon::Question: p.glyph(glyphOutline("?", p.size() * 0.66), 0, 0); break;
        case Icon::House:
            p.polygon(kChimney);
            p.polygon(kHouse);
            p.markRoundRect(-0.09, 0.13, 0.18, 0.27, 0.06, p.outline());
            break;
        case Icon::LetterGrid: {
            constexpr double kTiles[3][2] = {{-0.22, -0.2}, {0.22, -0.2}, {0.0, 0.22}};
            constexpr const char* kGlyphs[3] = {"A", "B", "C"};
            constexpr Rgb kInk[3] = {palette::red, palette::blue, palette::green};
            // Tiles are given by their centres, hence the 0.19. The gap of 0.06 between the upper
            // two is less than two outlines of 0.055, so the outline colour fills it.
            for (const auto& t : kTiles) p.roundRect(t[0] - 0.19, t[1] - 0.19, 0.38, 0.38, 0.08);
            for (int i = 0; i < 3; ++i)
                p.markGlyph(glyphOutline(kGlyphs[i], p.size() * 0.22), kTiles[i][0], kTiles[i][1], kInk[i]);
            break;
        }
        case Icon::Gift:
            // A full turn ends on its first point, which closes the loop of the bow.
            p.band(arc(-0.13, -0.27, 0.1, 0, 360, 20), 0.07);
            p.band(arc(0.13, -0.27, 0.1, 0, 360, 20), 0.07);
            p.roundRect(-0.34, -0.06, 0.68, 0.44, 0.04);
            p.roundRect(-0.4, -0.2, 0.8, 0.17, 0.04);
            p.markPolygon({{-0.07, -0.2}, {0.07, -0.2}, {0.07, 0.38}, {-0.07, 0.38}}, p.outline());
            break;
        case Icon::Padlock: {
            // Both legs end at y -0.02, below the top of the body at -0.06, so the body hides
            // their ends.
            Pts shackle = {{-0.2, -0.02}};
            for (const auto& q : arc(0, -0.16, 0.2, 180, 360)) shackle.push_back(q);
            shackle.push_back({0.2, -0.02});
            p.band(shackle, 0.1);
            p.roundRect(-0.32, -0.06, 0.64, 0.46, 0.1);
            p.markCircle(0, 0.11, 0.065, p.outline());
            p.markPolygon({{-0.04, 0.12}, {0.04, 0.12}, {0.06, 0.28}, {-0.06, 0.28}}, p.outline());
            break;
        }
        case Icon::Back: {
            Pts tail = {{-0.14, -0.14}, {0.1, -0.14}};
            // The arc runs from (0.1, -0.14) to (0.1, 0.28), so it meets the straight pieces
            // before and after it without a step.
            for (const auto& q : arc(0.1, 0.07, 0.21, -90, 90)) tail.push_back(q);
            tail.push_back({-0.2, 0.28});
            p.band(tail, 0.13);
            p.polygon(kBackHead);
            break;
        }
        case Icon::Left: p.polygon(mirrored(kArrowRight)); break;
        case Icon::Right: p.polygon(kArrowRight); break;
        case Icon::MusicNote:
            p.band({{-0.08, 0.22}, {-0.08, -0.26}}, 0.08);
            p.band({{0.32, 0.14}, {0.32, -0.34}}, 0.08);
            p.polygon({{-0.12, -0.3}, {0.36, -0.4}, {0.36, -0.22}, {-0.12, -0.12}});
            p.ellipse(-0.19, 0.25, 0.28, 0.21);
            p.ellipse(0.21, 0.17, 0.28, 0.21);
            break;
        case Icon::Speaker:
            p.polygon(kSpeaker);
            p.band(arc(0.04, 0, 0.18, -45, 45, 8), 0.07);
            p.band(arc(0.04, 0, 0.33, -45, 45, 12), 0.07);
            break;
        case Icon::Star: p.polygon(starUnit(0.46, 0.21)); break;
        case Icon::Parent:
            // The arm bridges the gap between the two bodies, from 0.04 to 0.12, and so joins them
            // into one outline.
            p.band({{0.02, 0.1}, {0.15, 0.17}}, 0.07);
            p.circle(-0.13, -0.27, 0.13);
            p.roundRect(-0.32, -0.11, 0.36, 0.53, 0.15);
            p.circle(0.24, 0.0, 0.1);
            p.roundRect(0.12, 0.12, 0.24, 0.3, 0.1);
            break;
        case Icon::Menu:
            // Bars 0.13 thick and 0.24 apart leave 0.11, just the room that two outlines of 0.055
            // take.
            for (double y : {-0.24, 0.0, 0.24}) p.band({{-0.3, y}, {0.3, y}}, 0.13);
            break;
        case Icon::Close:
            p.band({{-0.27, -0.27}, {0.27, 0.27}}, 0.16);
            p.band({{0.27, -0.27}, {-0.27, 0.27}}, 0.16);
            break;
        case Icon::Check: p.band(kCheck, 0.16); break;
    }
}

}  // namespace

void drawIcon(rt::Graphics& g, Icon icon, double size, Rgb fill, Rgb outline) {
    Pen pen(g, size, fill, outline);
    pen.setOutlinePass(true);
    drawParts(pen, icon);
    // Has to come second: the grown outline shapes are solid and would bury the fill.
    pen.setOutlinePass(false);
    drawParts(pen, icon);
}

}  // namespace art
