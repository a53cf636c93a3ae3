#include "shell/Skip.h"

#include "art/Buttons.h"

Skip::Skip() : rt::Clip(1) {
    art::ButtonLook look;
    look.colour = art::palette::orange;
    look.size = 64;
    // Its place is the stage's top right corner: drawn down and in from it.
    look.offsetX = -6;
    look.offsetY = 10;
    addChild(art::roundButton("skipBtn", art::Icon::FastForward, look));
}
