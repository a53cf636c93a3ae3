#pragma once
#include "runtime/display/Clip.h"

// The instructions art: one tall page for the grown-ups that tells how the game is played,
// with pictures of the buttons it names. It has no code of its own; the instructions screen
// scrolls it in a touch list. Its top left is its registration point.
class ScrollMC : public rt::Clip {
public:
    static constexpr double kWidth = 670;

    ScrollMC();

private:
    void build();
};
