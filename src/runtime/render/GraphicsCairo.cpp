/*
 * Paints a Graphics command list: visitGraphics builds each path and calls back here to choose the
 * paint and to fill or stroke. Colours stay unpremultiplied in 0..255 through the optional
 * transform and are then scaled to Cairo's 0..1. The caller's alpha is multiplied in last, so it
 * also fades whatever the transform's alpha offset added.
 */
#include "runtime/render/GraphicsCairo.h"

#include <algorithm>

namespace rt {

void transformColor(const ColorTransform& ct, double& r, double& g, double& b, double& a) {
    // Offsets are in 0..255 units and follow the multiplier: 200 * 0.5 + 100 gives 200, while 200
    // * 2 is held at 255.
    r = std::clamp(r * ct.redMultiplier + ct.redOffset, 0.0, 255.0);
    g = std::clamp(g * ct.greenMultiplier + ct.greenOffset, 0.0, 255.0);
    b = std::clamp(b * ct.blueMultiplier + ct.blueOffset, 0.0, 255.0);
    a = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0);
}

namespace {

void setSource(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform* ct, double alphaMul) {
    double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF, a = alpha * 255.0;
    if (ct) transformColor(*ct, r, g, b, a);
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a / 255.0 * alphaMul);
}

// The caller owns the pattern. In the radial kind, ratio 0 falls on the point (x1, y1) and ratio 1
// on the circle of radius r around (x0, y0).
cairo_pattern_t* gradientPattern(const Graphics::GradientFill& gf, const ColorTransform* ct, double alphaMul) {
    cairo_pattern_t* p = gf.type == GradientType::Linear
                             ? cairo_pattern_create_linear(gf.x0, gf.y0, gf.x1, gf.y1)
                             : cairo_pattern_create_radial(gf.x1, gf.y1, 0, gf.x0, gf.y0, gf.r);
    for (const auto& s : gf.stops) {
        double r = (s.color >> 16) & 0xFF, g = (s.color >> 8) & 0xFF, b = s.color & 0xFF, a = s.alpha * 255.0;
        if (ct) transformColor(*ct, r, g, b, a);
        cairo_pattern_add_color_stop_rgba(p, s.ratio, r / 255.0, g / 255.0, b / 255.0, a / 255.0 * alphaMul);
    }
    return p;
}

}  // namespace

void paintGraphics(cairo_t* cr, const Graphics& g, const ColorTransform* ct, double alpha) {
    visitGraphics(
        cr, g,
        [&](const Graphics::BeginFill& f) {
            // Set for each fill, as cr may arrive with another rule; overlapping parts of one path
            // cut holes in each other.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (auto* solid = std::get_if<Graphics::SolidFill>(&f.fill)) {
                setSource(cr, solid->color, solid->alpha, ct, alpha);
                cairo_fill(cr);
            } else {
                auto* p = gradientPattern(std::get<Graphics::GradientFill>(f.fill), ct, alpha);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                // cairo_set_source holds its own reference, so this one must be dropped.
                cairo_pattern_destroy(p);
            }
        },
        [&](const Graphics::LineStyle& ls) {
            setSource(cr, ls.color, ls.alpha, ct, alpha);
            cairo_stroke(cr);
        });
}

}  // namespace rt
