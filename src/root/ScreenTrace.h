#pragma once
#include <string_view>

// The trace lines "screen made NAME" and "screen removed NAME" for the screens the game
// puts up and takes down (the root's screens, the age question, the level host's step).
// NAME is the screen's traced name, given where it is made, never derived from its class.
void traceScreenMade(std::string_view name);
void traceScreenRemoved(std::string_view name);
