#include "steps/tracing/YPStep3.h"

#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {
const LevelRegistry::Entry<YPStep3> kEntry;
}  // namespace

YPStep3::YPStep3() : TracingStep(kLevel, tracing::Form::Capital) {}

void YPStep3::finishVoiceEnded() {
    isWaitingH = false;
    waitingTimeH = 0;
    if (rt::Clip* talk = pimmi("pimmiTalk")) talk->gotoAndStop(1);
    // The praise cuts the name's voice and whatever else still sounds.
    sounds::stopAllEffects();
    randomExpressions();
}
