#pragma once
#include "runtime/display/Clip.h"

// A dark veil over the whole stage behind a popup; it takes every touch that reaches it,
// so nothing beneath can be tapped while it is up. Its origin is its centre.
class ScreenAlpha : public rt::Clip {
public:
    ScreenAlpha();
    // Places it at the stage centre.
    void init();
};
