#pragma once
#include <string>

namespace rt {

class Context;

// Opens the game's window and runs the frame loop at the ticker's rate until the app
// asks to exit. Returns the app's exit code, or 1 when no window could be opened.
// The context's recording dialog and browser are replaced by the desktop's (the
// question drawn over the stage, xdg-open); keep-awake and pointer visibility follow
// the app between ticks.
int runWindowed(Context& ctx);

}  // namespace rt

namespace rt {

// Empty when SDL's video can show a window; else why not, naming the display. A driver
// that shows nothing (offscreen, dummy) counts as no display unless SDL_VIDEODRIVER asked
// for it.
std::string missingDisplay();

}  // namespace rt
