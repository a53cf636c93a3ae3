#include "effects/Sparkle.h"

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/Shapes.h"

namespace {

struct StarPlace {
    double angle, distance, radius;
    int phase;  // frame of its brightest moment
    bool white;
};

// Round the centre, each star at its own moment, so the burst never blinks as a whole.
constexpr std::array<StarPlace, Sparkle::kStars> kPlaces = {{
    {0, 0, 17, 1, false},
    {20, 24, 11, 4, false},
    {95, 27, 9, 9, true},
    {160, 22, 12, 6, false},
    {215, 29, 8, 12, true},
    {280, 25, 11, 2, false},
    {330, 30, 8, 14, false},
}};

}  // namespace

Sparkle::Sparkle() : rt::Clip(kFrames) {
    name = "sparkle";
    mouseEnabled = false;
    mouseChildren = false;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const StarPlace& p = kPlaces[i];
        const double a = p.angle * std::numbers::pi / 180;
        stars_[i] = addChild(art::sparkle(p.radius, p.white ? art::palette::white : art::palette::gold));
        stars_[i]->x = std::cos(a) * p.distance;
        stars_[i]->y = std::sin(a) * p.distance;
    }
    poseFrame(1);
}

void Sparkle::poseFrame(int frame) {
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        // Each star swells and fades once per loop, from its own moment on.
        const int since = (frame - kPlaces[i].phase + kFrames) % kFrames;
        const double t = double(since) / kFrames;
        const double glow = std::pow(std::cos(t * std::numbers::pi), 2);
        stars_[i]->scaleX = stars_[i]->scaleY = 0.35 + 0.85 * glow;
        stars_[i]->alpha = 0.4 + 0.6 * glow;
        stars_[i]->rotation = 45 * t;
    }
}
