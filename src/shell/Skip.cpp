#include "shell/Skip.h"

#include "art/Buttons.h"

Skip::Skip() : rt::Clip(1) {
    art::ButtonLook look;
    look.colour = art::palette::orange;
    look.size = 64;
    addChild(art::roundButton("skipBtn", art::Icon::FastForward, look));
}
