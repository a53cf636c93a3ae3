#include "rewards/ActivityScreen.h"

#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Letters.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "progress/GameData.h"
#include "rewards/GiftTable.h"
#include "runtime/display/Shape.h"
#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

int clickedGift() {
    for (int l = 0; l < gifts::kCount; ++l)
        if (Yoppa::S.GiftClicked[l] == "true") return l;
    return -1;
}

}  // namespace

ActivityScreen::ActivityScreen() {
    name = "activityScreen";
    Yoppa::S.fromActivity = true;
    addBackground(art::Scene::Room);
    const int letter = clickedGift();
    const gifts::GiftRow* row = letter >= 0 ? &gifts::kGifts[letter] : nullptr;
    addTitle(row && *row->toy ? row->toy : "Toy box");
    if (row && *row->picture) {
        auto pic = art::picture(row->picture, 220);
        pic->x += 400;
        pic->y += 260;
        page().addChild(pic);
    }
    addLeaveButtons();
    listen();
}
