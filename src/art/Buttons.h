#pragma once
#include <string>

#include "art/Icons.h"
#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"

// Buttons: a container named as the game wants ("btnHome"), holding its drawing as
// children that take no touches, so a press always reports the button itself. The
// registration point is the button's centre.
namespace art {

struct ButtonLook {
    Rgb colour = palette::green;
    double size = 84;      // diameter of a round button; at least 64 for small fingers
    bool crossed = false;  // a red slash over the icon: "switched off"
    // Where the drawing's centre stands from the registration point: a button whose given
    // place is near the stage's edge is drawn inwards from it, so that it shows whole.
    double offsetX = 0, offsetY = 0;
};

// A raised plate: a darker lip below, a soft gradient face and a glossy top.
void drawButtonPlate(rt::Graphics& g, Rgb colour, double width, double height, double cornerRadius);

// Children: "plate" and "icon" (and "slash" when crossed).
rt::Ref<rt::Container> roundButton(std::string name, Icon icon, const ButtonLook& look = {});
// A pill with a word on it. Children: "plate" and "label".
rt::Ref<rt::Container> labelButton(std::string name, std::string label, Rgb colour = palette::orange,
                                   double width = 200, double height = 72);

}  // namespace art
