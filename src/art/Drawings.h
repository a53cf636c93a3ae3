#pragma once
#include <string_view>

#include "runtime/display/Graphics.h"

// Drawings of the objects that have no emoji (or only a plain disc): a fig, an iron, an
// igloo, a kiwi bird, a numbat, an ostrich, a quail, a raspberry, a unicycle, a vulture, a
// xylophone, a zip, the green and violet paint pots, a rattle and cotton candy.
namespace art {

// Draws the word's object into a size x size square with its top left at (0, 0); false
// (and nothing drawn) for a word without a drawing.
bool drawObject(rt::Graphics& g, std::string_view word, double size);
bool hasDrawing(std::string_view word);

}  // namespace art
