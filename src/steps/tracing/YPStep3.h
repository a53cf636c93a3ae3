#pragma once
#include "steps/tracing/TracingStep.h"

// Learning step 3: the child traces the capital; the finished letter is named, then praised.
class YPStep3 : public TracingStep {
public:
    static constexpr int kLevel = 3;
    YPStep3();

protected:
    std::string_view finishVoice() const override { return "pimmiTalk"; }
    void finishVoiceEnded() override;
    bool finishRepeats() const override { return true; }
};
