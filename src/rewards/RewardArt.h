#pragma once
#include <limits>

#include "art/Character.h"
#include "art/Palette.h"
#include "runtime/display/Graphics.h"

// Drawings and poses of the reward screen's presentations.
namespace rewards::art_kit {

// A wrapped present `size` wide centred on (cx, cy): a box under a lid, a ribbon cross and a
// bow, dots on the paper. The paper is torn away where x - y >= tear * size (box-local
// coordinates), along a ragged white edge, so what lies below shows through.
void drawPresent(rt::Graphics& g, double cx, double cy, double size, art::Rgb paper, art::Rgb ribbon,
                 double tear = std::numeric_limits<double>::infinity());

// The same pose with left and right swapped (Pimmi turned towards the viewer's left).
art::PoseSpec mirrored(art::PoseSpec spec);

}  // namespace rewards::art_kit
