/*
 * Builds the moving pieces of the whack-a-rabbit scene as clips driven by frame number.
 * Constructors draw the artwork once, keep raw pointers to the parts that move and register frame
 * scripts. The poseFrame overrides then set positions, scales and visibility from the frame number
 * and, for the rabbit in a hole, from the game's sparkle flag. Frame scripts carry the side
 * effects: sounds, stops and calls to the game, which the rabbits find two levels up the display
 * tree. The counter sign has a single frame and changes through setCount instead.
 */
#include "minigames/rabbit/RabbitClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/Labels.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "minigames/YPMiniStep_Rabbit.h"
#include "minigames/rabbit/RabbitField.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

namespace pal = art::palette;
using art::darker;
using art::lighter;

constexpr double kPi = std::numbers::pi;
// How far below its standing place a rabbit waits in its hole.
constexpr double kHidden = 150;

// The returned pointer is borrowed: the container's child list keeps the shape alive once the
// local reference ends, so drop the pointer when the shape is removed.
rt::Shape* addShape(rt::Container& c) {
    auto s = rt::make<rt::Shape>();
    c.addChild(s);
    return s.get();
}

// Goes from 0 at t = 0 to exactly 1 at t = 1, but overshoots to about 1.1 near t = 0.58, which
// gives the rabbits a springy rise.
double easeOutBack(double t) {
    const double s = 1.7;
    const double u = t - 1;
    return 1 + u * u * ((s + 1) * u + s);
}

// The earth mound round a hole and its dark opening.
void drawBurrow(rt::Graphics& g) {
    constexpr double w = rabbitfield::kOpeningWidth, h = rabbitfield::kOpeningHeight;
    g.beginFill(0x000000, 0.12);
    g.drawEllipse(-w * 0.7, -h * 0.55 + 8, w * 1.4, h * 1.55);
    g.endFill();
    art::outlineFor(g, pal::earth, 4);
    art::puffyFill(g, pal::earth, {-w * 0.68, -h * 0.75, w * 1.36, h * 1.55});
    g.drawEllipse(-w * 0.68, -h * 0.75, w * 1.36, h * 1.55);
    g.endFill();
    g.noLine();
    g.beginRadialGradient({{0, 0x1E120A}, {0.7, 0x3B2414}, {1, 0x5A3820}}, 0, h * 0.15, w * 0.55, 0, h * 0.3);
    g.drawEllipse(-w / 2, -h / 2, w, h);
    g.endFill();
    // Pebbles on the mound.
    for (const auto& [px, py] : {std::pair{-62.0, 6.0}, std::pair{58.0, 10.0}, std::pair{-40.0, 24.0}}) {
        art::outlineFor(g, pal::grey, 1.5);
        g.beginFill(lighter(pal::grey, 0.2));
        g.drawEllipse(px - 5, py - 3.5, 10, 7);
        g.endFill();
    }
    g.noLine();
}

// The front rim of the opening, drawn over the rabbit so that it stands inside the hole.
void drawLip(rt::Graphics& g) {
    constexpr double w = rabbitfield::kOpeningWidth, h = rabbitfield::kOpeningHeight;
    art::outlineFor(g, pal::earth, 3);
    g.beginFill(lighter(pal::earth, 0.12));
    g.moveTo(-w / 2 - 2, 0);
    // With both control points at one height, the curve's middle reaches three quarters of it:
    // 0.54h for this outer edge, just past the opening's bottom at 0.5h, and 0.315h for the inner
    // edge drawn back.
    g.cubicCurveTo(-w / 2, h * 0.72, w / 2, h * 0.72, w / 2 + 2, 0);
    g.cubicCurveTo(w / 2 - 4, h * 0.42, -w / 2 + 4, h * 0.42, -w / 2 - 2, 0);
    g.closePath();
    g.endFill();
    g.noLine();
}

// A clip's own mask: only what lies above the opening's middle or inside the opening shows.
rt::Ref<rt::Shape> openingCut(double width, double height) {
    auto cut = rt::make<rt::Shape>();
    rt::Graphics& g = cut->graphics;
    g.beginFill(pal::white);
    g.drawRect(-width, -400, width * 2, 400);
    g.drawEllipse(-width / 2, -height / 2, width, height);
    g.endFill();
    return cut;
}

// Dizzy stars turning round a bonked rabbit's head.
rt::Ref<rt::Container> dizzyStars() {
    auto c = rt::make<rt::Container>();
    for (int i = 0; i < 4; ++i) {
        // Quarter turns on a flat ellipse, so the ring looks tilted. The rabbit's poseFrame later
        // moves these stars and the glint round the same ellipse.
        const double a = i * kPi / 2;
        auto s = art::star(11, true, i % 2 ? pal::gold : pal::pink);
        s->x = std::cos(a) * 40;
        s->y = std::sin(a) * 12;
        c->addChild(s);
    }
    auto glint = art::sparkle(16, pal::white);
    glint->x = 30;
    glint->y = -24;
    c->addChild(glint);
    return c;
}

// A carrot pip of the counter: coloured when earned, a pale outline until then.
rt::Ref<rt::Container> carrotPip(bool earned) {
    auto c = rt::make<rt::Container>();
    if (earned) {
        c->addChild(art::picture("carrot", 36));
    } else {
        c->addChild(art::silhouette("carrot", 36, lighter(pal::wood, 0.45)));
    }
    return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The rabbit in a hole

mc_rabit_520::mc_rabit_520() : rt::Clip(kFrames) {
    mouseChildren = false;
    rabbitfield::Bunny b = rabbitfield::bunny();
    figure_ = add(b.figure);
    earL_ = b.earL;
    earR_ = b.earR;
    eyes_ = b.eyes;
    dizzy_ = b.dizzy;
    auto cut = openingCut(rabbitfield::kOpeningWidth, rabbitfield::kOpeningHeight);
    addChild(cut);
    // The mask is a sibling of the figure, not its child, so it stays fixed at the hole while
    // poseFrame slides the figure behind it.
    figure_->setMask(cut);
    auto stars = dizzyStars();
    stars->name = "sparkle";
    stars->y = -132;
    stars->visible = false;
    sparkle_ = add(stars);

    // On frames 1 and 7 this just keeps mouseChildren off. On frame 10, the first hittable one, a
    // running tutorial freezes the rabbit upright and starts the hand at frame 2, since the hand's
    // frame 1 is hidden and stops. The rabbit stays there until something else plays it on.
    for (int frame : {1, 7, 10}) addFrameScript(frame, [this, frame] {
        mouseChildren = false;
        if (frame != 10) return;
        YPMiniStep_Rabbit* g = game();
        if (!g || !g->isTutorialRunning) return;
        stop();
        if (rabbitfield::UserHand* hand = g->userHand()) {
            hand->x = YPMiniStep_Rabbit::kHandAt.x;
            hand->y = YPMiniStep_Rabbit::kHandAt.y;
            hand->gotoAndPlay(2);
        }
    });
    addFrameScript(2, [] { sounds::play(SoundIds::SOUND_RABBITPOP); });
    // The flag is sampled once, here, so it must be on before this script runs; setting it later
    // in the sink leaves the stars hidden.
    addFrameScript(kSparkleFrame, [this] {
        YPMiniStep_Rabbit* g = game();
        sparkle_->visible = g && g->showSparkle;
    });
    addFrameScript(kFrames, [this] {
        stop();
        if (YPMiniStep_Rabbit* g = game()) g->rabbitPop();
    });
    poseFrame(1);
}

// Null unless the grandparent is the game, which is also the case during construction, so callers
// test the result before using it.
YPMiniStep_Rabbit* mc_rabit_520::game() const { return dynamic_cast<YPMiniStep_Rabbit*>(ancestor(2)); }

void mc_rabit_520::poseFrame(int frame) {
    const YPMiniStep_Rabbit* g = game();
    // The hit rabbit is the only one in view while the sparkle flag is on.
    const bool bonked = g && g->showSparkle && frame >= kFirstHittable;
    double dy = kHidden, squash = 1, ears = 0;
    if (frame >= 2 && frame < kFirstHittable) {
        // Frame 2 gives t = 1/8 and frame 9 gives t = 1, so dy ends at 0 where the standing frames
        // begin. At frame 6 the easing returns about 1.097, which lifts the rabbit about 14.5
        // above its place.
        dy = kHidden * (1 - easeOutBack(static_cast<double>(frame - 1) / (kFirstHittable - 2)));
    } else if (frame <= kLastHittable && frame >= kFirstHittable) {
        const double t = frame - kFirstHittable;
        // From frame 10 to 19 the bob makes one full wave and the ears one and a half, so both are
        // 0 at either end and join the rise and the sink without a jump.
        dy = -2 * std::sin(t * kPi / 4.5);
        ears = 9 * std::sin(t * kPi / 3);
    } else if (frame > kLastHittable) {
        const double t = static_cast<double>(frame - kLastHittable) / (kFrames - kLastHittable);
        // Squaring makes the sink start slowly: dy is about 4 at frame 20 and the full 150 at
        // frame 25.
        dy = kHidden * t * t;
    }
    if (bonked) {
        // Leaves the figure 0.9 high and 1.1 wide, and replaces the ear sway so that the ears
        // splay to -24 and 24.
        squash = 0.9;
        ears = -14;
    }
    figure_->y = dy;
    figure_->scaleY = squash;
    figure_->scaleX = 2 - squash;
    earL_->rotation = -10 + ears;
    earR_->rotation = 10 - ears;
    eyes_->visible = !bonked;
    dizzy_->visible = bonked;
    if (!sparkle_->visible) return;
    for (int i = 0; i < sparkle_->numChildren(); ++i) {
        const double a = frame * 0.45 + i * 2 * kPi / sparkle_->numChildren();
        rt::DisplayObject* star = sparkle_->getChildAt(i);
        star->x = std::cos(a) * 40;
        star->y = std::sin(a) * 12;
    }
}

// ---------------------------------------------------------------------------------------------
// The hole

Rabbitgame_519::Rabbitgame_519() : rt::Clip(2) {
    mouseChildren = false;
    place(1, 2, [] {
        auto back = rt::make<rt::Container>();
        back->name = "burrow";
        drawBurrow(addShape(*back)->graphics);
        return rt::Ref<rt::DisplayObject>(back);
    });
    // Spans frame 2 alone, so returning to frame 1 takes the rabbit away. Do not keep a pointer
    // from rabbit() across a frame change.
    place(2, 2, [] {
        rt::Ref<rt::DisplayObject> r = rt::make<mc_rabit_520>();
        r->name = "rabbit";
        return r;
    });
    place(1, 2, [] {
        auto front = rt::make<rt::Container>();
        front->name = "lip";
        drawLip(addShape(*front)->graphics);
        // A touch just above an empty opening still finds the hole.
        auto pad = addShape(*front);
        // Alpha 0 paints nothing visible but still gives the hit test an area, from 80 above the
        // opening's middle to 30 below it.
        pad->graphics.beginFill(0xFFFFFF, 0);
        pad->graphics.drawRoundRect(-70, -80, 140, 110, 30);
        pad->graphics.endFill();
        return rt::Ref<rt::DisplayObject>(front);
    });
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
    stop();
}

mc_rabit_520* Rabbitgame_519::rabbit() const { return childAs<mc_rabit_520>("rabbit"); }

// ---------------------------------------------------------------------------------------------
// The rabbit peeping over the bush

mc_rabitcopy3asx_523::mc_rabitcopy3asx_523() : rt::Clip(kFrames) {
    mouseChildren = false;
    rabbitfield::Bunny b = rabbitfield::bunny();
    b.figure->scaleX = b.figure->scaleY = 0.55;
    b.earR->rotation = 24;
    figure_ = add(b.figure);
    auto cut = rt::make<rt::Shape>();
    cut->graphics.beginFill(pal::white);
    // The mask ends 40 below the origin. As bush() puts this clip at y = -60, the cut falls at y =
    // -20, behind the front leaves.
    cut->graphics.drawRect(-80, -200, 160, 240);
    cut->graphics.endFill();
    addChild(cut);
    figure_->setMask(cut);
    addFrameScript(3, [this] {
        if (dynamic_cast<YPMiniStep_Rabbit*>(ancestor(2))) sounds::play(SoundIds::SOUND_RABBITPOP);
    });
    addFrameScript(kFrames, [this] { stop(); });
    poseFrame(1);
}

void mc_rabitcopy3asx_523::poseFrame(int frame) {
    // Frame 1 gives t = 0, with the figure upright and 80 down; frame 8 gives t = 1, in place and
    // tilted. At frame 5 it overshoots by about 8.
    const double t = static_cast<double>(frame - 1) / (kFrames - 1);
    figure_->y = 80 * (1 - easeOutBack(t));
    figure_->rotation = -8 * t;
}

// ---------------------------------------------------------------------------------------------
// The mallet

namespace {

// The pivot of the swing, from the landing point of the mallet's face.
constexpr double kPivotX = 72, kPivotY = 78;
// Agrees with the distance from pivot to landing point, the root of 72 squared plus 78 squared,
// about 106.2. Change one and the other must follow, or the head misses.
constexpr double kHandle = 106;
// The mallet's turn at rest, raised, and the keyframes of a strike.
constexpr double kRestTurn = 50;
// Entry n - 1 serves frame n. The first and last entries are equal, so the return from frame 9 to
// frame 1 does not show. Both tables need kFrames entries: a shorter list is filled up with zeros,
// and a zero in kSquash would flatten the head to nothing.
constexpr double kSwingTurns[HammerSwing::kFrames] = {kRestTurn, 20, -4, -6, 2, 16, 30, 42, kRestTurn};
constexpr double kSquash[HammerSwing::kFrames] = {1, 1, 0.78, 0.86, 0.96, 1, 1, 1, 1};

void drawMallet(rt::Graphics& g) {
    // Handle from the pivot up to the head, a yellow stick with red grip rings.
    art::outlineFor(g, pal::yellow, 3.5);
    g.beginLinearGradient({{0, lighter(pal::yellow, 0.3)}, {1, darker(pal::yellow, 0.08)}}, -7, 0, 7, 0);
    g.drawRoundRect(-7, -kHandle, 14, kHandle + 14, 10);
    g.endFill();
    for (double y : {-6.0, 2.0}) {
        art::outlineFor(g, pal::red, 2);
        g.beginFill(pal::red);
        g.drawRoundRect(-9, y - 3, 18, 6, 4);
        g.endFill();
    }
    g.noLine();
}

void drawHead(rt::Graphics& g) {
    // A squeaky toy mallet: a red bellows barrel with yellow caps, centred on (0, 0).
    constexpr double w = 98, h = 56;
    art::outlineFor(g, pal::red, 4);
    art::puffyFill(g, pal::red, {-w / 2 + 10, -h / 2, w - 20, h});
    g.drawRoundRect(-w / 2 + 10, -h / 2, w - 20, h, 18);
    g.endFill();
    g.lineStyle(2.5, darker(pal::red, 0.3), 0.7);
    for (double x : {-18.0, 0.0, 18.0}) {
        g.moveTo(x, -h / 2 + 5);
        g.curveTo(x + 5, 0, x, h / 2 - 5);
    }
    for (double side : {-1.0, 1.0}) {
        art::outlineFor(g, pal::yellow, 4);
        art::puffyFill(g, pal::yellow, {side * (w / 2 - 8) - 10, -h / 2 - 4, 20, h + 8});
        g.drawRoundRect(side * (w / 2 - 8) - 10, -h / 2 - 4, 20, h + 8, 12);
        g.endFill();
    }
    g.noLine();
    g.beginFill(pal::white, 0.45);
    g.drawRoundRect(-w / 2 + 16, -h / 2 + 6, w - 32, 9, 5);
    g.endFill();
}

}  // namespace

HammerSwing::HammerSwing() : rt::Clip(kFrames) {
    mouseChildren = false;
    auto mallet = rt::make<rt::Container>();
    drawMallet(addShape(*mallet)->graphics);
    auto head = rt::make<rt::Container>();
    drawHead(addShape(*head)->graphics);
    // The head has its own container, centred on the handle's end, so it can be squashed without
    // distorting the handle.
    head->y = -kHandle;
    head_ = mallet->add(head);
    // The mallet points from the pivot to the landing point when its turn is 0.
    mallet->rotation = -std::atan2(kPivotX, kPivotY) * 180 / kPi;
    // The "bonk" flashes behind the head where it lands.
    auto bonk = art::burst(58, pal::yellow);
    bonk->x = -kPivotX;
    bonk->y = -kPivotY;
    bonk->visible = false;
    bonk_ = addChild(bonk);
    addChild(mallet);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFrames, [this] { gotoAndStop(1); });
    stop();
    poseFrame(1);
}

void HammerSwing::poseFrame(int frame) {
    const std::size_t i = static_cast<std::size_t>(std::clamp(frame, 1, kFrames) - 1);
    rotation = kSwingTurns[i];
    head_->scaleY = kSquash[i];
    head_->scaleX = 2 - kSquash[i];
    bonk_->visible = frame >= 3 && frame <= 5;
    // Over frames 3, 4 and 5 the burst grows through 0.5, 0.85 and 1.2 and fades through 1, 0.7
    // and 0.4. On frame 1 the scale comes out negative, which does not matter while the burst is
    // hidden.
    bonk_->scaleX = bonk_->scaleY = 0.5 + (frame - 3) * 0.35;
    bonk_->alpha = 1 - (frame - 3) * 0.3;
    bonk_->rotation = -rotation;
}

RabbitHammer::RabbitHammer() : rt::Clip(2) {
    mouseEnabled = false;
    mouseChildren = false;
    auto swing = rt::make<HammerSwing>();
    swing->name = "hammer";
    // The head lands 72 left of and 78 above the pivot, so this offset brings the strike onto the
    // clip's origin.
    swing->x = kPivotX;
    swing->y = kPivotY;
    swing_ = add(swing);
    auto twinkle = rt::make<rt::Container>();
    for (const auto& [x, y, r] : {std::tuple{36.0, -72.0, 12.0}, std::tuple{138.0, -64.0, 15.0}, std::tuple{136.0, 12.0, 10.0}}) {
        auto s = art::sparkle(r, pal::yellow);
        s->x = x;
        s->y = y;
        twinkle->addChild(s);
    }
    twinkle_ = addChild(twinkle);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
    stop();
    poseFrame(1);
}

void RabbitHammer::poseFrame(int frame) { twinkle_->visible = frame == 1; }

// ---------------------------------------------------------------------------------------------
// The counter sign

RabbitCounter::RabbitCounter() : rt::Clip(1) {
    mouseEnabled = false;
    mouseChildren = false;
    constexpr double w = 360, h = 70;
    auto& g = addShape(*this)->graphics;
    // Posts, then the board with its planks and nails.
    for (double side : {-1.0, 1.0}) {
        art::outlineFor(g, pal::wood, 3);
        g.beginFill(darker(pal::wood, 0.1));
        g.drawRoundRect(side * (w / 2 - 40) - 7, 0, 14, 108, 5);
        g.endFill();
    }
    art::outlineFor(g, pal::wood, 4.5);
    art::puffyFill(g, lighter(pal::wood, 0.18), {-w / 2, -h / 2, w, h});
    g.drawRoundRect(-w / 2, -h / 2, w, h, 22);
    g.endFill();
    g.lineStyle(2, darker(pal::wood, 0.25), 0.5);
    g.moveTo(-w / 2 + 14, 0);
    g.lineTo(w / 2 - 14, 0);
    g.noLine();
    // The badge that holds the number.
    art::outlineFor(g, pal::orange, 4);
    art::puffyFill(g, pal::yellow, {-w / 2 + 8, -29, 58, 58});
    g.drawCircle(-w / 2 + 37, 0, 29);
    g.endFill();
    g.noLine();

    auto text = art::label("0", 34, pal::white);
    text->name = "hitText";
    text->x = -w / 2 + 37;
    text->y = -24;
    hitText_ = add(text);
    for (int i = 0; i < kCarrots; ++i) {
        auto pip = carrotPip(false);
        pip->x = -w / 2 + 92 + i * 27;
        carrots_[static_cast<std::size_t>(i)] = addChild(pip);
    }
}

// A pip's name doubles as its state, so just the pips that change are rebuilt: going from 2 hits
// to 3 swaps the one at index 2, and a lower count turns pips back into outlines. Above ten hits
// the number goes on rising beside a full row.
void RabbitCounter::setCount(int hits) {
    hitText_->setText(std::to_string(hits));
    for (int i = 0; i < kCarrots; ++i) {
        rt::DisplayObject*& slot = carrots_[static_cast<std::size_t>(i)];
        const bool earned = i < hits;
        if ((slot->name == "earned") == earned) continue;
        auto pip = carrotPip(earned);
        pip->name = earned ? "earned" : "";
        pip->x = slot->x;
        // Place and index are read before the old pip is removed, so the new one takes over both.
        // As slot refers into carrots_, the assignment also replaces the stored pointer, which
        // would otherwise be stale.
        const int at = getChildIndex(slot);
        removeChild(slot);
        slot = addChildAt(pip, at);
    }
}

// ---------------------------------------------------------------------------------------------
// The pointing hand

namespace {

// A hand with its index finger pointing up, the fingertip at (0, 0).
void drawHand(rt::Graphics& g) {
    const art::Rgb skin = pal::skin;
    art::outlineFor(g, skin, 3.5, 0.45);
    // The finger, then the fist with the folded fingers and the thumb, each a fill of its own
    // (one fill of overlapping shapes would leave a hole where they overlap).
    g.beginFill(skin);
    g.drawRoundRect(-11, 0, 22, 56, 11);
    g.endFill();
    g.beginFill(skin);
    g.drawRoundRect(-30, 38, 58, 50, 20);
    g.endFill();
    g.beginFill(lighter(skin, 0.1));
    g.drawRoundRect(-40, 48, 24, 18, 9);
    g.endFill();
    g.lineStyle(2, darker(skin, 0.35), 0.8);
    for (double y : {54.0, 66.0, 78.0}) {
        g.moveTo(12, y);
        g.lineTo(26, y);
    }
    g.moveTo(-5, 8);
    g.curveTo(0, 5, 5, 8);
    g.noLine();
    // A cuff.
    art::outlineFor(g, pal::blue, 3);
    g.beginFill(pal::sky);
    g.drawRoundRect(-26, 84, 50, 18, 7);
    g.endFill();
    g.noLine();
}

}  // namespace

rabbitfield::UserHand::UserHand() : rt::Clip(kFrames) {
    mouseEnabled = false;
    mouseChildren = false;
    auto ring = rt::make<rt::Shape>();
    ring->graphics.lineStyle(5, pal::white, 0.9);
    ring->graphics.drawCircle(0, 0, 22);
    ring_ = addChild(ring);
    auto hand = rt::make<rt::Shape>();
    drawHand(hand->graphics);
    hand_ = addChild(hand);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFrames, [this] { gotoAndPlay(2); });
    stop();
    poseFrame(1);
}

void rabbitfield::UserHand::poseFrame(int frame) {
    const bool shown = frame >= 2;
    hand_->visible = ring_->visible = shown;
    if (!shown) return;
    // Runs from 0 at frame 2 to 1 at frame 20. The cosine puts the hand 14 low at both ends and at
    // 0 on frame 11, so the loop has no jump.
    const double t = static_cast<double>(frame - 2) / (kFrames - 2);
    // Up to the fingertip, a tap, and back down.
    hand_->y = 14 * (0.5 + 0.5 * std::cos(t * 2 * kPi));
    ring_->scaleX = ring_->scaleY = 0.5 + t * 1.3;
    // The ring has faded out by frame 19, which hides its snap back to half size. Without max the
    // alpha would be -0.1 at frame 20.
    ring_->alpha = std::max(0.0, 1 - t * 1.1);
}
