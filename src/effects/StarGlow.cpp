/*
 * Plays a one-shot star burst whose look is computed from the frame number alone, so replaying it
 * needs no reset. The constructor builds the flash and the stars and leaves the clip stopped and
 * hidden on frame 1, for its owner to start from frame 2. The last frame's script rewinds it and
 * then reports to the parent.
 */
#include "effects/StarGlow.h"

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Ray {
    double angle;  // degrees
    double reach;  // px at the burst's widest
    double radius;
    bool white;
};

// Entry 0 has to stay the middle star: the constructor and poseFrame treat index 0 apart.
constexpr std::array<Ray, StarGlow::kStars> kRays = {{
    {0, 0, 34, false},  // the big one in the middle
    {-90, 78, 18, true},
    {-40, 92, 14, false},
    {5, 100, 19, true},
    {50, 86, 15, false},
    {95, 70, 16, true},
    {140, 88, 14, false},
    {185, 102, 19, true},
    {232, 84, 15, false},
}};

}  // namespace

StarGlow::StarGlow() : rt::Clip(kFrames) {
    mouseEnabled = false;
    mouseChildren = false;
    auto glow = rt::make<rt::Shape>();
    glow->graphics.beginRadialGradient({{0, art::palette::white, 0.95}, {0.45, art::palette::sunGlow, 0.8},
                                        {1, art::palette::sunGlow, 0}}, 0, 0, 80, 0, 0);
    glow->graphics.drawCircle(0, 0, 80);
    glow->graphics.endFill();
    flash_ = addChild(glow);
    for (std::size_t i = 0; i < kRays.size(); ++i)
        stars_[i] = addChild(i == 0 ? art::star(kRays[i].radius) :
                                      art::sparkle(kRays[i].radius, kRays[i].white ? art::palette::white : art::palette::gold));
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kSparkFrame, [] { sounds::play(SoundIds::SOUND_SPARK); });
    addFrameScript(kFrames, [this] {
        // Rewound before the holder is told, so a holder that replays the glow from effectsDone is
        // not stopped again by this line.
        gotoAndStop(1);
        if (auto* holder = dynamic_cast<StarGlowHolder*>(parent())) holder->effectsDone();
    });
    stop();
    poseFrame(1);
}

void StarGlow::poseFrame(int frame) {
    visible = frame > 1;
    // 0 at frame 2, 1 at frame 13: out fast, then a slow fade.
    const double t = frame <= 1 ? 0 : (frame - 2) / double(kFrames - 2);
    // Reaches 1 once t passes 0.625, that is on frame 9, and min holds it there.
    const double out = 1 - std::pow(1 - std::min(1.0, t * 1.6), 3);
    // Full up to frame 5, then falling: about 0.98 on frame 6 and 0 on frame 13.
    const double fade = t < 0.35 ? 1 : 1 - (t - 0.35) / 0.65;
    flash_->scaleX = flash_->scaleY = 0.3 + 0.9 * out;
    flash_->alpha = (frame >= 3 && frame <= 7 ? 0.9 : 0.35) * fade;
    flash_->rotation = 25 * t;
    for (std::size_t i = 0; i < kRays.size(); ++i) {
        const Ray& r = kRays[i];
        const double a = r.angle * kPi / 180;
        const double twinkle = 0.75 + 0.25 * std::cos((frame + static_cast<int>(i) * 3) * 1.3);
        stars_[i]->x = std::cos(a) * r.reach * out;
        stars_[i]->y = std::sin(a) * r.reach * out;
        stars_[i]->scaleX = stars_[i]->scaleY = (0.4 + 0.8 * out) * twinkle * (i == 0 ? fade + 0.2 : 1);
        stars_[i]->alpha = fade;
        stars_[i]->rotation = i == 0 ? 40 * t : 90 * t;
    }
}
