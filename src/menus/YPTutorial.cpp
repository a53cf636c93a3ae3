/*
 * Builds the tutorial screen in the constructor and starts taking taps only with init(), which
 * also shows the pointer. A tap on btnStart plays the selection sound and calls remove(), which
 * stops the listening but leaves the drawing in place.
 */
#include "menus/YPTutorial.h"

#include "art/Character.h"
#include "art/Shapes.h"
#include "runtime/core/Context.h"
#include "runtime/system/App.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;
namespace pal = art::palette;

YPTutorial::YPTutorial() : Screen("tutorial") {
    addBackground(art::Scene::Meadow);
    auto pimmi = art::pimmi(art::Pose::Point);
    pimmi->scaleX = pimmi->scaleY = 1.1;
    put(pimmi, 200, 440);
    addBoard(530, 220, 400, 250);
    addText("Ready to play?", 530, 120, 38, art::darker(pal::blue, 0.2));
    addText("Tap Start and Pimmi will show you the way.", 530, 176, 22, pal::ink, 340);
    addButton("btnStart", "Start", 530, 290, pal::green, 230, 84);
    for (double x : {380.0, 680.0}) put(art::sparkle(14), x, 290);
    // The name must stay the one given to addButton above.
    on("btnStart", [this] {
        sounds::play(SC::SOUND_SELECTION);
        remove();
    });
}

void YPTutorial::init() {
    rt::ctx().app().setPointerVisible(true);
    listen();
}

void YPTutorial::remove() { unlisten(); }
