/*
 * Builds the playing screen from back to front, with the background first, then the frame, then a
 * row of bars that shorten from left to right, each named from the kBars table that the
 * constructor also hands to KeyPlayStep.
 */
#include "minigames/xylophone/YPMiniStep_Xylophone.h"

#include "art/Backgrounds.h"
#include "minigames/InstrumentArt.h"
#include "runtime/display/Shape.h"
#include "steps/framework/LevelTable.h"

namespace {

const LevelRegistry::Entry<YPMiniStep_Xylophone> kEntry;

constexpr double kFirstX = 240, kStep = 71, kMidY = 262;
constexpr double kLongest = 300, kShortest = 180, kWidth = 60;

// Lengths fall in equal steps: with eight bars, bar 0 is 300 long, bar 3 about 249 and bar 7 is
// 180. A table of one bar would divide zero by zero.
double lengthOf(std::size_t i) {
    return kLongest - (kLongest - kShortest) * static_cast<double>(i) / (YPMiniStep_Xylophone::kBars.size() - 1);
}

}  // namespace

YPMiniStep_Xylophone::YPMiniStep_Xylophone() : KeyPlayStep(kLevel, Kind::Held, kBars) {
    name = "xylophoneGame";
    stop();
}

void YPMiniStep_Xylophone::stepArt() {
    auto background = art::background(art::Scene::Meadow);
    background->name = "clickArea";
    addChild(background);
    const std::size_t n = kBars.size();
    const double lastX = kFirstX + kStep * static_cast<double>(n - 1);
    auto frame = rt::make<rt::Shape>();
    minigames::drawXylophoneFrame(frame->graphics, kFirstX - 50, kMidY - kLongest * 0.36, kMidY + kLongest * 0.36, lastX + 50,
                                  kMidY - kShortest * 0.36, kMidY + kShortest * 0.36);
    addChild(frame);
    // The same index picks the length, colour, name and place, so kRainbow needs at least as many
    // colours as kBars has entries.
    for (std::size_t i = 0; i < n; ++i) {
        auto bar = minigames::xylophoneBar(lengthOf(i), kWidth, art::kRainbow[i]);
        bar->name = std::string(kBars[i].element);
        bar->x = kFirstX + kStep * static_cast<double>(i);
        bar->y = kMidY;
        addChild(bar);
    }
}
