/*
 * Builds a stopped one-frame clip around round button art, shifted by half its size to fit the
 * box.
 */
#include "panel/MainPannel.h"

#include "art/Buttons.h"

MainPannel::MainPannel() : rt::Clip(1) {
    name = "pannelBtn";
    auto art = art::roundButton("BtnNext", art::Icon::Menu, {.colour = art::palette::yellow, .size = kSize});
    art->x = kSize / 2;
    art->y = kSize / 2;
    addChild(art);
    addFrameScript(1, [this] { mouseChildren = false; });
    mouseChildren = false;
    stop();
}
