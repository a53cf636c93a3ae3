#pragma once
#include <string>

#include "runtime/display/DisplayObject.h"

// The trace lines "screen made CLASS" and "screen removed CLASS" for the screens the game
// puts up and takes down (the root's screens, the age question, the level host's step).
std::string screenClassName(const rt::DisplayObject& screen);
void traceScreenMade(const rt::DisplayObject& screen);
void traceScreenRemoved(const rt::DisplayObject& screen);
