/*
 * Turns a letter code into one-letter labels and lists the colour labels. Repeats are kept as
 * weights: "aaa" gives eight labels, four of them "a".
 */
#include "steps/step10/BalloonPools.h"

#include "root/RootStatics.h"

namespace step10 {

std::vector<std::string> letterPool(std::string_view code) {
    std::vector<std::string> pool;
    const int place = letterIndex(code);
    if (place < 0) return pool;
    for (char c : kLetterPools[static_cast<std::size_t>(place)]) pool.emplace_back(1, c);
    return pool;
}

std::vector<std::string> colourLabels() {
    std::vector<std::string> labels;
    for (int i = 1; i <= kColourCount; ++i) labels.push_back("color" + std::to_string(i));
    return labels;
}

}  // namespace step10
