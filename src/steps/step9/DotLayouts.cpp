/*
 * Looks up a drawing's dots and picture size in two constant tables whose rows come from included
 * files.
 */
#include "steps/step9/DotLayout.h"

#include <array>

namespace step9 {

namespace {

// Written by tools/dot_layouts.
constexpr DotRow kDots[] = {
#include "steps/step9/DotLayoutRows.inc"
};

struct PictureSize {
    int drawing;
    double size;
};
constexpr PictureSize kSizes[] = {
#include "steps/step9/DotPictureSizes.inc"
};

}  // namespace

// The rows of one drawing must stand together: matches at 5 to 9 give a span starting at 5 with 5
// rows.
std::span<const DotRow> dotsOf(int drawing) {
    const DotRow* first = nullptr;
    std::size_t count = 0;
    for (const DotRow& d : kDots) {
        if (d.drawing != drawing) continue;
        if (!first) first = &d;
        ++count;
    }
    return first ? std::span<const DotRow>(first, count) : std::span<const DotRow>();
}

double pictureSizeOf(int drawing) {
    for (const PictureSize& p : kSizes)
        if (p.drawing == drawing) return p.size;
    return kPictureSize;
}

}  // namespace step9
