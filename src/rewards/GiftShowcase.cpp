/*
 * Builds the shelf of letter gifts, shows it in a drag list and opens a won gift when it is
 * pressed. The constructors lay out the fixed art, and init() then adds the list, fades the gifts
 * not yet won, lets the newest one sparkle and starts listening. A gift's alpha doubles as its won
 * state: init() sets it from GOT_GIFT and onDown() opens only gifts at full alpha. openGift()
 * clears canPick, which blocks further picks and the back button while the next screen comes up.
 */
#include "rewards/GiftShowcase.h"

#include <algorithm>
#include <cstddef>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "ui/touchlist/controls/TouchList2.h"
#include "rewards/GiftTable.h"
#include "rewards/RewardClips.h"
#include "effects/Sparkle.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/time/Easing.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = SoundIds;

namespace {

// Where the showcase stands; its children are laid out in stage coordinates less this.
constexpr rt::Point kAt{408.2, -321.75};
constexpr rt::Point kListAt{0, 8};
constexpr rt::Point kBackAt{52, 46};
constexpr double kPictureSize = 168;
constexpr double kSparkleScale = 3;

// The shelf in the list's coordinates.
constexpr double kTopBoard = 50, kBottomBoard = 352, kBoard = 26, kPost = 16;

// Cancels the offset that init() gives the whole screen, so callers can think in stage
// coordinates. The title's {400, 12} becomes x = 400 - 408.2 = -8.2 and y = 12 + 321.75 = 333.75.
void placeOnStage(rt::DisplayObject& o, rt::Point p) {
    o.x = p.x - kAt.x;
    o.y = p.y - kAt.y;
}

// Takes a zero-based index: 0 gives 173 and 25 gives 173 + 25 * 262.6 = 6738.
double giftX(int index) { return ScrollMC2::kFirstX + index * ScrollMC2::kPitch; }

void plank(rt::Graphics& g, double x, double y, double w, double h) {
    art::outlineFor(g, art::palette::wood, 2.5);
    art::verticalFill(g, art::lighter(art::palette::wood, 0.25), art::darker(art::palette::wood, 0.15), y, y + h);
    g.drawRoundRect(x, y, w, h, 8);
    g.endFill();
    g.noLine();
    g.beginFill(art::palette::white, 0.25);
    g.drawRoundRect(x + 6, y + 4, w - 12, 4, 2);
    g.endFill();
}

}  // namespace

// Takes the 1-based gift number. The origin is the gift's centre, so shelf heights, which are in
// list coordinates, have kGiftY subtracted before use. Children are added from back to front:
// press area, shadow, toy, plate, letter.
ShelfGift::ShelfGift(int gift) {
    name = "giftMC" + std::to_string(gift);
    // Makes this object the target of a press anywhere inside it, which onDown() needs, as it
    // compares the target with the gifts themselves.
    mouseChildren = false;
    buttonMode = true;
    // The whole cubby takes the press, not only the toy's pixels.
    auto hit = rt::make<rt::Shape>();
    hit->graphics.beginFill(art::palette::white, 0);
    // Spans the opening between two posts, from under the top board to the foot of the bottom one:
    // y runs from 50 + 26 - 222 = -146 for 302, down to 156.
    hit->graphics.drawRect(-ScrollMC2::kPitch / 2 + kPost, kTopBoard + kBoard - ScrollMC2::kGiftY,
                           ScrollMC2::kPitch - 2 * kPost, kBottomBoard + kBoard - kTopBoard - kBoard);
    hit->graphics.endFill();
    addChild(hit);
    // A soft shadow for the toy to stand on.
    auto shadow = rt::make<rt::Shape>();
    shadow->graphics.beginFill(art::palette::shadow, 0.22);
    shadow->graphics.drawEllipse(-72, kBottomBoard - ScrollMC2::kGiftY - 26, 144, 24);
    shadow->graphics.endFill();
    addChild(shadow);
    auto pic = rt::make<GiftClip>(kPictureSize);
    pic->name = "gift";
    pic->gotoAndStop(gifts::label(gift));
    pic->y = 22;
    picture = pic.get();
    addChild(pic);
    // The letter's plate on the front of the shelf board.
    const art::Rgb colour = art::letterColour(gift - 1);
    auto plate = rt::make<rt::Shape>();
    art::drawButtonPlate(plate->graphics, colour, 58, 38, 14);
    // Centred on the bottom board and lowered by 4: 352 + 13 - 222 + 4 = 147.
    plate->y = kBottomBoard + kBoard / 2 - ScrollMC2::kGiftY + 4;
    addChild(plate);
    auto letter = rt::make<rt::Text>(std::string(1, char('A' + gift - 1)), 26, art::palette::white);
    letter->bold = true;
    letter->align = rt::TextAlign::Center;
    letter->outlineWidth = 3;
    letter->outlineColor = art::darker(colour, 0.5);
    letter->restyle();
    letter->y = plate->y - 17;
    addChild(letter);
}

ScrollMC2::ScrollMC2() {
    name = "item";
    // The strip's extent, which the list measures when the strip is added.
    auto extent = rt::make<rt::Shape>();
    extent->graphics.beginFill(art::palette::white, 0);
    extent->graphics.drawRect(0, 0, kWidth, GiftShowcase::kListHeight);
    extent->graphics.endFill();
    addChild(extent);

    auto shelf = rt::make<rt::Shape>();
    shelf->name = "shelf";
    rt::Graphics& g = shelf->graphics;
    // The first post stands half a pitch before the first gift's centre, at 173 - 131.3 = 41.7,
    // which puts each gift midway between its posts.
    const double left = kFirstX - kPitch / 2;
    // The list scrolled to its end shows the strip's last 800 px: the shelf's end post stands
    // inside them, so the shelf ends whole on the stage.
    const double end = kWidth - GiftShowcase::kListWidth + 800 - kPost / 2 - 8;
    // Only the last post is held back: post 26 would fall at 41.7 + 26 * 262.6 = 6869.3 and is
    // drawn at 6856.6, so the last cubby is 12.7 narrower than the others.
    const auto postX = [&](int i) { return std::min(left + i * kPitch, end); };
    // The coloured back of each cubby.
    for (int i = 0; i < gifts::kCount; ++i) {
        const art::Rgb back = art::lighter(art::letterColour(i), 0.72);
        const double x = postX(i);
        art::verticalFill(g, back, art::lighter(back, 0.4), kTopBoard, kBottomBoard);
        // The width comes from the next post rather than kPitch, so the last back ends at the
        // shortened shelf's post.
        g.drawRect(x, kTopBoard + kBoard, postX(i + 1) - x, kBottomBoard - kTopBoard - kBoard);
        g.endFill();
    }
    // Feet under the shelf, one under every post.
    for (int i = 0; i <= gifts::kCount; ++i) {
        const double x = postX(i);
        art::outlineFor(g, art::palette::brown, 2);
        g.beginFill(art::palette::brown);
        g.drawRoundRect(x - 10, kBottomBoard + kBoard - 4, 20, 44, 6);
        g.endFill();
    }
    // Posts between the cubbies and the two boards over and under them.
    for (int i = 0; i <= gifts::kCount; ++i)
        plank(g, postX(i) - kPost / 2, kTopBoard + kBoard / 2, kPost, kBottomBoard - kTopBoard);
    // Both boards start 24 left of the first post's centre and end flush with the last post's
    // outer edge, 6856.6 + 8 = 6864.6.
    plank(g, left - 24, kTopBoard, end + kPost / 2 - left + 24, kBoard);
    plank(g, left - 24, kBottomBoard, end + kPost / 2 - left + 24, kBoard);
    shelf->mouseEnabled = false;
    addChild(shelf);

    for (int i = 0; i < gifts::kCount; ++i) {
        auto gift = rt::make<ShelfGift>(i + 1);
        gift->x = giftX(i);
        gift->y = kGiftY;
        // Index i holds gift i + 1, the same order as gifts::kGifts, GOT_GIFT and the other
        // per-letter arrays. These are plain pointers, valid only while the strip keeps its
        // children.
        gifts[static_cast<std::size_t>(i)] = gift.get();
        addChild(gift);
    }
}

GiftShowcase::GiftShowcase() : Screen("achievements") {
    addFrameScript(1, [this] { stop(); });

    // The room behind the shelf takes every press the shelf does not.
    auto bg = art::background(art::Scene::Room);
    bg->name = "bg";
    placeOnStage(*bg, {0, 0});
    addChild(bg);
    auto title = rt::make<rt::Text>("My gifts", 30, art::palette::white);
    title->bold = true;
    title->align = rt::TextAlign::Center;
    title->outlineWidth = 4;
    title->outlineColor = art::palette::ink;
    title->restyle();
    placeOnStage(*title, {400, 12});
    title->mouseEnabled = false;
    addChild(title);

    auto holder = rt::make<rt::Container>();
    holder->name = "textMC";
    placeOnStage(*holder, kListAt);
    textMC = add(holder);

    art::ButtonLook look;
    look.colour = art::palette::orange;
    look.size = 72;
    auto back = art::roundButton("BtnBack", art::Icon::Back, look);
    placeOnStage(*back, kBackAt);
    BtnBack = add(back);
}

void GiftShowcase::init() {
    RootStatics& S = GameStatics::S;
    S.TEMP_PHASE_OF_GAME = "";

    touchList = rt::make<TouchList2>(kListWidth, kListHeight);
    touchList->name = "touchList";
    textMC->addChild(touchList);
    item = rt::make<ScrollMC2>();
    touchList->addListItem(item);

    giftsArray2 = item->gifts;
    // Every gift starts faded and the won ones are then restored, so alpha is exactly 1 for those
    // and 0.3 for the rest.
    for (ShelfGift* gift : giftsArray2) gift->alpha = kUnwonAlpha;
    for (std::size_t i = 0; i < giftsArray2.size(); ++i)
        if (S.GOT_GIFT[i]) giftsArray2[i]->alpha = 1;
    GameStatics::updateSharedObject();

    revealNewest();
    // Keeps the back button above the list, which covers the stage and would otherwise take its
    // presses.
    setChildIndex(BtnBack, numChildren() - 1);
    // Matches the offset that placeOnStage() subtracted from the children.
    x = kAt.x;
    y = kAt.y;

    // Gifts answer to the press itself, the back button to a completed click. The active() checks
    // keep a repeated init() from subscribing twice.
    if (!pressSub_.active()) pressSub_ = listen(rt::PointerEvent::DOWN, &GiftShowcase::onDown);
    if (!tapSub_.active()) tapSub_ = listen(rt::PointerEvent::CLICK, &GiftShowcase::onClick);
    // Called again because revealNewest() may have changed numberOfGift since the call above.
    GameStatics::updateSharedObject();
}

// Picks the first won gift in letter order whose count is exactly 1 and raises it to 2, so it is
// not picked again. With B and F both at 1, this call shows B and F waits for a later one.
void GiftShowcase::revealNewest() {
    RootStatics& S = GameStatics::S;
    if (!S.showGiftOnPos) return;
    for (std::size_t i = 0; i < giftsArray2.size(); ++i) {
        if (S.numberOfGift[i] != 1 || !S.GOT_GIFT[i]) continue;
        S.numberOfGift[i] = 2;
        ShelfGift* gift = giftsArray2[i];
        myScaleTween = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(gift), rt::TweenProp::Alpha,
                                           rt::ease::Regular::easeOut, gift->alpha, 1, 1);
        _sparkle = rt::make<Sparkle>();
        _sparkle->scaleX = _sparkle->scaleY = kSparkleScale;
        // The sparkle becomes a child of the strip, like the gift, so it shares the gift's
        // coordinates and scrolls along with it.
        _sparkle->x = gift->x;
        _sparkle->y = gift->y;
        item->addChild(_sparkle);
        _sparkle->gotoAndPlay(2);
        sounds::play(SC::SOUND_SPARK);
        return;
    }
}

void GiftShowcase::removeSparkle() {
    if (!_sparkle) return;
    if (_sparkle->parent()) _sparkle->parent()->removeChild(_sparkle.get());
    _sparkle = nullptr;
}

// Resets the clicked array on every press, even one on the background or after a gift was picked.
void GiftShowcase::onDown(rt::Event& e) {
    rt::DisplayObject* target = e.targetObject();
    GameStatics::resetClickedArray();
    if (!canPick) return;
    for (std::size_t i = 0; i < giftsArray2.size(); ++i) {
        if (giftsArray2[i] != target) continue;
        // A faded gift swallows the press without opening.
        if (target->alpha >= 1) openGift(static_cast<int>(i));
        return;
    }
}

// Without a root it returns before touching any state, so gifts can still be picked afterwards.
// The letter is zero-based.
void GiftShowcase::openGift(int letter) {
    GameRoot* root = GameRoot::of(this);
    if (!root) return;
    const gifts::GiftRow& gift = gifts::kGifts[static_cast<std::size_t>(letter)];
    // Old effects are stopped before the level is set. B does both, C only sets the level, and L
    // leaves both alone.
    if (gift.effects == gifts::Effects::StopAndSet80) sounds::stopAllEffects();
    if (gift.effects != gifts::Effects::ByRoot) sounds::setEffectsVolume(80);
    canPick = false;
    if (gift.changeMusic) changeMusic = true;
    GameStatics::S.GiftClicked[static_cast<std::size_t>(letter)] = "true";
    switch (gift.opens) {
        case gifts::Opens::MiniGame:
            // Set before startLevel2(), which takes no argument: P, for example, leaves 12 here.
            GameStatics::S.currentLevel = gift.level;
            root->startLevel2();
            break;
        case gifts::Opens::Toy: root->putUp(GameStateValue::activity); break;
        case gifts::Opens::Boat: root->putUp(GameStateValue::water); break;
    }
    if (changeMusic) {
        sounds::stopMusic(SC::MUSIC_INGAME66);
        sounds::playMusic(SC::MUSIC_INGAME66);
    }
}

void GiftShowcase::onClick(const std::string& name) {
    if (name != "BtnBack" || !canPick) return;
    GameRoot* root = GameRoot::of(this);
    if (!root) return;
    YPSoundController* sc = sounds::controller();
    // Read before the screen is taken down, since the effects level may be restored by then. A
    // true value also means sc is not null, which the last line relies on.
    const bool muted = sc && sc->soundTransform().volume <= 0;
    sounds::play(SC::SOUND_SELECTION);
    // Coming from a reward or an activity, back leads to the selection; otherwise the showcase is
    // simply taken down.
    if (GameStatics::S.fromReward || GameStatics::S.fromActivity) {
        root->createSelection();
        return;
    }
    root->takeDown(GameStateValue::achievements);
    // Over a step the effects are muted: restoring their level must not make the click heard.
    if (CustomSound* click = muted ? sc->sounds[SC::SOUND_SELECTION] : nullptr) click->setVolume(0);
}
