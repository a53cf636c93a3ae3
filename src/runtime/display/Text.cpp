/*
 * Lays out, measures and paints a styled string with Pango and cairo. Measuring and painting go
 * through layout(), which rebuilds the Pango layout only when the layout key, a hash of text and
 * metrics-related style, has changed. That call also refreshes bounds_ and ink_, so it has to come
 * before either is read. origin() then shifts the box so that x = 0 is the left edge, centre or
 * right edge according to the alignment.
 */
#include "runtime/display/Text.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <functional>

namespace rt {

namespace {

// One Pango context for every text: unhinted outlines and unrounded glyph positions,
// so that a layout measured in layout pixels draws the same at any device scale.
PangoContext* sharedContext() {
    // Built on first use and kept for the life of the process.
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, fo);
        cairo_font_options_destroy(fo);
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return context;
}

// The shifted copies of h make the order count, so equal values in swapped fields give different
// keys.
void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); }
std::uint64_t bitsOf(double d) { return std::hash<double>{}(d); }

Rect fromPango(const PangoRectangle& r) {
    // Pango counts in units of 1/1024, so 2560 becomes 2.5.
    return {double(r.x) / PANGO_SCALE, double(r.y) / PANGO_SCALE, double(r.width) / PANGO_SCALE,
            double(r.height) / PANGO_SCALE};
}

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

Rect offset(Rect r, Point o) { return r.isEmpty() ? r : Rect{r.x + o.x, r.y + o.y, r.width, r.height}; }

}  // namespace

Text::Text() {
    mouseEnabled = false;
    kinds_ |= kKind;
}

Text::Text(std::string text, double size, std::uint32_t color) : fontSize(size), color(color), text_(std::move(text)) {
    mouseEnabled = false;
    kinds_ |= kKind;
}

Text::~Text() {
    if (layout_) g_object_unref(layout_);
}

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    restyle();
}

void Text::refreshKeys() const {
    // Comparing with the style of the last build catches a field that was assigned directly,
    // without a setter.
    if (keysValid_ && keyedStyle_ == style()) return;
    keyedStyle_ = style();
    std::uint64_t h = std::hash<std::string>{}(text_);
    mix(h, std::hash<std::string>{}(fontFamily));
    mix(h, bitsOf(fontSize));
    mix(h, bold ? 1 : 2);
    mix(h, static_cast<std::uint64_t>(align));
    mix(h, bitsOf(wrapWidth));
    // Taken before colour and outline are mixed in, as those move no glyphs: a new colour changes
    // styleKey() but leaves the layout in place.
    layoutKeyNow_ = h;
    mix(h, color);
    mix(h, bitsOf(outlineWidth));
    mix(h, outlineColor);
    styleKeyNow_ = h;
    keysValid_ = true;
}

std::uint64_t Text::layoutKey() const {
    refreshKeys();
    return layoutKeyNow_;
}

std::uint64_t Text::styleKey() const {
    refreshKeys();
    return styleKeyNow_;
}

PangoLayout* Text::layout() const {
    const std::uint64_t key = layoutKey();
    if (layout_ && measured_ && key == layoutKey_) return layout_;
    if (!layout_) layout_ = pango_layout_new(sharedContext());
    pango_layout_set_text(layout_, text_.c_str(), -1);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, fontFamily.c_str());
    // The absolute size is in pixels rather than points, and never below 1: fontSize 12 gives
    // 12288 units.
    pango_font_description_set_absolute_size(fd, std::max(1.0, fontSize) * PANGO_SCALE);
    pango_font_description_set_weight(fd, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, fd);
    pango_font_description_free(fd);
    if (wrapWidth > 0) {
        pango_layout_set_width(layout_, static_cast<int>(wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    } else {
        // The layout object is reused, so a width left from earlier wrapping has to be cleared.
        pango_layout_set_width(layout_, -1);
    }
    pango_layout_set_alignment(layout_, align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                        : align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout_, &ink, &logical);
    // Pango gives even an empty string the height of a line, so empty text is set to empty bounds
    // by hand.
    bounds_ = text_.empty() ? Rect::empty() : fromPango(logical);
    ink_ = text_.empty() || ink.width <= 0 || ink.height <= 0 ? Rect::empty() : fromPango(ink);
    layoutKey_ = key;
    measured_ = true;
    return layout_;
}

Point Text::origin() const {
    layout();
    if (align == TextAlign::Left) return {0, 0};
    // A wrapped text aligns within its wrap width, another within its measured right edge. With
    // wrapWidth 200 the origin is -100 for Center and -200 for Right.
    double box = wrapWidth > 0 ? wrapWidth : (bounds_.isEmpty() ? 0 : bounds_.right());
    return {align == TextAlign::Center ? -box / 2 : -box, 0};
}

Rect Text::contentBounds() const {
    // Needed although origin() measures too: bounds_ is copied as an argument, in no fixed order
    // with that call.
    layout();
    return offset(bounds_, origin());
}

Rect Text::paintBounds() const {
    layout();
    // Ink can reach past the logical box, as with slanted or overhanging glyphs, so both are
    // joined before the outline is added on each side.
    Rect r = bounds_.united(ink_);
    return offset(r, origin()).inflated(outlineWidth);
}

std::string Text::resolvedFamily() const {
    PangoLayout* l = layout();
    if (text_.empty()) return {};
    std::string family;
    PangoLayoutIter* it = pango_layout_get_iter(l);
    // Looks at the first run of the first line, whose font may be a substitute for fontFamily. A
    // line can start without a run, hence the null checks.
    if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it); run && run->item && run->item->analysis.font) {
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        // The name belongs to d, so it is copied before d is freed.
        if (const char* f = pango_font_description_get_family(d)) family = f;
        pango_font_description_free(d);
    }
    pango_layout_iter_free(it);
    return family;
}

void Text::paint(cairo_t* cr, double alpha) const {
    PangoLayout* l = layout();
    if (text_.empty() || alpha <= 0) return;
    Point o = origin();
    cairo_save(cr);
    cairo_translate(cr, o.x, o.y);
    if (outlineWidth > 0) {
        // Drops any path the caller left, which would otherwise be stroked along with the glyphs.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        pango_cairo_layout_path(cr, l);
        setColor(cr, outlineColor, alpha);
        // The stroke straddles the glyph edge; the fill covers its inner half.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    setColor(cr, color, alpha);
    // cairo_stroke() cleared the path and with it the current point, from which Pango draws, so it
    // is set again.
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, l);
    cairo_restore(cr);
}

}  // namespace rt
