#pragma once
#include <any>

// A list item that takes part in the press, highlight and select protocol of the touch
// lists, besides being scrolled. Mixed into a display object; the item sends
// ListItemEvent::ITEM_PRESS and ITEM_SELECTED on itself when it decides it was pressed
// or tapped, and the list answers with selectItem / unselectItem.
class ITouchListItemRenderer {
public:
    virtual ~ITouchListItemRenderer() = default;

    std::any data;          // the renderer's own content; the lists never read it
    double index = 0;       // the item's place; the lists never read it
    double itemWidth = 0;   // set by the list's resize to the new window width
    double itemHeight = 0;  // the lists never read it

    // Show the pressed highlight.
    virtual void selectItem() = 0;
    // Clear it.
    virtual void unselectItem() = 0;
};
