#pragma once
#include "ui/Screen.h"

// The pause screen: music and effects switches, home and play buttons that do nothing, and a
// close button. It sets the sound levels and the root's music and effects flags itself.
class YPPauseScreen : public Screen {
public:
    YPPauseScreen();

    // Starts listening for taps.
    void init();
    // Stops listening.
    void remove();
};
