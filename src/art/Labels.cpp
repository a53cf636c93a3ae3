/*
 * Builds a text object, sets its style fields and then calls restyle(); the rim is 9% of the size,
 * but at least 2.
 */
#include "art/Labels.h"

#include <algorithm>

namespace art {

rt::Ref<rt::Text> label(std::string text, double size, Rgb colour, double wrapWidth) {
    auto t = rt::make<rt::Text>(std::move(text), size, colour);
    t->bold = true;
    t->align = rt::TextAlign::Center;
    t->wrapWidth = wrapWidth;
    if (colour == palette::white) {
        t->outlineWidth = std::max(2.0, size * 0.09);
        t->outlineColor = darker(palette::blue, 0.5);
    }
    t->restyle();
    return t;
}

}  // namespace art
