#include "rewards/WaterScreen.h"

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

WaterScreen::WaterScreen() {
    name = "waterScreen";
    addBackground(art::Scene::Meadow);
    addTitle("Boat ride");
    auto water = rt::make<rt::Shape>();
    water->graphics.beginLinearGradient({{0.0, art::palette::sky, 1.0}, {1.0, art::palette::blue, 1.0}}, 0, 330, 0, 480);
    water->graphics.drawRect(0, 330, 800, 150);
    water->graphics.endFill();
    page().addChild(water);
    auto boat = art::picture("yatcht", 200);
    boat->x += 400;
    boat->y += 300;
    page().addChild(boat);
    addLeaveButtons();
    listen();
}
