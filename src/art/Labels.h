#pragma once
#include <string>

#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Text.h"

namespace art {

// A bold, centred line of text (wrapped when wrapWidth > 0). White text gets a dark rim so
// that it stands out on any scene; coloured text is meant for cards.
rt::Ref<rt::Text> label(std::string text, double size, Rgb colour = palette::white, double wrapWidth = 0);

}  // namespace art
