#pragma once
#include <cairo.h>

#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/render/PixelOps.h"

namespace rt {

// The outline of a one-fill mask flattened in device space, filled even-odd. Drawing
// that lies wholly inside it needs no clip, drawing wholly outside needs no drawing:
// only what crosses its edge pays for the clip.
class ClipPolygon {
public:
    enum class Relation { Inside, Outside, Crossing };

    ClipPolygon() = default;
    ClipPolygon(ClipPolygon&& o) noexcept;
    ClipPolygon& operator=(ClipPolygon&& o) noexcept;
    ClipPolygon(const ClipPolygon&) = delete;
    ClipPolygon& operator=(const ClipPolygon&) = delete;
    ~ClipPolygon();

    // Takes cr's current path (in its user space, which `toDevice` maps to device space).
    static ClipPolygon fromPath(cairo_t* cr, const Matrix& toDevice);

    // How a device-space rectangle lies against the outline.
    Relation classify(const Rect& r) const;
    // Intersects cr's clip with the outline (cr's matrix is left as it was).
    void apply(cairo_t* cr) const;
    bool empty() const { return contours_.empty(); }

    // The outline's antialiased coverage over `area` (whole device pixels) as an A8
    // surface whose pixel (0, 0) is the device point (area.x, area.y); made on first use
    // and kept while the polygon lives. Null when it cannot be made.
    cairo_surface_t* coverage(const Rect& area) const;
    // The squares of the last coverage() that are wholly inside, outside or on the edge.
    const TileMap& coverageTiles() const { return coverageTiles_; }
    // The squares of the last coverage() wholly inside the outline, in device pixels.
    const cairo_region_t* interior() const { return interior_; }

private:
    bool contains(Point p) const;
    void addPath(cairo_t* cr) const;
    std::vector<std::vector<Point>> contours_;
    Rect bounds_ = Rect::empty();
    mutable cairo_surface_t* coverage_ = nullptr;
    mutable Rect coverageArea_ = Rect::empty();
    mutable TileMap coverageTiles_;
    mutable cairo_region_t* interior_ = nullptr;
};

}  // namespace rt
