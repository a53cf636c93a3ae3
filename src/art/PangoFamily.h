#pragma once
#include <pango/pango.h>

#include <string>

namespace art {

// The family Pango chose for the first run of a laid-out text ("" when none).
std::string usedFamily(PangoLayout* layout);

}  // namespace art
