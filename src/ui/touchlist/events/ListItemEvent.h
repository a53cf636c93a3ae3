#pragma once
#include <string_view>

#include "runtime/events/Event.h"

class ITouchListItemRenderer;

// An item's press or tap, sent by a renderer on itself, and the list's own selection.
class ListItemEvent : public rt::Event {
public:
    // A renderer was tapped; the list sends it on when the tap counts.
    static constexpr std::string_view ITEM_SELECTED = "itemSelected";
    // A renderer was pressed.
    static constexpr std::string_view ITEM_PRESS = "itemPressed";

    ListItemEvent(std::string_view type, ITouchListItemRenderer* renderer, bool bubbles = false,
                  bool cancelable = false)
        : rt::Event(type, bubbles, cancelable), renderer(renderer) {}

    // Valid while the event is dispatched.
    ITouchListItemRenderer* renderer;
};
