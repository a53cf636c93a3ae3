#pragma once
#include <cairo.h>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Graphics.h"

namespace rt {

// Replays a Graphics command list into cr, filling and stroking as it goes.
// `ct` (optional) transforms every colour; `alpha` multiplies every alpha.
void paintGraphics(cairo_t* cr, const Graphics& g, const ColorTransform* ct = nullptr, double alpha = 1.0);

// Visits the fill and stroke groups of g as cairo paths (for hit tests and bounds).
// `onFill` is called with the path set for each fill, `onStroke` for each stroked run.
template <class OnFill, class OnStroke>
void visitGraphics(cairo_t* cr, const Graphics& g, OnFill&& onFill, OnStroke&& onStroke);

// Applies a colour transform to an unpremultiplied 0..255 channel quadruple.
void transformColor(const ColorTransform& ct, double& r, double& g, double& b, double& a);

}  // namespace rt

#include "runtime/render/GraphicsCairo.inl"
