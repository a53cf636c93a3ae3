#pragma once
#include <cairo.h>

#include "runtime/display/ColorTransform.h"

namespace rt {

// Pixel-level helpers over ARGB32 / A8 image surfaces (premultiplied, as Cairo keeps them).

// Applies ct to every pixel on unpremultiplied colour, as a timeline runtime does.
void applyColorTransform(cairo_surface_t* argb, const ColorTransform& ct);

// True when every pixel has full alpha (the surface can be copied instead of blended).
bool isOpaque(cairo_surface_t* argb);

// A new A8 surface holding argb's alpha, box-blurred `passes` times with the given
// radii in pixels and multiplied by `strength` (clamped to 1).
cairo_surface_t* blurredAlpha(cairo_surface_t* argb, int radiusX, int radiusY, int passes, double strength);

}  // namespace rt
