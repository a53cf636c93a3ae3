/*
 * Keeps an ordered list of children in step with each child's parent pointer, and answers
 * searches, bounds and hit tests by walking that list. Adding goes through attach, which first
 * takes the child off any earlier parent; removal goes through removeChildAt. Both finish their
 * changes to the tree before they broadcast stage events, because listeners may change the tree
 * again. Changes to the list also raise a process-wide epoch, which tells others that some tree
 * has changed.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <atomic>

#include "runtime/core/Log.h"

namespace rt {

namespace {
// One counter for all trees. Relaxed order is enough for the count itself but does not publish
// other data between threads.
std::atomic<std::uint64_t> treesEpoch{1};
}  // namespace

std::uint64_t displayTreesEpoch() { return treesEpoch.load(std::memory_order_relaxed); }
void Container::touchTrees() { treesEpoch.fetch_add(1, std::memory_order_relaxed); }

// Parents hear the event before their children. The reference keeps the object alive if a handler
// drops it, and a child that a handler moved away is skipped.
void broadcast(DisplayObject* o, std::string_view type) {
    Ref<DisplayObject> keep(o);
    Event e(type);
    o->dispatchEvent(e);
    if (auto* c = objectAs<Container>(o)) {
        auto kids = c->children();  // snapshot: handlers may change the tree
        for (auto& k : kids)
            if (k->parent() == c) broadcast(k.get(), type);
    }
}

void Container::attach(const Ref<DisplayObject>& child, int index) {
    if (!child || child.get() == this) return;
    // Such a loop would make walks up the parents or down the children endless.
    if (auto* c = objectAs<Container>(child.get()); c && c->contains(this)) {
        Log::error("addChild: a container cannot hold its own ancestor");
        return;
    }
    // Holds the child through the removal below, which can drop the old parent's reference,
    // perhaps the last one.
    Ref<DisplayObject> keep = child;
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return;
    }
    if (child->parent_) {
        child->parent_->removeChild(child.get());
        // The removal's REMOVED_FROM_STAGE listeners may have placed the child again: elsewhere,
        // it stays there (one parent at a time); here or nowhere, it is placed as asked, checked
        // afresh (it never comes to hold this container).
        if (child->parent_ && child->parent_ != this) {
            Log::warn("addChild: \"" + child->name + "\" was placed elsewhere while it was being taken off");
            return;
        }
        // Starts over, since listeners may have put the child back here or changed the ancestors;
        // the loop check must run again.
        attach(keep, index);
        return;
    }
    // Out-of-range positions are pulled in: with three children, 99 appends at 3 and -1 inserts at
    // 0.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    touchTrees();
    invalidate();
    if (stage()) broadcast(child.get(), events::ADDED_TO_STAGE);
}

DisplayObject* Container::addChild(const Ref<DisplayObject>& child) {
    attach(child, numChildren());
    return child.get();
}

DisplayObject* Container::addChildAt(const Ref<DisplayObject>& child, int index) {
    attach(child, index);
    return child.get();
}

Ref<DisplayObject> Container::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

Ref<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // Taken before the erase, which could otherwise free the child; the caller receives this
    // reference.
    Ref<DisplayObject> child = children_[index];
    bool onStage = stage() != nullptr;
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    touchTrees();
    invalidate();
    // A disposed child leaves without the event.
    if (onStage && !child->isDisposed()) broadcast(child.get(), events::REMOVED_FROM_STAGE);
    return child;
}

void Container::removeChildren() {
    while (numChildren() > 0) removeChildAt(0);
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    // The index is the child's place after the move: moving A to 2 in A, B, C first leaves B, C
    // and then gives B, C, A.
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    Ref<DisplayObject> keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    touchTrees();
    invalidate();
}

DisplayObject* Container::getChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name == name) return c.get();
    return nullptr;
}

// For "a.b" it finds child a, then looks for b inside it. An empty path gives null, and a name
// that itself contains a dot cannot be reached.
DisplayObject* Container::findPath(std::string_view path) const {
    const Container* at = this;
    DisplayObject* found = nullptr;
    while (!path.empty()) {
        // More path is left, but the last object found is not a container.
        if (!at) return nullptr;
        auto dot = path.find('.');
        auto part = path.substr(0, dot);
        found = at->getChildByName(part);
        if (!found) return nullptr;
        at = objectAs<Container>(found);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return found;
}

// Walks up from the object, so a container counts as containing itself, and null gives false.
bool Container::contains(const DisplayObject* o) const {
    for (; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

Rect Container::localBounds() const {
    Rect r = contentBounds();
    for (auto& c : children_) {
        if (c->isMask()) continue;
        // Child bounds are mapped through the child's matrix into this container's coordinates.
        // Hidden children count too; only masks are left out.
        r = r.united(c->matrix().apply(c->localBounds()));
    }
    return r;
}

bool Container::hitShape(Point global) const {
    // Hiding a container also takes its children out of the hit test.
    if (!visible) return false;
    if (DisplayObject::hitShape(global)) return true;
    for (auto& c : children_)
        if (!c->isMask() && c->hitShape(global)) return true;
    return false;
}

void Container::disposeTree() {
    DisplayObject::disposeTree();
    // The copy keeps the children alive and the loop valid if disposing one changes the list.
    auto kids = children_;
    for (auto& k : kids) k->disposeTree();
}

}  // namespace rt
