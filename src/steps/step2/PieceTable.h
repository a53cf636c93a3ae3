#pragma once
#include <array>
#include <string>
#include <string_view>

#include "runtime/display/Geometry.h"

// The puzzle of each letter: how many pieces its tray holds, which of them rebuild the
// capital (the first ones) and which the small letter, how the two glyphs are cut into
// them, and the scale at which a picked piece follows the finger.
namespace step2 {

// A piece's part of its glyph, as a rectangle in the glyph's inked box (0..1 each way;
// outer edges lie beyond it so the cut keeps the whole stroke).
struct Cell {
    double x0, y0, x1, y1;
};

struct PieceRow {
    char letter;  // 'A'..'Z'
    int pieces;   // p1..pN, hit1..hitN
    int capital;  // p1..pC are the capital's, the rest the small letter's
    std::array<Cell, 8> cells;

    int small() const { return pieces - capital; }
    // Piece 1..N belongs to the capital.
    bool isCapital(int piece) const { return piece >= 1 && piece <= capital; }
    const Cell& cell(int piece) const { return cells[static_cast<std::size_t>(piece - 1)]; }
    // The capital's and the small letter's glyph.
    char capitalGlyph() const { return letter; }
    char smallGlyph() const { return static_cast<char>(letter - 'A' + 'a'); }
};

extern const std::array<PieceRow, 26> kPieceTable;

// The row of a letter place 0..25, or null.
const PieceRow* pieceRow(int letterIndex);
// The piece number 1..8 of an instance name "p1".."p8", or 0.
int pieceNumber(std::string_view name);
// The instance names of piece k ("p3") and of its drop area ("hit3").
std::string pieceName(int k);
std::string areaName(int k);

// The scale of a picked piece: 5 for a capital piece (B: 4.5), 1 for a small one.
double dragScale(const PieceRow& row, int piece);

// The letter E: its capital bars p1, p3 and p4 fit any free one of these areas, tried in
// this order; the placed frame follows the area taken.
inline constexpr char kSharedBarsLetter = 'E';
inline constexpr std::array<int, 3> kBarAreas = {1, 4, 3};
inline constexpr std::array<int, 3> kBarFrames = {2, 3, 4};
bool isSharedBar(const PieceRow& row, int piece);
// The area that frame 2..4 of a bar of E stands for (hit1, hit4, hit3); 0 for other frames.
int barAreaOfFrame(int frame);

// Where a release of piece K can go.
enum class Fit { None, Capital, Small };
struct FitResult {
    Fit fit = Fit::None;
    int area = 0;  // the area taken
    int bar = 0;   // E's bars: 1..3 for hit1, hit4, hit3 (the frame marker), else 0
};

// The fit test of one release: piece K showing `frame`, `inside(area)` tells whether the
// release point lies in that area's bounds. A piece fits only its own area, on its loose
// frame; E's bars take the first free bar area that holds the point (a used area has moved
// away, so it never holds one).
template <class Inside>
FitResult fitTest(const PieceRow& row, int piece, int frame, Inside&& inside) {
    FitResult r;
    if (piece < 1 || piece > row.pieces) return r;
    const Fit form = row.isCapital(piece) ? Fit::Capital : Fit::Small;
    if (isSharedBar(row, piece)) {
        if (frame != 1) return r;
        for (std::size_t i = 0; i < kBarAreas.size(); ++i)
            if (inside(kBarAreas[i])) return {form, kBarAreas[i], static_cast<int>(i) + 1};
        return r;
    }
    if (frame == 1 && inside(piece)) return {form, piece, 0};
    return r;
}

}  // namespace step2
