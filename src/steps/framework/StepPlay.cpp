/*
 * Runs the start shared by steps: art first, then Pimmi above it, the panel, and stepStart last.
 */
#include "steps/framework/StepPlay.h"

#include "character/PimmiHost.h"
#include "panel/PannelHost.h"

void StepPlay::stepCharacters() { pimmi_.showNormal(); }

void StepPlay::buildPlay() {
    stepArt();
    pimmi_.initPimmiHolder();
    pimmi_.addPimmiFamilies();
    panel_.addGoodBye();
    stepCharacters();
    panel_.addCorner();
    panel_.raisePannel();
    stepStart();
}
