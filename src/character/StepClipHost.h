#pragma once
#include "character/HostTable.h"
#include "character/PimmiHost.h"

// A learning step as Pimmi's clips see it: its rule, the fields its arrival and board clips
// set, and the calls its talk clips make. The step framework's LearningStepHost is the one
// kind; clips find it with character::learningStepAt.
class StepClipHost : public PimmiHost {
public:
    StepClipHost(rt::Container& view, const character::HostRow& row, const character::StepHostRule& rule)
        : PimmiHost(view, row), rule_(&rule) {}

    const character::StepHostRule& stepHostRule() const { return *rule_; }

    // ---- Fields the arrival and board clips set
    bool isHappy = false;
    int happyCnt = 0;
    int boardRndm = 0;

    // ---- What clips call on the step
    // PimmiTalk2's frame-10 call, in a step whose rule writes the word.
    virtual void displayTxt() {}
    // PimmiPhonic's frame-2 call: the step says the sound of the letter it asked.
    virtual void playRespectiveVoiceOver() {}

private:
    const character::StepHostRule* rule_;
};
