#pragma once
#include "steps/framework/CharacterStep.h"

// Step 6, shadow matching: the child drags the letter's objects onto their shadows. So far
// the step holds what the object clips in its shadows count on.
class YPStep6 : public CharacterStep {
public:
    YPStep6();

    // Passes and counted sound frames of the object clips shown in the shadows; the clips
    // count on them, the step never sets them back.
    int loopCntA = 0;
    int loopCntH = 0;
    int loopCntH1 = 0;
    int loopCntH2 = 0;
    int loopCntL1 = 0;
    int loopCntL2 = 0;
};
