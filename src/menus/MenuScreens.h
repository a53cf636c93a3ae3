#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "shell/PlaceholderScreen.h"

// The welcome screen: play, instructions and the parents' gate.
class YPWelcome : public PlaceholderScreen {
public:
    static constexpr double kEntrySeconds = 0.25;  // the slide, then the pop

    YPWelcome();
    // Hides the play button; 15 frames later the buttons come in, and they act once the
    // play button has popped in.
    void init();
    void remove();

    bool ready() const { return ready_; }

private:
    void showButtons();
    bool canAct() const;
    bool ready_ = false;
    rt::Subscription entrySub_;
};

// The letter selection: 26 letter buttons "btn_A" .. "btn_Z" with their stars, home and
// gift buttons, and the first-run age question.
class YPSelectionScreen : public PlaceholderScreen {
public:
    YPSelectionScreen();
    void init();
    // Stops all input and frame handling.
    void remove();

    // The step a letter (0 = A .. 25 = Z) starts at: its lowest switched-on step whose
    // played flag is "false", else its resume step.
    static int startStep(int letter);
    // The letter pick: sets the letter run up, saves, and starts the step.
    void pickLetter(int letter);

protected:
    void handle(On when, const std::string& name) override;

private:
    void buildLetters();
    void showAgeQuestion();
    void answerAge(const std::string& age);

    bool canClick_ = true;
    int framesOpen_ = 0;
    rt::Subscription frameSub_;
};

// The instructions: how to play, with the music fading out while it is open.
class YPInstructions : public PlaceholderScreen {
public:
    YPInstructions();
    void init();
    void removeListeners();

private:
    rt::Subscription fadeSub_;
};
