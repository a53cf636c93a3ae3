#pragma once
#include "runtime/display/Container.h"

namespace rt {

// The root of the display tree: an 800 x 480 layout, stretched to the window.
class Stage : public Container {
public:
    static constexpr std::uint8_t kKind = KindStage;
    Stage(double width = 800, double height = 480) : width_(width), height_(height) { kinds_ |= kKind; }
    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    Rect contentBounds() const override { return {0, 0, width_, height_}; }
    // The whole stage takes touches that hit nothing else.
    bool hitContent(Point local) const override { return contentBounds().contains(local.x, local.y); }

private:
    double width_, height_;
};

}  // namespace rt
