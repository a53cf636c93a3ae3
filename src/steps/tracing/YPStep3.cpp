#include "steps/tracing/YPStep3.h"

#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {
const LevelRegistry::Entry kLevel3(3, [] { return rt::Ref<YPStep>(rt::make<YPStep3>()); });
}  // namespace

YPStep3::YPStep3() : TracingStep(3, tracing::Form::Capital) {}

void YPStep3::finishVoiceEnded() {
    isWaitingH = false;
    waitingTimeH = 0;
    if (rt::Clip* talk = pimmi("pimmiTalk")) talk->gotoAndStop(1);
    // The praise cuts the name's voice and whatever else still sounds.
    sounds::stopAllEffects();
    randomExpressions();
}
