#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timer.h"
#include "shell/PlaceholderScreen.h"

// The parents' gate: the adult taps the tap area "hitMC" as many times as "tapTxt" shows
// (2 to 4) within the time window; the count opens the parents' area 15 frames later,
// one tap more closes the gate, as do "closeBtn" and the surround "patch".
class YPParentPopup : public PlaceholderScreen {
public:
    static constexpr double kTapWindowMs = 1200;
    static constexpr int kWaitFrames = 15;

    YPParentPopup();

    int totalPopupCntr = 0;  // the asked count
    int tapCntr = 0;
    int tapTimeCntr = 1;  // timer ticks left in the current window
    int canGoCntr = 0;

private:
    void onPopupDown();
    void onTapTimer();
    void close();

    rt::Ref<rt::Timer> tapTimer_;
    bool hearsTimer_ = false;
    rt::Subscription timerSub_, waitSub_;
};

// The parents' area: the age group ("opt1" .. "opt3"), the progress reset and the way back.
class YPParentScreen : public PlaceholderScreen {
public:
    YPParentScreen();
    void init();
    void removeListeners();
    // Every letter's resume step becomes the current level (only a step 1..10).
    void saveCurrentLevel();

protected:
    void handle(On when, const std::string& name) override;

private:
    void chooseAge(const std::string& option);
    void showAge();

    rt::Subscription fadeSub_;
};

// The reset question: "yesBtn" resets all progress and shows the done message on frame 2;
// "noBtn" and "BtnBack" close it.
class GameResetInfo : public PlaceholderScreen {
public:
    GameResetInfo();

protected:
    void poseFrame(int frame) override;
};
