/*
 * Records drawing calls as a command list and answers geometry queries by replaying it through
 * cairo. Drawing methods end in push(), which appends a command, drops the cached bounds and
 * raises the owner's version so that renderer caches notice. Rectangles, ellipses and polygons are
 * broken down into moves, lines and cubic curves, so a replay meets only primitive commands. hit()
 * consults the cached bounds() before it pays for a replay.
 */
#include "runtime/display/Graphics.h"

#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/GraphicsCairo.h"

namespace rt {

namespace {
// A context for geometry queries only.
struct ScratchContext {
    // One pixel is enough, since cairo's extents and in-fill queries work on the path and ignore
    // the surface size. The surface must stay declared before cr, which is initialised from it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ~ScratchContext() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};
}  // namespace

void Graphics::push(Command c) {
    commands_.push_back(std::move(c));
    boundsValid_ = false;
    if (owner_) owner_->invalidate();
}

void Graphics::clear() {
    commands_.clear();
    hasLine_ = false;
    boundsValid_ = false;
    if (owner_) owner_->invalidate();
}

void Graphics::lineStyle(double width, std::uint32_t color, double alpha, CapsStyle caps, JointStyle joints) {
    hasLine_ = width > 0;
    // A width of 0 is recorded too: later segments then draw no line, while earlier ones keep
    // theirs.
    push(SetLine{LineStyle{width, color, alpha, caps, joints}});
}

void Graphics::beginFill(std::uint32_t color, double alpha) { push(BeginFill{SolidFill{color, alpha}}); }

void Graphics::beginLinearGradient(std::vector<GradientStop> stops, double x0, double y0, double x1, double y1) {
    push(BeginFill{GradientFill{GradientType::Linear, std::move(stops), x0, y0, x1, y1, 0}});
}

void Graphics::beginRadialGradient(std::vector<GradientStop> stops, double cx, double cy, double r, double fx,
                                   double fy) {
    // The radius is the third number in the parameters but the last field of GradientFill.
    push(BeginFill{GradientFill{GradientType::Radial, std::move(stops), cx, cy, fx, fy, r}});
}

void Graphics::endFill() { push(EndFill{}); }
void Graphics::moveTo(double x, double y) { push(MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) {
    // After clear() there is no line style: segments still shape fills but draw no line.
    push(LineTo{x, y});
}
void Graphics::curveTo(double cx, double cy, double x, double y) { push(CurveTo{cx, cy, x, y}); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    push(CubicTo{c1x, c1y, c2x, c2y, x, y});
}
void Graphics::closePath() { push(ClosePath{}); }

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    // Returning to the start makes the fourth side a segment of its own, so it is stroked as well.
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (eh < 0) eh = ew;
    // ew and eh are full ellipse sizes, so half of each is the radius, capped at half the side: w
    // = 20 and ew = 30 give rx = 10, not 15.
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    const double k = 0.5522847498;  // cubic approximation of a quarter ellipse
    // Runs along the top edge, then right, bottom and left, with a curve at each corner. Control
    // points sit k of a radius past the curve's ends: for x = 0, w = 100, rx = 10 the top right
    // curve starts at 90 with its control at about 95.5.
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    cubicCurveTo(x + w - rx + rx * k, y, x + w, y + ry - ry * k, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicCurveTo(x + w, y + h - ry + ry * k, x + w - rx + rx * k, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicCurveTo(x + rx - rx * k, y + h, x, y + h - ry + ry * k, x, y + h - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ry * k, x + rx - rx * k, y, x + rx, y);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    const double k = 0.5522847498;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // Four quarter curves, from the rightmost point through the bottom, left and top.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawPolygon(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    moveTo(pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
    lineTo(pts[0].x, pts[0].y);
}

Rect Graphics::bounds() const {
    if (boundsValid_) return bounds_;
    ScratchContext s;
    Rect r = Rect::empty();
    auto add = [&](double x1, double y1, double x2, double y2) {
        // An empty path reports 0, 0, 0, 0, which would drag the origin into the result. A box
        // with just one zero side, such as a horizontal line, still counts.
        if (x2 > x1 || y2 > y1) r = r.united(Rect{x1, y1, x2 - x1, y2 - y1});
    };
    visitGraphics(
        s.cr, *this,
        [&](const BeginFill&) {
            double x1, y1, x2, y2;
            cairo_path_extents(s.cr, &x1, &y1, &x2, &y2);
            add(x1, y1, x2, y2);
        },
        [&](const LineStyle&) {
            double x1, y1, x2, y2;
            cairo_stroke_extents(s.cr, &x1, &y1, &x2, &y2);
            add(x1, y1, x2, y2);
        });
    bounds_ = r;
    boundsValid_ = true;
    return r;
}

bool Graphics::hit(Point p) const {
    if (commands_.empty() || !bounds().contains(p.x, p.y)) return false;
    ScratchContext s;
    bool hit = false;
    visitGraphics(
        s.cr, *this,
        [&](const BeginFill&) {
            // Under the even-odd rule a rectangle drawn inside another in the same fill is a hole,
            // and points in it miss.
            cairo_set_fill_rule(s.cr, CAIRO_FILL_RULE_EVEN_ODD);
            hit = hit || cairo_in_fill(s.cr, p.x, p.y);
        },
        [&](const LineStyle&) { hit = hit || cairo_in_stroke(s.cr, p.x, p.y); });
    return hit;
}

}  // namespace rt
