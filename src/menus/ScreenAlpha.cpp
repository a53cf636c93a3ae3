/*
 * Draws an 800 by 480 veil centred on its origin, which init moves to (400, 240) to span 0..800 by
 * 0..480.
 */
#include "menus/ScreenAlpha.h"

#include "runtime/display/Shape.h"

ScreenAlpha::ScreenAlpha() : rt::Clip(1) {
    name = "screenAlpha";
    stop();
    mouseChildren = false;
    auto veil = rt::make<rt::Shape>();
    veil->graphics.beginFill(0x1A2040, 0.6);
    veil->graphics.drawRect(-400, -240, 800, 480);
    veil->graphics.endFill();
    addChild(veil);
}

void ScreenAlpha::init() {
    x = 400;
    y = 240;
}
