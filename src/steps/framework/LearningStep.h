#pragma once
#include <string>

#include "steps/framework/PannelHost.h"
#include "steps/framework/YPStep.h"

class Yoppa;

// The base of the learning steps YPStep1 .. YPStep10: the step's letter, the end of the
// step (one implementation for all ten) and the steps' side of the panel protocol. The
// step number N picks the differences between the steps (StepRules.h).
//
// A step class adds its character player (the character contract) and connects it through
// PannelHost's parkCharacters, showCharacter and characterAtEnd; its onDown starts with
// pannelPress, its onEnter with goodByeFrame. A press on a celebration balloon reaches it
// through celebrationPress, in the order the step's rule gives.
class LearningStep : public YPStep, public PannelHost {
public:
    const int stepNumber;
    // The letter code the step took from PHASE_OF_GAME at its start; every end-of-step member
    // works on it, never on PHASE_OF_GAME, which some steps change while they run.
    std::string currentPhase100;

    // The root when the step is hosted under it (its parent's parent), else null.
    Yoppa* hostingRoot() const;

    // ---- End of the step
    void getStar();
    void showStarAnimF();
    // Steps 1 to 9.
    void setNextLevel();
    void nextPhenomenon();
    // The end of steps 1 to 9, when the celebration is over; nothing unless hosted, so a
    // second call after the teardown does nothing.
    void randomLevels();
    // Step 10: at its start; at its end (nothing unless hosted); the reward screen part.
    void saveCurrentLevel();
    void finishedPhase();
    void showRewardScreen();

    // Stops the step's running tween and drops its finish handlers; the step's own class
    // knows them. Called when the child leaves by the panel and at the teardown.
    virtual void removeAllTween() {}
    // The ten steps' teardown: removeAllTween, endGame, every shown character clip parked,
    // all sound effects stopped. A step with more to undo extends it.
    void removeAllTweenListener() override;

protected:
    explicit LearningStep(int step, int totalFrames = 1);

    // The first thing of init: currentPhase100 from PHASE_OF_GAME.
    void takeLetter();

    void leavePressed(bool home) override;
    void goodByeStarted(bool home) override;
    void goodByeEnded(bool home) override;
};
