/*
 * Answers a tap by looking up the tapped child's name in the kind's two rows; the matching row
 * gives the frame, the level and the flag, and any other name changes nothing.
 */
#include "sound/SoundToggle.h"

#include "runtime/events/PointerEvent.h"
#include "root/RootStatics.h"

SoundToggle::SoundToggle(const Kind& kind)
    : ToggleArt(kind.look, GameStatics::S.*kind.flag ? kOffFrame : kOnFrame), kind_(kind) {
    addEventListener(rt::PointerEvent::CLICK, [this](rt::Event& e) { onTap(e.targetName()); }, {.owner = this});
}

void SoundToggle::onTap(std::string_view child) {
    for (const Tap& tap : kind_.taps) {
        if (tap.child != child) continue;
        gotoAndStop(tap.frame);
        kind_.setLevel(tap.level);
        GameStatics::S.*kind_.flag = tap.off;
        return;
    }
}
