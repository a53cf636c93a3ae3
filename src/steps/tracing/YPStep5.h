#pragma once
#include "steps/tracing/TracingStep.h"

// Learning step 5: the child traces the small letter (and taps the dot of i and j); the
// finished letter's sound is said, then the celebration.
class YPStep5 : public TracingStep {
public:
    static constexpr int kLevel = 5;
    YPStep5();

    bool oneTime = false;  // the dot of i has been tapped

protected:
    std::string_view finishVoice() const override { return "pimmiTalk33"; }
    void finishVoiceEnded() override;
    bool finishRepeats() const override { return false; }
    bool exemptFromReaction(const std::string& name) const override;
    // Arms the dot of i or j while it is due.
    void pressPassed() override;

private:
    void onWhiteClick(TraceLetterClip& clip, rt::Clip& dot);
};
