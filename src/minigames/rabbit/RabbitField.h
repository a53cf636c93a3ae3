#pragma once
#include <array>

#include "runtime/core/Ref.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"

// The stand-in art of the whack-a-rabbit field: where the holes lie, the lawn they are dug
// in, the bush at the side and the rabbit that both rabbit clips show.
namespace rabbitfield {

struct HolePlace {
    double x, y, scale;
};

// Rabbit1 to Rabbit9, row by row from the back; the nearer a row, the bigger and wider apart.
inline constexpr std::array<HolePlace, 9> kHoles = {{
    {285, 215, 0.82}, {420, 215, 0.82}, {555, 215, 0.82},
    {262, 305, 0.91}, {420, 305, 0.91}, {578, 305, 0.91},
    {238, 402, 1.0},  {420, 402, 1.0},  {602, 402, 1.0},
}};
inline constexpr rt::Point kHudAt{420, 56};
inline constexpr rt::Point kBushAt{752, 440};

// The lawn over the meadow's hills, from the horizon down; it takes no touches.
rt::Ref<rt::Container> lawn();
// The bush at the field's side with the second rabbit peeping over it; it takes no touches.
rt::Ref<rt::Container> bush();

// The rabbit standing in its hole, its feet at (0, 25) and its ear tips near (0, -136).
struct Bunny {
    rt::Ref<rt::Container> figure;
    rt::Container* earL = nullptr;  // turn about their roots
    rt::Container* earR = nullptr;
    rt::DisplayObject* eyes = nullptr;   // open, looking out
    rt::DisplayObject* dizzy = nullptr;  // swirls, after a bonk (hidden at first)
};
Bunny bunny();

// The opening of a hole, centred on (0, 0): what a rabbit shows through.
inline constexpr double kOpeningWidth = 112, kOpeningHeight = 40;

}  // namespace rabbitfield
