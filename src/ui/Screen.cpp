/*
 * Gives screens a common base: helpers that build backgrounds, panels, text and buttons onto a
 * page, and tables that link part names to actions. A press or click bubbles up to the screen,
 * which looks up the target's name in the table for that kind of event. Actions registered with
 * on() therefore take effect only while listen() is active. Frame-based waits use the same
 * owner-bound subscriptions.
 */
#include "ui/Screen.h"

#include <memory>

#include "art/Buttons.h"
#include "art/Labels.h"
#include "art/Paint.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"

Screen::Screen(std::string screenName, int totalFrames) : rt::Clip(totalFrames) {
    name = std::move(screenName);
    stop();
    page_ = this;
}

// The page holder is shifted back by the origin, so parts keep using plain page coordinates while
// scaling or turning the screen pivots on the origin. With origin (400, 240), a part at (400, 240)
// lies on the screen's own zero point.
Screen::Screen(rt::Point origin, int totalFrames) : rt::Clip(totalFrames) {
    stop();
    x = origin.x;
    y = origin.y;
    auto holder = rt::make<rt::Container>();
    holder->name = "page";
    holder->x = -origin.x;
    holder->y = -origin.y;
    page_ = add(holder);
}

void Screen::addBackground(art::Scene scene) { page_->addChild(art::background(scene)); }

rt::Container* Screen::addDimLayer(std::string layerName, double alpha) {
    auto layer = rt::make<rt::Container>();
    layer->name = std::move(layerName);
    // With its children shut off from the pointer, the layer itself becomes the event target, so
    // an action can be registered under layerName.
    layer->mouseChildren = false;
    auto shade = rt::make<rt::Shape>();
    shade->graphics.beginFill(0x1A2040, alpha);
    shade->graphics.drawRect(0, 0, 800, 480);
    shade->graphics.endFill();
    layer->addChild(shade);
    return page_->add(layer);
}

rt::Container* Screen::addPanel(double cx, double cy, double width, double height, art::Rgb colour) {
    auto panel = rt::make<rt::Container>();
    // Neither the panel nor its card takes the pointer, so presses reach whatever lies beneath.
    panel->mouseEnabled = false;
    panel->mouseChildren = false;
    panel->x = cx;
    panel->y = cy;
    auto card = rt::make<rt::Shape>();
    art::drawCard(card->graphics, colour, width, height);
    panel->addChild(card);
    return page_->add(panel);
}

void Screen::addBoard(double cx, double cy, double width, double height, art::Rgb colour) {
    auto board = rt::make<rt::Shape>();
    rt::Graphics& g = board->graphics;
    // Turns the centre into the top left corner: cx 400 with width 600 gives bx 100. The shadow is
    // drawn first, offset by 6 and 10, so the board covers all but its edge.
    const double bx = cx - width / 2, by = cy - height / 2;
    g.beginFill(art::palette::ink, 0.22);
    g.drawRoundRect(bx + 6, by + 10, width, height, 60);
    g.endFill();
    art::outlineFor(g, colour, 5);
    art::puffyFill(g, colour, {bx, by, width, height});
    g.drawRoundRect(bx, by, width, height, 60);
    g.endFill();
    g.noLine();
    page_->addChild(board);
}

rt::Text* Screen::addText(std::string text, double tx, double ty, double size, art::Rgb colour, double wrapWidth) {
    return put(art::label(std::move(text), size, colour, wrapWidth), tx, ty);
}

rt::Text* Screen::addTitle(std::string text, double ty) { return addText(std::move(text), 400, ty, 46); }

rt::Container* Screen::addButton(std::string buttonName, std::string label, double bx, double by, art::Rgb colour,
                                 double width, double height) {
    return put(art::labelButton(std::move(buttonName), std::move(label), colour, width, height), bx, by);
}

rt::Container* Screen::addRoundButton(std::string buttonName, art::Icon icon, double bx, double by, art::Rgb colour,
                                      double size) {
    return put(art::roundButton(std::move(buttonName), icon, {.colour = colour, .size = size}), bx, by);
}

// Each part holds one action per kind of event, so registering again replaces the earlier one.
void Screen::on(const std::string& partName, Action action, On when) {
    (when == On::Click ? clicks_ : downs_)[partName] = std::move(action);
}

void Screen::listen() {
    // A second call does nothing, otherwise each click would run its action twice.
    if (listening()) return;
    rt::WeakRef<Screen> self(this);
    clickSub_ = addEventListener(rt::PointerEvent::CLICK, [self](rt::Event& e) {
        if (auto* s = self.get()) s->handle(On::Click, e.targetName());
    }, {.owner = this});
    downSub_ = addEventListener(rt::PointerEvent::DOWN, [self](rt::Event& e) {
        if (auto* s = self.get()) s->handle(On::Down, e.targetName());
    }, {.owner = this});
}

void Screen::unlisten() {
    clickSub_.cancel();
    downSub_.cancel();
}

void Screen::handle(On when, const std::string& partName) {
    const auto& actions = when == On::Click ? clicks_ : downs_;
    auto it = actions.find(partName);
    if (it == actions.end()) return;
    // The action may replace the table (or end the screen): run a copy.
    Action action = it->second;
    action();
}

// Runs the action once, on the nth frame event from now: with n = 3, left falls to 2, then 1, then
// 0. An n of 1 or less runs on the next frame. The returned subscription can cancel the wait
// early.
rt::Subscription Screen::afterFrames(int n, Action action) {
    struct Wait {
        int left;
        Action action;
        rt::Subscription sub;
    };
    auto wait = std::make_shared<Wait>(Wait{n, std::move(action), {}});
    wait->sub = addEventListener(rt::events::ENTER_FRAME, [wait](rt::Event&) {
        if (--wait->left > 0) return;
        // Cancelled before the action runs, so it cannot fire again on a later frame.
        wait->sub.cancel();
        Action run = std::move(wait->action);
        run();
    }, {.owner = this});
    return wait->sub;
}

// Repeats on each frame until the returned subscription is cancelled or the listener is removed
// with its owner.
rt::Subscription Screen::everyFrame(Action action) {
    return addEventListener(rt::events::ENTER_FRAME, [action = std::move(action)](rt::Event&) { action(); },
                            {.owner = this});
}
