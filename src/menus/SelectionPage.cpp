/*
 * Lays out the letter tiles of one page and finds them again by letter. The page index alone fixes
 * the first letter and the count, so page 6 starts at letter 24 and holds two. Tiles are stored in
 * letter order, which tile() relies on.
 */
#include "menus/SelectionPage.h"

#include "menus/LetterTile.h"

namespace {

// Tile centres from the page's origin: two rows of two, or one row for the last page.
constexpr double kColumn = 162, kRow = 90;
constexpr std::array<rt::Point, 4> kFourSlots = {{{-kColumn, -kRow}, {kColumn, -kRow}, {-kColumn, kRow}, {kColumn, kRow}}};
constexpr std::array<rt::Point, 2> kTwoSlots = {{{-kColumn, 0}, {kColumn, 0}}};

}  // namespace

int SelectionPage::indexOf(std::string_view code) {
    for (int i = 0; i < kPages; ++i)
        if (kCodes[static_cast<std::size_t>(i)] == code) return i;
    return -1;
}

SelectionPage::SelectionPage(int index) : rt::Clip(1), index_(index) {
    name = std::string(code());
    stop();
    for (int i = 0; i < letterCount(); ++i) {
        auto tile = rt::make<LetterTile>(firstLetter() + i);
        const rt::Point p = letterCount() == 4 ? kFourSlots[static_cast<std::size_t>(i)] : kTwoSlots[static_cast<std::size_t>(i)];
        tile->x = p.x;
        tile->y = p.y;
        tiles_[static_cast<std::size_t>(i)] = add(tile);
    }
}

LetterTile* SelectionPage::tile(int letter) const {
    // Letter 13 on page 3 gives 13 - 12 = 1, the top right tile; a letter of another page falls
    // outside the range.
    const int i = letter - firstLetter();
    if (i < 0 || i >= letterCount()) return nullptr;
    return tiles_[static_cast<std::size_t>(i)];
}
