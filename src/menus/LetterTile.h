#pragma once
#include <array>
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"

class StarClip;

// The tile of one letter on a selection page: the letter button "btn_A" .. "btn_Z" with
// the capital and small letter, and the ten stars "star1" .. "star10" below it. The tile
// decides its stars once, when it is made: the letter's earned stars stand lit, except on
// the tile of the letter just played (the root's TEMP_PHASE_OF_GAME), whose stars all wait
// unlit for the selection screen to light them one after another.
class LetterTile : public rt::Clip {
public:
    // letter: 0 = A .. 25 = Z.
    explicit LetterTile(int letter);

    int letter() const { return letter_; }
    // The letter code "aaa" .. "zzz".
    std::string code() const;
    // The class name this tile has in the art ("Symbol133_1434" for A).
    std::string_view className() const;
    // "btn_A" .. "btn_Z".
    static std::string buttonName(int letter);

    // star1 .. star10 in order; an entry is null where the art lacks that star.
    std::array<StarClip*, 10> starArray{};

    static constexpr double kWidth = 292;
    static constexpr double kHeight = 166;

private:
    void drawCard();
    void addButton();
    void addStars();
    void showEarnedStars();

    int letter_;
};
