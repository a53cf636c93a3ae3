#pragma once
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"

namespace step9 {

// The coloured object of a drawing in a size x size square centred on (0, 0): the kit's
// picture of the word, or a drawing for the words the kit has no picture of (jug, igloo,
// ostrich).
rt::Ref<rt::DisplayObject> dotPicture(std::string_view word, double size);

}  // namespace step9
