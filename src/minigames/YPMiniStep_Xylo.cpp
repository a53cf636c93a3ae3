#include "minigames/YPMiniStep_Xylo.h"

#include <cassert>

#include "art/Backgrounds.h"
#include "runtime/core/Context.h"
#include "runtime/core/Random.h"
#include "sound/SoundIds.h"
#include "steps/framework/HeldTween.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {

const LevelRegistry::Entry kEntry(YPMiniStep_Xylo::kLevel, [] { return rt::make<YPMiniStep_Xylo>(); });

bool isBar(std::string_view name) {
    for (const xylosort::BarPlace& b : xylosort::kBars)
        if (b.name == name) return true;
    return false;
}

// Plays a shine on from the frame it stands on. A script still due on that frame (a fresh
// clip's frame 1, which stops it) runs first, so it cannot stop the play later in the tick.
void playOn(rt::Clip& shine) {
    shine.gotoAndStop(shine.currentFrame());
    shine.play();
}

}  // namespace

YPMiniStep_Xylo::YPMiniStep_Xylo() : MiniGameStep(kLevel) {
    name = "xyloSortGame";
    stop();
}

void YPMiniStep_Xylo::stepArt() {
    auto background = art::background(art::Scene::Room);
    background->name = "clickArea";
    addChild(background);
    xyloMC = rt::make<xylosort::mc_slatecopy2_565>();
    xyloMC->name = "xyloMC";
    xyloMC->x = kSortingX;
    xyloMC->y = kSortingY;
    // The xylophone takes no presses until endTune turns them on, so it cannot be played while
    // bars are still loose.
    xyloMC->mouseEnabled = false;
    addChild(xyloMC);
    for (const xylosort::BarPlace& b : xylosort::kBars) addChild(xylosort::looseBar(b));
    // Added last so that the dragged bar passes over everything else; it waits at kProxyParkX
    // between drags.
    Dobject = rt::make<xylosort::DragBar>();
    Dobject->name = "Dobject";
    Dobject->x = kProxyParkX;
    addChild(Dobject);
}

void YPMiniStep_Xylo::stepDown(rt::PointerEvent& e) {
    rt::DisplayObject* target = e.targetObject();
    if (!target || drag_.active() || !canPick) return;
    // The parent test accepts only bars lying loose in the game, not one of the same name inside
    // another clip.
    if (isBar(target->name) && target->parent() == this) {
        attachDragObject(*target);
    } else if (target == xyloMC.get()) {
        xyloMC->mouseEnabled = false;
        canPick = false;
        startTune();
    }
}

void YPMiniStep_Xylo::attachDragObject(rt::DisplayObject& bar) {
    const xylosort::SlotRow* slot = xylosort::slotOfColour(xylosort::colourOf(bar.name));
    // Both checks come before the bar is hidden, so a refused drag leaves it in view.
    if (!slot || !drag_.start(*Dobject, canPick)) return;
    bar.visible = false;
    targetObject = &bar;
    Dobject->gotoAndStop(slot->colour);
}

const xylosort::SlotRow* YPMiniStep_Xylo::draggedColour() const {
    return dragObject() ? xylosort::slotOfColour(Dobject->currentLabel()) : nullptr;
}

void YPMiniStep_Xylo::onMove(rt::PointerEvent& e) {
    (void)e;
    // Leaving the play area counts as a failed drop.
    if (drag_.leftArea()) resetObject();
}

void YPMiniStep_Xylo::onUp(rt::PointerEvent& e) {
    if (_done) return;
    if (const xylosort::SlotRow* colour = draggedColour()) {
        xylosort::XyloSlot* slot = xyloMC->slot(colour->name);
        if (minigames::DragPlay::holds(slot, {e.stageX, e.stageY})) {
            // Each bar placed moves its slot on by one frame. The bar itself stays hidden, since
            // removeDragObject does not show it again.
            slot->nextFrame();
            ++droppingCntr;
            removeDragObject();
        } else {
            resetObject();
        }
    }
    if (droppingCntr == static_cast<int>(xylosort::kBars.size())) {
        // Makes later releases return at the top, so the slide starts once.
        _done = true;
        holdTween(*this, moveTween,
                  rt::make<rt::Tween>(xyloMC, rt::TweenProp::Y, &rt::ease::Strong::easeOut, xyloMC->y, kPlayingY,
                                      kMoveSeconds),
                  &YPMiniStep_Xylo::onTweenFinishA);
    }
}

void YPMiniStep_Xylo::removeDragObject() {
    drag_.end(true);
    Dobject->x = kProxyParkX;
}

void YPMiniStep_Xylo::resetObject() {
    drag_.end(false);
    if (targetObject) {
        targetObject->visible = true;
        if (auto* bar = dynamic_cast<rt::Container*>(targetObject.get())) bar->mouseChildren = false;
    }
    targetObject = nullptr;
    Dobject->x = kProxyParkX;
}

void YPMiniStep_Xylo::onTweenFinishA() { startTune(); }

void YPMiniStep_Xylo::startTune() {
    // Slots move to their playing frames before decideMcToPlay asks one of them for its shine.
    for (const xylosort::SlotRow& s : xylosort::kSlots)
        if (xylosort::XyloSlot* slot = xyloMC->slot(s.name)) slot->gotoAndStop(s.playingFrame());
    loopCntH = 0;
    // Must be set before the next call, which returns at once while it is false.
    isXyloPlay = true;
    decideMcToPlay();
    sounds::play(SoundIds::SOUND_XYLOLOOP);
}

// Each call takes one random slot out of the bag and starts its shine, so every slot has its turn
// before the bag is refilled. If D played last and the new bag is A, B, C, D, a draw of D is
// repeated, and no slot shines twice running.
void YPMiniStep_Xylo::decideMcToPlay() {
    if (!isXyloPlay) return;
    if (objArray.empty())
        for (const xylosort::SlotRow& s : xylosort::kSlots)
            if (xylosort::XyloSlot* slot = xyloMC->slot(s.name)) objArray.emplace_back(slot);
    if (objArray.empty()) return;
    // The slot started last never waits in a bag of more than one (it left the bag when it
    // started, and a refilled bag holds all four), so this ends.
    assert(!(objArray.size() == 1 && objArray.front() == xyloMc1));
    std::size_t i;
    do {
        i = static_cast<std::size_t>(rt::ctx().random().range(0, static_cast<int>(objArray.size()) - 1));
    } while (objArray[i] == xyloMc1 && objArray.size() > 1);
    xyloMc1 = objArray[i];
    objArray.erase(objArray.begin() + static_cast<std::ptrdiff_t>(i));
    if (rt::Clip* shine = xyloMc1->shine()) playOn(*shine);
}

void YPMiniStep_Xylo::stepFrame() {
    if (!isXyloPlay) return;
    // The tune's length is counted in frames, from the reset in startTune.
    if (++loopCntH == kTuneFrames) endTune();
}

void YPMiniStep_Xylo::endTune() {
    // From here on decideMcToPlay starts no further shine.
    isXyloPlay = false;
    sounds::stop(SoundIds::SOUND_XYLOLOOP);
    loopCntH = 0;
    for (const xylosort::SlotRow& s : xylosort::kSlots)
        if (xylosort::XyloSlot* slot = xyloMC->slot(s.name)) slot->gotoAndStop(s.fullFrame());
    // stepDown needs both flags to accept a replay, and clears them again when one starts.
    xyloMC->mouseEnabled = true;
    canPick = true;
}
