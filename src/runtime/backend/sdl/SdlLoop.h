#pragma once

namespace rt {

class Context;

// Opens the game's window and runs the frame loop at the ticker's rate until the app
// asks to exit. Returns the app's exit code, or 1 when no window could be opened.
int runWindowed(Context& ctx);

}  // namespace rt
