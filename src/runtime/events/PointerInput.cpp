/*
 * Turns queued presses, moves and releases into pointer events on the object under the point. A
 * press records the start position, time and target; moves then update hover and any drag; the
 * release sends the up event and afterwards either a swipe on the stage or a click, or neither.
 * Targets are held weakly between calls and strongly while listeners run, since a listener may
 * remove or release them. Moves and releases without a press send no events.
 */
#include "runtime/events/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {

bool maskAllows(const DisplayObject& o, Point p) {
    const DisplayObject* m = o.mask();
    return !m || m->hitShape(p);
}

// Topmost pointer target inside c, or null when the point passes through c.
DisplayObject* pick(const Container& c, Point p) {
    const auto& kids = c.children();
    // Children are walked from last to first because later ones are drawn on top. The point stays
    // in stage coordinates at each depth, so the recursion needs no conversion.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject* o = it->get();
        if (!o->visible || o->isMask() || !o->matrix().invertible() || !maskAllows(*o, p)) continue;
        if (auto* k = objectAs<Container>(o)) {
            // With mouseChildren off the container answers for its whole subtree; if it misses or
            // is disabled, the search goes on to the siblings beneath it.
            if (!k->mouseChildren) {
                if (k->mouseEnabled && k->hitShape(p)) return k;
                continue;
            }
            if (DisplayObject* hit = pick(*k, p)) return hit;
            // The container's own drawing.
            if (k->mouseEnabled && k->DisplayObject::hitShape(p)) return k;
            continue;
        }
        if (!o->hitShape(p)) continue;
        // When neither the drawing nor its container takes the mouse, the loop continues, so the
        // point can reach something lower down.
        if (o->mouseEnabled) return o;
        // A drawing reports the container that holds it.
        if (c.mouseEnabled) return const_cast<Container*>(&c);
    }
    return nullptr;
}

bool contains(const DisplayObject* outer, const DisplayObject* o) {
    for (; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

}  // namespace

DisplayObject* PointerInput::targetAt(Point p) const {
    if (DisplayObject* hit = pick(stage_, p)) return hit;
    return &stage_;
}

Point PointerInput::clampToStage(Point p) const {
    return {std::clamp(p.x, 0.0, stage_.stageWidth()), std::clamp(p.y, 0.0, stage_.stageHeight())};
}

void PointerInput::queuePress(Point p) { queue_.push_back({Kind::Press, p}); }
void PointerInput::queueMove(Point p) { queue_.push_back({Kind::Move, p}); }
void PointerInput::queueRelease(Point p) { queue_.push_back({Kind::Release, p}); }

void PointerInput::dispatchQueued() {
    while (!queue_.empty()) {
        // The entry is copied and popped before dispatch, so a listener may queue more input; the
        // loop handles that in this same call.
        Pending e = queue_.front();
        queue_.pop_front();
        switch (e.kind) {
            case Kind::Press: press(e.p); break;
            case Kind::Move: move(e.p); break;
            case Kind::Release: release(e.p); break;
        }
    }
}

void PointerInput::dispatchPointer(std::string_view type, DisplayObject* target, Point p, bool bubbles) {
    if (!target || target->isDisposed()) return;
    Ref<DisplayObject> keep(target);
    PointerEvent e(type, p, down_, bubbles);
    target->dispatchEvent(e);
}

// Sends out and roll-out for the old target, then over and roll-over for the new one. Moving from
// A to its sibling B rolls out A and rolls over B; their shared parent gets neither roll event
// because it contains both.
void PointerInput::hover(DisplayObject* next, Point p) {
    Ref<DisplayObject> prev = overTarget_.lock();
    if (prev.get() == next) return;
    Ref<DisplayObject> keepNext(next);
    // Updated before any listener runs, so a nested hover() compares against the new target.
    overTarget_ = next;
    if (prev && !prev->isDisposed()) {
        dispatchPointer(PointerEvent::OUT, prev.get(), p);
        // Roll-out for each ancestor of prev (itself included) that does not hold next.
        std::vector<Ref<DisplayObject>> left;
        // The ancestors are collected before the first roll-out is sent, because a listener may
        // change the parent chain.
        for (DisplayObject* o = prev.get(); o; o = o->parent())
            if (!contains(o, next)) left.push_back(Ref<DisplayObject>(o));
        for (auto& o : left) dispatchPointer(PointerEvent::ROLL_OUT, o.get(), p, false);
    }
    if (next) {
        dispatchPointer(PointerEvent::OVER, next, p);
        std::vector<Ref<DisplayObject>> entered;
        for (DisplayObject* o = next; o; o = o->parent())
            if (!prev || !contains(o, prev.get())) entered.push_back(Ref<DisplayObject>(o));
        // Ancestors were gathered from the inside out; walking backwards enters the outermost
        // first.
        for (auto it = entered.rbegin(); it != entered.rend(); ++it)
            dispatchPointer(PointerEvent::ROLL_OVER, it->get(), p, false);
    }
}

void PointerInput::press(Point p) {
    if (down_) return;  // one pointer counts
    p = clampToStage(p);
    down_ = true;
    last_ = downAt_ = p;
    downMs_ = ticker_.timeMs();
    swiped_ = false;
    DisplayObject* t = targetAt(p);
    downTarget_ = t;
    hover(t, p);
    dispatchPointer(PointerEvent::DOWN, t, p);
}

void PointerInput::followDrag(Point p) {
    Ref<DisplayObject> d = drag_.lock();
    if (!d || d->isDisposed()) {
        drag_.reset();
        return;
    }
    // An object's x and y are in its parent's coordinates, so the stage point is converted before
    // the grab offset is taken off.
    Point local = p;
    if (auto* par = d->parent()) local = par->globalToLocal(p);
    d->x = local.x - dragOffset_.x;
    d->y = local.y - dragOffset_.y;
}

void PointerInput::move(Point p) {
    p = clampToStage(p);
    last_ = p;
    if (!down_) return;  // touch: no events without a press, but the position is kept
    followDrag(p);
    DisplayObject* t = targetAt(p);
    Ref<DisplayObject> keep(t);
    hover(t, p);
    dispatchPointer(PointerEvent::MOVE, t, p);
}

void PointerInput::release(Point p) {
    if (!down_) return;
    p = clampToStage(p);
    last_ = p;
    followDrag(p);
    // With the default thresholds, dx = -80 and dy = 30 is a left swipe if quick enough, since 80
    // >= 60 and 80 > 60. With dy = 45 it is not, as 80 is not above 90.
    double dx = p.x - downAt_.x, dy = p.y - downAt_.y;
    // Virtual time is ticks / fps: a small tolerance keeps the limit independent of when the press began.
    bool swipe = std::abs(dx) >= swipeMinDistance && std::abs(dx) > 2 * std::abs(dy) &&
                 ticker_.timeMs() - downMs_ <= swipeMaxMs + 1e-6;
    DisplayObject* t = targetAt(p);
    Ref<DisplayObject> keep(t);
    Ref<DisplayObject> pressed = downTarget_.lock();
    // The up and the click report the button as released.
    down_ = false;
    // The press state is cleared before any event goes out, so a listener may begin a new press.
    // Forgetting the hover target sends no out event, and the next press reports over again even
    // on the same object.
    downTarget_.reset();
    overTarget_.reset();
    dispatchPointer(PointerEvent::UP, t, p);
    if (swipe) {
        Ref<Stage> s(&stage_);
        SwipeEvent e(dx < 0 ? -1 : 1, 0);
        stage_.dispatchEvent(e);
    } else if (pressed && pressed.get() == t && !t->isDisposed()) {
        dispatchPointer(PointerEvent::CLICK, t, p);
    }
}

// With lockCenter the object's origin goes to the pointer, at once if it is pressed. Otherwise the
// grab distance is kept: pointer at 120 and x at 100 give an offset of 20, so moving to 150 puts x
// at 130. A null object ends the drag.
void PointerInput::startDrag(DisplayObject* o, bool lockCenter) {
    drag_ = o;
    dragOffset_ = {0, 0};
    if (!o) return;
    if (lockCenter) {
        if (down_) followDrag(last_);
        return;
    }
    Point local = o->parent() ? o->parent()->globalToLocal(last_) : last_;
    dragOffset_ = {local.x - o->x, local.y - o->y};
}

void PointerInput::stopDrag() { drag_.reset(); }

}  // namespace rt
