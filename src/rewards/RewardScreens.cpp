/*
 * Runs the gift grid and the toy and boat scenes its gifts open. A press on a won gift marks its
 * letter in Yoppa::S.GiftClicked, and the gift table then decides whether the root starts a level,
 * the boat scene or a toy scene. The toy scene gets no argument: it finds its letter by reading
 * that shared array back. Letters are indexed from 0 throughout, while button names count from 1.
 */
#include "rewards/RewardScreens.h"

#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Letters.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "progress/GameData.h"
#include "runtime/display/Shape.h"
#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

constexpr int kLetters = 26;

// What each letter's gift opens: a mini-game level, the boat scene, or a toy scene with
// its name and picture.
struct GiftRow {
    int level;  // 11..19 for a mini-game, else 0
    bool boat;
    const char* toy;
    const char* picture;
};
// Indexed by letter, so the order of the rows matters. Unused strings are empty rather than null
// because ActivityScreen reads their first character.
constexpr GiftRow kGifts[kLetters] = {
    {11, false, "", ""},                 // A piano
    {0, false, "Candy", "candy"},         // B
    {0, true, "", ""},                    // C boat
    {18, false, "", ""},                 // D elephant jigsaw
    {0, false, "Phone call", "mobile"},   // E
    {0, false, "Rocking horse", "horse"}, // F
    {0, false, "Alien game", "rocket"},   // G
    {0, false, "Toy phone", "mobile"},    // H
    {0, false, "Cupcake", "cupcake"},     // I
    {15, false, "", ""},                 // J whack-a-rabbit
    {0, false, "Rattle", "toy"},          // K
    {0, false, "Ring", "ring"},           // L
    {17, false, "", ""},                 // M piano with songs
    {0, false, "Cotton candy", "candy"},  // N
    {0, false, "Shakers", "shakers"},     // O
    {12, false, "", ""},                 // P train
    {0, false, "Ribbon", "ribbon"},       // Q
    {0, false, "Teddy", "bear"},          // R
    {14, false, "", ""},                 // S xylophone sorting
    {0, false, "Juice", "juice"},         // T
    {13, false, "", ""},                 // U xylophone
    {19, false, "", ""},                 // V helicopter
    {0, false, "Football", "ball"},       // W
    {0, false, "Toy car", "car"},         // X
    {0, false, "Drum", "drum"},           // Y
    {16, false, "", ""},                 // Z drum kit
};

// Gifts sit where the letters sit on the selection.
rt::Point giftSlot(int letter) {
    // Rows of seven, each centred on x = 400; the last holds the remaining five. Z (25) is row 3,
    // col 4: x = 400 + (4 - 2) * 100 = 600, y = 140 + 3 * 92 = 416.
    const int row = letter / 7, col = letter % 7;
    const int inRow = row < 3 ? 7 : kLetters - 21;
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
    // The alpha is also the lock: GiftShowcase::handle() opens a gift only at alpha 1 or more, so
    // a faded one ignores presses.
    b->alpha = won ? 1 : 0.3;
    return b;
}

// The first marked letter wins, so a mark left from an earlier pick could hide a later letter.
// With none marked the result is -1.
int clickedGift() {
    for (int l = 0; l < kLetters; ++l)
        if (Yoppa::S.GiftClicked[l] == "true") return l;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Gift showcase

GiftShowcase::GiftShowcase() : PlaceholderScreen({408.2, -321.75}) {
    name = "achievements";
    addBackground(art::Scene::Room);
    addTitle("My gifts");
    addRoundButton("BtnBack", art::Icon::Back, 56, 56, art::palette::orange, 80);
}

void GiftShowcase::buildGifts() {
    // Dropping the previous grid lets init() run again without stacking a second set of buttons.
    if (auto* old = page().getChildByName("gifts")) page().removeChild(old);
    auto gifts = rt::make<rt::Container>();
    gifts->name = "gifts";
    for (int l = 0; l < kLetters; ++l) {
        auto b = giftButton(l, Yoppa::S.GOT_GIFT[l]);
        const rt::Point p = giftSlot(l);
        b->x = p.x;
        b->y = p.y;
        gifts->addChild(b);
    }
    // Index 1 keeps the grid just above the page's lowest child and below the rest, even when it
    // is rebuilt.
    page().addChildAt(gifts, 1);
}

// The grid must be built before the sparkle, which is added to the "gifts" container and so
// disappears with it at the next rebuild.
void GiftShowcase::init() {
    RootStatics& S = Yoppa::S;
    S.TEMP_PHASE_OF_GAME = "";
    buildGifts();
    canPick_ = true;
    Yoppa::updateSharedObject();
    if (S.showGiftOnPos) {
        // The newest gift sparkles once.
        for (int l = 0; l < kLetters; ++l) {
            // A count of 1 on a won gift means its sparkle is still due, and 2 means it has been
            // shown. If several letters stand at 1, the lowest sparkles and the others keep their
            // 1 for a later init().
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
        // Skips the six characters of "giftMC": "giftMC26" gives 26, letter index 25. A name
        // without digits gives 0 and is turned away by the range check.
        const int n = std::atoi(name.c_str() + 6);
        if (n < 1 || n > kLetters) return;
        const rt::DisplayObject* gift = page().findPath("gifts." + name);
        if (gift && gift->alpha >= 1) openGift(n - 1);
        return;
    }
    if (name == "BtnBack" && canPick_ && r) {
        playSound(SC::SOUND_SELECTION);
        // ActivityScreen sets fromActivity, so while that flag stands, Back leads to the selection
        // instead of just removing this screen.
        if (Yoppa::S.fromReward || Yoppa::S.fromActivity) r->createSelection();
        else r->removeAchievements();
    }
}

// Expects a letter from 0 to 25 and a non-null root, both checked by handle(). The shared state is
// written before the root is called, because ActivityScreen looks up the marked letter in its
// constructor.
void GiftShowcase::openGift(int letter) {
    Yoppa* r = root();
    setEffectsLevel(80);
    // Blocks further picks and the back button until init() runs again.
    canPick_ = false;
    Yoppa::S.GiftClicked[letter] = "true";
    const GiftRow& gift = kGifts[letter];
    if (gift.level) {
        Yoppa::S.currentLevel = gift.level;
        r->startLevel2();
    } else if (gift.boat) {
        r->createWaterScreen();
    } else {
        r->createActivityScreen();
    }
}

// ---------------------------------------------------------------------------------------------
// Toy and boat scenes

GiftScene::GiftScene() {
    // The root is fetched first, so nothing after remove() needs this scene.
    auto back = [this] {
        Yoppa* r = root();
        playSound(SC::SOUND_SELECTION);
        remove();
        if (r) r->createAchievements2();
    };
    on("BtnBack", back);
    // Takes the same way back but clears showGiftOnPos, so the showcase skips its sparkle. The
    // handler holds its own copy of back, since the local one ends with the constructor.
    on("achievementsBtn", [this, back] {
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

// These names must match the handlers registered in the GiftScene constructor.
void GiftScene::addLeaveButtons() {
    addRoundButton("BtnBack", art::Icon::Back, 56, 56, art::palette::orange, 80);
    addRoundButton("btnHome", art::Icon::House, 560, 424, art::palette::yellow, 80);
    addRoundButton("btnSelection", art::Icon::LetterGrid, 652, 424, art::palette::sky, 80);
    addRoundButton("achievementsBtn", art::Icon::Gift, 744, 424, art::palette::pink, 80);
}

ActivityScreen::ActivityScreen() {
    name = "activityScreen";
    Yoppa::S.fromActivity = true;
    addBackground(art::Scene::Room);
    const int letter = clickedGift();
    // Stays null when no gift is marked; the scene then shows the title "Toy box" and no picture.
    const GiftRow* row = letter >= 0 ? &kGifts[letter] : nullptr;
    addTitle(row && *row->toy ? row->toy : "Toy box");
    if (row && *row->picture) {
        auto pic = art::picture(row->picture, 220);
        // Added rather than assigned, to keep any offset the picture already carries.
        pic->x += 400;
        pic->y += 260;
        page().addChild(pic);
    }
    addLeaveButtons();
    listen();
}

WaterScreen::WaterScreen() {
    name = "waterScreen";
    addBackground(art::Scene::Meadow);
    addTitle("Boat ride");
    auto water = rt::make<rt::Shape>();
    // The gradient runs from y = 330 to 480, exactly the height of the rectangle below (330 +
    // 150).
    water->graphics.beginLinearGradient({{0.0, art::palette::sky, 1.0}, {1.0, art::palette::blue, 1.0}}, 0, 330, 0, 480);
    water->graphics.drawRect(0, 330, 800, 150);
    water->graphics.endFill();
    page().addChild(water);
    auto boat = art::picture("yatcht", 200);
    boat->x += 400;
    boat->y += 300;
    // Added after the water so that the boat is drawn over it.
    page().addChild(boat);
    addLeaveButtons();
    listen();
}
