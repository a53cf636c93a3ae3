/*
 * Builds both faces of the button from one icon and lets its art be shifted, whether a face has
 * been drawn yet or not.
 */
#include "sound/ToggleArt.h"

#include "art/Buttons.h"

ToggleArt::ToggleArt(const Look& look, int startFrame) : rt::Clip(2) {
    buttonMode = true;
    art::ButtonLook on{look.colour, kSize, false};
    art::ButtonLook off{art::palette::grey, kSize, true};
    place(kOnFrame, kOnFrame, [this, name = look.offChild, icon = look.icon, on]() mutable {
        // The offset is read when the face is made, not when it is registered, so a face made
        // after setArtOffset already stands in the right place.
        on.offsetX = offsetX_, on.offsetY = offsetY_;
        return art::roundButton(name, icon, on);
    });
    place(kOffFrame, kOffFrame, [this, name = look.onChild, icon = look.icon, off]() mutable {
        off.offsetX = offsetX_, off.offsetY = offsetY_;
        return art::roundButton(name, icon, off);
    });
    gotoAndStop(startFrame == kOffFrame ? kOffFrame : kOnFrame);
    for (int frame : {kOnFrame, kOffFrame})
        addFrameScript(frame, [this] {
            stop();
            buttonMode = true;
        });
}

void ToggleArt::setArtOffset(double dx, double dy) {
    for (int i = 0; i < numChildren(); ++i) {
        // Existing children move only by the difference: going from 10 to 15 shifts them by 5, and
        // repeating a call moves nothing.
        getChildAt(i)->x += dx - offsetX_;
        getChildAt(i)->y += dy - offsetY_;
    }
    offsetX_ = dx;
    offsetY_ = dy;
}
