#pragma once
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "ui/Screen.h"

// The title screen and the hub the child comes back to: Play (the letter selection),
// the instructions, the parents' gate and the music toggle. Each time it is shown it
// plays its entrance: the side controls slide in, then Play pops up and pulses. Taps on
// its buttons count only once the entrance is over and while the root's canClk is open.
class YPWelcome : public Screen {
public:
    YPWelcome();

    // Hides Play and starts listening to taps and frames; the entrance starts on the
    // 15th frame from here.
    void init();
    // Stops listening to taps and frames.
    void remove();

    // The entrance is still running.
    bool isTransPlaying = true;
    bool canShow = true;
    int canCntr = 0;
    rt::Ref<rt::Tween> myScaleTween;

    static constexpr int kEntranceDelay = 15;
    static constexpr double kColumnX = 766.25;
    static constexpr double kSideStartX = 880;

protected:
    // Taps count once the entrance is over and while the root's canClk is open.
    void handle(On when, const std::string& name) override;

private:
    void onEnter();
    void playVeryFirstAnim();
    void onSlideEnd();
    void onPopEnd();
    void buildArt();

    rt::Subscription frameSub_;
};
