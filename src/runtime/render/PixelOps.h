#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "runtime/display/ColorTransform.h"

namespace rt {

// Pixel-level helpers over ARGB32 / A8 image surfaces (premultiplied, as Cairo keeps them).

// Applies ct to every pixel on unpremultiplied colour, as a timeline runtime does.
void applyColorTransform(cairo_surface_t* argb, const ColorTransform& ct);

// True when every pixel has full alpha (the surface can be copied instead of blended).
bool isOpaque(cairo_surface_t* argb);

// Where a surface has any ink, and where it is fully opaque (so hides what lies beneath),
// as regions of upright rectangles in its own pixels, `band` rows high each.
struct InkRegions {
    cairo_region_t* ink;
    cairo_region_t* solid;
};
InkRegions inkRegions(cairo_surface_t* argb, int band = 16);

// What a surface's alpha is like square by square (kTile pixels, from its top-left,
// row by row): clear, solid (all opaque) or mixed. Works on ARGB32 and A8 surfaces.
struct TileMap {
    static constexpr int kTile = 16;
    enum Kind : std::uint8_t { Clear, Solid, Mixed };
    int cols = 0, rows = 0;
    std::vector<std::uint8_t> kinds;
    Kind at(int col, int row) const { return Kind(kinds[std::size_t(row) * std::size_t(cols) + std::size_t(col)]); }
};
TileMap tileMap(cairo_surface_t* surface);

// A new A8 surface holding argb's alpha, box-blurred `passes` times with the given
// radii in pixels and multiplied by `strength` (clamped to 1).
cairo_surface_t* blurredAlpha(cairo_surface_t* argb, int radiusX, int radiusY, int passes, double strength);

}  // namespace rt
