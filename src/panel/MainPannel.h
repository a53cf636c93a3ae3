#pragma once
#include "runtime/display/Clip.h"

// The corner button that opens the in-game panel, "pannelBtn" in every host's art: a big
// round button with three bars. Its frame 1 makes its children take no touches, so a touch
// anywhere on it reports "pannelBtn". Its drawing is the child "BtnNext" (art only). The
// registration point is the top left of an 80 x 80 box.
class MainPannel : public rt::Clip {
public:
    static constexpr double kSize = 80;
    MainPannel();
};
