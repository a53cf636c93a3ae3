/*
 * Guards the parents' area with a task for someone who can read a number: press the star exactly
 * that often. Presses, timer ticks and frame callbacks meet in a few counters: onPopupDown counts,
 * onTapTimer closes the time window and onBothF waits before it asks the GameRoot for the area.
 * Every way of closing ends in close(), which also drops a wait that is still pending.
 */
#include "parents/YPParentPopup.h"

#include <string>

#include "art/Icons.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "runtime/time/Tween.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

constexpr double kStarX = 400, kStarY = 336, kStarRadius = 82;

}  // namespace

YPParentPopup::YPParentPopup() : Screen(rt::Point{400, 200}) {
    name = "parentPopup";
    totalPopupCntr = GameStatics::randomRange(2, 4);
    addDimLayer("patch");
    // The card takes touches itself, so a tap on it is not a tap on the surround.
    addPanel(400, 240, 520, 400, art::palette::wall)->mouseEnabled = true;

    auto lock = rt::make<rt::Shape>();
    art::drawIcon(lock->graphics, art::Icon::Padlock, 56, art::palette::gold, art::palette::ink);
    lock->x = 190;
    lock->y = 86;
    page().addChild(lock);
    // "Grown-ups: tap the star N times", the number big.
    addText("Grown-ups: tap the star", 400, 58, 30, art::palette::blue);
    rt::Text* count = addText(std::to_string(totalPopupCntr), 400, 92, 72, art::palette::red);
    count->name = "tapTxt";
    addText("times", 400, 190, 30, art::palette::blue);

    auto star = rt::make<rt::Container>();
    star->name = "hitMC";
    // The press has to arrive under the name "hitMC", for which the handler is registered, and not
    // at the drawing inside.
    star->mouseChildren = false;
    star->x = kStarX;
    star->y = kStarY;
    star->addChild(art::star(kStarRadius, true, art::palette::gold));
    page().addChild(star);

    addRoundButton("closeBtn", art::Icon::Close, 632, 70, art::palette::red, 64);

    tapTimer_ = rt::make<rt::Timer>(kTapWindowMs, 0, this);
    timerSub_ = listen(*tapTimer_, rt::TimerEvent::TIMER, &YPParentPopup::onTapTimer);

    on("hitMC", [this] { onPopupDown(); }, On::Down);
    on("closeBtn", [this] { onCloseBtn(); }, On::Down);
    on("patch", [this] { onPatchClk(); }, On::Down);
    listen();
}

// If 3 is asked, presses within the window bring tapCntr to 1, 2 and 3, and the third starts the
// wait. A fourth within the window and before the wait ends makes it 4, which cancels the wait and
// closes the gate.
void YPParentPopup::onPopupDown() {
    ++tapCntr;
    sounds::play(SC::SOUND_TAPPARENT);
    squishStar();
    if (tapCntr == 1) {
        hearsTimer_ = true;
        if (!tapTimer_->running()) tapTimer_->start();
    }
    if (tapTimeCntr <= 0) {
        // Too late: this tap only starts the count again, with a three-tick window.
        tapCntr = 0;
        tapTimeCntr = 3;
        return;
    }
    if (tapCntr == totalPopupCntr) {
        waitSub_.cancel();
        waitSub_ = everyFrame([this] { onBothF(); });
    }
    if (tapCntr > totalPopupCntr) {
        waitSub_.cancel();
        canGoCntr = 0;
        close();
    }
}

void YPParentPopup::onTapTimer() {
    if (!hearsTimer_) return;
    if (--tapTimeCntr <= 0) hearsTimer_ = false;
}

// Runs once a frame while waitSub_ is active and acts on the fifteenth call. It drops its own
// subscription, so the area is asked for once.
void YPParentPopup::onBothF() {
    if (++canGoCntr < kWaitFrames) return;
    canGoCntr = 0;
    waitSub_.cancel();
    if (auto* r = dynamic_cast<GameRoot*>(parent())) r->putUp(GameStateValue::parents);
}

void YPParentPopup::onCloseBtn() {
    sounds::play(SC::SOUND_SELECTION);
    close();
}

void YPParentPopup::onPatchClk() { close(); }

// Makes no sound itself: "closeBtn" adds one before calling it, the surround does not.
void YPParentPopup::close() {
    waitSub_.cancel();
    GameStatics::S.canClk = true;
    if (GameRoot* r = GameRoot::of(this)) r->takeDown(GameStateValue::parentPopup);
}

// The star starts wide and flat, 1.2 by 0.8, and springs back. Both tweens have fixed start and
// end values, so quick presses do not add up to a star of the wrong size.
void YPParentPopup::squishStar() {
    rt::DisplayObject* star = page().getChildByName("hitMC");
    if (!star) return;
    rt::Ref<rt::DisplayObject> target(star);
    rt::make<rt::Tween>(target, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 1.2, 1, 0.5);
    rt::make<rt::Tween>(target, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0.8, 1, 0.5);
}
