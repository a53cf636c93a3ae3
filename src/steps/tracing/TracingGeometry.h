#pragma once
#include <string>
#include <vector>

#include "art/Letters.h"
#include "runtime/display/Geometry.h"

// The letters to trace, as data: the rules of each letter and form (strokes, checkpoints,
// no-go area, line width) and the drawn geometry that the tracing clips are built from
// (the glyph, each stroke's centre line, its checkpoint areas and band).
namespace tracing {

enum class Form { Capital, Small };

struct LetterRules {
    int strokes;      // frames with a stroke to trace; the next frame is the finished letter
    int checkpoints;  // hit1 .. hitM of every stroke
    bool noGo;        // hit8 on frame 1 is an area the finger must not enter
    double lineWidth; // of the traced white line, in layout pixels
    bool dot;         // small i and j: the stem is traced, the dot tapped
};

const LetterRules& rules(Form form, int place);  // place 0..25

// Where a step puts the clips of a form and how much it scales them.
rt::Point formPlace(Form form);
double formScale(Form form);
// The frame that shows the finished letter.
int finishedFrame(Form form, int place);

struct StrokeArt {
    std::vector<rt::Point> centre;  // the centre line in drawing order, in the clip's coordinates
    double startRadius = 0;         // of the start disc hit1 around centre.front()
    std::vector<rt::Rect> areas;    // hit2 .. hitM, each overlapping the next
};

struct LetterArt {
    art::GlyphOutline outline;       // centred on the clip's origin
    double stem = 0;                 // typical width of the letter's strokes
    double bandWidth = 0;            // width of a stroke's band, clipped to the glyph
    std::vector<StrokeArt> strokes;  // the traced strokes (one for small i and j)
    rt::Rect noGo = rt::Rect::empty();
    rt::Point dot;                   // small i and j
    double dotRadius = 0;
};

// Built once per letter and form, then shared.
const LetterArt& letterArt(Form form, int place);

// The glyph of a place in a form ("A", "a").
std::string glyphOf(Form form, int place);

}  // namespace tracing
