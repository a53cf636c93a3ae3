#pragma once
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape() : graphics(this) { mouseEnabled = false; }
    Graphics graphics;
    Rect contentBounds() const override { return graphics.bounds(); }
    bool hitContent(Point local) const override { return graphics.hit(local); }
};

}  // namespace rt
