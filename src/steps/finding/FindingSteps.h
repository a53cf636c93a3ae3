#pragma once
#include "steps/finding/LetterFindingStep.h"

// Step 4: find the capital letter.
class YPStep4 : public LetterFindingStep {
public:
    static constexpr int kLevel = kCapitalForm.level;
    YPStep4() : LetterFindingStep(kCapitalForm) {}
};

// Step 7: find the small letter.
class YPStep7 : public LetterFindingStep {
public:
    static constexpr int kLevel = kSmallForm.level;
    YPStep7() : LetterFindingStep(kSmallForm) {}
};
