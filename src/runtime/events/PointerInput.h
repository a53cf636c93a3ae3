#pragma once
#include <deque>

#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace rt {

class Stage;
class Ticker;

// Touch semantics over one primary pointer: targets by drawn shape, over/out and
// moves only while pressed, click when down and up hit the same object, a stage
// swipe recogniser that cancels the click of its press, and dragging.
class PointerInput {
public:
    PointerInput(Stage& stage, Ticker& ticker) : stage_(stage), ticker_(ticker) {}

    // Queued in arrival order; dispatched at the start of the next tick.
    void queuePress(Point stagePt);
    void queueMove(Point stagePt);
    void queueRelease(Point stagePt);
    void dispatchQueued();

    // Immediate forms (tests and the queue's consumer).
    void press(Point p);
    void move(Point p);
    void release(Point p);

    // The topmost target under a stage point, after the pointer flags.
    DisplayObject* targetAt(Point p) const;
    bool isDown() const { return down_; }
    // Where the pointer was last seen on the stage, pressed or not.
    Point position() const { return last_; }

    void startDrag(DisplayObject* o, bool lockCenter = true);
    void stopDrag();
    DisplayObject* dragged() const { return drag_.get(); }

    // Swipe recogniser thresholds (layout pixels, milliseconds).
    double swipeMinDistance = 60;
    double swipeMaxMs = 500;

private:
    enum class Kind { Press, Move, Release };
    struct Pending {
        Kind kind;
        Point p;
    };
    void hover(DisplayObject* newTarget, Point p);
    void dispatchPointer(std::string_view type, DisplayObject* target, Point p, bool bubbles = true);
    void followDrag(Point p);
    Point clampToStage(Point p) const;

    Stage& stage_;
    Ticker& ticker_;
    std::deque<Pending> queue_;
    bool down_ = false;
    Point last_;
    Point downAt_;
    double downMs_ = 0;
    bool swiped_ = false;
    WeakRef<DisplayObject> downTarget_;
    WeakRef<DisplayObject> overTarget_;
    WeakRef<DisplayObject> drag_;
    Point dragOffset_;
};

}  // namespace rt
