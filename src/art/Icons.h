#pragma once
#include "art/Palette.h"
#include "runtime/display/Graphics.h"

namespace art {

enum class Icon {
    Play,         // triangle
    FastForward,  // double triangle (skip)
    Question,     // "?"
    House,        // home
    LetterGrid,   // "ABC" tiles (letter selection)
    Gift,         // wrapped present
    Padlock,      // grown-ups' area
    Back,         // curved arrow
    Left,
    Right,
    MusicNote,
    Speaker,
    Star,
    Parent,  // an adult holding a child's hand
    Menu,    // three bars
    Close,   // X
    Check,   // tick
};

// Draws the icon centred on (0, 0) within a size x size box: filled with `fill`,
// outlined with `outline` (the marks inside an icon use the outline colour too).
void drawIcon(rt::Graphics& g, Icon icon, double size, Rgb fill = palette::white, Rgb outline = palette::ink);

}  // namespace art
