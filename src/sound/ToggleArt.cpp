#include "sound/ToggleArt.h"

#include "art/Buttons.h"

ToggleArt::ToggleArt(const Look& look, int startFrame) : rt::Clip(2) {
    buttonMode = true;
    art::ButtonLook on{look.colour, kSize, false};
    art::ButtonLook off{art::palette::grey, kSize, true};
    place(kOnFrame, kOnFrame, [name = look.offChild, icon = look.icon, on] { return art::roundButton(name, icon, on); });
    place(kOffFrame, kOffFrame, [name = look.onChild, icon = look.icon, off] { return art::roundButton(name, icon, off); });
    gotoAndStop(startFrame == kOffFrame ? kOffFrame : kOnFrame);
    for (int frame : {kOnFrame, kOffFrame})
        addFrameScript(frame, [this] {
            stop();
            buttonMode = true;
        });
}
