#include "rewards/GiftShowcase.h"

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

// Gifts sit where the letters sit on the selection.
rt::Point giftSlot(int letter) {
    const int row = letter / 7, col = letter % 7;
    const int inRow = row < 3 ? 7 : gifts::kCount - 21;
    return {400 + (col - (inRow - 1) / 2.0) * 100, 140 + row * 92.0};
}

rt::Ref<rt::Container> giftButton(int letter, bool won) {
    const art::Rgb colour = won ? art::kRainbow[letter % art::kRainbow.size()] : art::palette::grey;
    auto b = rt::make<rt::Container>();
    b->name = "giftMC" + std::to_string(letter + 1);
    b->mouseChildren = false;
    b->buttonMode = true;
    auto plate = rt::make<rt::Shape>();
    art::drawButtonPlate(plate->graphics, colour, 84, 84, 26);
    b->addChild(plate);
    auto icon = rt::make<rt::Shape>();
    art::drawIcon(icon->graphics, art::Icon::Gift, 44, art::palette::white, art::darker(colour, 0.45));
    icon->y = -8;
    b->addChild(icon);
    auto label = rt::make<rt::Text>(std::string(1, char('A' + letter)), 20, art::palette::white);
    label->bold = true;
    label->align = rt::TextAlign::Center;
    label->outlineWidth = 2.5;
    label->outlineColor = art::palette::ink;
    label->restyle();
    label->y = 14;
    b->addChild(label);
    b->alpha = won ? 1 : 0.3;
    return b;
}

}  // namespace

GiftShowcase::GiftShowcase() : PlaceholderScreen({408.2, -321.75}) {
    name = "achievements";
    addBackground(art::Scene::Room);
    addTitle("My gifts");
    addRoundButton("BtnBack", art::Icon::Back, 56, 56, art::palette::orange, 80);
}

void GiftShowcase::buildGifts() {
    if (auto* old = page().getChildByName("gifts")) page().removeChild(old);
    auto gifts = rt::make<rt::Container>();
    gifts->name = "gifts";
    for (int l = 0; l < gifts::kCount; ++l) {
        auto b = giftButton(l, Yoppa::S.GOT_GIFT[l]);
        const rt::Point p = giftSlot(l);
        b->x = p.x;
        b->y = p.y;
        gifts->addChild(b);
    }
    page().addChildAt(gifts, 1);
}

void GiftShowcase::init() {
    RootStatics& S = Yoppa::S;
    S.TEMP_PHASE_OF_GAME = "";
    buildGifts();
    canPick_ = true;
    Yoppa::updateSharedObject();
    if (S.showGiftOnPos) {
        // The newest gift sparkles once.
        for (int l = 0; l < gifts::kCount; ++l) {
            if (S.numberOfGift[l] != 1 || !S.GOT_GIFT[l]) continue;
            S.numberOfGift[l] = 2;
            auto spark = art::sparkle(30);
            spark->name = "sparkle";
            const rt::Point p = giftSlot(l);
            spark->x = p.x + 34;
            spark->y = p.y - 34;
            page().childAs<rt::Container>("gifts")->addChild(spark);
            break;
        }
    }
    listen();
    Yoppa::updateSharedObject();
}

void GiftShowcase::handle(On when, const std::string& name) {
    Yoppa* r = root();
    if (when == On::Down) {
        Yoppa::resetClickedArray();
        if (!canPick_ || !r || !name.starts_with("giftMC")) return;
        const int n = std::atoi(name.c_str() + 6);
        if (n < 1 || n > gifts::kCount) return;
        const rt::DisplayObject* gift = page().findPath("gifts." + name);
        if (gift && gift->alpha >= 1) openGift(n - 1);
        return;
    }
    if (name == "BtnBack" && canPick_ && r) {
        playSound(SC::SOUND_SELECTION);
        if (Yoppa::S.fromReward || Yoppa::S.fromActivity) r->createSelection();
        else r->removeAchievements();
    }
}

void GiftShowcase::openGift(int letter) {
    Yoppa* r = root();
    setEffectsLevel(80);
    canPick_ = false;
    Yoppa::S.GiftClicked[letter] = "true";
    const gifts::GiftRow& gift = gifts::kGifts[letter];
    if (gift.opens == gifts::Opens::MiniGame) {
        Yoppa::S.currentLevel = gift.level;
        r->startLevel2();
    } else if (gift.opens == gifts::Opens::Boat) {
        r->createWaterScreen();
    } else {
        r->createActivityScreen();
    }
}
