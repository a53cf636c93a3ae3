#pragma once
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class Container : public DisplayObject {
public:
    static constexpr std::uint8_t kKind = KindContainer;
    Container() { kinds_ |= kKind; }

    // Children report their touches to this container instead of taking them.
    bool mouseChildren = true;

    // On top; a child of another container moves here.
    DisplayObject* addChild(const Ref<DisplayObject>& child);
    DisplayObject* addChildAt(const Ref<DisplayObject>& child, int index);
    template <class T>
    T* add(const Ref<T>& child) {
        addChild(child);
        return child.get();
    }
    // Returns the removed child (kept alive by the returned reference).
    Ref<DisplayObject> removeChild(DisplayObject* child);
    Ref<DisplayObject> removeChildAt(int index);
    // Removes every child, first to last.
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    void raiseToTop(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }
    DisplayObject* getChildByName(std::string_view name) const;
    template <class T>
    T* childAs(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Follows dot-separated instance names among children ("pannel2.btnHome").
    DisplayObject* findPath(std::string_view path) const;
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* o) const;

    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    Rect localBounds() const override;
    bool hitShape(Point global) const override;

protected:
    ~Container() override { touchTrees(); }
    void disposeTree() override;
    static void touchTrees();

private:
    void attach(const Ref<DisplayObject>& child, int index);
    std::vector<Ref<DisplayObject>> children_;
};

// Changes whenever any container's children change or a container goes: a walk over the
// display trees stays valid while it reads the same.
std::uint64_t displayTreesEpoch();

// Dispatches a non-bubbling event of `type` on o and each descendant.
void broadcast(DisplayObject* o, std::string_view type);

}  // namespace rt
