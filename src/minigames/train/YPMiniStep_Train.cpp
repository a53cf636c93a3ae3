/*
 * Runs the train puzzle: parts grow in a tray, are dragged onto their outlines, and the completed
 * train drives off. A press starts a drag, and the release either lights the matching place or
 * sends the part back to the tray. A match locks picking until its pulse has gone out and come
 * back; the end of the last pulse starts the sparkle, whose last frame makes stepFrame swap the
 * outlines for the moving train. Parts and places find each other by name, a place being called
 * `alpha_` plus its part's name.
 */
#include "minigames/train/YPMiniStep_Train.h"

#include "art/Backgrounds.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "minigames/train/TrainClips.h"
#include "runtime/display/Shape.h"
#include "runtime/time/Easing.h"
#include "root/GameRoot.h"
#include "sound/SoundIds.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {

const LevelRegistry::Entry<YPMiniStep_Train> kEntry;

using train::Piece;

// The places back to front: bodies, the rod, the wheels over them, the driver and the smoke.
struct Place {
    // onUp and lastAnim build this name from the part's, so renaming one side alone breaks the
    // match.
    const char* name;
    Piece piece;
};
constexpr Place kPlaces[] = {
    {"alpha_compartment", Piece::Compartment}, {"alpha_engine", Piece::Engine},
    {"alpha_centerrod", Piece::CenterRod},     {"alpha_backwheel", Piece::BackWheel},
    {"alpha_backwheel1", Piece::BackWheel1},   {"alpha_frontwheel", Piece::FrontWheel},
    {"alpha_frontwheel1", Piece::FrontWheel1}, {"alpha_driver", Piece::Driver},
    {"alpha_smoke", Piece::Smoke},
};

// The rails the train stands on, and the wooden tray the parts wait in.
rt::Ref<rt::Shape> railsAndTray() {
    namespace pal = art::palette;
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    g.noLine();
    // The sleepers go down before the rail so that it lies over them. The last starts at x = 788
    // and runs off the right edge.
    for (double x = 6; x < 800; x += 34) {
        art::outlineFor(g, pal::wood, 2);
        g.beginFill(pal::wood);
        g.drawRoundRect(x, 326, 22, 12, 4);
        g.endFill();
    }
    art::outlineFor(g, pal::grey, 2, 0.5);
    // The rail spans y = 324 to 332; wheels centred at 306 with radius 24 reach 330 and so stand
    // on it.
    art::verticalFill(g, 0xE3E8EF, 0x8E97A6, 324, 332);
    g.drawRoundRect(0, 324, 800, 8, 4);
    g.endFill();
    // The tray: a rim and a paler bottom.
    art::outlineFor(g, pal::wood, 3.5);
    art::puffyFill(g, pal::wood, {190, 352, 604, 124});
    g.drawRoundRect(190, 352, 604, 124, 26);
    g.endFill();
    g.noLine();
    art::verticalFill(g, art::lighter(pal::floor, 0.25), pal::floor, 362, 468);
    g.drawRoundRect(200, 362, 584, 106, 18);
    g.endFill();
    return s;
}

}  // namespace

YPMiniStep_Train::YPMiniStep_Train() : MiniGameStep(kLevel) {
    name = "trainGame";
    stop();
}

const YPMiniStep_Train::Part* YPMiniStep_Train::partNamed(std::string_view name) {
    // Null for a name that is no part, which is how stepDown ignores presses elsewhere.
    for (const Part& p : kParts)
        if (p.name == name) return &p;
    return nullptr;
}

void YPMiniStep_Train::stepArt() {
    // Children stack in the order they are added: background, places, tray parts, then the sparkle
    // above them.
    auto background = art::background(art::Scene::Meadow);
    background->name = "bg";
    background->addChild(railsAndTray());
    addChild(background);
    for (const Place& p : kPlaces) {
        rt::Ref<rt::Clip> place;
        if (p.piece == Piece::BackWheel || p.piece == Piece::BackWheel1) {
            place = rt::make<train::WheelOutline>(p.piece);
        } else {
            // The rod gets its outline alone, while the other places also get the hidden `objMC`
            // fill that objMatched looks for.
            place = rt::make<rt::Clip>(1);
            if (p.piece == Piece::CenterRod)
                place->addChild(train::outlineArt(p.piece));
            else
                train::buildOutline(*place, p.piece);
            place->mouseChildren = false;
        }
        place->name = p.name;
        const rt::Point at = train::placeOf(p.piece);
        place->x = at.x;
        place->y = at.y;
        addChild(place);
    }
    for (const Part& p : kParts) {
        auto part = rt::make<rt::Clip>(1);
        part->name = std::string(p.name);
        part->mouseChildren = false;
        part->addChild(train::trainPieceArt(p.piece));
        part->x = p.trayX;
        part->y = p.trayY;
        part->rotation = p.missRotation;
        part->filters = {kShadow};
        // Zero size keeps the parts out of sight until grow. The position, rotation and shadow set
        // here are the resting state that removeDragObject restores.
        part->scaleX = part->scaleY = 0;
        addChild(part);
    }
    effects_ = rt::make<StarGlow>();
    effects_->name = "effects";
    effects_->x = kSparkleX;
    effects_->y = kSparkleY;
    addChild(effects_);
}

void YPMiniStep_Train::stepFrame() {
    // canStart is cleared at once, so the parts grow a single time.
    if (canStart && startDelayOver()) {
        canStart = false;
        grow();
    }
    // The sparkle's end is noticed by polling its frame. The check for train_ keeps lastAnim from
    // running twice.
    if (effects_ && effects_->currentFrame() == effects_->totalFrames() && !train_) lastAnim();
}

void YPMiniStep_Train::grow() {
    sounds::play(SoundIds::SOUND_APPEAR2);
    for (const Part& p : kParts) {
        rt::DisplayObject* part = getChildByName(p.name);
        if (!part) continue;
        rt::Ref<rt::DisplayObject> target(part);
        // The elastic easing swings past full size before it settles at 1; alpha gets a plain
        // ease-out, which does not overshoot.
        rt::make<rt::Tween>(target, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0, 1, kGrowSeconds);
        rt::make<rt::Tween>(target, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0, 1, kGrowSeconds);
        rt::make<rt::Tween>(target, rt::TweenProp::Alpha, rt::ease::Strong::easeOut, 0, 1, kGrowSeconds);
    }
}

// ---- drag and drop

void YPMiniStep_Train::setBackButton(bool takesInput) {
    // Off while a part is carried. Both ways out of a drag, removeDragObject and objMatched, have
    // to turn it on again.
    if (rt::DisplayObject* back = getChildByName("BtnBack")) back->mouseEnabled = takesInput;
}

void YPMiniStep_Train::stepDown(rt::PointerEvent& e) {
    if (const Part* part = partNamed(e.targetName())) attachDragObject(*part);
}

void YPMiniStep_Train::attachDragObject(const Part& part) {
    rt::DisplayObject* clip = getChildByName(part.name);
    if (!clip) return;
    // Read before the drag starts, so these are the tray's coordinates whatever drag_.start does
    // to the clip.
    const double x = clip->x, y = clip->y;
    // A refused start returns before anything is changed, leaving the part at rest and dragged_ as
    // it was.
    if (!drag_.start(*clip, canPick)) return;
    dragged_ = &part;
    startX_ = x;
    startY_ = y;
    // The carried look: resized, without shadow and upright. removeDragObject undoes all three.
    clip->scaleX = clip->scaleY = kDragScale;
    clip->filters.clear();
    clip->rotation = 0;
    setBackButton(false);
}

void YPMiniStep_Train::onMove(rt::PointerEvent& e) {
    (void)e;
    if (drag_.leftArea()) removeDragObject();
}

void YPMiniStep_Train::onUp(rt::PointerEvent& e) {
    if (!canPick || !drag_.active() || !dragged_) return;
    // The part takes no touches, so the target is whatever lies beneath it.
    auto* under = dynamic_cast<rt::DisplayObject*>(e.target());
    // A hit needs a direct child of this screen with the matching name, with the pointer on it as
    // well. A part called `engine` fits `alpha_engine` and no other place.
    const bool hit = under && under->parent() == this && under->name != "BtnBack" &&
                     under->name == "alpha_" + std::string(dragged_->name) &&
                     minigames::DragPlay::holds(under, {e.stageX, e.stageY});
    drag_.end(hit);
    if (hit)
        objMatched(*under);
    else
        removeDragObject();
}

void YPMiniStep_Train::removeDragObject() {
    // Returns when no part is held, so a further call after the drag is over changes nothing.
    if (!dragged_) return;
    if (rt::DisplayObject* part = getChildByName(dragged_->name)) {
        part->x = startX_;
        part->y = startY_;
        part->scaleX = part->scaleY = 1;
        part->filters = {kShadow};
        // Without this the returned part could not be picked up again, since a carried part takes
        // no touches.
        part->mouseEnabled = true;
        part->rotation = dragged_->missRotation;
    }
    dragged_ = nullptr;
    setBackButton(true);
}

void YPMiniStep_Train::objMatched(rt::DisplayObject& outline) {
    // Refers to the table's entry rather than to dragged_, so it stays valid when the pointer is
    // cleared on the next line.
    const Part& part = *dragged_;
    dragged_ = nullptr;
    // Stays false until onTweenFinishC, so no other part can be picked up while the place pulses.
    canPick = false;
    ++droppingCntr;
    // A part may name a second place, a back wheel that lights and pulses along with the outline;
    // an empty name means there is none.
    rt::Container* back = part.backWheel.empty() ? nullptr : childAs<rt::Container>(part.backWheel);
    for (rt::Container* lit : {dynamic_cast<rt::Container*>(&outline), back}) {
        if (!lit) continue;
        if (rt::DisplayObject* fill = lit->getChildByName("objMC")) fill->alpha = 1;
    }
    outline.mouseEnabled = false;
    if (auto* c = dynamic_cast<rt::Container*>(&outline)) c->mouseChildren = false;
    if (rt::DisplayObject* clip = getChildByName(part.name)) removeChild(clip);
    // Just the ScaleX tween gets a peak handler. It turns both axes round, so the sound plays once
    // for each place.
    t1 = pulseTween(outline, rt::TweenProp::ScaleX, &YPMiniStep_Train::onTweenFinishA);
    t2 = pulseTween(outline, rt::TweenProp::ScaleY, nullptr);
    if (back) {
        t3 = pulseTween(*back, rt::TweenProp::ScaleX, &YPMiniStep_Train::onTweenFinishB);
        t4 = pulseTween(*back, rt::TweenProp::ScaleY, nullptr);
    }
    setBackButton(true);
}

// ---- the pulse

rt::Ref<rt::Tween> YPMiniStep_Train::pulseTween(rt::DisplayObject& target, rt::TweenProp prop,
                                                  void (YPMiniStep_Train::*peak)()) {
    // Starts from the present scale, so the way back ends where the pulse began: from 1 it goes to
    // 1 + kPulse and returns to 1.
    const double from = prop == rt::TweenProp::ScaleX ? target.scaleX : target.scaleY;
    auto tween = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(&target), prop, rt::ease::Strong::easeOut, from,
                                     from + kPulse, kPulseSeconds);
    if (!peak) return tween;
    // A plain pointer, because a Ref captured by the tween's own listener would make the tween
    // keep itself alive.
    rt::Tween* held = tween.get();
    tween->addEventListener(rt::TweenEvent::MOTION_FINISH, [this, peak, held](rt::Event&) {
        // The same event ends both legs, and yoyo swaps the end points: a finish above the
        // beginning means the peak. On the return leg just t1 reports, so a back wheel's pulse
        // does not call onTweenFinishC a second time.
        if (held->finish() > held->begin())
            (this->*peak)();  // out at the peak
        else if (held == t1.get())
            onTweenFinishC();  // back where it started
    }, {.owner = this});
    return tween;
}

void YPMiniStep_Train::onTweenFinishA() {
    sounds::play(SoundIds::SOUND_APPEAR1);
    if (t1) t1->yoyo();
    if (t2) t2->yoyo();
}

void YPMiniStep_Train::onTweenFinishB() {
    sounds::play(SoundIds::SOUND_APPEAR1);
    if (t3) t3->yoyo();
    if (t4) t4->yoyo();
}

void YPMiniStep_Train::onTweenFinishC() {
    canPick = true;
    // The counter went up at the match, so the last part passes this test when its own pulse is
    // over. stepFrame takes over once the sparkle has played through.
    if (droppingCntr >= static_cast<int>(kParts.size()) && effects_) {
        effects_->x = kSparkleX;
        effects_->y = kSparkleY;
        effects_->gotoAndPlay(2);
    }
}

// ---- the end

void YPMiniStep_Train::effectsDone() { canPick = true; }

void YPMiniStep_Train::lastAnim() {
    // Rewinds the sparkle to its first frame, off the last one that stepFrame watches for.
    effects_->gotoAndStop(1);
    for (const Part& p : kParts)
        if (rt::DisplayObject* outline = getChildByName("alpha_" + std::string(p.name))) removeChild(outline);
    sounds::play(SoundIds::SOUND_TRAINANIM);
    sounds::play(SoundIds::SOUND_ENGINEANIM);
    train_ = rt::make<train::Train>();
    // At this position the train's first frame covers the assembled outlines exactly, so the
    // exchange does not show as a jump.
    train_->x = train::Train::kX;
    train_->y = train::Train::kY;
    addChild(train_);
    // Starts at 2 because the script on frame 1 stops the clip.
    train_->gotoAndPlay(2);
    // addChild has just put the train on top, so the sparkle is lifted above it again.
    raiseToTop(effects_.get());
}

void YPMiniStep_Train::callAchievements() {
    // Reached from the script on the train's last frame; without a GameRoot above this screen it
    // does nothing.
    if (GameRoot* root = GameRoot::of(this)) root->createAchievements2();
}
