/*
 * Linear searches over the constant tables, each with its own answer for a miss.
 */
#include "steps/step9/DotTables.h"

#include "root/RootStatics.h"

namespace step9 {

int drawingIndex(int number) {
    for (std::size_t i = 0; i < kDrawings.size(); ++i)
        if (kDrawings[i].number == number) return static_cast<int>(i);
    return -1;
}

int drawingForCode(std::string_view code) {
    if (letterIndex(code) < 0) return 0;
    for (std::size_t i = 0; i < kDrawings.size(); ++i)
        if (kDrawings[i].letter == code[0]) return static_cast<int>(i);
    return 0;
}

// The result refers to a table row with static storage, so PictureClip can keep its address.
const PictureRow& pictureOf(std::string_view word) {
    for (const PictureRow& p : kPictures)
        if (p.word == word) return p;
    return kDefaultPicture;
}

}  // namespace step9
