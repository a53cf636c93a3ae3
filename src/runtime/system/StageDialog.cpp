/*
 * Draws a modal yes/no question on the stage and reports the choice through a callback. ask()
 * builds the whole tree, connects the buttons, the enter-frame listener and the back key, and only
 * then stores the callback and the view. Buttons, back key and a replacing question all end in
 * close(), which clears the state before it reports. A non-null view_ is what marks the dialog as
 * open.
 */
#include "runtime/system/StageDialog.h"

#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/system/App.h"

namespace rt {

namespace {

constexpr double kPanelW = 540, kPanelH = 320, kButtonW = 200, kButtonH = 96, kGap = 40;

Ref<Text> label(const std::string& s, double size, std::uint32_t color, bool bold, double wrap) {
    auto t = make<Text>(s, size, color);
    t->bold = bold;
    t->align = TextAlign::Center;
    t->wrapWidth = wrap;
    t->restyle();
    return t;
}

Ref<Container> button(const std::string& name, const std::string& text, std::uint32_t light, std::uint32_t dark) {
    auto b = make<Container>();
    b->name = name;
    // The click listener sits on the container, so the face and caption are kept from taking the
    // pointer themselves.
    b->mouseChildren = false;
    b->buttonMode = true;
    auto face = make<Shape>();
    face->graphics.lineStyle(5, dark);
    face->graphics.beginLinearGradient({{0, light}, {1, dark}}, 0, 0, 0, kButtonH);
    face->graphics.drawRoundRect(0, 0, kButtonW, kButtonH, 40);
    face->graphics.endFill();
    b->addChild(face);
    auto t = label(text, 40, 0xFFFFFF, true, 0);
    t->outlineWidth = 2;
    t->outlineColor = dark;
    // The outline was set after label() had restyled the text, so it is restyled before its height
    // is read for centring.
    t->restyle();
    t->x = kButtonW / 2;
    t->y = (kButtonH - t->contentBounds().height) / 2;
    b->addChild(t);
    return b;
}

}  // namespace

StageDialog::StageDialog(Context& ctx) : ctx_(ctx) {}

StageDialog::~StageDialog() {
    // The pending callback is not run: destroying the dialog reports nothing.
    if (view_) view_->dispose();
}

void StageDialog::ask(const std::string& title, const std::string& message, const std::string& yesLabel,
                      const std::string& noLabel, std::function<void(const std::string&)> done) {
    if (view_) close("");
    Stage& stage = ctx_.stage();
    const double w = stage.stageWidth(), h = stage.stageHeight();
    auto view = make<Container>();
    view->name = "dialog";

    // The layer is a touch target itself, so nothing beneath it ever gets the pointer.
    auto layer = make<Shape>();
    layer->name = "dialogLayer";
    layer->mouseEnabled = true;
    layer->graphics.beginFill(0x000000, 0.5);
    layer->graphics.drawRect(0, 0, w, h);
    layer->graphics.endFill();
    view->addChild(layer);

    // Centres the panel: an 800 by 600 stage gives px = 130 and py = 140.
    const double px = (w - kPanelW) / 2, py = (h - kPanelH) / 2;
    auto panel = make<Shape>();
    panel->name = "panel";
    panel->graphics.lineStyle(6, 0xE09A2C);
    // The shape stays at the origin and the panel is drawn at an offset, so the gradient has to
    // start at py too.
    panel->graphics.beginLinearGradient({{0, 0xFFFDF4}, {1, 0xFFE7B0}}, 0, py, 0, py + kPanelH);
    panel->graphics.drawRoundRect(px, py, kPanelW, kPanelH, 60);
    panel->graphics.endFill();
    view->addChild(panel);

    auto titleText = label(title, 34, 0x5A3212, true, kPanelW - 60);
    titleText->name = "title";
    titleText->x = w / 2;
    titleText->y = py + 28;
    view->addChild(titleText);
    auto messageText = label(message, 28, 0x6B4A2A, false, kPanelW - 60);
    messageText->name = "message";
    messageText->x = w / 2;
    // Placed from the measured title height, so a title that wraps pushes the message down.
    messageText->y = titleText->y + titleText->contentBounds().height + 12;
    view->addChild(messageText);

    const double by = py + kPanelH - kButtonH - 30;
    auto yes = button("yesBtn", yesLabel, 0x7EDB6A, 0x2F8F3A);
    // The pair is centred around the gap: on a stage 800 wide, yes covers 180 to 380 and no covers
    // 420 to 620.
    yes->x = w / 2 - kGap / 2 - kButtonW;
    yes->y = by;
    auto no = button("noBtn", noLabel, 0xFF8A74, 0xC0392B);
    no->x = w / 2 + kGap / 2;
    no->y = by;
    view->addChild(yes);
    view->addChild(no);
    // The labels are captured by value, since the click comes long after ask() and its reference
    // parameters are gone.
    yes->addEventListener(PointerEvent::CLICK, [this, yesLabel](Event&) { close(yesLabel); });
    no->addEventListener(PointerEvent::CLICK, [this, noLabel](Event&) { close(noLabel); });

    // Anything added to the stage later still goes under the question.
    view->addEventListener(events::ENTER_FRAME, [v = view.get()](Event&) {
        // `v` is a plain pointer because a Ref held by the view's own listener would form a cycle.
        // The view is raised only when another child is on top.
        if (auto* s = v->parent(); s && s->getChildAt(s->numChildren() - 1) != v) s->raiseToTop(v);
    });

    ListenOptions first;
    // Meant to put this listener ahead of the app's other key listeners, which the stop below then
    // keeps from seeing Back.
    first.priority = 1000;
    first.owner = view.get();
    backKey_ = ctx_.app().addEventListener(
        KeyEvent::KEY_DOWN,
        [this](Event& e) {
            auto* k = dynamic_cast<KeyEvent*>(&e);
            if (!k || k->key != KeyEvent::Key::Back) return;
            e.preventDefault();
            e.stopImmediatePropagation();
            close("");
        },
        first);

    done_ = std::move(done);
    view_ = view;
    stage.addChild(view);
}

void StageDialog::close(const std::string& chosen) {
    if (!view_) return;
    // Callback and view are moved to locals and the members emptied first, so `done` may call
    // ask() again without its new question being wiped. The local Ref also keeps the container
    // alive through dispose(), as close() can be running inside a click on one of its buttons.
    auto done = std::move(done_);
    done_ = nullptr;
    Ref<Container> view = std::move(view_);
    view_.reset();
    backKey_.cancel();
    view->dispose();
    if (done) done(chosen);
}

}  // namespace rt
