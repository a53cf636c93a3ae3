#include "rewards/Sparkle.h"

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
    {0, 0, 13, 1, false},
    {20, 22, 8, 4, false},
    {95, 25, 7, 9, true},
    {160, 20, 9, 6, false},
    {215, 27, 6, 12, true},
    {280, 23, 8, 2, false},
    {330, 28, 6, 14, false},
}};

}  // namespace

Sparkle::Sparkle() : rt::Clip(kFrames) {
    name = "sparkle";
    mouseEnabled = false;
    mouseChildren = false;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const StarPlace& p = kPlaces[i];
        const double a = p.angle * std::numbers::pi / 180;
        stars_[i] = addChild(art::sparkle(p.radius, p.white ? art::palette::white : art::palette::yellow));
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
        stars_[i]->alpha = 0.25 + 0.75 * glow;
        stars_[i]->rotation = 45 * t;
    }
}
