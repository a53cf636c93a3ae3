/*
 * Draws the credits board and gives only its back button an action. openOver makes the screen,
 * starts its listening and then puts it on the host, so it can take taps as soon as it is shown.
 * The way back runs in reverse: the handler ends the listening, disposes the screen and plays a
 * sound that needs nothing of it.
 */
#include "menus/YPCreditScreen.h"

#include "art/Paint.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;
namespace pal = art::palette;

YPCreditScreen::YPCreditScreen() : Screen("credits") {
    addBackground(art::Scene::Sky);
    addBoard(400, 262, 600, 404);
    addText("Letter Friends", 400, 78, 42, pal::white);
    for (int side : {-1, 1}) put(art::star(16), 400 + side * 190, 104);
    addText("A Baby Pimmi game by Quendo Entertainment", 400, 136, 23, art::darker(pal::blue, 0.2));
    addText("Letters: the Andika typeface by SIL International", 400, 180, 19, pal::ink);
    addText("Pictures: Noto Color Emoji", 400, 210, 19, pal::ink);
    addLinkArea("ourURL", "www.quendo.example", 268);
    addLinkArea("btnMKSUrl", "www.quendogames.example", 320);
    addLinkArea("btnPRXUrl", "www.kidsportal.example", 372);
    addRoundButton("BtnBack", art::Icon::Back, 54, 48, pal::orange, 76);
    on("BtnBack", [this] {
        removeListeners();
        close();
        sounds::play(SC::SOUND_SELECTION);
    });
}

void YPCreditScreen::addLinkArea(std::string areaName, std::string address, double y) {
    // A web address written as a link; the credits open nothing.
    auto area = rt::make<rt::Container>();
    area->name = std::move(areaName);
    area->mouseChildren = false;
    auto text = rt::make<rt::Text>(std::move(address), 22, pal::blue);
    text->bold = true;
    text->align = rt::TextAlign::Center;
    text->restyle();
    // Read once the text is styled, because the pill is sized from it: a width of 100 gives a pill
    // from -74 to 74, which leaves 24 on either side of the centred text.
    const double w = text->width();
    auto pill = rt::make<rt::Shape>();
    rt::Graphics& g = pill->graphics;
    art::outlineFor(g, pal::sky, 3);
    art::puffyFill(g, art::lighter(pal::sky, 0.75), {-w / 2 - 24, -6, w + 48, 44});
    g.drawRoundRect(-w / 2 - 24, -6, w + 48, 44, 44);
    g.endFill();
    g.noLine();
    area->addChild(pill);
    area->addChild(text);
    put(area, 400, y);
}

YPCreditScreen* YPCreditScreen::openOver(rt::Container& host) {
    auto screen = rt::make<YPCreditScreen>();
    screen->init();
    host.addChild(screen);
    // The local reference ends here, so the returned pointer owns nothing and is good only while
    // something else, such as the host, holds the screen.
    return screen.get();
}

void YPCreditScreen::init() { listen(); }

void YPCreditScreen::removeListeners() { unlisten(); }

void YPCreditScreen::close() { dispose(); }
