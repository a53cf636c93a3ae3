#pragma once
#include <array>
#include <string_view>

#include "sound/SoundIds.h"

// The data of the dot-to-dot step: the 34 line drawings, the drawing of each letter and the
// picture animation of each drawing.
namespace step9 {

struct DrawingRow {
    int number;              // LineDrawing<number>
    char letter;             // the letter that picks it, 0 for none
    std::string_view word;   // word key of the object
    char firstDot;           // dots hit<firstDot> .. for `dots` letters
    int dots;
    char firstSegment;       // segments anim<firstSegment> .. for `dots` letters
    int handOver;            // frame of the last segment that starts animLast
};

// Segments draw over kSegmentFrames; a last segment without a listed hand-over frame hands over
// once its line is drawn.
inline constexpr int kSegmentFrames = 8;
inline constexpr int kDefaultHandOver = 10;

inline constexpr std::array<DrawingRow, 34> kDrawings = {{
    {1, 'u', "umbrella", 'B', 11, 'A', 23},   {2, 0, "wallclock", 'D', 8, 'D', 29},
    {3, 0, "pumpkin", 'K', 9, 'K', 18},       {4, 's', "spoon", 'S', 6, 'P', 25},
    {5, 'p', "pencil", 'P', 7, 'H', 26},      {6, 'k', "kangaroo", 'K', 13, 'E', kDefaultHandOver},
    {7, 0, "toy", 'C', 11, 'C', 20},          {8, 0, "igloo", 'K', 10, 'K', 15},
    {9, 'f', "frog", 'F', 13, 'N', 19},       {11, 0, "apple", 'G', 9, 'G', kDefaultHandOver},
    {12, 'j', "jug", 'J', 8, 'J', kDefaultHandOver}, {13, 0, "key", 'C', 8, 'C', kDefaultHandOver},
    {14, 'd', "duck", 'D', 9, 'M', 17},       {15, 'c', "car", 'C', 14, 'K', 11},
    {16, 'b', "butterfly", 'B', 12, 'A', 16}, {17, 'w', "watermelon", 'H', 8, 'H', kDefaultHandOver},
    {18, 'a', "aeroplane", 'A', 12, 'F', kDefaultHandOver}, {19, 'e', "elephant", 'E', 11, 'I', kDefaultHandOver},
    {20, 'i', "icecream", 'I', 9, 'I', kDefaultHandOver},   {21, 'g', "grapes", 'G', 11, 'O', kDefaultHandOver},
    {22, 't', "tomato", 'O', 8, 'O', kDefaultHandOver},     {23, 0, "kite", 'S', 7, 'S', kDefaultHandOver},
    {24, 'q', "quill", 'Q', 10, 'E', kDefaultHandOver},     {25, 0, "penguin", 'D', 11, 'D', 21},
    {26, 'h', "house", 'H', 9, 'A', kDefaultHandOver},      {27, 'l', "lemon", 'L', 11, 'A', kDefaultHandOver},
    {28, 'm', "mobile", 'M', 6, 'A', 14},     {29, 'n', "nuts", 'N', 11, 'D', kDefaultHandOver},
    {30, 'o', "ostrich", 'D', 14, 'D', kDefaultHandOver},   {31, 'r', "rocket", 'A', 11, 'A', 13},
    {32, 'v', "van", 'A', 10, 'A', kDefaultHandOver},       {33, 'x', "xmastree", 'A', 11, 'A', kDefaultHandOver},
    {34, 'y', "yarn", 'A', 12, 'A', 9},       {35, 'z', "zebra", 'A', 11, 'A', kDefaultHandOver},
}};

// Index in kDrawings of drawing `number`, -1 for none.
int drawingIndex(int number);
// Index in kDrawings of the drawing a letter code picks; 0 (the umbrella) for any other code.
int drawingForCode(std::string_view code);

// The picture clip objMC of a drawing: its passes from frame 2 to the pass-end frame.
struct PictureRow {
    std::string_view word;
    int passEnd;
    int passes;
    bool counts;        // adds to loopCntD1 at each pass end (single-pass pictures may not)
    // A sound at `frame` on the passes the rule picks.
    enum class When { None, EveryPass, FinishedPasses, StartedPasses };
    int sound = -1;
    int soundFrame = 0;
    When when = When::None;
    std::array<int, 2> passList{-1, -1};  // FinishedPasses: loopCntD1 values; StartedPasses: loopCntH values
    int secondFrame = 0;                   // a second fixed frame of an EveryPass sound
    bool parks = false;                    // ends parked on frame 1, else holds its pass-end frame
    bool stopsSound = false;               // stops its own sound at its end
};

using W = PictureRow::When;
using SC = SoundIds;
inline constexpr std::array<PictureRow, 21> kPictures = {{
    {"aeroplane", 6, 12, true, SC::SOUND_AEROPLANEANIM, 2, W::StartedPasses, {1, -1}, 0, true, true},
    {"butterfly", 6, 8, true},
    {"car", 18, 4, true, SC::SOUND_BUSHORN, 3, W::StartedPasses, {1, 4}, 0, true, false},
    {"duck", 21, 3, true, SC::SOUND_DUCKANIM, 2, W::FinishedPasses, {0, 2}},
    {"elephant", 27, 1, false, SC::SOUND_ELEPHANTANIM, 9, W::EveryPass},
    {"frog", 24, 1, false, SC::SOUND_FROGANIM, 6, W::EveryPass},
    {"grapes", 12, 6, true},
    {"kangaroo", 26, 2, true, SC::SOUND_KANGAROOANIM, 6, W::EveryPass},
    {"mobile", 22, 3, true, SC::SOUND_MOBILEANIM, 2, W::FinishedPasses, {0, -1}, 0, false, true},
    {"nuts", 40, 1, false, SC::SOUND_SLICEDROP, 10, W::EveryPass},
    {"ostrich", 14, 6, true, SC::SOUND_OSTRICHANIM, 2, W::FinishedPasses, {0, -1}, 0, true, true},
    {"pencil", 12, 4, true, SC::SOUND_DOCTORWRITING, 2, W::FinishedPasses, {0, -1}},
    {"rocket", 6, 10, true, SC::SOUND_ROCKETANIM, 2, W::StartedPasses, {1, -1}, 0, true, true},
    {"tomato", 12, 6, true},
    {"van", 8, 6, true, SC::SOUND_BUSHORN, 2, W::StartedPasses, {1, 4}, 0, true, true},
    {"zebra", 28, 1, true, SC::SOUND_ZEBRAANIM, 4, W::EveryPass, {-1, -1}, 15, false, true},
    {"wallclock", 60, 1, false, SC::SOUND_WALLCLOCKANIM, 2, W::EveryPass, {-1, -1}, 0, false, true},
    {"pumpkin", 12, 5, true},
    {"key", 12, 4, true},
    {"kite", 11, 6, true},
    {"penguin", 14, 8, true, SC::SOUND_PENGUINANIM, 2, W::StartedPasses, {1, -1}},
}};

// A picture the table does not list: a gentle bounce, three passes.
inline constexpr PictureRow kDefaultPicture = {"", 16, 3, true};

const PictureRow& pictureOf(std::string_view word);

}  // namespace step9
