/*
 * Shows a page of instructions in a framed touch list and fades the music while it is up. The
 * constructor draws the fixed art and an empty holder; init() starts the taps and the frame step
 * and fills the holder with the list. The back button undoes this: it ends the subscriptions, then
 * asks the root to take the screen down.
 */
#include "menus/YPInstructions.h"

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "menus/ScrollMC.h"
#include "ui/touchlist/controls/TouchList.h"
#include "ui/touchlist/events/ListItemEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/events/PointerEvent.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

namespace pal = art::palette;

// The board the list stands on: a wooden frame round the window.
rt::Ref<rt::Shape> listFrame(double x, double y, double w, double h) {
    // The rim is added on all four sides: a window at 65, 100 of 670 by 365 gets wood from 56, 91
    // of 688 by 383. Shadow, wood and window are painted in that order, each over the last.
    constexpr double kRim = 9;
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    g.beginFill(pal::ink, 0.22);
    g.drawRoundRect(x - kRim + 5, y - kRim + 8, w + 2 * kRim, h + 2 * kRim, 40);
    g.endFill();
    art::outlineFor(g, pal::wood, 3);
    art::puffyFill(g, pal::wood, {x - kRim, y - kRim, w + 2 * kRim, h + 2 * kRim});
    g.drawRoundRect(x - kRim, y - kRim, w + 2 * kRim, h + 2 * kRim, 40);
    g.endFill();
    g.noLine();
    g.beginFill(0xFFF8E8);
    g.drawRoundRect(x, y, w, h, 30);
    g.endFill();
    return s;
}

}  // namespace

YPInstructions::YPInstructions() : Screen("instructions") {
    buildArt();
    on("BtnBack", [this] { onBack(); });
}

void YPInstructions::buildArt() {
    addChild(art::background(art::Scene::Room));

    auto title = rt::make<rt::Text>("How to play", 44, pal::white);
    title->bold = true;
    title->align = rt::TextAlign::Center;
    title->outlineWidth = 4;
    title->outlineColor = art::darker(pal::blue, 0.5);
    title->restyle();
    title->x = 420;
    title->y = 22;
    addChild(title);
    for (int side : {-1, 1}) {
        auto s = art::star(15);
        s->x = 420 + side * (title->width() / 2 + 34);
        // The stars follow the measured title: with a width of 200 they stand at 420 - 134 and 420
        // + 134.
        s->y = 22 + title->height() / 2;
        addChild(s);
    }

    addChild(listFrame(kListX, kListY, kListWidth, kListHeight));

    auto holder = rt::make<rt::Container>();
    holder->name = "textMC";
    holder->x = kListX;
    holder->y = kListY;
    textMC = add(holder);

    auto back = art::roundButton("BtnBack", art::Icon::Back, {.colour = pal::orange, .size = 76});
    back->x = 54;
    back->y = 48;
    BtnBack = add(back);
}

void YPInstructions::init() {
    if (!GameStatics::S.musicOff) GameStatics::S.Sn = 50;
    listen();
    // The check keeps a repeated init() from running the fade step twice in one frame.
    if (!frameSub_.active()) frameSub_ = everyFrame(sounds::fadeMusicStep);
    // The rest runs once per screen; a later init() keeps the list and the page already in it.
    if (touchList) return;
    touchList = rt::make<TouchList>(kListWidth, kListHeight);
    touchList->name = "touchList";
    selectedSub_ = touchList->addEventListener(ListItemEvent::ITEM_SELECTED, [](rt::Event&) {}, {.owner = this});
    textMC->addChild(touchList);
    touchList->addListItem(rt::make<ScrollMC>());
}

void YPInstructions::removeListeners() {
    unlisten();
    frameSub_.cancel();
    selectedSub_.cancel();
}

void YPInstructions::onBack() {
    // Looked up while the screen is still in place, since takeDown may remove it. Without a root
    // the listening still ends and the sound still plays.
    GameRoot* root = GameRoot::of(this);
    removeListeners();
    GameStatics::S.canClk = true;
    if (root) root->takeDown(GameStateValue::inst);
    sounds::play(SC::SOUND_SELECTION);
}
