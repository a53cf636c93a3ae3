/*
 * Runs a hammer game in which a rabbit shows in one of several holes and each counted hit brings
 * praise from Pimmi. Every frame the hammer is moved to the pointer, or put away over the two menu
 * buttons, and a press is judged where it then stands. A hit or a miss starts one of Pimmi's
 * clips, and the end of that clip brings up the next rabbit, or the achievements once `hitCnt`
 * reaches kHitsToEnd. The first rabbit is a tutorial that is not counted. A hole on frame 1 is
 * empty and on frame 2 holds a rabbit.
 */
#include "minigames/YPMiniStep_Rabbit.h"

#include <string>

#include "art/Backgrounds.h"
#include "minigames/rabbit/RabbitClips.h"
#include "minigames/rabbit/RabbitField.h"
#include "runtime/core/Context.h"
#include "runtime/events/PointerInput.h"
#include "runtime/system/App.h"
#include "root/GameRoot.h"
#include "sound/SoundIds.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {

const LevelRegistry::Entry kEntry(YPMiniStep_Rabbit::kLevel, [] { return rt::make<YPMiniStep_Rabbit>(); });

void setPointerVisible(bool on) {
    // Without a current context the call does nothing.
    if (rt::Context* c = rt::Context::currentOrNull()) c->app().setPointerVisible(on);
}

}  // namespace

YPMiniStep_Rabbit::YPMiniStep_Rabbit() : MiniGameStep(kLevel) {
    name = "rabbitGame";
    stop();
}

rabbitfield::UserHand* YPMiniStep_Rabbit::userHand() const {
    rabbitfield::UserHand* hand = userHand_.get();
    // Once the tutorial hit has removed the hand from the game, the parent test makes this return
    // null even if the reference still holds it.
    return hand && hand->parent() == this ? hand : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Building

void YPMiniStep_Rabbit::stepArt() {
    auto background = art::background(art::Scene::Meadow);
    background->name = "clickArea";
    addChild(background);
    addChild(rabbitfield::lawn());

    auto hud = rt::make<RabbitCounter>();
    hud->name = "hud";
    hud->x = rabbitfield::kHudAt.x;
    hud->y = rabbitfield::kHudAt.y;
    hud_ = add(hud);

    // Back row first, so that nearer holes and their rabbits stand in front.
    for (int i = 0; i < kHoles; ++i) {
        const rabbitfield::HolePlace& place = rabbitfield::kHoles[static_cast<std::size_t>(i)];
        auto hole = rt::make<Rabbitgame_519>();
        // Names count from 1 while the array counts from 0, so Rabbit1 is at index 0. stepDown
        // matches press targets against these names.
        hole->name = "Rabbit" + std::to_string(i + 1);
        hole->x = place.x;
        hole->y = place.y;
        hole->scaleX = hole->scaleY = place.scale;
        rabbitArray[static_cast<std::size_t>(i)] = add(hole);
    }
    addChild(rabbitfield::bush());

    auto hand = rt::make<rabbitfield::UserHand>();
    hand->name = "userHand";
    userHand_ = hand;
    addChild(hand);

    auto hammer = rt::make<RabbitHammer>();
    hammer->name = "Dhammer";
    hammer->x = kHammerAwayX;
    hammer_ = add(hammer);
}

void YPMiniStep_Rabbit::stepStart() {
    hud_->setCount(hitCnt);
    // The mallet goes over Pimmi as well; the buttons stay above it.
    raiseToTop(hammer_);
}

void YPMiniStep_Rabbit::onDispose() {
    // Leaving while the hammer is attached would leave the pointer hidden.
    if (pointerHidden_) setPointerVisible(true);
    pointerHidden_ = false;
    MiniGameStep::onDispose();
}

// ---------------------------------------------------------------------------------------------
// Frames

void YPMiniStep_Rabbit::stepFrame() {
    // The praise of the tenth hit may have torn the game down earlier in this frame.
    if (isDisposed()) return;
    // The tutorial rabbit comes up on the one count that equals the start delay.
    if (startFrames == profile.startDelay) showTutorial();
    followPointer();
}

void YPMiniStep_Rabbit::showTutorial() {
    // kTutorialHole counts from 1, hence the - 1. The step takes the hole from empty to holding a
    // rabbit.
    if (Rabbitgame_519* h = rabbitArray[kTutorialHole - 1]) h->nextFrame();
}

void YPMiniStep_Rabbit::followPointer() {
    const rt::Point at = rt::ctx().pointer().position();
    auto over = [&](const char* button) {
        rt::DisplayObject* o = getChildByName(button);
        // A button that is not present counts as not under the pointer.
        return o && o->getBounds(nullptr).contains(at.x, at.y);
    };
    if (over("pannelBtn") || over("BtnBack")) {
        removeHammer();
    } else {
        attachHammer(at);
    }
}

void YPMiniStep_Rabbit::attachHammer(rt::Point at) {
    // A set `dragObject` means the hammer is in hand; stepDown refuses strikes without it.
    dragObject = rt::Ref<RabbitHammer>(hammer_);
    const rt::Point local = globalToLocal(at);
    hammer_->x = local.x;
    hammer_->y = local.y;
    // The hammer lies right under the pointer, so it must let presses through. Otherwise it would
    // be the target and no hole would be found.
    hammer_->mouseEnabled = false;
    hammer_->mouseChildren = false;
    setPointerVisible(false);
    pointerHidden_ = true;
}

void YPMiniStep_Rabbit::removeHammer() {
    // Runs on each frame spent over a button, so it acts only on the first, when there is a hammer
    // to put away.
    if (!dragObject) return;
    hammer_->x = kHammerAwayX;
    dragObject = nullptr;
    setPointerVisible(true);
    pointerHidden_ = false;
}

// ---------------------------------------------------------------------------------------------
// Strikes

Rabbitgame_519* YPMiniStep_Rabbit::hole(const std::string& holeName) const {
    for (Rabbitgame_519* h : rabbitArray)
        if (h && h->name == holeName) return h;
    return nullptr;
}

void YPMiniStep_Rabbit::stepDown(rt::PointerEvent& e) {
    Rabbitgame_519* struck = hole(e.targetName());
    if (!struck || !dragObject) return;
    // Outside the tutorial, strikes count only while Pimmi is in her normal clip. This stops a
    // second press during praise from scoring the same rabbit twice.
    if (currentBaby != "pimmiNormal" && !isTutorialRunning) return;
    hammer_->gotoAndStop(2);
    hammer_->swing().gotoAndPlay(2);
    checkRabbitHit(*struck);
}

void YPMiniStep_Rabbit::checkRabbitHit(Rabbitgame_519& struck) {
    // Striking an empty hole is a miss. `busy` goes false so that rabbitPop does nothing until
    // Pimmi's clip has ended.
    if (struck.currentFrame() == 1) {
        busy = false;
        negativeExp();
        return;
    }
    mc_rabit_520* rabbit = struck.rabbit();
    // The hammer stands where the last frame put it: the press itself does not move it.
    if (!rabbit || !rabbit->hittable() || !hammer_->hitTestObject(*rabbit)) return;
    showSparkle = true;
    if (isTutorialRunning) {
        // The tutorial hit lets the rabbit's clip run on and leaves the score as it was.
        rabbit->play();
        if (rabbitfield::UserHand* hand = userHand()) removeChild(hand);
        isTutorialRunning = false;
        // The idle prompter has waited (the profile's startsWaiting) for the tutorial's end.
        isWaitingH = false;
        return;
    }
    rabbitHit();
}

void YPMiniStep_Rabbit::rabbitHit() {
    randomPositiveExp();
    ++hitCnt;
    hud_->setCount(hitCnt);
    busy = false;
    // On the last hit both buttons are locked, so the player cannot leave while the final praise
    // plays.
    if (hitCnt != kHitsToEnd) return;
    for (const char* button : {"pannelBtn", "BtnBack"}) {
        rt::DisplayObject* o = getChildByName(button);
        if (!o) continue;
        o->mouseEnabled = false;
        if (auto* c = dynamic_cast<rt::Container*>(o)) c->mouseChildren = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Pimmi's clips ending, and the next rabbit

void YPMiniStep_Rabbit::pimmiClipEnded(character::Family family, const std::string& field) {
    (void)field;
    if (family == character::Family::Praise) {
        if (hitCnt >= kHitsToEnd) {
            // The effects are stopped before the selection sound starts; the other way round it
            // would be cut off too.
            sounds::stopAllEffects();
            sounds::play(SoundIds::SOUND_SELECTION);
            if (GameRoot* root = GameRoot::of(this)) root->createAchievements2();
            return;
        }
        busy = true;
        rabbitPop();
    } else if (family == character::Family::Wrong) {
        busy = true;
        // In the tutorial a miss must leave the holes alone, since rabbitPop would empty the one
        // the hand points at.
        if (!isTutorialRunning) rabbitPop();
    }
}

void YPMiniStep_Rabbit::rabbitPop() {
    showSparkle = false;
    if (!busy) return;
    // Emptying every hole first keeps at most one rabbit up. The draw may pick the same hole
    // again.
    for (Rabbitgame_519* h : rabbitArray)
        if (h) h->gotoAndStop(1);
    const int n = randomRange(1, kHoles);
    if (Rabbitgame_519* h = rabbitArray[static_cast<std::size_t>(n - 1)]) h->gotoAndStop(2);
}
