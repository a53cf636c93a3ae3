#pragma once
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

// The character clips this folder makes, by class name ("PimmiComeOn") or by the field a
// host keeps them in ("pimmiComeOn"); null for any other name.
namespace character {

rt::Ref<rt::Clip> makeCharacterClip(std::string_view className);
rt::Ref<rt::Clip> makeCharacterClipForField(std::string_view field);

}  // namespace character
