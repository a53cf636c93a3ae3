#pragma once
#include "runtime/core/Ref.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timer.h"
#include "ui/Screen.h"

// The parents' gate: the adult taps the star "hitMC" as many times as "tapTxt" shows (2 to
// 4) within the time window; the count opens the parents' area 15 frames later, one tap
// more closes the gate, as do "closeBtn" and the surround "patch". Presses, not clicks.
class YPParentPopup : public Screen {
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
    void onBothF();
    void onCloseBtn();
    void onPatchClk();
    void close();
    void squishStar();

    rt::Ref<rt::Timer> tapTimer_;
    bool hearsTimer_ = false;
    rt::Subscription timerSub_, waitSub_;
};
