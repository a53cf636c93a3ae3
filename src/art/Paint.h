#pragma once
#include "art/Palette.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Graphics.h"

// The few fills every drawing of the kit is made of, so that all of it shares one look:
// a soft light from the top left and an outline a few shades darker than the fill.
namespace art {

// A radial fill over `box`: lighter towards the top left, the colour itself in the
// middle, a little darker at the far edge. Reads as a round, puffy object.
void puffyFill(rt::Graphics& g, Rgb colour, const rt::Rect& box, double alpha = 1);
// A vertical gradient from `top` at y0 to `bottom` at y1.
void verticalFill(rt::Graphics& g, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1);
// The outline that goes with a fill of `colour`.
void outlineFor(rt::Graphics& g, Rgb colour, double width, double amount = 0.38);
// Both at once: the outline `width` wide and the puffy fill over `box`, for the next shape.
void puffyOutlined(rt::Graphics& g, Rgb colour, const rt::Rect& box, double width = 4);

// A closed smooth curve through the points (Catmull-Rom turned into cubics).
void smoothClosed(rt::Graphics& g, const std::vector<rt::Point>& pts);
// An open smooth curve through the points.
void smoothOpen(rt::Graphics& g, const std::vector<rt::Point>& pts);

}  // namespace art
