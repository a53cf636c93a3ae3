#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"

// Letters as vector outlines of the Andika font, so that one outline gives the filled
// letter, its tracing guide, its hit test and its puzzle pieces.
namespace art {

// Andika's regular or bold face; the kit's letters are bold unless asked otherwise.
enum class Weight { Regular, Bold };

// Where the outline's (0, 0) lies.
enum class GlyphAnchor {
    InkCentre,  // the centre of the inked box
    Baseline,   // the inked box's horizontal centre, on the baseline
};

struct GlyphOutline {
    std::string glyph;
    std::string family;                                 // the family Pango actually used
    std::vector<rt::Graphics::Command> path;            // MoveTo, LineTo, CubicTo, ClosePath
    std::vector<std::vector<rt::Point>> contours;       // the same, flattened; each closes on itself
    rt::Rect ink = rt::Rect::empty();

    bool empty() const { return contours.empty(); }
    // Inside the letter (even-odd, as fills are drawn): false in a counter such as the hole of "O".
    bool contains(rt::Point p) const;
};

// `size` is the height of a capital letter in layout pixels; small letters keep their
// proportion to it (an "x" is about two thirds of it, an "h" about as tall).
GlyphOutline glyphOutline(std::string_view glyph, double size, GlyphAnchor anchor = GlyphAnchor::InkCentre,
                          Weight weight = Weight::Bold);
GlyphOutline glyphOutline(char32_t glyph, double size, GlyphAnchor anchor = GlyphAnchor::InkCentre,
                          Weight weight = Weight::Bold);

struct LetterStyle {
    Rgb colour = palette::red;
    // Outline width in layout pixels; negative picks one that suits the size, 0 draws none.
    double outlineWidth = -1;
    Weight weight = Weight::Bold;  // for the functions that take a glyph and a size
};

// Appends the outline's path (no fill or line style) to g, moved by `offset`.
void addGlyphPath(rt::Graphics& g, const GlyphOutline& outline, rt::Point offset = {});
// The filled letter: a soft gradient of the colour with a darker outline.
void letterGraphics(rt::Graphics& g, const GlyphOutline& outline, const LetterStyle& style = {});
void letterGraphics(rt::Graphics& g, std::string_view glyph, double size, const LetterStyle& style = {});
rt::Ref<rt::Shape> letterShape(std::string_view glyph, double size, const LetterStyle& style = {});

struct GuideStyle {
    double dash = 9, gap = 7;  // along the outline, layout pixels
    double width = 3;
    Rgb colour = 0x8A94A6;
    double alpha = 1;
};
// The letter's outline as short round-capped dashes, one line segment each: a tracing guide.
void dashedGuide(rt::Graphics& g, const GlyphOutline& outline, const GuideStyle& style = {});
// The same dashes along a polyline (closed: back to its first point).
void dashedPolyline(rt::Graphics& g, const std::vector<rt::Point>& points, bool closed, const GuideStyle& style = {});

// A convex polygon in the outline's coordinates.
using Region = std::vector<rt::Point>;
Region rectRegion(const rt::Rect& r);

// The parts of the outline's contours inside `region`, as closed polygons filled even-odd.
std::vector<std::vector<rt::Point>> clipContours(const GlyphOutline& outline, const Region& region);

// Pieces of a broken letter, one per region, each drawn where it lies in the whole letter
// (so a piece at (0, 0) sits in its place). Each is filled like the whole letter and
// outlined along both the letter's edge and the cut. Regions that share only edges give
// pieces that together cover the letter once.
std::vector<rt::Ref<rt::Shape>> cutLetter(const GlyphOutline& outline, const std::vector<Region>& regions,
                                          const LetterStyle& style = {});
std::vector<rt::Ref<rt::Shape>> cutLetter(std::string_view glyph, double size, const std::vector<Region>& regions,
                                          const LetterStyle& style = {});

}  // namespace art
