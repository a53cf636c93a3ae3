/*
 * Implements what display objects share whatever they draw: place in the tree, coordinates, masks,
 * hit tests, disposal and event delivery. Parent pointers drive most of it: transforms multiply
 * matrices from the object up to the topmost ancestor, and bubbling events climb the same way.
 * Bounds and hit tests combine those transforms with the virtual localBounds() and hitContent().
 * Enter-frame listeners are kept by the context's ticker, so the listener methods route by event
 * type.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {
bool isEnterFrame(std::string_view type) { return type == events::ENTER_FRAME; }
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask can outlive this object through other references, so its back pointer must not stay
    // behind.
    if (mask_) mask_->maskedOwner_ = nullptr;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<Stage*>(objectAs<Stage>(o));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

DisplayObject* DisplayObject::ancestor(int n) const {
    const DisplayObject* o = this;
    for (int i = 0; i < n && o; ++i) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

void DisplayObject::setMask(const Ref<DisplayObject>& m) {
    // mask_ owns the mask, while maskedOwner_ points back without owning. Cutting the old link
    // first keeps both sides consistent when m is null or the same mask again.
    if (mask_) mask_->maskedOwner_ = nullptr;
    mask_ = m;
    if (mask_) {
        // A mask serves one object at a time, so its former owner lets go; mask_ already holds a
        // reference that keeps it alive.
        if (mask_->maskedOwner_) mask_->maskedOwner_->mask_.reset();
        mask_->maskedOwner_ = this;
    }
    invalidate();
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix m;
    // Parent matrices go on the left, so the object's own transform acts first: x = 10 under a
    // parent with scaleX 2 takes local 3 to 13, then to 26.
    for (const DisplayObject* o = this; o && o != space; o = o->parent_) m = o->matrix() * m;
    if (!space) return m;
    // `space` is not an ancestor in general: go through the global space.
    bool ancestorOfThis = false;
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (o == space) ancestorOfThis = true;
    if (ancestorOfThis) return m;
    return space->concatenatedMatrix().inverted() * concatenatedMatrix();
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return transformTo(targetSpace).apply(localBounds());
}

double DisplayObject::width() const {
    Rect b = matrix().apply(localBounds());
    return b.isEmpty() ? 0 : b.width;
}

double DisplayObject::height() const {
    Rect b = matrix().apply(localBounds());
    return b.isEmpty() ? 0 : b.height;
}

void DisplayObject::setWidth(double w) {
    Rect b = localBounds();
    // Without a positive local width there is nothing to divide by and the scale stays. The
    // unscaled width is used, so calls do not compound: local width 200 and w = 50 give scaleX
    // 0.25.
    if (b.isEmpty() || b.width <= 0) return;
    scaleX = w / b.width;
}

void DisplayObject::setHeight(double h) {
    Rect b = localBounds();
    if (b.isEmpty() || b.height <= 0) return;
    scaleY = h / b.height;
}

bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag) const {
    if (shapeFlag) return hitShape({gx, gy});
    return getBounds(nullptr).contains(gx, gy);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitShape(Point global) const {
    if (!visible) return false;
    Matrix m = concatenatedMatrix();
    // A scale of 0 flattens the object and leaves no inverse to map the point back with.
    if (!m.invertible()) return false;
    return hitContent(m.inverted().apply(global));
}

void DisplayObject::disposeTree() {
    // Set before the listeners go and onDispose() runs, so that code called from there already
    // sees a disposed object and gets no enter-frame subscription.
    disposed_ = true;
    removeAllListeners();
    onDispose();
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Detaching can drop the parent's reference; this one keeps the object alive until the last
    // line here.
    Ref<DisplayObject> keep(this);
    if (auto* c = Context::currentOrNull()) c->ticker().deferRelease(this);
    if (parent_) parent_->removeChild(this);
    disposeTree();
    if (mask_) {
        mask_->maskedOwner_ = nullptr;
        mask_.reset();
    }
}

bool DisplayObject::dispatchEvent(Event& e) {
    e.target_ = this;
    // Pointer events carry the point in each receiving object's own coordinates.
    auto* pointer = dynamic_cast<PointerEvent*>(&e);
    auto deliver = [&](DisplayObject* o) {
        e.currentTarget_ = o;
        if (pointer) {
            Point local = o->globalToLocal({pointer->stageX, pointer->stageY});
            pointer->localX = local.x;
            pointer->localY = local.y;
        }
        o->invokeListeners(e);
    };
    if (!e.bubbles()) {
        deliver(this);
        return !e.isDefaultPrevented();
    }
    // Strong references fix the route before any listener runs, so a listener that detaches or
    // disposes an ancestor neither shortens the walk nor frees an object still to be visited.
    std::vector<Ref<DisplayObject>> chain;
    for (DisplayObject* o = this; o; o = o->parent_) chain.push_back(Ref<DisplayObject>(o));
    for (auto& o : chain) {
        deliver(o.get());
        if (e.propagationStopped()) break;
    }
    return !e.isDefaultPrevented();
}

Subscription DisplayObject::addEventListener(std::string_view type, Listener fn, ListenOptions opts) {
    if (!isEnterFrame(type)) return EventDispatcher::addEventListener(type, std::move(fn), std::move(opts));
    if (isDisposed()) return {};
    auto id = ctx().ticker().addEnterFrame(this, std::move(fn), std::move(opts));
    if (id == 0) return {};
    return Subscription(this, std::string(type), id);
}

bool DisplayObject::removeEventListener(std::string_view type, const std::string& key) {
    if (!isEnterFrame(type)) return EventDispatcher::removeEventListener(type, key);
    // With no current context there is no ticker to ask, and the result is false.
    auto* c = Context::currentOrNull();
    return c && c->ticker().removeEnterFrame(this, key);
}

bool DisplayObject::removeEventListener(std::string_view type, std::uint64_t id) {
    if (!isEnterFrame(type)) return EventDispatcher::removeEventListener(type, id);
    auto* c = Context::currentOrNull();
    return c && c->ticker().removeEnterFrame(id);
}

bool DisplayObject::hasEventListener(std::string_view type) const {
    if (!isEnterFrame(type)) return EventDispatcher::hasEventListener(type);
    auto* c = Context::currentOrNull();
    return c && c->ticker().hasEnterFrame(this);
}

}  // namespace rt
