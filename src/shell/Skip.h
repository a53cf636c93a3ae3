#pragma once
#include "runtime/display/Clip.h"

// The intro overlay's skip button: a clip holding a round fast-forward button named
// "skipBtn" (the overlay counts clicks on that name).
class Skip : public rt::Clip {
public:
    Skip();
};
