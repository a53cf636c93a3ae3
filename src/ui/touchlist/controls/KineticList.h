#pragma once
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timer.h"

class ITouchListItemRenderer;
class ListItemEvent;
namespace rt {
class PointerEvent;
}

// The content layer of a list: it holds the items and carries a transparent rectangle of
// the window's size at its own origin, so that a press on content between items still
// reaches the list.
class ListLayer : public rt::Container {
public:
    ListLayer() : graphics(this) {}
    rt::Graphics graphics;
    rt::Rect contentBounds() const override { return graphics.bounds(); }
    bool hitContent(rt::Point local) const override { return graphics.hit(local); }
};

// A drag-to-scroll list along one axis, the common part of TouchList (vertical) and
// TouchList2 (horizontal). Items stand one after another in the content layer, which is
// masked by the window and moves to scroll; the control itself never moves. Once the
// finger has moved more than `scrollRatio` px the content follows it (rubber-banded past
// either end), glides on after the release and springs back into range, all on the
// list's own 33 ms timer, which pauses while the list is at rest and goes on in step when
// it is pressed or moved (setPosition, items, resize). The list never stops pointer events; only the item events of
// renderers end here. It tears itself down when it leaves the display tree and serves once.
//
// Positions and pointer coordinates below are along the list's axis, in the control's own
// coordinates: the content position is the content layer's y (vertical) or x (horizontal),
// 0 with the first item at the origin and negative once scrolled on.
class KineticList : public rt::Container {
public:
    enum class Axis { Vertical, Horizontal };

    static constexpr double kTickMs = 33;
    static constexpr double kGlideDecay = 0.9;
    static constexpr double kStartSpring = 0.3;
    static constexpr double kShortSpring = 0.8;

    // Appends the item after the current content; its size along the axis at this moment
    // is what it adds to the content extent.
    void addListItem(const rt::Ref<rt::DisplayObject>& item);
    // Removes the content layer's child at that place (0 = first added). The extent and
    // the other items stay, leaving a gap. A place that holds no item is refused.
    void removeListItem(double index);
    // Removes every item and stops the timer for good; the position stays.
    void removeListItems();
    // Redraws the window for the new size and passes the width to renderer items.
    virtual void resize(double w, double h);

    Axis axis() const { return kind_.axis; }
    double position() const;
    void setPosition(double p);
    // The window's size along the axis.
    double window() const;
    // Pressed on the list and not yet released.
    bool pressed() const { return pressed_; }
    // The last renderer pressed or selected, while it exists.
    ITouchListItemRenderer* tapItem() const;

    rt::Ref<rt::Shape> listHitArea;  // the window: only the content layer's mask
    rt::Ref<ListLayer> list;         // the content layer
    double listHeight = 100;
    double listWidth = 100;
    double scrollExtent = 0;  // content extent: the items' sizes summed as they were added
    double scrollArea = 0;    // the window along the axis: the scroll bar's track
    rt::Ref<rt::Timer> listTimer;

    // Drag state.
    double last = 0;       // previous pointer sample
    double first = 0;      // pointer at the press
    double listStart = 0;  // content position at the press
    double diff = 0;       // last pointer delta while dragging
    double inertia = 0;    // glide speed, px per tick
    double minPos = 0;     // lowest allowed displacement, fixed at the press
    double maxPos = 0;     // highest allowed displacement, fixed at the press
    double total = 0;      // pointer displacement from the press point
    double scrollRatio = 40;
    bool isTouching = false;  // dragging: past the threshold, until the release

    // Tap delay of the item protocol, in ticks.
    int tapDelayTime = 0;
    int maxTapDelayTime = 5;
    bool tapEnabled = false;

protected:
    struct Kind {
        Axis axis;
        double windowLeft;  // x of the window's rectangle
        double endSpring;   // share of the gap closed per tick past the end
    };
    KineticList(const Kind& kind, double w, double h);
    ~KineticList() override;
    void onDispose() override;

    // Set-up; derived constructors call it once their own state is ready.
    void init5();

    virtual void onMouseDown(rt::PointerEvent& e);
    virtual void onMouseMove(rt::PointerEvent& e);
    virtual void onMouseUp(rt::PointerEvent& e);
    // One tick of the tap delay: the highlight comes once the count exceeds the maximum.
    virtual void onTapDelay();
    // Cancels a pending highlight and clears the remembered renderer's.
    virtual void onTapDisabled();
    virtual void handleItemPress(ListItemEvent& e);
    virtual void handleItemSelected(ListItemEvent& e);
    virtual void destroy();

    // The list has stopped moving, so a renderer may be highlighted or selected.
    virtual bool settled() const = 0;
    // Called once when the content layer is made: where the content starts.
    virtual void onContentLayerMade() { setPosition(0); }
    // The scroll bar's share of construction, item changes, resize and ticks.
    virtual void drawScrollBar() {}
    virtual void barTick() {}
    // The scroll bar has nothing left to do on a tick while the content stands still.
    virtual bool barAtRest() const { return true; }
    virtual void takeOffScrollBar() {}

    // The spring that applies at the current position, if any.
    enum class Spring { None, Start, End, Short };
    Spring pendingSpring() const;

    const Kind kind_;

private:
    struct ItemHook {
        rt::WeakRef<rt::DisplayObject> item;
        rt::Subscription press, selected;
    };
    void creatList();
    void onListTimer();
    // Nothing moves, springs or waits for a tick: the timer's fires would change nothing.
    bool atRest() const;
    // Restarts the timer the list paused at rest.
    void wake();
    void applySpring();
    void applyGlide();
    void listenForPress();
    void endCapture();
    double along(const rt::PointerEvent& e) const;
    void unhook(const rt::DisplayObject* item);
    void remember(ListItemEvent& e);

    bool pressed_ = false;
    bool tornDown_ = false;
    bool resting_ = false;  // the timer is paused because the list was at rest
    rt::WeakRef<rt::DisplayObject> tapItem_;
    std::vector<ItemHook> hooks_;
    rt::Subscription removedSub_, pressSub_, moveSub_, upSub_, upHereSub_, timerSub_;
};
