/*
 * Gives the secondary screens their shared parts: a background, added first so that it lies behind
 * what follows, helpers that create a part, place it and add it to the screen, and one click
 * listener. A click reaches the derived screen through onTap with the name of its target, so the
 * names given to the buttons are the ones onTap has to match.
 */
#include "menus/SideScreen.h"

#include <algorithm>

#include "art/Buttons.h"
#include "art/Labels.h"
#include "art/Paint.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"
#include "shell/Yoppa.h"
#include "sound/Sounds.h"

SideScreen::SideScreen(std::string screenName, art::Scene scene) : rt::Clip(1) {
    name = std::move(screenName);
    stop();
    addChild(art::background(scene));
}

void SideScreen::listenForTaps() {
    // A call while already listening keeps the running subscription, so the screen has one click
    // listener at most.
    if (tapSub_.active()) return;
    // The handler holds the screen weakly and does nothing once it is gone.
    rt::WeakRef<SideScreen> self(this);
    tapSub_ = addEventListener(rt::PointerEvent::CLICK, [self](rt::Event& e) {
        if (SideScreen* s = self.get()) s->onTap(e.targetName());
    }, {.owner = this});
}

void SideScreen::stopTaps() { tapSub_.cancel(); }

void SideScreen::addBoard(double cx, double cy, double width, double height, art::Rgb colour) {
    auto board = rt::make<rt::Shape>();
    rt::Graphics& g = board->graphics;
    const double x = cx - width / 2, y = cy - height / 2;
    // The shadow is drawn first, 6 to the right and 10 down, so the board covers all but its right
    // and lower edges.
    g.beginFill(art::palette::ink, 0.22);
    g.drawRoundRect(x + 6, y + 10, width, height, 60);
    g.endFill();
    art::outlineFor(g, colour, 5);
    art::puffyFill(g, colour, {x, y, width, height});
    g.drawRoundRect(x, y, width, height, 60);
    g.endFill();
    g.noLine();
    addChild(board);
}

rt::Text* SideScreen::addLabel(std::string text, double x, double y, double size, art::Rgb colour, double wrapWidth) {
    return put(art::label(std::move(text), size, colour, wrapWidth), x, y);
}

rt::Container* SideScreen::addRoundButton(std::string name, art::Icon icon, double x, double y, art::Rgb colour,
                                          double size) {
    return put(art::roundButton(std::move(name), icon, {.colour = colour, .size = size}), x, y);
}

rt::Container* SideScreen::addWordButton(std::string name, std::string label, double x, double y, art::Rgb colour,
                                         double width, double height) {
    return put(art::labelButton(std::move(name), std::move(label), colour, width, height), x, y);
}

void SideScreen::playSound(int id) {
    sounds::play(id);
}

void SideScreen::setMusicLevel(int percent) {
    sounds::setMusicVolume(percent);
}

void SideScreen::setEffectsLevel(int percent) {
    sounds::setEffectsVolume(percent);
}
