#include "sound/ToggleArt.h"

#include "art/Buttons.h"

ToggleArt::ToggleArt(const Look& look, int startFrame) : rt::Clip(2) {
    buttonMode = true;
    art::ButtonLook on{look.colour, kSize, false};
    art::ButtonLook off{art::palette::grey, kSize, true};
    place(kOnFrame, kOnFrame, [name = look.offChild, icon = look.icon, on] { return art::roundButton(name, icon, on); });
    place(kOffFrame, kOffFrame, [name = look.onChild, icon = look.icon, off] { return art::roundButton(name, icon, off); });
    // The first jump runs before the frame scripts exist: a script run inside the constructor
    // would take a reference to an object that nothing owns yet.
    gotoAndStop(startFrame == kOffFrame ? kOffFrame : kOnFrame);
    for (int frame : {kOnFrame, kOffFrame})
        addFrameScript(frame, [this] {
            stop();
            buttonMode = true;
        });
}
