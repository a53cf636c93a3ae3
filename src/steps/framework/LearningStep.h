#pragma once
#include <string>

#include "panel/PannelHost.h"
#include "steps/framework/StepProfile.h"
#include "steps/framework/YPStep.h"

// The base of the learning steps YPStep1 .. YPStep10: the step's letter, the end of the
// step (one implementation for all ten) and the steps' side of the panel protocol, each
// as the step's profile says. A step class derives from CharacterStep, which adds Pimmi.
class LearningStep : public YPStep, public PannelHost {
public:
    const StepProfile& profile;
    const int stepNumber;
    // The letter code the step took from PHASE_OF_GAME at its start; every end-of-step member
    // works on it, never on PHASE_OF_GAME, which some steps change while they run.
    std::string currentPhase100;

    // ---- End of the step
    void getStar();
    void showStarAnimF();
    void setNextLevel();
    void nextPhenomenon();
    // The end of a step that leads to the next one, when the celebration is over; nothing
    // unless hosted (so a second call after the teardown does nothing) or when the profile
    // ends with the reward screen.
    void randomLevels();
    // The resume level, at the start of a step whose profile saves it.
    void saveCurrentLevel();
    // The end of a step whose profile ends with the reward screen; nothing unless hosted.
    void finishedPhase();
    void showRewardScreen();
    // The celebration is over: finishedPhase or randomLevels, as the profile says.
    void celebrationOver();

    // Stops the step's running tween and drops its finish handlers; the step's own class
    // knows them. Called when the child leaves by the panel and at the teardown.
    virtual void removeAllTween() {}
    // The ten steps' teardown: removeAllTween, endGame, every shown character clip parked,
    // all sound effects stopped. A step with more to undo extends it.
    void removeAllTweenListener() override;

protected:
    // `step` is 1..10; its profile is kStepProfiles' row.
    explicit LearningStep(int step, int totalFrames = 1);

    // The first thing of init: currentPhase100 from PHASE_OF_GAME.
    void takeLetter();

    void leavePressed(bool home) override;
    void goodByeStarted(bool home) override;
    void goodByeEnded(bool home) override;
};
