/*
 * Holds the cutting plan of the 26 letters and answers small questions about pieces, names and
 * frames. Cells are fractions of a glyph's inked box with y running downwards, and the drawing
 * code scales them to the real glyph. The rows must stay in alphabetical order, because pieceRow
 * finds them by place and does not compare letters. In a row such as A with 6 pieces and 3 capital
 * ones, cells 1 to 3 cut the capital and 4 to 6 the small letter; unused cells of the eight stay
 * zero.
 */
#include "steps/step2/PieceTable.h"

namespace step2 {

namespace {

// Outer edges: beyond the inked box, so a cut keeps whole strokes.
constexpr double L = -0.2, H = 1.2;

constexpr Cell rows(double y0, double y1) { return {L, y0, H, y1}; }
// The upright counterpart: cols(0.5, H) is the right half at full height.
constexpr Cell cols(double x0, double x1) { return {x0, L, x1, H}; }

}  // namespace

// Capital cells first, then the small letter's.
const std::array<PieceRow, 26> kPieceTable = {{
    {'A', 6, 3, {{rows(L, 0.45), {L, 0.45, 0.5, H}, {0.5, 0.45, H, H},
                  rows(L, 0.4), {L, 0.4, 0.6, H}, {0.6, 0.4, H, H}}}},
    {'B', 5, 3, {{cols(L, 0.3), {0.3, L, H, 0.5}, {0.3, 0.5, H, H},
                  cols(L, 0.35), cols(0.35, H)}}},
    {'C', 4, 2, {{rows(L, 0.5), rows(0.5, H), rows(L, 0.5), rows(0.5, H)}}},
    {'D', 5, 3, {{cols(L, 0.3), {0.3, L, H, 0.5}, {0.3, 0.5, H, H},
                  cols(L, 0.65), cols(0.65, H)}}},
    // p1, p4 and p3 are the bars from the top down, p2 the stem.
    {'E', 7, 4, {{{0.3, L, H, 0.33}, cols(L, 0.3), {0.3, 0.67, H, H}, {0.3, 0.33, H, 0.67},
                  rows(L, 0.33), rows(0.33, 0.67), rows(0.67, H)}}},
    {'F', 6, 3, {{cols(L, 0.3), {0.3, L, H, 0.4}, {0.3, 0.4, H, H},
                  rows(L, 0.3), rows(0.3, 0.5), rows(0.5, H)}}},
    {'G', 6, 3, {{rows(L, 0.45), {L, 0.45, 0.5, H}, {0.5, 0.45, H, H},
                  rows(L, 0.35), rows(0.35, 0.65), rows(0.65, H)}}},
    {'H', 5, 3, {{cols(L, 0.33), cols(0.33, 0.67), cols(0.67, H),
                  cols(L, 0.35), cols(0.35, H)}}},
    {'I', 5, 3, {{rows(L, 0.33), rows(0.33, 0.67), rows(0.67, H),
                  rows(L, 0.24), rows(0.24, H)}}},
    {'J', 4, 2, {{rows(L, 0.5), rows(0.5, H), rows(L, 0.24), rows(0.24, H)}}},
    {'K', 6, 3, {{cols(L, 0.3), {0.3, L, H, 0.5}, {0.3, 0.5, H, H},
                  cols(L, 0.35), {0.35, L, H, 0.6}, {0.35, 0.6, H, H}}}},
    {'L', 4, 2, {{cols(L, 0.35), cols(0.35, H), rows(L, 0.5), rows(0.5, H)}}},
    {'M', 7, 4, {{cols(L, 0.25), cols(0.25, 0.5), cols(0.5, 0.75), cols(0.75, H),
                  cols(L, 0.33), cols(0.33, 0.67), cols(0.67, H)}}},
    {'N', 5, 3, {{cols(L, 0.33), cols(0.33, 0.67), cols(0.67, H),
                  cols(L, 0.5), cols(0.5, H)}}},
    {'O', 4, 2, {{cols(L, 0.5), cols(0.5, H), cols(L, 0.5), cols(0.5, H)}}},
    {'P', 4, 2, {{cols(L, 0.3), cols(0.3, H), cols(L, 0.35), cols(0.35, H)}}},
    {'Q', 8, 4, {{{L, L, 0.5, 0.5}, {0.5, L, H, 0.5}, {L, 0.5, 0.5, H}, {0.5, 0.5, H, H},
                  {L, L, 0.5, 0.5}, {0.5, L, H, 0.5}, {L, 0.5, 0.5, H}, {0.5, 0.5, H, H}}}},
    {'R', 5, 3, {{cols(L, 0.3), {0.3, L, H, 0.5}, {0.3, 0.5, H, H},
                  cols(L, 0.45), cols(0.45, H)}}},
    {'S', 5, 3, {{rows(L, 0.33), rows(0.33, 0.67), rows(0.67, H),
                  rows(L, 0.5), rows(0.5, H)}}},
    {'T', 5, 2, {{rows(L, 0.3), rows(0.3, H),
                  rows(L, 0.35), rows(0.35, 0.65), rows(0.65, H)}}},
    {'U', 5, 2, {{cols(L, 0.5), cols(0.5, H),
                  cols(L, 0.33), cols(0.33, 0.67), cols(0.67, H)}}},
    {'V', 4, 2, {{cols(L, 0.5), cols(0.5, H), cols(L, 0.5), cols(0.5, H)}}},
    {'W', 8, 4, {{cols(L, 0.25), cols(0.25, 0.5), cols(0.5, 0.75), cols(0.75, H),
                  cols(L, 0.25), cols(0.25, 0.5), cols(0.5, 0.75), cols(0.75, H)}}},
    {'X', 4, 2, {{rows(L, 0.5), rows(0.5, H), rows(L, 0.5), rows(0.5, H)}}},
    {'Y', 5, 3, {{{L, L, 0.5, 0.5}, {0.5, L, H, 0.5}, rows(0.5, H),
                  rows(L, 0.5), rows(0.5, H)}}},
    {'Z', 6, 3, {{rows(L, 0.33), rows(0.33, 0.67), rows(0.67, H),
                  rows(L, 0.33), rows(0.33, 0.67), rows(0.67, H)}}},
}};

// Points into the constant table, so the caller must not free it. Place 0 is A and 25 is Z; -1 and
// 26 give null, and the test comes before the cast, which would turn a negative place into a huge
// index.
const PieceRow* pieceRow(int letterIndex) {
    return letterIndex >= 0 && letterIndex < 26 ? &kPieceTable[static_cast<std::size_t>(letterIndex)] : nullptr;
}

// Zero can mean "not a piece" because numbering starts at 1. "p3" gives 3, while "p9", "p10" and
// "hit3" give 0; the length test first makes both character reads valid.
int pieceNumber(std::string_view name) {
    if (name.size() != 2 || name[0] != 'p' || name[1] < '1' || name[1] > '8') return 0;
    return name[1] - '0';
}

// Reverses pieceNumber for 1 to 8. The range is not checked here: 9 gives "p9", which pieceNumber
// rejects.
std::string pieceName(int k) {
    std::string name = "p";
    name += std::to_string(k);
    return name;
}

std::string areaName(int k) {
    std::string name = "hit";
    name += std::to_string(k);
    return name;
}

// For B, pieces 1 to 3 give 4.5, and 4 and 5 give 1. PuzzlePiece draws the loose look at the
// inverse of this value, so the two cancel out at drag size.
double dragScale(const PieceRow& row, int piece) {
    if (!row.isCapital(piece)) return 1;
    return row.letter == 'B' ? 4.5 : 5;
}

// The stem p2 and the small letter's p5 to p7 are left out and fit just their own areas.
bool isSharedBar(const PieceRow& row, int piece) {
    return row.letter == kSharedBarsLetter && (piece == 1 || piece == 3 || piece == 4);
}

int barAreaOfFrame(int frame) {
    // The two arrays are read in step, so their order must match: frame 3 is at index 1 and gives
    // area 4.
    for (std::size_t i = 0; i < kBarFrames.size(); ++i)
        if (kBarFrames[i] == frame) return kBarAreas[i];
    // Reached for the loose frame 1 too, which stands for no area.
    return 0;
}

}  // namespace step2
