#pragma once
#include <span>

// Where the dots of the line drawings stand: one row per dot, in the drawing's coordinates
// (its origin stands at layout (kOriginX, kOriginY)). Authored once from the outline of
// each object's picture (tools/dot_layouts.cpp) and checked in.
namespace step9 {

inline constexpr double kOriginX = 400, kOriginY = 280;
// The board the drawings stand on, in layout coordinates: clear of Pimmi and the corner button.
inline constexpr double kBoardLeft = 200, kBoardRight = 760, kBoardTop = 40, kBoardBottom = 440;
// The object's picture, centred on the board.
inline constexpr double kPictureX = 490, kPictureY = 244, kPictureSize = 380;
inline constexpr double kDotHitRadius = 34;  // a 68 px touch target
inline constexpr double kMinGap = 72;

struct DotRow {
    int drawing;  // LineDrawing<drawing>
    char letter;  // the dot's label, 'A' .. 'Z'
    double x, y;  // about the drawing's origin
    char side;    // where its label stands: 'L', 'R', 'T' or 'B'
};

// The dots of one drawing in order (empty for an unknown drawing).
std::span<const DotRow> dotsOf(int drawing);
// The picture's size in the drawing, the one its dots were laid out for.
double pictureSizeOf(int drawing);

}  // namespace step9
