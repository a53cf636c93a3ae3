#pragma once
#include "ui/Screen.h"

// The credits: who made the game, with three link areas that take no action, and a back
// button. Only the settings screen opens it.
class YPCreditScreen : public Screen {
public:
    YPCreditScreen();

    // Makes a credits screen, starts it and shows it on top of `host`.
    static YPCreditScreen* openOver(rt::Container& host);

    // Starts listening for taps.
    void init();
    void removeListeners();
    // Takes the screen off for good.
    void close();

private:
    void addLinkArea(std::string name, std::string address, double y);
};
