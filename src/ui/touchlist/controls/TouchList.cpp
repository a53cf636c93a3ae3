#include "ui/touchlist/controls/TouchList.h"

#include <algorithm>
#include <cmath>

TouchList::TouchList(double w, double h) : KineticList({Axis::Vertical, 0, kEndSpring}, w, h) { init5(); }

double TouchList::barLength() const {
    if (scrollExtent <= scrollArea || scrollExtent <= 0) return 0;
    return scrollArea * scrollArea / scrollExtent;
}

void TouchList::drawScrollBar() {
    if (!scrollBar) {
        // A new bar is opaque and empty; it becomes transparent once there is one to draw.
        scrollBar = rt::make<rt::Shape>();
        scrollBar->name = "scrollBar";
        addChild(scrollBar);
    }
    scrollBar->x = listWidth - kBarInset;
    rt::Graphics& g = scrollBar->graphics;
    g.clear();
    if (scrollArea >= scrollExtent) return;
    g.lineStyle(1, kBarColour, kBarAlpha);
    g.beginFill(kBarColour, kBarAlpha);
    g.drawRoundRect(0, 0, kBarWidth, barLength(), kBarCorner, kBarCorner);
    g.endFill();
    scrollBar->alpha = 0;
}

void TouchList::placeBar() {
    // Only a bar that is drawn has a place; rubber-banding never pushes it off the track.
    const double length = barLength();
    if (!scrollBar || length <= 0) return;
    const double top = listHeight * std::min(1.0, -position() / scrollExtent);
    scrollBar->y = std::clamp(top, 0.0, std::max(0.0, listHeight - length));
}

void TouchList::fadeBar(double step) {
    if (!scrollBar) return;
    // Whole tenths, so that ten steps down reach exactly 0.
    const double a = std::round((scrollBar->alpha + step) * 10) / 10;
    scrollBar->alpha = std::clamp(a, 0.0, 1.0);
}

void TouchList::barTick() {
    if (!scrollBar) return;
    if (isTouching || inertia != 0) {
        fadeBar(kBarFade);
        placeBar();
    } else if (scrollBar->alpha > 0) {
        fadeBar(-kBarFade);
    }
}

bool TouchList::barAtRest() const { return !scrollBar || scrollBar->alpha <= 0; }

bool TouchList::settled() const { return scrollBar && scrollBar->alpha == 0; }

void TouchList::takeOffScrollBar() {
    if (scrollBar) removeChild(scrollBar.get());
}
