#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Geometry.h"

// The letter boards of the finding steps: a board of N tiles (registered as `Set3` .. `Set10`) with three
// layouts, one per frame; each tile shows one letter in either form; the tick marks the
// right tile.

// One letter in its two forms: frame 1 the capital, frame 2 the small letter. It stays on
// the frame it is sent to.
class LetterForm : public rt::Clip {
public:
    explicit LetterForm(int letter);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* capital_ = nullptr;
    rt::DisplayObject* small_ = nullptr;
};

// A tile: a cream card rimmed in its letter's colour, 40 x 40 around its registration
// point. Its frames are labelled "a" .. "z"; each holds that letter's form clip `mc`.
// A press anywhere on it reports the tile.
class FindingTile : public rt::Clip {
public:
    static constexpr double kSize = 40;
    FindingTile();
    // The letter form clip of the frame on show.
    rt::Clip* mc() const { return childAs<rt::Clip>("mc"); }
};

// The green check that marks the right tile; it rests invisible and takes no touches.
class FindingTick : public rt::Clip {
public:
    FindingTick();
};

// A board: tiles "l1" .. "lN" and "tick" above them. Its frames 1 to 3 lay the tiles out in
// rows, a grid and an arc; frame 1 stops it and makes the tick deaf. The board itself is
// placed at (kX, kY); the layouts keep grown tiles clear of Pimmi, the corner button and the
// hint.
class LetterBoard : public rt::Clip {
public:
    static constexpr double kX = 410, kY = 250;
    static constexpr int kMinTiles = 3, kMaxTiles = 10;

    int tileCount() const { return static_cast<int>(tiles_.size()); }
    // "l1" .. "lN" in order.
    const std::vector<FindingTile*>& tiles() const { return tiles_; }
    // "l1" for i = 1, and so on.
    static std::string tileName(int i);
    // The tile of that instance name, or null.
    FindingTile* tile(const std::string& name) const;
    FindingTick* tick() const { return tick_; }

    // Where tile i (from 0) stands on layout `frame` (1 .. 3), in the board's coordinates.
    static rt::Point tilePlace(int tiles, int frame, int i);
    // The scale a board's tiles grow to: 3 up to six tiles, 2 from seven.
    static double standingScale(int tiles) { return tiles <= 6 ? 3 : 2; }

    // A board of 3 .. 10 tiles, named "set<N>".
    explicit LetterBoard(int tiles);
    // Its registered class name, "Set<N>".
    std::string_view className() const;

protected:
    void poseFrame(int frame) override;

private:
    std::vector<FindingTile*> tiles_;
    FindingTick* tick_ = nullptr;
};

// The registered class names of the boards, by tile count from kMinTiles.
inline constexpr std::string_view kLetterBoardClasses[] = {"Set3", "Set4", "Set5", "Set6",
                                                           "Set7", "Set8", "Set9", "Set10"};
static_assert(std::size(kLetterBoardClasses) == LetterBoard::kMaxTiles - LetterBoard::kMinTiles + 1);

// A new board of 3 .. 10 tiles; null for any other count.
rt::Ref<LetterBoard> makeLetterBoard(int tiles);
