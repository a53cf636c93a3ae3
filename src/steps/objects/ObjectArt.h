#pragma once
#include <string_view>

#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"

// What the object clips draw: the word's picture and,
// for a few words, a part that moves on its own while the clip plays.
namespace objects {

rt::Ref<rt::DisplayObject> objectArt(std::string_view word, double size);
// The moving part of a word (rain over the umbrella, the rocket's flame, paint pouring),
// or null.
rt::Ref<rt::DisplayObject> objectPart(std::string_view word, double size);
// Poses a part at time t (0..1) of a pass; `playing` false is the rest pose.
void poseObjectPart(rt::DisplayObject* part, std::string_view word, double t, bool playing);

// A drop of paint on a brush tip, and a paint brush.
rt::Ref<rt::DisplayObject> paintDip(art::Rgb colour);
rt::Ref<rt::DisplayObject> paintBrush(art::Rgb colour);

}  // namespace objects
