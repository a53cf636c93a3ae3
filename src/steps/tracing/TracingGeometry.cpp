/*
 * Fits hand-written stroke paths to the outlines of the font's letters and derives from them what
 * the tracing clips draw and test. build() expands a path into the glyph's ink box, spaces its
 * points evenly, moves them to the middle of the letter's stroke, mends the places where strokes
 * meet and smooths the result; strokeArt then lays the checkpoint areas along it. The rule tables
 * set how many areas there are and whether a letter has a no-go area or a dot. letterArt runs this
 * on the first request for a letter and keeps the result.
 */
#include "steps/tracing/TracingGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace tracing {

namespace {

// ---------------------------------------------------------------------------------------------
// Rules

constexpr LetterRules kRule7{1, 7, false, 80, false};

// The argument order differs from the field order of LetterRules: noGo comes after width here but
// before it in the struct.
constexpr LetterRules rule(int strokes, int checkpoints = 7, double width = 80, bool noGo = false, bool dot = false) {
    return {strokes, checkpoints, noGo, width, dot};
}

// The stroke counts must agree with the paths below: finishedFrame counts frames from this table,
// while the clips place art by the number of paths.
constexpr std::array<LetterRules, 26> kCapitalRules = {{
    rule(3, 3), rule(2, 10, 60), rule(1), rule(2), rule(3), rule(3), rule(2), rule(3), rule(3),
    rule(1), rule(3), rule(1), rule(2, 7, 60), rule(2, 7, 60), rule(1, 7, 80, true), rule(2),
    rule(2, 7, 80, true), rule(2), rule(1), rule(2), rule(1), rule(1, 7, 60), rule(1, 10, 60),
    rule(2), rule(2), rule(1, 10),
}};

// For i and j the count of 2 includes the dot; their path lists hold one stroke.
constexpr std::array<LetterRules, 26> kSmallRules = {{
    rule(2, 7, 80, true), rule(2, 10, 60), rule(1), rule(2), rule(1), rule(2), rule(2), rule(2),
    rule(2, 7, 80, false, true), rule(2, 7, 80, false, true), rule(3), rule(1), rule(3, 7, 60),
    rule(2, 7, 60), rule(1, 7, 80, true), rule(2), rule(2, 7, 80, true), rule(2), rule(1), rule(2),
    rule(2), rule(1, 7, 60), rule(1, 10, 60), rule(2), rule(2), rule(1, 10),
}};

// ---------------------------------------------------------------------------------------------
// Strokes as children learn them, in the glyph's ink box (u from the left, v from the top,
// both 0..1); the build below centres them in the letter's strokes.

struct Seg {
    // For a point, u and v are its place. For an arc they are its centre, rx and ry its radii in
    // parts of the ink box, and from and to its angles in degrees.
    double u, v, rx = 0, ry = 0, from = 0, to = 0;
    bool arc = false;
};
// A point of the path.
constexpr Seg P(double u, double v) { return {u, v}; }
// An arc round (cu, cv) from angle `from` to `to` (degrees, counter-clockwise as seen).
constexpr Seg A(double cu, double cv, double ru, double rv, double from, double to) {
    return {cu, cv, ru, rv, from, to, true};
}
using Path = std::vector<Seg>;
using Strokes = std::vector<Path>;

// The order of points is the direction of tracing, and the first one gets the start disc. O runs
// from 60 to 420 degrees: a full turn from the upper right, counter-clockwise. The bowls of B run
// from 90 to -90, so from the top clockwise to the bottom.
const std::array<Strokes, 26>& capitalStrokes() {
    static const std::array<Strokes, 26> k = {{
        /*A*/ {{P(.5, .05), P(.09, .96)}, {P(.5, .05), P(.91, .96)}, {P(.27, .7), P(.73, .7)}},
        /*B*/ {{P(.13, .04), P(.13, .96)},
               {P(.14, .06), A(.55, .27, .25, .21, 90, -90), A(.55, .72, .33, .23, 90, -90), P(.14, .94)}},
        /*C*/ {{A(.53, .5, .42, .45, 42, 318)}},
        /*D*/ {{P(.13, .04), P(.13, .96)}, {P(.14, .06), A(.45, .5, .44, .44, 90, -90), P(.14, .94)}},
        /*E*/ {{P(.13, .04), P(.13, .95), P(.93, .95)}, {P(.13, .06), P(.93, .06)}, {P(.13, .5), P(.82, .5)}},
        /*F*/ {{P(.14, .04), P(.14, .97)}, {P(.14, .06), P(.95, .06)}, {P(.14, .52), P(.85, .52)}},
        /*G*/ {{A(.52, .5, .42, .45, 42, 320), P(.92, .58)}, {P(.6, .56), P(.98, .56)}},
        /*H*/ {{P(.11, .04), P(.11, .96)}, {P(.89, .04), P(.89, .96)}, {P(.11, .5), P(.89, .5)}},
        /*I*/ {{P(.5, .04), P(.5, .96)}, {P(.05, .04), P(.95, .04)}, {P(.05, .96), P(.95, .96)}},
        /*J*/ {{P(.7, .03), P(.7, .68), P(.64, .85), P(.5, .94), P(.3, .95), P(.1, .9)}},
        /*K*/ {{P(.13, .03), P(.13, .97)}, {P(.9, .04), P(.3, .56)}, {P(.43, .45), P(.93, .96)}},
        /*L*/ {{P(.14, .03), P(.14, .95), P(.95, .95)}},
        /*M*/ {{P(.13, .04), P(.07, .96)}, {P(.13, .05), P(.5, .86), P(.87, .05), P(.93, .96)}},
        /*N*/ {{P(.1, .04), P(.1, .96)}, {P(.1, .05), P(.9, .95), P(.9, .04)}},
        /*O*/ {{A(.5, .5, .39, .42, 60, 420)}},
        /*P*/ {{P(.14, .04), P(.14, .97)}, {P(.14, .06), P(.5, .06), A(.5, .3, .38, .245, 90, -90), P(.14, .545)}},
        /*Q*/ {{A(.45, .44, .35, .38, 60, 420)}, {P(.62, .76), P(.97, .95)}},
        /*R*/ {{P(.14, .04), P(.14, .97)}, {P(.14, .06), P(.5, .06), A(.5, .27, .26, .22, 90, -90), P(.93, .96)}},
        /*S*/ {{P(.86, .1), P(.62, .04), P(.35, .05), P(.15, .17), P(.15, .33), P(.35, .45), P(.65, .55),
               P(.85, .68), P(.84, .86), P(.62, .96), P(.35, .96), P(.1, .88)}},
        /*T*/ {{P(.5, .06), P(.5, .97)}, {P(.03, .07), P(.97, .07)}},
        /*U*/ {{P(.11, .03), P(.11, .62), A(.5, .62, .39, .33, 180, 360), P(.89, .03)}},
        /*V*/ {{P(.07, .03), P(.5, .95), P(.93, .03)}},
        /*W*/ {{P(.05, .03), P(.27, .95), P(.5, .08), P(.73, .95), P(.95, .03)}},
        /*X*/ {{P(.1, .03), P(.9, .97)}, {P(.9, .03), P(.1, .97)}},
        /*Y*/ {{P(.09, .03), P(.5, .55)}, {P(.91, .03), P(.5, .55), P(.5, .97)}},
        /*Z*/ {{P(.06, .07), P(.9, .07), P(.1, .93), P(.95, .93)}},
    }};
    return k;
}

// Same layout as the capitals, with index 0 for a. The bowl of b runs from 160 to -160, which
// leaves 40 degrees open beside the stem.
const std::array<Strokes, 26>& smallStrokes() {
    static const std::array<Strokes, 26> k = {{
        /*a*/ {{A(.45, .5, .33, .4, 40, 360)}, {P(.86, .04), P(.88, .96)}},
        /*b*/ {{P(.16, .03), P(.16, .97)}, {A(.55, .685, .34, .275, 160, -160)}},
        /*c*/ {{A(.55, .5, .42, .44, 40, 320)}},
        /*d*/ {{A(.45, .685, .34, .275, 30, 330)}, {P(.86, .03), P(.88, .97)}},
        /*e*/ {{P(.1, .51), P(.88, .51), A(.5, .5, .4, .43, 0, 318)}},
        /*f*/ {{P(.92, .08), P(.72, .02), P(.52, .05), P(.42, .16), P(.4, .32), P(.4, .97)}, {P(.03, .44), P(.85, .44)}},
        /*g*/ {{A(.45, .32, .34, .27, 40, 360)}, {P(.86, .03), P(.86, .78), P(.76, .92), P(.55, .97), P(.3, .95), P(.1, .88)}},
        /*h*/ {{P(.15, .03), P(.15, .97)}, {P(.15, .6), P(.3, .45), P(.55, .42), P(.78, .5), P(.85, .65), P(.85, .97)}},
        /*i*/ {{P(.5, .42), P(.5, .97)}},
        /*j*/ {{P(.72, .4), P(.72, .8), P(.64, .92), P(.45, .97), P(.06, .94)}},
        /*k*/ {{P(.15, .03), P(.15, .97)}, {P(.9, .39), P(.3, .76)}, {P(.48, .62), P(.95, .97)}},
        /*l*/ {{P(.5, .03), P(.5, .97)}},
        /*m*/ {{P(.09, .03), P(.09, .97)},
               {P(.09, .3), P(.2, .12), P(.32, .07), P(.45, .15), P(.5, .35), P(.5, .97)},
               {P(.5, .3), P(.62, .12), P(.75, .07), P(.88, .15), P(.92, .35), P(.92, .97)}},
        /*n*/ {{P(.13, .03), P(.13, .97)}, {P(.13, .35), P(.3, .14), P(.55, .08), P(.8, .18), P(.87, .4), P(.87, .97)}},
        /*o*/ {{A(.5, .5, .39, .41, 60, 420)}},
        /*p*/ {{P(.14, .03), P(.14, .97)}, {A(.52, .34, .35, .28, 160, -160)}},
        /*q*/ {{A(.45, .34, .34, .28, 40, 360)}, {P(.86, .03), P(.87, .97)}},
        /*r*/ {{P(.2, .03), P(.2, .97)}, {P(.2, .45), P(.33, .22), P(.55, .1), P(.8, .1), P(.95, .18)}},
        /*s*/ {{P(.86, .1), P(.62, .04), P(.35, .05), P(.15, .17), P(.15, .33), P(.35, .45), P(.65, .55),
               P(.85, .68), P(.84, .86), P(.62, .96), P(.35, .96), P(.1, .88)}},
        /*t*/ {{P(.33, .03), P(.33, .72), P(.42, .9), P(.65, .96), P(.95, .93)}, {P(.03, .3), P(.97, .3)}},
        /*u*/ {{P(.13, .03), P(.13, .6), A(.48, .6, .35, .34, 180, 355), P(.84, .03)}, {P(.88, .03), P(.9, .97)}},
        /*v*/ {{P(.07, .03), P(.5, .95), P(.93, .03)}},
        /*w*/ {{P(.05, .03), P(.27, .95), P(.5, .14), P(.73, .95), P(.95, .03)}},
        /*x*/ {{P(.09, .03), P(.91, .97)}, {P(.91, .03), P(.09, .97)}},
        /*y*/ {{P(.08, .03), P(.5, .62)}, {P(.92, .03), P(.55, .7), P(.42, .88), P(.25, .96), P(.05, .94)}},
        /*z*/ {{P(.07, .08), P(.9, .08), P(.1, .92), P(.95, .92)}},
    }};
    return k;
}

// Where the dot of small i and j lies (ink box) and its radius (part of the ink width).
struct DotPlace {
    double u, v, r;
};
constexpr DotPlace kDotI{.5, .1, .47};
constexpr DotPlace kDotJ{.74, .085, .24};

// Capital height of each form in the clip's own units: the art is drawn at 1/scale.
constexpr double kCapitalSize = 300.0 / 4.5;
// The divisors here and above repeat the values of formScale, so they must change together. Here
// 290 / 2.5 = 116 units.
constexpr double kSmallSize = 290.0 / 2.5;

// ---------------------------------------------------------------------------------------------
// Building

using rt::Point;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double dist(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The authored path in the clip's coordinates.
std::vector<Point> expand(const Path& path, const rt::Rect& ink) {
    std::vector<Point> out;
    auto at = [&](double u, double v) { return Point{ink.x + u * ink.width, ink.y + v * ink.height}; };
    for (const Seg& s : path) {
        if (!s.arc) {
            out.push_back(at(s.u, s.v));
            continue;
        }
        const double span = s.to - s.from;
        // Pieces of at most 8 degrees: a half turn gives 180 / 8 = 22.5, so 23 pieces and 24
        // points. Even a tiny arc gets 2 pieces.
        const int n = std::max(2, static_cast<int>(std::ceil(std::abs(span) / 8)));
        for (int i = 0; i <= n; ++i) {
            const double a = (s.from + span * i / n) * M_PI / 180;
            // y grows downwards, so the sine is subtracted to make angles run counter-clockwise as
            // seen; 90 degrees is the top of the arc.
            out.push_back(at(s.u + s.rx * std::cos(a), s.v - s.ry * std::sin(a)));
        }
    }
    return out;
}

// Points every `step` along the polyline, both ends kept.
std::vector<Point> resample(const std::vector<Point>& pts, double step) {
    std::vector<Point> out;
    if (pts.empty()) return out;
    out.push_back(pts.front());
    // Length covered since the last point put out, so that spacing carries on round corners. With
    // step 10 and a segment of 25, points fall at 10 and 20 and carry is 5; the next segment's
    // first point then comes 5 along.
    double carry = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Point a = pts[i - 1], b = pts[i];
        const double len = dist(a, b);
        double pos = step - carry;
        // A segment of length 0 does not enter the loop, which also keeps it out of the division.
        while (pos < len) {
            out.push_back(lerp(a, b, pos / len));
            pos += step;
        }
        carry = len - (pos - step);
    }
    // A leftover of more than 0.3 step gets a point of its own; a shorter one moves the last point
    // onto the end, which avoids a tiny final segment with an unreliable direction.
    if (dist(out.back(), pts.back()) > step * 0.3) out.push_back(pts.back());
    else out.back() = pts.back();
    return out;
}

// How far from p along dir the glyph goes on (p inside), up to `limit`; -1 if it does not end.
double runTo(const art::GlyphOutline& g, Point p, Point dir, double limit, double step) {
    // The edge lies between the last sample inside and the first outside, so the middle of the two
    // is returned.
    for (double t = step; t <= limit; t += step)
        if (!g.contains({p.x + dir.x * t, p.y + dir.y * t})) return t - step / 2;
    return -1;
}

struct Centred {
    std::vector<Point> pts;
    std::vector<double> widths;  // across the stroke at each point; -1 where unknown
};

// Moves each point to the middle of the letter's stroke across its direction.
Centred centre(const art::GlyphOutline& g, const std::vector<Point>& pts, double size) {
    Centred c{pts, std::vector<double>(pts.size(), -1)};
    const double limit = size * 0.24, step = size * 0.004;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The direction at a point is taken from its two neighbours; at either end the point
        // itself stands in for the missing one.
        const Point a = pts[i == 0 ? 0 : i - 1], b = pts[std::min(i + 1, pts.size() - 1)];
        const double len = dist(a, b);
        if (len <= 0) continue;
        const Point n{-(b.y - a.y) / len, (b.x - a.x) / len};
        Point p = pts[i];
        if (!g.contains(p)) {
            // Look for the stroke on either side.
            bool found = false;
            for (double t = step; t <= limit && !found; t += step) {
                // Both sides are tried at each distance before going further out, so the nearer
                // part of the letter wins.
                for (double s : {1.0, -1.0}) {
                    Point q{p.x + n.x * t * s, p.y + n.y * t * s};
                    if (g.contains(q)) {
                        p = q;
                        found = true;
                        break;
                    }
                }
            }
            if (!found) continue;
        }
        const double up = runTo(g, p, n, limit, step), down = runTo(g, p, {-n.x, -n.y}, limit, step);
        // With no edge within the limit, the authored point stays and its width stays -1, which
        // mendJunctions later treats as a point to mend.
        if (up < 0 || down < 0) continue;
        // With 6 units up and 2 down, the shift is 2 along n, leaving 4 on either side and a width
        // of 8.
        const double shift = (up - down) / 2;
        c.pts[i] = {p.x + n.x * shift, p.y + n.y * shift};
        c.widths[i] = up + down;
    }
    return c;
}

// Takes a copy because nth_element reorders it. Unknown widths are dropped first: {4, -1, 9, 5}
// gives 5. An even count gives the upper of the two middle values, and no known width gives 0.
double median(std::vector<double> v) {
    std::erase_if(v, [](double w) { return w <= 0; });
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Where strokes meet the run across is wide: such points keep the authored place, moved by
// the shift of their centred neighbours.
void mendJunctions(Centred& c, const std::vector<Point>& authored, double stem) {
    const std::size_t n = c.pts.size();
    std::vector<bool> good(n);
    // With a stem of 10, a width of 14 is trusted and one of 15 is not.
    for (std::size_t i = 0; i < n; ++i) good[i] = c.widths[i] > 0 && c.widths[i] < stem * 1.5;
    auto shift = [&](std::size_t i) { return Point{c.pts[i].x - authored[i].x, c.pts[i].y - authored[i].y}; };
    // Points marked good are left alone, so shift() still reads their centred places while the
    // others are rewritten.
    for (std::size_t i = 0; i < n; ++i) {
        if (good[i]) continue;
        std::size_t a = i, b = i;
        while (a > 0 && !good[a]) --a;
        while (b + 1 < n && !good[b]) ++b;
        // A side without a good point borrows the other side's shift; with none on either side
        // both stay zero and the point keeps its authored place.
        Point sa = good[a] ? shift(a) : Point{}, sb = good[b] ? shift(b) : Point{};
        if (!good[a]) sa = sb;
        if (!good[b]) sb = sa;
        // Weight by position in the gap: between good points 4 and 8 with shifts 2 and 6, point 5
        // gets t = 0.25 and a shift of 3.
        const double t = b > a ? static_cast<double>(i - a) / static_cast<double>(b - a) : 0;
        const Point s = lerp(sa, sb, t);
        c.pts[i] = {authored[i].x + s.x, authored[i].y + s.y};
    }
}

std::vector<Point> smooth(const std::vector<Point>& pts, const art::GlyphOutline& g) {
    std::vector<Point> out = pts;
    // Averages five points from the unsmoothed list, so one result does not feed the next. The
    // first and last two points stay as they are, which keeps the stroke's ends in place.
    for (std::size_t i = 2; i + 2 < pts.size(); ++i) {
        Point s{};
        for (std::size_t k = i - 2; k <= i + 2; ++k) {
            s.x += pts[k].x / 5;
            s.y += pts[k].y / 5;
        }
        // At a sharp corner the average can fall outside the letter; the point then stays where it
        // was.
        if (g.contains(s)) out[i] = s;
    }
    return out;
}

rt::Rect boundsOf(const std::vector<Point>& pts, std::size_t from, std::size_t to) {
    rt::Rect r = rt::Rect::empty();
    for (std::size_t i = from; i <= to && i < pts.size(); ++i) r = r.united({pts[i].x, pts[i].y, 0, 0});
    return r;
}

// hit1 is the start disc; hit2 .. hit(M-1) cover the line in equal lengths; hitM is a small
// square at its end, so that a stroke is done only where it ends.
StrokeArt strokeArt(std::vector<Point> line, int checkpoints, double stem, double minRadius) {
    StrokeArt s;
    s.centre = std::move(line);
    s.startRadius = std::max(stem * 0.75, minRadius);
    const auto& c = s.centre;
    std::vector<double> at(c.size(), 0);
    for (std::size_t i = 1; i < c.size(); ++i) at[i] = at[i - 1] + dist(c[i - 1], c[i]);
    const double total = at.back();
    // Needs at least 3 checkpoints, since pieces is a divisor below. 7 checkpoints give 5 pieces
    // and the end square, so hit2 to hit7; capital A's 3 give one piece and the square.
    const int pieces = checkpoints - 2;
    const double margin = stem * 0.8;
    std::size_t from = 0;
    for (int k = 1; k <= pieces; ++k) {
        const double end = total * k / pieces;
        std::size_t to = from;
        while (to + 1 < c.size() && at[to] < end) ++to;
        s.areas.push_back(boundsOf(c, from, to).inflated(margin));
        // The next area starts at the point where this one ended, so neighbouring areas leave no
        // gap.
        from = to;
    }
    const double h = stem * 0.55;
    s.areas.push_back({c.back().x - h, c.back().y - h, 2 * h, 2 * h});
    return s;
}

// The largest square round the middle of a round stroke that stays clear of its band.
rt::Rect counterArea(const StrokeArt& s, double stem) {
    Point m{};
    for (const Point& p : s.centre) {
        m.x += p.x / static_cast<double>(s.centre.size());
        m.y += p.y / static_cast<double>(s.centre.size());
    }
    double d = 1e9;
    for (const Point& p : s.centre) d = std::min(d, dist(m, p));
    // A corner of the square lies 0.62 * 1.414 = 0.88 of the free distance from the middle, so it
    // stays inside. With d = 20 and a stem of 10, h is 14 * 0.62 = 8.68. Too small a counter gives
    // an empty square.
    const double h = std::max(0.0, (d - stem * 0.6) * 0.62);
    return {m.x - h, m.y - h, 2 * h, 2 * h};
}

std::unique_ptr<LetterArt> build(Form form, int place) {
    auto art = std::make_unique<LetterArt>();
    const double size = form == Form::Capital ? kCapitalSize : kSmallSize;
    art->outline = art::glyphOutline(glyphOf(form, place), size, art::GlyphAnchor::InkCentre, art::Weight::Bold);
    const auto& ink = art->outline.ink;
    const Strokes& strokes = (form == Form::Capital ? capitalStrokes() : smallStrokes())[static_cast<std::size_t>(place)];
    const LetterRules& r = rules(form, place);

    std::vector<Centred> centred;
    std::vector<std::vector<Point>> authored;
    for (const Path& path : strokes) {
        authored.push_back(resample(expand(path, ink), size * 0.015));
        centred.push_back(centre(art->outline, authored.back(), size));
    }
    // The stem is the median over all the letter's strokes, so every stroke must be centred before
    // the first can be mended; hence the two loops.
    std::vector<double> widths;
    for (const auto& c : centred) widths.insert(widths.end(), c.widths.begin(), c.widths.end());
    art->stem = median(widths);
    if (art->stem <= 0) art->stem = size * 0.14;
    art->bandWidth = art->stem * 1.9;
    const double minRadius = 32 / formScale(form);
    for (std::size_t i = 0; i < centred.size(); ++i) {
        mendJunctions(centred[i], authored[i], art->stem);
        art->strokes.push_back(strokeArt(smooth(centred[i].pts, art->outline), r.checkpoints, art->stem, minRadius));
    }
    // The round stroke has to be the first path of a no-go letter, as it is for O, Q, a, o and q.
    if (r.noGo && !art->strokes.empty()) art->noGo = counterArea(art->strokes.front(), art->stem);
    if (r.dot) {
        const DotPlace d = glyphOf(form, place) == "i" ? kDotI : kDotJ;
        art->dot = {ink.x + d.u * ink.width, ink.y + d.v * ink.height};
        art->dotRadius = d.r * ink.width;
    }
    return art;
}

}  // namespace

const LetterRules& rules(Form form, int place) {
    // A place out of range gets a plain one-stroke rule, whereas glyphOf and letterArt clamp it to
    // the nearest letter.
    if (place < 0 || place > 25) return kRule7;
    return (form == Form::Capital ? kCapitalRules : kSmallRules)[static_cast<std::size_t>(place)];
}

rt::Point formPlace(Form form) { return form == Form::Capital ? rt::Point{400, 260} : rt::Point{370, 270}; }

double formScale(Form form) { return form == Form::Capital ? 4.5 : 2.5; }

int finishedFrame(Form form, int place) {
    const LetterRules& r = rules(form, place);
    return r.dot ? 4 : r.strokes + 1;
}

std::string glyphOf(Form form, int place) {
    const char base = form == Form::Capital ? 'A' : 'a';
    return std::string(1, static_cast<char>(base + std::clamp(place, 0, 25)));
}

const LetterArt& letterArt(Form form, int place) {
    // Capitals take slots 0 to 25 and small letters 26 to 51, so small b is 27. A filled slot is
    // not replaced or emptied while the program runs, which is what lets callers keep the returned
    // reference. Filling takes no lock, so calls must not overlap between threads.
    static std::array<std::unique_ptr<LetterArt>, 52> cache;
    place = std::clamp(place, 0, 25);
    auto& slot = cache[static_cast<std::size_t>((form == Form::Capital ? 0 : 26) + place)];
    if (!slot) slot = build(form, place);
    return *slot;
}

}  // namespace tracing
