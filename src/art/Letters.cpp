/*
 * Turns text into outlines with Pango and Cairo, then paints, dashes or cuts them. trace lays the
 * text out and stores it twice, as curve commands for smooth painting and as flattened contours
 * for geometry. glyphOutline picks the font size from the wanted capital height and moves the
 * result to its anchor. letterGraphics paints the curves, while dashedGuide, contains and
 * cutLetter work on the contours. Curves, contours and ink box share one coordinate system, so
 * they have to be moved together.
 */
#include "art/Letters.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "art/Paint.h"
#include "art/PangoFamily.h"
#include "runtime/core/Log.h"

namespace art {

std::string usedFamily(PangoLayout* layout) {
    std::string family;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    // The iterator starts at the first run, so text set in several fonts reports the font of its
    // beginning. Without a run or a font the name stays empty.
    if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it); run && run->item->analysis.font) {
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        // f belongs to the description, so it is copied before the description is freed.
        if (const char* f = pango_font_description_get_family(d)) family = f;
        pango_font_description_free(d);
    }
    pango_layout_iter_free(it);
    return family;
}

namespace {

constexpr const char* kFamily = "Andika";

// A context for outlines only.
struct Scratch {
    // One pixel is enough because nothing is painted, only a path is built. surface must stay
    // declared before cr, whose initialiser uses it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    Scratch() = default;
    // A copy would destroy the same context and surface a second time.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// Unhinted, so that an outline scales exactly with its size.
PangoLayout* makeLayout(cairo_t* cr, std::string_view text, double pixelSize, Weight weight) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
    cairo_font_options_destroy(fo);
    // The layout must be told that the options of its context changed, or it may keep measurements
    // made before.
    pango_layout_context_changed(layout);
    PangoFontDescription* desc = pango_font_description_from_string(kFamily);
    // An absolute size is in pixels rather than points, so the screen resolution does not enter
    // into it.
    pango_font_description_set_absolute_size(desc, pixelSize * PANGO_SCALE);
    pango_font_description_set_weight(desc, weight == Weight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    // The length in bytes is passed because a string_view need not end in a zero byte.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    // The caller owns the layout and has to unref it, as trace does.
    return layout;
}

struct Traced {
    GlyphOutline outline;
    // Distance in pixels from the top of the layout box down to the baseline.
    double baseline = 0;
};

// The outline in layout coordinates (origin at the layout box's top left).
Traced trace(std::string_view text, double pixelSize, Weight weight) {
    Traced t;
    t.outline.glyph = std::string(text);
    // Written as a negation so that a NaN size is turned away too. The result then carries the
    // text but no outline.
    if (text.empty() || !(pixelSize > 0)) return t;
    Scratch s;
    PangoLayout* layout = makeLayout(s.cr, text, pixelSize, weight);
    t.outline.family = usedFamily(layout);
    t.baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // Adds the text to the path of the context, which outlives the layout; the layout can go right
    // after.
    pango_cairo_layout_path(s.cr, layout);
    g_object_unref(layout);

    cairo_path_t* path = cairo_copy_path(s.cr);
    // header.length counts the header and the points behind it, so adding it leads to the next
    // command. The points start at d[1].
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO: t.outline.path.emplace_back(rt::Graphics::MoveTo{d[1].point.x, d[1].point.y}); break;
            case CAIRO_PATH_LINE_TO: t.outline.path.emplace_back(rt::Graphics::LineTo{d[1].point.x, d[1].point.y}); break;
            case CAIRO_PATH_CURVE_TO:
                t.outline.path.emplace_back(rt::Graphics::CubicTo{d[1].point.x, d[1].point.y, d[2].point.x,
                                                                   d[2].point.y, d[3].point.x, d[3].point.y});
                break;
            case CAIRO_PATH_CLOSE_PATH: t.outline.path.emplace_back(rt::Graphics::ClosePath{}); break;
        }
    }
    cairo_path_destroy(path);

    // The tolerance is how far the flattened line may stray from the curve, and it has to be set
    // before the flat copy is taken. It follows the size: about 0.07 at 100 pixels, and 0.01 from
    // 15 pixels down.
    cairo_set_tolerance(s.cr, std::max(0.01, pixelSize / 1500));
    cairo_path_t* flat = cairo_copy_path_flat(s.cr);
    auto& contours = t.outline.contours;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t* d = &flat->data[i];
        // A move starts a new contour. Cairo also puts a move after closing a path, which leaves
        // contours of a single point; the size filter below removes them.
        if (d->header.type == CAIRO_PATH_MOVE_TO) contours.emplace_back();
        if (d->header.type == CAIRO_PATH_MOVE_TO || d->header.type == CAIRO_PATH_LINE_TO) {
            if (contours.empty()) contours.emplace_back();
            contours.back().push_back({d[1].point.x, d[1].point.y});
        }
    }
    cairo_path_destroy(flat);
    // Contours close on themselves: drop a repeated first point and degenerate ones.
    for (auto& c : contours)
        if (c.size() > 1 && std::abs(c.front().x - c.back().x) < 1e-9 && std::abs(c.front().y - c.back().y) < 1e-9)
            c.pop_back();
    std::erase_if(contours, [](const auto& c) { return c.size() < 3; });

    // Measured on the flattened contours, because the control points of a curve can lie outside
    // its ink. Without contours the infinities are not stored and ink keeps its default.
    double l = INFINITY, tp = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const auto& c : contours)
        for (const auto& p : c) {
            l = std::min(l, p.x);
            tp = std::min(tp, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        }
    if (!contours.empty()) t.outline.ink = {l, tp, r - l, b - tp};
    return t;
}

// Capital height per pixel of font size, measured once per weight on "H".
double capHeightPerPixel(Weight weight) {
    auto measure = [](Weight w) {
        // Uses trace and not glyphOutline, which calls this function itself. The fallback of 0.7
        // keeps the later division away from zero.
        const double h = trace("H", 100, w).outline.ink.height;
        return h > 0 ? h / 100 : 0.7;
    };
    // Both weights are measured at the first call and kept for the rest of the run.
    static const double regular = measure(Weight::Regular), bold = measure(Weight::Bold);
    return weight == Weight::Bold ? bold : regular;
}

// Moves curves, contours and ink box by the same amount. ClosePath holds no coordinates and falls
// through both branches.
void translate(GlyphOutline& o, double dx, double dy) {
    for (auto& cmd : o.path)
        std::visit(
            [&](auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, rt::Graphics::MoveTo> || std::is_same_v<T, rt::Graphics::LineTo>) {
                    c.x += dx;
                    c.y += dy;
                } else if constexpr (std::is_same_v<T, rt::Graphics::CubicTo>) {
                    c.c1x += dx, c.c1y += dy, c.c2x += dx, c.c2y += dy, c.x += dx, c.y += dy;
                }
            },
            cmd);
    for (auto& c : o.contours)
        for (auto& p : c) p.x += dx, p.y += dy;
    if (!o.ink.isEmpty()) o.ink.x += dx, o.ink.y += dy;
}

// Code points that are not characters (surrogates, beyond U+10FFFF) give "".
std::string utf8(char32_t c) {
    std::string s;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        // For example U+00E9: the top bits give 0xC3 and the low six bits 0xA9.
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Twice the signed area of the triangle o, a, b. Its sign tells on which side of the line from o
// to a the point b lies.
double cross(rt::Point o, rt::Point a, rt::Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The sign gives the direction of the corners: (0,0), (1,0), (1,1), (0,1) has area +1, the reverse
// order -1. clipContours and cutLetter derive orient from it.
double signedArea(const std::vector<rt::Point>& poly) {
    double a = 0;
    for (std::size_t i = 0, n = poly.size(); i < n; ++i) {
        const auto& p = poly[i];
        const auto& q = poly[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

rt::Point lerp(rt::Point p, rt::Point q, double t) { return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; }

// Sutherland-Hodgman against a convex region; the subject may be concave.
std::vector<rt::Point> clipPolygon(std::vector<rt::Point> poly, const Region& region, double orient) {
    // Cuts along one region edge at a time, feeding each result into the next cut. orient flips
    // the sign for regions that run the other way, so that inside is always 0 or more.
    for (std::size_t e = 0, m = region.size(); e < m && !poly.empty(); ++e) {
        const rt::Point a = region[e], b = region[(e + 1) % m];
        std::vector<rt::Point> in;
        in.swap(poly);
        for (std::size_t i = 0, n = in.size(); i < n; ++i) {
            const rt::Point cur = in[i], prev = in[(i + n - 1) % n];
            const double dc = cross(a, b, cur) * orient, dp = cross(a, b, prev) * orient;
            if (dc >= 0) {
                // The crossing divides the edge by the two distances: dp = -1 and dc = 3 give -1 /
                // -4 = 0.25 of the way from prev to cur. The signs differ here, so the divisor is
                // not zero.
                if (dp < 0) poly.push_back(lerp(prev, cur, dp / (dp - dc)));
                poly.push_back(cur);
            } else if (dp >= 0) {
                poly.push_back(lerp(prev, cur, dp / (dp - dc)));
            }
        }
    }
    // A concave shape cut into several parts comes back as one polygon, its parts linked along the
    // region's edge. The links have no area and do not show in a fill, but a stroke would show
    // them.
    if (poly.size() < 3 || std::abs(signedArea(poly)) < 1e-9) poly.clear();
    return poly;
}

// The part of segment p-q inside the convex region, as parameters on p-q.
bool clipSegment(rt::Point p, rt::Point q, const Region& region, double orient, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    for (std::size_t e = 0, m = region.size(); e < m; ++e) {
        const rt::Point a = region[e], b = region[(e + 1) % m];
        const double d0 = cross(a, b, p) * orient, d1 = cross(a, b, q) * orient;
        if (d0 < 0 && d1 < 0) return false;
        // Entering raises t0 and leaving lowers t1. With d0 = -2 and d1 = 6 the segment enters at
        // 0.25.
        if (d0 < 0) t0 = std::max(t0, d0 / (d0 - d1));
        if (d1 < 0) t1 = std::min(t1, d0 / (d0 - d1));
    }
    // Also false when t0 has passed t1, as for a segment that goes by outside a corner, or when
    // only a point is left.
    return t1 - t0 > 1e-9;
}

// Parameter on a-b where it crosses c-d, if it does.
bool crossing(rt::Point a, rt::Point b, rt::Point c, rt::Point d, double& t) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double den = rx * sy - ry * sx;
    // Parallel lines and segments without length count as not crossing.
    if (std::abs(den) < 1e-12) return false;
    t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
    // The ends of a-b are left out because cutLetter adds 0 and 1 itself. Both ends of c-d count,
    // so a crossing at a corner may be found twice.
    return t > 0 && t < 1 && u >= 0 && u <= 1;
}

// Line runs that continue where the last one ended stay one polyline.
class PolylineWriter {
public:
    explicit PolylineWriter(rt::Graphics& g) : g_(g) {}
    void segment(rt::Point a, rt::Point b) {
        // Starts a new run only when a is more than 1e-6 away from the last end; otherwise the
        // stroke goes on and gets a proper joint. The line style must be set beforehand.
        if (!started_ || std::abs(a.x - last_.x) > 1e-6 || std::abs(a.y - last_.y) > 1e-6) g_.moveTo(a.x, a.y);
        g_.lineTo(b.x, b.y);
        last_ = b;
        started_ = true;
    }

private:
    rt::Graphics& g_;
    rt::Point last_;
    bool started_ = false;
};

// 4.5% of the ink height, at least 1: a letter 200 high gets 9.
double autoOutline(const GlyphOutline& o) { return o.ink.isEmpty() ? 0 : std::max(1.0, o.ink.height * 0.045); }

void beginLetterFill(rt::Graphics& g, const GlyphOutline& o, Rgb colour) {
    // The gradient spans the ink of the whole letter, so cut pieces keep the shade they had in it.
    g.beginLinearGradient({{0.0, lighter(colour, 0.42)}, {0.55, colour}, {1.0, darker(colour, 0.14)}}, 0, o.ink.top(),
                          0, o.ink.bottom());
}

}  // namespace

bool GlyphOutline::contains(rt::Point p) const {
    if (!ink.contains(p.x, p.y)) return false;
    // Counts the edges to the right of p; an odd number means inside. A point in the hole of an O
    // crosses two and is outside. Level edges fail the first condition, so the division is not by
    // zero.
    bool inside = false;
    for (const auto& c : contours)
        for (std::size_t i = 0, n = c.size(), j = n - 1; i < n; j = i++)
            if ((c[i].y > p.y) != (c[j].y > p.y) &&
                p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
                inside = !inside;
    return inside;
}

GlyphOutline glyphOutline(std::string_view glyph, double size, GlyphAnchor anchor, Weight weight) {
    // size is the height of a capital, not the font size: at 0.7 of capital height per pixel, a
    // size of 140 needs a font of 200.
    Traced t = trace(glyph, size / capHeightPerPixel(weight), weight);
    if (t.outline.empty()) {
        if (!glyph.empty()) rt::Log::warn("art: no outline for glyph \"" + std::string(glyph) + "\"");
        return std::move(t.outline);
    }
    const rt::Rect& ink = t.outline.ink;
    // Horizontally the ink is centred for either anchor. Ink at x 10 with a width of 40 moves by
    // -30. Vertically, anchors other than InkCentre put the baseline at y = 0.
    const double dx = -(ink.x + ink.width / 2);
    const double dy = anchor == GlyphAnchor::InkCentre ? -(ink.y + ink.height / 2) : -t.baseline;
    translate(t.outline, dx, dy);
    return std::move(t.outline);
}

GlyphOutline glyphOutline(char32_t glyph, double size, GlyphAnchor anchor, Weight weight) {
    // A code point that utf8 rejects arrives as empty text and gives an empty outline without a
    // warning.
    return glyphOutline(utf8(glyph), size, anchor, weight);
}

// Adds path commands only; fill and line style are up to the caller, which has to open and close
// the fill around it.
void addGlyphPath(rt::Graphics& g, const GlyphOutline& outline, rt::Point offset) {
    const double dx = offset.x, dy = offset.y;
    for (const auto& cmd : outline.path)
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, rt::Graphics::MoveTo>) {
                    g.moveTo(c.x + dx, c.y + dy);
                } else if constexpr (std::is_same_v<T, rt::Graphics::LineTo>) {
                    g.lineTo(c.x + dx, c.y + dy);
                } else if constexpr (std::is_same_v<T, rt::Graphics::CubicTo>) {
                    g.cubicCurveTo(c.c1x + dx, c.c1y + dy, c.c2x + dx, c.c2y + dy, c.x + dx, c.y + dy);
                } else if constexpr (std::is_same_v<T, rt::Graphics::ClosePath>) {
                    g.closePath();
                }
            },
            cmd);
}

void letterGraphics(rt::Graphics& g, const GlyphOutline& outline, const LetterStyle& style) {
    if (outline.empty()) return;
    // A negative width asks for the automatic one, and 0 means no outline. In that case the line
    // is cleared, since g may still have a style set.
    const double w = style.outlineWidth < 0 ? autoOutline(outline) : style.outlineWidth;
    if (w > 0) outlineFor(g, style.colour, w, 0.45);
    else g.noLine();
    beginLetterFill(g, outline, style.colour);
    addGlyphPath(g, outline);
    g.endFill();
}

void letterGraphics(rt::Graphics& g, std::string_view glyph, double size, const LetterStyle& style) {
    letterGraphics(g, glyphOutline(glyph, size, GlyphAnchor::InkCentre, style.weight), style);
}

rt::Ref<rt::Shape> letterShape(std::string_view glyph, double size, const LetterStyle& style) {
    auto s = rt::make<rt::Shape>();
    letterGraphics(s->graphics, glyph, size, style);
    return s;
}

void dashedPolyline(rt::Graphics& g, const std::vector<rt::Point>& c, bool closed, const GuideStyle& style) {
    const double period0 = style.dash + style.gap;
    if (c.size() < 2 || !(style.dash > 0) || !(period0 > 0)) return;
    // A closed line has one more segment, from the last point back to the first.
    const std::size_t n = c.size(), segments = closed ? n : n - 1;
    double length = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const auto& p = c[i];
        const auto& q = c[(i + 1) % n];
        length += std::hypot(q.x - p.x, q.y - p.y);
    }
    // A whole number of dashes along the line, so none is cut short where it closes or ends.
    const double k = length / (std::max(1.0, std::round(length / period0)) * period0);
    // Dash and gap are stretched alike. A length of 96 with dash 6 and gap 4 rounds to 10 periods,
    // so k is 0.96 and they become 5.76 and 3.84.
    const double dash = style.dash * k, gap = style.gap * k;
    bool on = true;
    // What remains of the current dash or gap. It is carried from segment to segment, so the
    // pattern runs on round corners.
    double left = dash;
    g.lineStyle(style.width, style.colour, style.alpha, rt::CapsStyle::Round, rt::JointStyle::Round);
    g.moveTo(c[0].x, c[0].y);
    for (std::size_t i = 0; i < segments; ++i) {
        const rt::Point p = c[i], q = c[(i + 1) % n];
        const double segment = std::hypot(q.x - p.x, q.y - p.y);
        double pos = 0;
        while (segment - pos > left) {
            pos += left;
            const rt::Point m = lerp(p, q, pos / segment);
            if (on) g.lineTo(m.x, m.y);
            else g.moveTo(m.x, m.y);
            on = !on;
            left = on ? dash : gap;
        }
        // The rest of this segment uses up part of the dash or gap. If a dash is running, the line
        // goes to the corner first, or it would cut across it.
        left -= segment - pos;
        if (on) g.lineTo(q.x, q.y);
    }
    g.noLine();
}

void dashedGuide(rt::Graphics& g, const GlyphOutline& outline, const GuideStyle& style) {
    for (const auto& c : outline.contours) dashedPolyline(g, c, true, style);
}

Region rectRegion(const rt::Rect& r) {
    // In this order signedArea is positive, so rectangles are clipped with orient 1.
    return {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
}

std::vector<std::vector<rt::Point>> clipContours(const GlyphOutline& outline, const Region& region) {
    std::vector<std::vector<rt::Point>> out;
    // Fewer than three corners enclose nothing. The region also has to be convex, as clipPolygon
    // tests one edge after another.
    if (region.size() < 3) return out;
    const double orient = signedArea(region) >= 0 ? 1 : -1;
    for (const auto& c : outline.contours)
        if (auto clipped = clipPolygon(c, region, orient); !clipped.empty()) out.push_back(std::move(clipped));
    return out;
}

std::vector<rt::Ref<rt::Shape>> cutLetter(const GlyphOutline& outline, const std::vector<Region>& regions,
                                          const LetterStyle& style) {
    std::vector<rt::Ref<rt::Shape>> pieces;
    const double w = style.outlineWidth < 0 ? autoOutline(outline) : style.outlineWidth;
    for (const Region& region : regions) {
        auto piece = rt::make<rt::Shape>();
        // Added before the empty check, so that pieces[i] belongs to regions[i] even when no part
        // of the letter falls inside.
        pieces.push_back(piece);
        auto polys = clipContours(outline, region);
        if (polys.empty()) continue;
        rt::Graphics& g = piece->graphics;
        g.noLine();
        beginLetterFill(g, outline, style.colour);
        // The polygons share one fill because the hole of a letter is a contour of its own and can
        // only be cut out of a fill it belongs to.
        for (const auto& poly : polys) {
            g.moveTo(poly[0].x, poly[0].y);
            for (std::size_t i = 1; i < poly.size(); ++i) g.lineTo(poly[i].x, poly[i].y);
            g.closePath();
        }
        g.endFill();
        if (w <= 0) continue;

        // The outline: the letter's own edge inside the region, then the cut through the letter.
        const double orient = signedArea(region) >= 0 ? 1 : -1;
        outlineFor(g, style.colour, w, 0.45);
        PolylineWriter line(g);
        for (const auto& c : outline.contours)
            for (std::size_t i = 0, n = c.size(); i < n; ++i) {
                const rt::Point p = c[i], q = c[(i + 1) % n];
                double t0, t1;
                // Strokes the original edges, cut to the region, instead of the clipped polygons,
                // whose links along the cut may run outside the letter.
                if (clipSegment(p, q, region, orient, t0, t1)) line.segment(lerp(p, q, t0), lerp(p, q, t1));
            }
        for (std::size_t e = 0, m = region.size(); e < m; ++e) {
            const rt::Point a = region[e], b = region[(e + 1) % m];
            // Positions along this region side where the letter's edge crosses it, plus both ends.
            // They come in contour order and must be sorted before neighbours can be paired.
            std::vector<double> ts{0.0, 1.0};
            for (const auto& c : outline.contours)
                for (std::size_t i = 0, n = c.size(); i < n; ++i) {
                    double t;
                    if (crossing(a, b, c[i], c[(i + 1) % n], t)) ts.push_back(t);
                }
            std::sort(ts.begin(), ts.end());
            // Between two neighbouring crossings the side is either inside the letter or outside,
            // so its midpoint decides. Crossings at 0.3 and 0.7 give three spans, and if only the
            // middle one lies in ink, the cut is drawn from 0.3 to 0.7. Doubled crossings give
            // spans without length, which are skipped.
            for (std::size_t i = 0; i + 1 < ts.size(); ++i)
                if (ts[i + 1] - ts[i] > 1e-9 && outline.contains(lerp(a, b, (ts[i] + ts[i + 1]) / 2)))
                    line.segment(lerp(a, b, ts[i]), lerp(a, b, ts[i + 1]));
        }
        g.noLine();
    }
    return pieces;
}

std::vector<rt::Ref<rt::Shape>> cutLetter(std::string_view glyph, double size, const std::vector<Region>& regions,
                                          const LetterStyle& style) {
    // The letter is centred on its ink, so the regions must be given relative to that centre.
    return cutLetter(glyphOutline(glyph, size, GlyphAnchor::InkCentre, style.weight), regions, style);
}

}  // namespace art
