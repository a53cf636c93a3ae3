/*
 * Flattens a cairo path into device-space contours and uses them to sort rectangles as inside,
 * outside or crossing, to clip a context, and to render a coverage mask. fromPath() fills the
 * contours that the other methods read. coverage() also derives a tile map and an interior region
 * from the mask it renders, so those two describe the area last rendered. The mask and region are
 * owned here and may be replaced by a later const call.
 */
#include "runtime/render/ClipPolygon.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {

// The sign tells which side of the line from o to a the point b lies on; zero means it is on the
// line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Separating axes of a segment and an upright rectangle: x, y and the segment's normal.
bool segmentTouchesRect(Point a, Point b, const Rect& r) {
    if (std::max(a.x, b.x) < r.left() || std::min(a.x, b.x) > r.right() || std::max(a.y, b.y) < r.top() ||
        std::min(a.y, b.y) > r.bottom())
        return false;
    const Point corners[4] = {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
    // The segment's line misses the rectangle when all four corners are strictly on one side. A
    // corner exactly on the line counts for neither side, so touching counts as meeting.
    int positive = 0, negative = 0;
    for (const Point& c : corners) {
        const double d = cross(a, b, c);
        positive += d > 0;
        negative += d < 0;
    }
    return positive < 4 && negative < 4;
}

}  // namespace

// The raw cairo handles are taken and nulled in the source, so its destructor does not free them a
// second time.
ClipPolygon::ClipPolygon(ClipPolygon&& o) noexcept
    : contours_(std::move(o.contours_)),
      bounds_(o.bounds_),
      coverage_(std::exchange(o.coverage_, nullptr)),
      coverageArea_(o.coverageArea_),
      coverageTiles_(std::move(o.coverageTiles_)),
      interior_(std::exchange(o.interior_, nullptr)) {}

ClipPolygon& ClipPolygon::operator=(ClipPolygon&& o) noexcept {
    if (this != &o) {
        if (coverage_) cairo_surface_destroy(coverage_);
        if (interior_) cairo_region_destroy(interior_);
        interior_ = std::exchange(o.interior_, nullptr);
        contours_ = std::move(o.contours_);
        bounds_ = o.bounds_;
        coverage_ = std::exchange(o.coverage_, nullptr);
        coverageArea_ = o.coverageArea_;
        coverageTiles_ = std::move(o.coverageTiles_);
    }
    return *this;
}

ClipPolygon::~ClipPolygon() {
    if (coverage_) cairo_surface_destroy(coverage_);
    if (interior_) cairo_region_destroy(interior_);
}

ClipPolygon ClipPolygon::fromPath(cairo_t* cr, const Matrix& toDevice) {
    ClipPolygon poly;
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    // Each path element is a header followed by its points, and header.length counts both, so it
    // is the step to the next element.
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t* d = &flat->data[i];
        if (d->header.type == CAIRO_PATH_MOVE_TO) poly.contours_.emplace_back();
        if (d->header.type == CAIRO_PATH_MOVE_TO || d->header.type == CAIRO_PATH_LINE_TO) {
            if (poly.contours_.empty()) poly.contours_.emplace_back();
            const Point p = toDevice.apply(Point{d[1].point.x, d[1].point.y});
            poly.contours_.back().push_back(p);
            poly.bounds_ = poly.bounds_.united(Rect{p.x, p.y, 0, 0});
        }
    }
    cairo_path_destroy(flat);
    // Fewer than three points enclose no area. Dropping them also removes the lone move that cairo
    // records after a closed subpath, and lets contains() and addPath() rely on a non-empty
    // contour.
    std::erase_if(poly.contours_, [](const auto& c) { return c.size() < 3; });
    return poly;
}

bool ClipPolygon::contains(Point p) const {
    // Counts the edges crossed by a ray going right from p; an odd count is inside. For a square
    // from 0 to 10 and p at (5, 5), only the edge at x = 10 lies to the right: one flip, inside.
    // Horizontal edges fail the first test, so the division has no zero divisor.
    bool inside = false;
    for (const auto& c : contours_)
        for (std::size_t i = 0, n = c.size(), j = n - 1; i < n; j = i++)
            if ((c[i].y > p.y) != (c[j].y > p.y) &&
                p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
                inside = !inside;
    return inside;
}

// The slack makes the answer cautious: a rectangle ending at x = 20 is tested up to 21, so an edge
// alongside it at 20.5 gives Crossing.
ClipPolygon::Relation ClipPolygon::classify(const Rect& rect) const {
    // A pixel of slack for the flattening of curves and antialiasing along the edge.
    const Rect r = rect.inflated(1);
    if (r.isEmpty() || !r.intersects(bounds_)) return Relation::Outside;
    for (const auto& c : contours_)
        for (std::size_t i = 0, n = c.size(); i < n; ++i)
            if (segmentTouchesRect(c[i], c[(i + 1) % n], r)) return Relation::Crossing;
    // No edge meets the rectangle, so all of it is on one side.
    return contains({r.x + r.width / 2, r.y + r.height / 2}) ? Relation::Inside : Relation::Outside;
}

void ClipPolygon::addPath(cairo_t* cr) const {
    cairo_new_path(cr);
    for (const auto& c : contours_) {
        cairo_move_to(cr, c[0].x, c[0].y);
        for (std::size_t i = 1; i < c.size(); ++i) cairo_line_to(cr, c[i].x, c[i].y);
        cairo_close_path(cr);
    }
}

void ClipPolygon::apply(cairo_t* cr) const {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    const cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
    // The contours are already in device space, so the caller's matrix must not be applied again.
    // The caller's matrix and fill rule are put back, but its current path is replaced and then
    // consumed by the clip.
    cairo_identity_matrix(cr);
    addPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, rule);
    cairo_set_matrix(cr, &saved);
}

// One area is cached at a time. The returned surface belongs to the polygon, and asking for a
// different area destroys it.
cairo_surface_t* ClipPolygon::coverage(const Rect& area) const {
    if (coverage_ && coverageArea_ == area) return coverage_;
    if (coverage_) cairo_surface_destroy(coverage_);
    if (interior_) cairo_region_destroy(interior_);
    coverage_ = nullptr;
    interior_ = nullptr;
    if (area.isEmpty() || area.width < 1 || area.height < 1) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, int(area.width), int(area.height));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, -area.x, -area.y);
    addPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Finishes pending drawing before the surface's pixels are examined for the tile map.
    cairo_surface_flush(s);
    coverage_ = s;
    coverageArea_ = area;
    coverageTiles_ = tileMap(s);
    interior_ = cairo_region_create();
    constexpr int T = TileMap::kTile;
    const int ax = int(area.x), ay = int(area.y), aw = int(area.width), ah = int(area.height);
    for (int row = 0; row < coverageTiles_.rows; ++row)
        for (int col = 0; col < coverageTiles_.cols;) {
            if (coverageTiles_.at(col, row) != TileMap::Solid) {
                ++col;
                continue;
            }
            int end = col;
            while (end < coverageTiles_.cols && coverageTiles_.at(end, row) == TileMap::Solid) ++end;
            // Joins a run of solid tiles into one rectangle, cut at the area's edge because the
            // last tile may be partial. If T were 16, with ax = 100 and aw = 40, columns 1 and 2
            // would give x = 116 and width min(40, 48) - 16 = 24.
            const cairo_rectangle_int_t r{ax + col * T, ay + row * T, std::min(aw, end * T) - col * T,
                                          std::min(ah, (row + 1) * T) - row * T};
            cairo_region_union_rectangle(interior_, &r);
            col = end;
        }
    return s;
}

}  // namespace rt
