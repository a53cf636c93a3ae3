/*
 * Sets gradient fills and outlines on a Graphics and appends smooth curves to its path. The fill
 * and outline helpers draw no shape: the caller adds one afterwards and ends the fill. The curve
 * helpers add path commands only, so they take whatever style the caller has set.
 */
#include "art/Paint.h"

#include <algorithm>
#include <cmath>

namespace art {

void puffyFill(rt::Graphics& g, Rgb colour, const rt::Rect& box, double alpha) {
    const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    const double r = std::max(box.width, box.height) * 0.62;
    // For a 100 x 100 box the radius is 62 and the light sits 22 left of and 26 above the centre,
    // well within the circle.
    g.beginRadialGradient({{0.0, lighter(colour, 0.45), alpha},
                           {0.55, colour, alpha},
                           {1.0, darker(colour, 0.12), alpha}},
                          cx, cy, r, cx - box.width * 0.22, cy - box.height * 0.26);
}

void verticalFill(rt::Graphics& g, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
    g.beginLinearGradient({{0.0, top, alpha}, {1.0, bottom, alpha}}, 0, y0, 0, y1);
}

void outlineFor(rt::Graphics& g, Rgb colour, double width, double amount) {
    g.lineStyle(width, darker(colour, amount), 1, rt::CapsStyle::Round, rt::JointStyle::Round);
}

void puffyOutlined(rt::Graphics& g, Rgb colour, const rt::Rect& box, double width) {
    outlineFor(g, colour, width);
    puffyFill(g, colour, box);
}

namespace {
// Control points of the Catmull-Rom segment p1 -> p2.
void catmullSegment(rt::Graphics& g, rt::Point p0, rt::Point p1, rt::Point p2, rt::Point p3) {
    // The tangent at p1 is (p2 - p0) / 2 and a cubic's handle is a third of that, hence 1/6. The
    // path must already stand at p1.
    const double k = 1.0 / 6.0;
    g.cubicCurveTo(p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}
}  // namespace

void smoothClosed(rt::Graphics& g, const std::vector<rt::Point>& pts) {
    const std::size_t n = pts.size();
    if (n < 3) return;
    g.moveTo(pts[0].x, pts[0].y);
    // Indices wrap: with four points the last segment uses 2, 3, 0, 1 and ends on the starting
    // point.
    for (std::size_t i = 0; i < n; ++i)
        catmullSegment(g, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
    g.closePath();
}

void smoothOpen(rt::Graphics& g, const std::vector<rt::Point>& pts) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    g.moveTo(pts[0].x, pts[0].y);
    // The end points stand in for their missing neighbours, so two points give a straight line.
    for (std::size_t i = 0; i + 1 < n; ++i)
        catmullSegment(g, pts[i == 0 ? 0 : i - 1], pts[i], pts[i + 1], pts[std::min(i + 2, n - 1)]);
}

}  // namespace art
