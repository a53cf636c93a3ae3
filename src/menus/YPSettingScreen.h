#pragma once
#include <string>
#include <string_view>

#include "ui/Screen.h"

// The settings: back, the credits, the maker's page on a social network, and the music and
// effects toggles, which switch themselves.
class YPSettingScreen : public Screen {
public:
    YPSettingScreen();

    // Starts listening for taps.
    void init();
    void removeListeners();
    // Takes the screen off for good and lets the welcome screen take taps again.
    void close();

    // The maker's page on the social network, the same one the parents' area opens.
    static std::string_view socialPage();
};
