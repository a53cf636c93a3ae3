#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Geometry.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class Container;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();

    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    bool visible = true;
    // Takes pointer input itself. Drawings (shapes, bitmaps, texts) are off by default:
    // a touch on them reports the container that holds them.
    bool mouseEnabled = true;
    bool buttonMode = false;  // hand cursor; cosmetic
    ColorTransform colorTransform;
    FilterList filters;

    Container* parent() const { return parent_; }
    // The stage when this object is on it, else null.
    Stage* stage() const;
    // Topmost ancestor (this when unparented).
    DisplayObject* root();
    // The n-th ancestor (1 = parent), or null.
    DisplayObject* ancestor(int n) const;

    void setMask(const Ref<DisplayObject>& m);
    DisplayObject* mask() const { return mask_.get(); }
    // True while this object masks another one; masks are not drawn.
    bool isMask() const { return maskedOwner_ != nullptr; }
    DisplayObject* maskedObject() const { return maskedOwner_; }

    Matrix matrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    // Local coordinates to those of `space` (null: to the topmost ancestor, the stage when on it).
    Matrix transformTo(const DisplayObject* space) const;
    Matrix concatenatedMatrix() const { return transformTo(nullptr); }
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

    // Own drawing in local coordinates (nothing for plain containers).
    virtual Rect contentBounds() const { return Rect::empty(); }
    // Own drawing and every descendant's, in local coordinates.
    virtual Rect localBounds() const { return contentBounds(); }
    // Upright bounds in the coordinates of targetSpace (null: global).
    Rect getBounds(const DisplayObject* targetSpace) const;

    // Size in the parent's coordinates; setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // Point in global coordinates; without shapeFlag the upright bounds are tested.
    bool hitTestPoint(double gx, double gy, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Own drawing contains the local point (a fill at alpha 0 still counts).
    virtual bool hitContent(Point local) const { (void)local; return false; }
    // This object's or a visible descendant's drawing contains the global point.
    virtual bool hitShape(Point global) const;

    // Final: takes this subtree off its parent, drops every listener, tween, timer and
    // interval it owns and stops its clips; nothing of it runs again. Memory is
    // released at the end of the tick.
    void dispose();
    bool isDisposed() const override { return disposed_; }

    // What the object is, for the per-tick walks that would otherwise dynamic_cast (see objectAs).
    enum RuntimeKind : std::uint8_t {
        KindContainer = 1 << 0, KindClip = 1 << 1, KindStage = 1 << 2,
        KindShape = 1 << 3, KindText = 1 << 4, KindBitmap = 1 << 5,
    };
    std::uint8_t kinds() const { return kinds_; }

    // Drawing changed (renderer caches compare versions).
    void invalidate() { ++version_; }
    std::uint64_t version() const { return version_; }

    // Bubbles through the ancestors when the event bubbles.
    bool dispatchEvent(Event& e) override;

    // Enter-frame listeners run in the ticker's order of subscription, on or off stage.
    Subscription addEventListener(std::string_view type, Listener fn, ListenOptions opts = {}) override;
    bool removeEventListener(std::string_view type, const std::string& key) override;
    bool removeEventListener(std::string_view type, std::uint64_t id) override;
    bool hasEventListener(std::string_view type) const override;
    using EventDispatcher::removeEventListener;

protected:
    ~DisplayObject() override;
    std::uint8_t kinds_ = 0;  // set by each runtime class's constructor
    virtual void onDispose() {}
    // Marks this subtree disposed (no detach).
    virtual void disposeTree();

private:
    friend class Container;
    Container* parent_ = nullptr;
    Ref<DisplayObject> mask_;
    DisplayObject* maskedOwner_ = nullptr;
    bool disposed_ = false;
    std::uint64_t version_ = 1;
};

// The object as one of the runtime's own classes (Container, Clip, Stage, Shape, Text, Bitmap),
// or null: a dynamic_cast that costs one load and a test.
template <class T>
T* objectAs(DisplayObject* o) {
    return o && (o->kinds() & T::kKind) ? static_cast<T*>(o) : nullptr;
}
template <class T>
const T* objectAs(const DisplayObject* o) {
    return o && (o->kinds() & T::kKind) ? static_cast<const T*>(o) : nullptr;
}

}  // namespace rt
