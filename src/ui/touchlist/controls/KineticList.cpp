/*
 * Scrolls a column or row of items by dragging, and keeps it moving after the release. Pointer
 * handlers turn a drag into content positions, and the release leaves a speed in inertia that the
 * timer ticks spend as glide, with springs pulling the content back into range. The timer pauses
 * itself once atRest() holds, so code that gives it new work has to call wake(). Item events feed
 * a delayed highlight, and a selection is sent on as the list's own event.
 */
#include "ui/touchlist/controls/KineticList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ui/touchlist/events/ListItemEvent.h"
#include "ui/touchlist/renderers/ITouchListItemRenderer.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"

// Leaves init5() to the derived constructors: it calls virtual hooks, which from here would reach
// only this class's versions.
KineticList::KineticList(const Kind& kind, double w, double h) : kind_(kind) {
    listWidth = w;
    listHeight = h;
    scrollArea = window();
}

KineticList::~KineticList() = default;

void KineticList::init5() {
    rt::WeakRef<KineticList> self(this);
    removedSub_ = addEventListener(rt::events::REMOVED_FROM_STAGE, [self](rt::Event&) {
        if (KineticList* l = self.get()) l->destroy();
    }, {.owner = this});
    listenForPress();
    listTimer = rt::make<rt::Timer>(kTickMs, 0, this);
    timerSub_ = listTimer->addEventListener(rt::TimerEvent::TIMER, [self](rt::Event&) {
        if (KineticList* l = self.get()) l->onListTimer();
    }, {.owner = this});
    listTimer->start();
    scrollExtent = 0;
    creatList();
    drawScrollBar();
}

// Also runs on a resize: the shapes are made once and only their rectangles redrawn, so items and
// scroll position stay.
void KineticList::creatList() {
    if (!listHitArea) {
        listHitArea = rt::make<rt::Shape>();
        listHitArea->name = "listHitArea";
        addChild(listHitArea);
    }
    rt::Graphics& w = listHitArea->graphics;
    w.clear();
    w.beginFill(0xFFFFFF);
    w.drawRect(kind_.windowLeft, 0, listWidth, listHeight);
    w.endFill();
    if (!list) {
        list = rt::make<ListLayer>();
        list->name = "list";
        addChild(list);
        onContentLayerMade();
    }
    rt::Graphics& g = list->graphics;
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(kind_.windowLeft, 0, listWidth, listHeight);
    g.endFill();
    list->setMask(listHitArea);
}

double KineticList::position() const {
    if (!list) return 0;
    return kind_.axis == Axis::Vertical ? list->y : list->x;
}

void KineticList::setPosition(double p) {
    if (!list) return;
    (kind_.axis == Axis::Vertical ? list->y : list->x) = p;
    wake();
}

double KineticList::window() const { return kind_.axis == Axis::Vertical ? listHeight : listWidth; }

ITouchListItemRenderer* KineticList::tapItem() const {
    return dynamic_cast<ITouchListItemRenderer*>(tapItem_.get());
}

// ---------------------------------------------------------------------------------------------
// Items

void KineticList::addListItem(const rt::Ref<rt::DisplayObject>& item) {
    if (!item || !list || tornDown_) return;
    // Placed before the extent grows: items of 80 and 60 px stand at 0 and 80, and the next goes
    // to 140.
    if (kind_.axis == Axis::Vertical) item->y = scrollExtent;
    else item->x = scrollExtent;
    rt::WeakRef<KineticList> self(this);
    ItemHook hook;
    hook.item = item.get();
    hook.press = item->addEventListener(ListItemEvent::ITEM_PRESS, [self](rt::Event& e) {
        if (KineticList* l = self.get()) l->handleItemPress(static_cast<ListItemEvent&>(e));
    }, {.owner = this});
    hook.selected = item->addEventListener(ListItemEvent::ITEM_SELECTED, [self](rt::Event& e) {
        if (KineticList* l = self.get()) l->handleItemSelected(static_cast<ListItemEvent&>(e));
    }, {.owner = this});
    hooks_.push_back(std::move(hook));
    scrollExtent += kind_.axis == Axis::Vertical ? item->height() : item->width();
    list->addChild(item);
    drawScrollBar();
    wake();
}

void KineticList::unhook(const rt::DisplayObject* item) {
    std::erase_if(hooks_, [item](ItemHook& h) {
        // Only hooks of other, still existing items are kept; those whose item is gone are dropped
        // along the way.
        if (h.item.get() != item && h.item.get()) return false;
        h.press.cancel();
        h.selected.cancel();
        return true;
    });
}

void KineticList::removeListItem(double index) {
    const int count = list ? list->numChildren() : 0;
    // The negated range also refuses NaN, which fails both comparisons; 1.5 is refused by the
    // floor test.
    if (!(index >= 0 && index < count) || index != std::floor(index)) {
        char place[32];
        std::snprintf(place, sizeof place, "%g", index);
        rt::Log::warn(std::string("TouchList: no item at place ") + place);
        return;
    }
    const int i = static_cast<int>(index);
    // Must come before the removal, after which place i belongs to the next item.
    unhook(list->getChildAt(i));
    list->removeChildAt(i);
    wake();
}

void KineticList::removeListItems() {
    tapDelayTime = 0;
    // wake() acts only on a resting list, so clearing this keeps a later move or resize from
    // restarting the stopped timer.
    resting_ = false;
    if (listTimer) listTimer->stop();
    isTouching = false;
    scrollArea = 0;
    scrollExtent = 0;
    if (!list) return;
    while (list->numChildren() > 0) {
        unhook(list->getChildAt(0));
        list->removeChildAt(0);
    }
}

void KineticList::resize(double w, double h) {
    listWidth = w;
    listHeight = h;
    scrollArea = window();
    creatList();
    drawScrollBar();
    wake();
    if (!list) return;
    for (const auto& child : list->children())
        if (auto* r = dynamic_cast<ITouchListItemRenderer*>(child.get())) r->itemWidth = w;
}

// ---------------------------------------------------------------------------------------------
// Drag cycle

double KineticList::along(const rt::PointerEvent& e) const {
    // Measured in the control, which stays put; in the content layer the finger's coordinate would
    // shift with every scroll.
    const rt::Point local = globalToLocal({e.stageX, e.stageY});
    return kind_.axis == Axis::Vertical ? local.y : local.x;
}

void KineticList::listenForPress() {
    rt::WeakRef<KineticList> self(this);
    pressSub_ = addEventListener(rt::PointerEvent::DOWN, [self](rt::Event& e) {
        if (KineticList* l = self.get()) l->onMouseDown(static_cast<rt::PointerEvent&>(e));
    }, {.owner = this});
}

void KineticList::onMouseDown(rt::PointerEvent& e) {
    // Presses are not heard again until onMouseUp() re-arms them, so a second one cannot reset the
    // drag in progress.
    pressSub_.cancel();
    pressed_ = true;
    wake();
    // The pointer is captured: moves and the release are heard on the stage wherever
    // they happen, so a release outside the list still ends the drag.
    rt::WeakRef<KineticList> self(this);
    auto onMove = [self](rt::Event& ev) {
        if (KineticList* l = self.get(); l && l->pressed_) l->onMouseMove(static_cast<rt::PointerEvent&>(ev));
    };
    auto onUp = [self](rt::Event& ev) {
        // One release can arrive through both the list and the stage; the first clears pressed_
        // and the second is ignored.
        if (KineticList* l = self.get(); l && l->pressed_) l->onMouseUp(static_cast<rt::PointerEvent&>(ev));
    };
    rt::EventDispatcher* space = stage();
    if (!space) space = this;
    moveSub_ = space->addEventListener(rt::PointerEvent::MOVE, onMove, {.owner = this});
    upSub_ = space->addEventListener(rt::PointerEvent::UP, onUp, {.owner = this});
    // A release over the list reaches it first, even if something above it stops the event.
    if (space != this) upHereSub_ = addEventListener(rt::PointerEvent::UP, onUp, {.owner = this});

    inertia = 0;
    first = last = along(e);
    listStart = position();
    // Displacements that keep the position between window - extent and 0. With window 400, extent
    // 1000 and position -100 they run from -500 to 100; for content shorter than the window both
    // equal -listStart.
    maxPos = -listStart;
    minPos = std::min(-listStart, window() - scrollExtent - listStart);
}

void KineticList::onMouseMove(rt::PointerEvent& e) {
    const double p = along(e);
    total = p - first;
    if (std::abs(total) > scrollRatio) isTouching = true;
    // Deltas are taken between successive samples of this press, so the glide is the
    // finger's own last step.
    if (isTouching) {
        diff = p - last;
        double d = total;
        // Past a bound only the square root of the excess counts: with minPos -500, a pull of -600
        // gives -510.
        if (d < minPos) d = minPos - std::sqrt(minPos - d);
        else if (d > maxPos) d = maxPos + std::sqrt(d - maxPos);
        setPosition(listStart + d);
        onTapDisabled();
    }
    last = p;
}

void KineticList::onMouseUp(rt::PointerEvent&) {
    endCapture();
    listenForPress();
    if (isTouching) {
        isTouching = false;
        // Only a drag hands over its last step; a plain tap keeps the 0 set at the press, whatever
        // an earlier drag left in diff.
        inertia = diff;
    }
    onTapDisabled();
}

void KineticList::endCapture() {
    pressed_ = false;
    moveSub_.cancel();
    upSub_.cancel();
    upHereSub_.cancel();
}

// ---------------------------------------------------------------------------------------------
// Ticks

KineticList::Spring KineticList::pendingSpring() const {
    // Content that fills the window may rest anywhere from win - scrollExtent to 0, shorter
    // content only at 0.
    const double pos = position(), win = window();
    if (pos > 0) return Spring::Start;
    if (scrollExtent >= win && pos < win - scrollExtent) return Spring::End;
    if (scrollExtent < win && pos < 0) return Spring::Short;
    return Spring::None;
}

void KineticList::applySpring() {
    double pos = position();
    const double win = window();
    switch (pendingSpring()) {
        case Spring::None: return;
        case Spring::Start:
            pos *= kStartSpring;
            // The last pixel is snapped, since scaling alone would only creep towards 0: a pull of
            // 50 goes to 15, 4.5, 1.35, then 0.
            if (pos < 1) pos = 0;
            break;
        case Spring::End: {
            // Positive here. At -610 with the limit at -600 and an endSpring of 0.1, one tick
            // moves to -609; a gap of 1 or less closes whole.
            double gap = win - scrollExtent - pos;
            if (gap > 1) gap *= kind_.endSpring;
            pos += gap;
            break;
        }
        case Spring::Short:
            pos *= kShortSpring;
            if (pos > -1) pos = 0;
            break;
    }
    // The spring replaces the glide; otherwise applyGlide() would push the content on in the same
    // tick.
    inertia = 0;
    setPosition(pos);
}

void KineticList::applyGlide() {
    // A speed of 10 moves the content 10, 9, then 8.1 px. Slow speeds drop to exactly 0 because
    // atRest() compares with 0.
    if (std::abs(inertia) > 1) {
        setPosition(position() + inertia);
        inertia *= kGlideDecay;
    } else {
        inertia = 0;
    }
}

void KineticList::onListTimer() {
    if (tapEnabled) onTapDelay();
    if (!isTouching) {
        applySpring();
        applyGlide();
    }
    barTick();
    // Tested after this tick's movement. The timer may already be gone if the highlight in
    // onTapDelay() led to destroy().
    if (atRest() && listTimer) {
        resting_ = true;
        listTimer->pause();
    }
}

bool KineticList::atRest() const {
    return !pressed_ && !isTouching && inertia == 0 && !tapEnabled && pendingSpring() == Spring::None && barAtRest();
}

void KineticList::wake() {
    if (!resting_ || tornDown_ || !listTimer) return;
    resting_ = false;
    listTimer->start();
}

// ---------------------------------------------------------------------------------------------
// Item protocol

void KineticList::onTapDelay() {
    ++tapDelayTime;
    // With a maximum of 5, five ticks only count and the sixth highlights.
    if (tapDelayTime <= maxTapDelayTime) return;
    if (ITouchListItemRenderer* r = tapItem()) r->selectItem();
    tapDelayTime = 0;
    tapEnabled = false;
}

void KineticList::onTapDisabled() {
    ITouchListItemRenderer* r = tapItem();
    // With no live renderer a pending count is left alone; onTapDelay() runs it out and clears it.
    if (!r) return;
    r->unselectItem();
    tapEnabled = false;
    tapDelayTime = 0;
}

void KineticList::remember(ListItemEvent& e) {
    e.stopPropagation();
    // The sender: the renderer the event was sent on, or the one it names.
    rt::DisplayObject* sender = e.targetObject();
    if (!dynamic_cast<ITouchListItemRenderer*>(sender)) sender = dynamic_cast<rt::DisplayObject*>(e.renderer);
    // Can end up null, so callers test tapItem() afterwards.
    tapItem_ = sender;
}

void KineticList::handleItemPress(ListItemEvent& e) {
    // The previous renderer has to lose its highlight before remember() replaces the reference to
    // it.
    if (ITouchListItemRenderer* r = tapItem()) r->unselectItem();
    remember(e);
    if (!tapItem() || !settled()) return;
    tapDelayTime = 0;
    tapEnabled = true;
    wake();
}

void KineticList::handleItemSelected(ListItemEvent& e) {
    remember(e);
    ITouchListItemRenderer* r = tapItem();
    if (!r || !settled()) return;
    tapDelayTime = 0;
    tapEnabled = false;
    r->unselectItem();
    // A listener may release the last other reference to the list; this one holds it until the
    // dispatch returns.
    rt::Ref<KineticList> keep(this);
    ListItemEvent out(ListItemEvent::ITEM_SELECTED, r);
    dispatchEvent(out);
}

// ---------------------------------------------------------------------------------------------
// Teardown

void KineticList::destroy() {
    if (tornDown_) return;
    tornDown_ = true;
    removedSub_.cancel();
    removeListItems();
    tapDelayTime = 0;
    tapEnabled = false;
    pressSub_.cancel();
    endCapture();
    timerSub_.cancel();
    if (listTimer) listTimer->stop();
    listTimer = nullptr;
    takeOffScrollBar();
    if (list) {
        list->setMask(nullptr);
        // The list member still refers to the layer afterwards, so addListItem() needs its own
        // tornDown_ test.
        removeChild(list.get());
    }
    if (listHitArea) removeChild(listHitArea.get());
}

void KineticList::onDispose() {
    // Everything it listened to ends with it; the children go with the tree.
    tornDown_ = true;
    pressSub_.cancel();
    endCapture();
    timerSub_.cancel();
    if (listTimer) listTimer->stop();
    // Unlike destroy(), this leaves the items in their layer and only ends the subscriptions to
    // them.
    for (ItemHook& h : hooks_) {
        h.press.cancel();
        h.selected.cancel();
    }
    hooks_.clear();
}
