#include "shell/PlaceholderScreen.h"

#include <memory>

#include "art/Buttons.h"
#include "art/Labels.h"
#include "art/Paint.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"
#include "shell/Yoppa.h"
#include "sound/Sounds.h"

PlaceholderScreen::PlaceholderScreen(rt::Point origin, int totalFrames) : rt::Clip(totalFrames) {
    stop();
    x = origin.x;
    y = origin.y;
    auto holder = rt::make<rt::Container>();
    holder->name = "page";
    holder->x = -origin.x;
    holder->y = -origin.y;
    page_ = add(holder);
}

void PlaceholderScreen::addBackground(art::Scene scene) { page_->addChild(art::background(scene)); }

rt::Container* PlaceholderScreen::addDimLayer(std::string name, double alpha) {
    auto layer = rt::make<rt::Container>();
    layer->name = std::move(name);
    layer->mouseChildren = false;
    auto shade = rt::make<rt::Shape>();
    shade->graphics.beginFill(0x1A2040, alpha);
    shade->graphics.drawRect(0, 0, 800, 480);
    shade->graphics.endFill();
    layer->addChild(shade);
    return page_->add(layer);
}

rt::Container* PlaceholderScreen::addPanel(double cx, double cy, double width, double height, art::Rgb colour) {
    auto panel = rt::make<rt::Container>();
    panel->mouseEnabled = false;
    panel->mouseChildren = false;
    panel->x = cx;
    panel->y = cy;
    auto card = rt::make<rt::Shape>();
    art::drawCard(card->graphics, colour, width, height);
    panel->addChild(card);
    return page_->add(panel);
}

rt::Text* PlaceholderScreen::addText(std::string text, double tx, double ty, double size, art::Rgb colour) {
    auto t = art::label(std::move(text), size, colour);
    t->x = tx;
    t->y = ty;
    return page_->add(t);
}

rt::Text* PlaceholderScreen::addTitle(std::string text, double ty) { return addText(std::move(text), 400, ty, 46); }

rt::Container* PlaceholderScreen::addButton(std::string name, std::string label, double bx, double by, art::Rgb colour,
                                            double width, double height) {
    auto b = art::labelButton(std::move(name), std::move(label), colour, width, height);
    b->x = bx;
    b->y = by;
    return page_->add(b);
}

rt::Container* PlaceholderScreen::addRoundButton(std::string name, art::Icon icon, double bx, double by,
                                                 art::Rgb colour, double size) {
    art::ButtonLook look;
    look.colour = colour;
    look.size = size;
    auto b = art::roundButton(std::move(name), icon, look);
    b->x = bx;
    b->y = by;
    return page_->add(b);
}

void PlaceholderScreen::on(const std::string& name, Action action, On when) {
    (when == On::Click ? clicks_ : downs_)[name] = std::move(action);
}

void PlaceholderScreen::listen() {
    if (listening()) return;
    rt::WeakRef<PlaceholderScreen> self(this);
    clickSub_ = addEventListener(rt::PointerEvent::CLICK, [self](rt::Event& e) {
        if (auto* s = self.get()) s->handle(On::Click, e.targetName());
    }, {.owner = this});
    downSub_ = addEventListener(rt::PointerEvent::DOWN, [self](rt::Event& e) {
        if (auto* s = self.get()) s->handle(On::Down, e.targetName());
    }, {.owner = this});
}

void PlaceholderScreen::unlisten() {
    clickSub_.cancel();
    downSub_.cancel();
}

void PlaceholderScreen::handle(On when, const std::string& name) {
    const auto& actions = when == On::Click ? clicks_ : downs_;
    auto it = actions.find(name);
    if (it == actions.end()) return;
    // The action may replace the table (or end the screen): run a copy.
    Action action = it->second;
    action();
}

rt::Subscription PlaceholderScreen::afterFrames(int n, Action action) {
    struct Wait {
        int left;
        Action action;
        rt::Subscription sub;
    };
    auto wait = std::make_shared<Wait>(Wait{n, std::move(action), {}});
    wait->sub = addEventListener(rt::events::ENTER_FRAME, [wait](rt::Event&) {
        if (--wait->left > 0) return;
        wait->sub.cancel();
        Action run = std::move(wait->action);
        run();
    }, {.owner = this});
    return wait->sub;
}

rt::Subscription PlaceholderScreen::everyFrame(Action action) {
    return addEventListener(rt::events::ENTER_FRAME, [action = std::move(action)](rt::Event&) { action(); },
                            {.owner = this});
}

Yoppa* PlaceholderScreen::root() const { return Yoppa::of(this); }

void PlaceholderScreen::playSound(int id) {
    sounds::play(id);
}

void PlaceholderScreen::setEffectsLevel(int percent) {
    sounds::setEffectsVolume(percent);
}

void PlaceholderScreen::setMusicLevel(int percent) {
    sounds::setMusicVolume(percent);
}

void PlaceholderScreen::fadeMusicStep() { sounds::fadeMusicStep(); }
