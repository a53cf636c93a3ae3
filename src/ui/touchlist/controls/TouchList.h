#pragma once
#include <cstdint>

#include "ui/touchlist/controls/KineticList.h"

// The vertical touch list, with a thin scroll bar at its right edge that shows while the
// content moves and fades out once it rests. The list counts as settled, for the item
// protocol, when the bar has faded out completely.
class TouchList : public KineticList {
public:
    static constexpr double kEndSpring = 0.1;
    static constexpr double kBarWidth = 2;
    static constexpr double kBarInset = 5;  // the bar's x is the window width less this
    static constexpr double kBarCorner = 6;
    static constexpr double kBarAlpha = 0.6;
    static constexpr double kBarFade = 0.1;  // opacity per tick
    static constexpr std::uint32_t kBarColour = 0x2A2F45;

    TouchList(double w, double h);

    // The content extent and the bar's track, as this list names them.
    double scrollListHeight() const { return scrollExtent; }
    double scrollAreaHeight() const { return scrollArea; }

    rt::Ref<rt::Shape> scrollBar;

    // The bar's length while the content outgrows the track (0 otherwise).
    double barLength() const;

protected:
    bool settled() const override;
    void drawScrollBar() override;
    void barTick() override;
    bool barAtRest() const override;
    void takeOffScrollBar() override;

private:
    void fadeBar(double step);
    void placeBar();
};
