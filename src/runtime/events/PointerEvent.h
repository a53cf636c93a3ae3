#pragma once
#include "runtime/display/Geometry.h"
#include "runtime/events/Event.h"

namespace rt {

class PointerEvent : public Event {
public:
    static constexpr std::string_view DOWN = "mouseDown";
    static constexpr std::string_view UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOVE = "mouseMove";
    static constexpr std::string_view OVER = "mouseOver";
    static constexpr std::string_view OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";

    PointerEvent(std::string_view type, Point stagePoint, bool buttonDown, bool bubbles = true)
        : Event(type, bubbles), stageX(stagePoint.x), stageY(stagePoint.y), buttonDown(buttonDown) {}
    double stageX, stageY;
    // In the current target's coordinates, set as the event passes each listener's object.
    double localX = 0, localY = 0;
    bool buttonDown;
};

// A mostly horizontal stroke on the stage: offsetX is -1 for a left swipe, +1 for right.
class SwipeEvent : public Event {
public:
    static constexpr std::string_view SWIPE = "gestureSwipe";
    SwipeEvent(int offsetX, int offsetY) : Event(SWIPE), offsetX(offsetX), offsetY(offsetY) {}
    int offsetX, offsetY;
};

}  // namespace rt
