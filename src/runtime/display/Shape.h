/*
 * Places a Graphics drawing in the display tree: the drawing answers for bounds and hits, and its
 * changes invalidate the shape through the owner pointer.
 */
#pragma once
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    static constexpr std::uint8_t kKind = KindShape;
    Shape() : graphics(this) {
        mouseEnabled = false;
        kinds_ |= kKind;
    }
    Graphics graphics;
    Rect contentBounds() const override { return graphics.bounds(); }
    bool hitContent(Point local) const override { return graphics.hit(local); }
};

}  // namespace rt
