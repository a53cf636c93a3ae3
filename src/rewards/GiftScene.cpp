/*
 * Ties a handler to each leave button by name and puts up buttons under those names, so a name has
 * to change in both places.
 */
#include "rewards/GiftScene.h"

#include "art/Buttons.h"
#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

GiftScene::GiftScene() {
    auto back = [this] {
        // The listeners go even when there is no root to build the next screen.
        Yoppa* r = root();
        playSound(SC::SOUND_SELECTION);
        remove();
        if (r) r->createAchievements2();
    };
    on("BtnBack", back);
    on("achievementsBtn", [this, back] {
        // Cleared first, because back() goes on to build the gifts screen.
        Yoppa::S.showGiftOnPos = false;
        back();
    });
    on("btnHome", [this] {
        if (Yoppa* r = root()) r->createWelcome();
    });
    on("btnSelection", [this] {
        if (Yoppa* r = root()) r->createSelection();
    });
}

void GiftScene::addLeaveButtons() {
    addRoundButton("BtnBack", art::Icon::Back, 56, 56, art::palette::orange, 80);
    addRoundButton("btnHome", art::Icon::House, 560, 424, art::palette::yellow, 80);
    addRoundButton("btnSelection", art::Icon::LetterGrid, 652, 424, art::palette::sky, 80);
    addRoundButton("achievementsBtn", art::Icon::Gift, 744, 424, art::palette::pink, 80);
}
