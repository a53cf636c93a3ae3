/*
 * Draws the intro as a function of the frame number. The constructor builds the parts once, adding
 * them from back to front, and keeps raw pointers to them while the display tree holds them. From
 * then on poseFrame sets position, scale and visibility from the frame alone, so a jump to a frame
 * gives the same picture as playing up to it.
 */
#include "modules/intro/IntroMC.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/Character.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "modules/intro/Aeroplane.h"
#include "modules/intro/Apple.h"
#include "runtime/time/Easing.h"

namespace {

// The story's beats, in frames of this clip.
constexpr int kFlyInEnd = 40;
constexpr int kLandEnd = 56;
constexpr int kHopEnd = 66;
// The letters come 12 frames apart and a flash lasts 10, so one burst is over before the next
// begins.
constexpr std::array<int, 3> kLetterFrames = {68, 80, 92};
constexpr int kWaveFrom = 100;

struct LetterSpot {
    const char* glyph;
    double x, y;
    art::Rgb colour;
};
constexpr std::array<LetterSpot, 3> kLetters = {{
    {"A", 500, 175, art::palette::red},
    {"B", 600, 135, art::palette::blue},
    {"C", 700, 190, art::palette::green},
}};

constexpr double kLandX = 185, kLandY = 380, kStandX = 420, kStandY = 448;

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// Frames outside the span clamp to 0 or 1, so a finished move holds its end pose. The two ends
// must differ; frame 48 between 40 and 56 gives 0.5.
double progress(int frame, int from, int to) { return clamp01(double(frame - from) / double(to - from)); }

// Neither the figure nor its parts take touches.
void passTouches(rt::Container& c) {
    c.mouseEnabled = false;
    c.mouseChildren = false;
}

}  // namespace

IntroMC::IntroMC() : rt::Clip(kTotalFrames) {
    auto apple = rt::make<IntroApple>();
    apple->name = "apple";
    apple->x = 640;
    apple->y = 420;
    apple_ = addChild(apple);

    auto flight = rt::make<rt::Container>();
    flight->name = "flight";
    // This shuts off only the container itself, not its children, so the plane inside can still
    // catch touches.
    flight->mouseEnabled = false;
    flight_ = flight.get();
    auto pilot = art::pimmi(art::Pose::Wave);
    passTouches(*pilot);
    pilot->scaleX = pilot->scaleY = 0.5;
    pilot->x = 6;
    pilot->y = 18;
    pilot_ = flight->add(pilot);
    auto plane = rt::make<IntroAeroplane>();
    plane->name = "aeroplane";
    flight->addChild(plane);
    addChild(flight);

    auto pimmi = art::pimmi(art::Pose::Jump);
    pimmi->name = "pimmi";
    passTouches(*pimmi);
    pimmi_ = add(pimmi);

    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const LetterSpot& spot = kLetters[i];
        auto sparkle = art::burst(70, art::palette::gold);
        sparkle->x = spot.x;
        sparkle->y = spot.y;
        sparkles_[i] = addChild(sparkle);
        art::LetterStyle style;
        style.colour = spot.colour;
        auto letter = art::letterShape(spot.glyph, 96, style);
        letter->name = std::string("letter") + spot.glyph;
        letter->x = spot.x;
        letter->y = spot.y;
        letters_[i] = addChild(letter);
    }
    // Comes last because poseFrame uses the part pointers without testing them.
    poseFrame(1);
}

void IntroMC::poseFrame(int frame) {
    // The flight: in from the left, bobbing, then a swoop down onto the grass.
    if (frame <= kFlyInEnd) {
        const double t = progress(frame, 1, kFlyInEnd);
        // The arguments are time, start, change and duration: -260 plus 505 ends at 245, which is
        // where the landing branch starts its x.
        flight_->x = rt::ease::Regular::easeOut(t, -260, 260 + kLandX + 60, 1);
        flight_->y = 150 + 14 * std::sin(frame * 0.35);
        flight_->rotation = -4 + 3 * std::sin(frame * 0.35);
    } else {
        const double t = progress(frame, kFlyInEnd, kLandEnd);
        flight_->x = kLandX + 60 - 60 * t;
        flight_->y = rt::ease::Bounce::easeOut(t, 150, kLandY - 150, 1);
        // The sine makes the tilt zero at both ends of the swoop, so the plane stands level once
        // landed.
        flight_->rotation = 10 * std::sin(M_PI * t) * (1 - t);
    }

    // Pimmi waves from the cockpit, then hops out and stands beside the plane.
    const bool landed = frame >= kLandEnd;
    // Two separate figures play the same character; they swap on frame 56, both at scale 0.5, so
    // just one is ever visible.
    pilot_->visible = !landed;
    pilot_->setPose(frame % 12 < 6 ? art::Pose::Wave : art::Pose::WaveBack);
    pimmi_->visible = landed;
    if (landed) {
        const double t = progress(frame, kLandEnd, kHopEnd);
        pimmi_->x = kLandX + (kStandX - kLandX) * t;
        // A straight line from 320 to 448 with a sine arc taken off it. Halfway, on frame 61, that
        // is 384 - 120 = 264.
        pimmi_->y = kLandY - 60 + (kStandY - kLandY + 60) * t - 120 * std::sin(M_PI * t);
        const double s = 0.5 + 0.3 * t;
        pimmi_->scaleX = pimmi_->scaleY = s;
        art::Pose pose = art::Pose::Jump;
        if (frame >= kHopEnd) {
            pose = (frame / 6) % 2 ? art::Pose::Happy : art::Pose::Jump;
            for (int f : kLetterFrames)
                if (frame >= f && frame < f + 4) pose = art::Pose::Surprised;
            if (frame >= kWaveFrom) pose = (frame / 6) % 2 ? art::Pose::Wave : art::Pose::WaveBack;
        }
        pimmi_->setPose(pose);
    }

    // The letters pop up one by one with a flash, then bob gently.
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const int from = kLetterFrames[i];
        const double t = progress(frame, from, from + 8);
        letters_[i]->visible = frame >= from;
        // Back easing overshoots 1 before settling, which makes the letter swell past full size;
        // the bob below waits until this is done.
        const double s = rt::ease::Back::easeOut(t, 0, 1, 1);
        letters_[i]->scaleX = letters_[i]->scaleY = s;
        letters_[i]->y = kLetters[i].y + (t >= 1 ? 6 * std::sin((frame - from) * 0.3) : 0);
        // Five frames in, the flash is 0.5: alpha 0.5 and scale 0.85. At ten it reaches 1 and the
        // burst is hidden.
        const double flash = progress(frame, from, from + 10);
        sparkles_[i]->visible = frame >= from && flash < 1;
        sparkles_[i]->alpha = 1 - flash;
        sparkles_[i]->scaleX = sparkles_[i]->scaleY = 0.4 + 0.9 * flash;
    }
}
