/*
 * Sets up a toy drum kit screen: the constructor hands the eight-entry kPads table to KeyPlayStep,
 * and stepArt builds the room and the pads from kPlaces. The two tables are tied by name only,
 * since their rows stand in different orders. There is no playing logic here; that is left to the
 * base class.
 */
#include "minigames/drum/YPMiniStep_Drum.h"

#include "art/Backgrounds.h"
#include "minigames/InstrumentArt.h"
#include "steps/framework/LevelTable.h"

namespace {

const LevelRegistry::Entry<YPMiniStep_Drum> kEntry;

struct PadPlace {
    const char* name;
    minigames::DrumPad::Look look;
    double x, y, size;
    art::Rgb colour;
};

// Back to front: the cymbals and toms behind, the bass drum in the middle, the snare and
// floor tom in front.
constexpr PadPlace kPlaces[] = {
    {"crash", minigames::DrumPad::Look::Cymbal, 280, 112, 160, 0},
    {"ride", minigames::DrumPad::Look::Cymbal, 640, 128, 180, 0},
    {"hiHat", minigames::DrumPad::Look::Cymbal, 222, 238, 130, 0},
    {"tom1", minigames::DrumPad::Look::Drum, 372, 200, 110, art::palette::blue},
    {"tom2", minigames::DrumPad::Look::Drum, 512, 200, 110, art::palette::green},
    {"kick", minigames::DrumPad::Look::Kick, 442, 348, 190, art::palette::red},
    {"snare", minigames::DrumPad::Look::Drum, 292, 350, 130, art::palette::yellow},
    {"floorTom", minigames::DrumPad::Look::Drum, 620, 352, 150, art::palette::violet},
};

}  // namespace

YPMiniStep_Drum::YPMiniStep_Drum() : KeyPlayStep(kLevel, Kind::Pad, kPads) {
    name = "drumGame";
    stop();
}

void YPMiniStep_Drum::stepArt() {
    auto background = art::background(art::Scene::Room);
    background->name = "clickArea";
    addChild(background);
    // Children added later lie in front, so the row order is the depth order: the crash is
    // furthest back and the floor tom in front.
    for (const PadPlace& p : kPlaces) {
        auto pad = rt::make<minigames::DrumPad>(p.look, p.size, p.colour);
        pad->name = p.name;
        pad->x = p.x;
        pad->y = p.y;
        addChild(pad);
    }
}
