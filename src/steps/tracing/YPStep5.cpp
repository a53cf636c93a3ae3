#include "steps/tracing/YPStep5.h"

#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {
const LevelRegistry::Entry kLevel5(5, [] { return rt::Ref<YPStep>(rt::make<YPStep5>()); });
constexpr int kI = 'i' - 'a', kJ = 'j' - 'a';
constexpr const char* kDotHandler = "onWhiteClick";
}  // namespace

YPStep5::YPStep5() : TracingStep(5, tracing::Form::Small) {}

void YPStep5::finishVoiceEnded() {
    isWaitingH = false;
    waitingTimeH = 0;
    // Parked where it is: the holder keeps it through the celebration.
    if (rt::Clip* talk = pimmi("pimmiTalk33")) talk->gotoAndStop(1);
    if (!_canConfetti) lastAnim();
}

bool YPStep5::exemptFromReaction(const std::string& name) const {
    return name == "whiteMC" || TracingStep::exemptFromReaction(name);
}

void YPStep5::pressPassed() {
    if (capitalOnScreen) return;
    // The clips of i and j stand on frame 2 only while their dot is due.
    TraceLetterClip* due = nullptr;
    if (letters[kI]->currentFrame() == 2 && !oneTime) due = letters[kI].get();
    else if (letters[kJ]->currentFrame() == 2) due = letters[kJ].get();
    auto* dot = due ? due->childAs<rt::Clip>("whiteMC") : nullptr;
    if (!dot) return;
    // The dot's own art takes the tap, the clip itself no longer.
    dot->mouseEnabled = false;
    dot->addEventListener(
        rt::PointerEvent::CLICK, [this, due, dot](rt::Event&) { onWhiteClick(*due, *dot); },
        {.key = kDotHandler, .owner = this});
}

void YPStep5::onWhiteClick(TraceLetterClip& clip, rt::Clip& dot) {
    if (endGame) return;
    canPick = false;
    rt::Ref<TraceLetterClip> keep(&clip);
    dot.removeEventListener(rt::PointerEvent::CLICK, std::string(kDotHandler));
    dot.alpha = 1;
    if (clip.letterPlace() == kI) oneTime = true;
    isDown = false;
    parkAll();
    sounds::stopAllEffects();
    showNormal();
    if (myShape) myShape->graphics.clear();
    clip.gotoAndStop(4);
    startAnimF();
}
