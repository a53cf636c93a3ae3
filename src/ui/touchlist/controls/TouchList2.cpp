/*
 * Chooses where the horizontal list opens, from the shared game state, and when its items may
 * react.
 */
#include "ui/touchlist/controls/TouchList2.h"

#include <cstddef>

#include "root/RootStatics.h"

TouchList2::TouchList2(double w, double h) : KineticList({Axis::Horizontal, kWindowLeft, kEndSpring}, w, h) {
    init5();
}

void TouchList2::onContentLayerMade() {
    if (GameStatics::S.showGiftOnPos) setGiftPos();
    else setPosition(0);
}

void TouchList2::setGiftPos() {
    const RootStatics& S = GameStatics::S;
    // Runs through without stopping, so the last match wins: matches at 1 and 3 end at -551.55.
    for (std::size_t i = 0; i < kGiftOffsets.size(); ++i)
        if (S.numberOfGift[i] == 1 && S.GOT_GIFT[i]) setPosition(kGiftOffsets[i]);
}

bool TouchList2::settled() const {
    return !pressed() && !isTouching && inertia == 0 && pendingSpring() == Spring::None;
}
