#pragma once
#include "ui/Screen.h"

// The tutorial: Pimmi and a start button. The start button ends the screen's input; the
// screen itself stays until the root takes it away with the next screen it shows.
class YPTutorial : public Screen {
public:
    YPTutorial();

    // Shows the system's pointer and starts listening for taps.
    void init();
    // Stops listening.
    void remove();
};
