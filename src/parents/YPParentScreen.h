#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Tween.h"
#include "ui/Screen.h"

// The parents' area over the welcome screen: four tabs ("btnCredit", "btnMoreGame",
// "btnStar", "btnLevelLock") over the page container "containerMC" (frames "levelLocking",
// "credits", "moreGames", "rateUs"). The step-locking page holds the age options "opt1" ..
// "opt3" with their state clips "btnTwo", "btnFour", "btnManual", the lock panel "lockMC"
// (frames "opt1" .. "opt3"; on "opt3" the step switches "btnOne" .. "btnTen") and
// "gameResetBtn"; "btnBack" leaves. The music fades out while the area is open.
class YPParentScreen : public Screen {
public:
    static constexpr double kFadeSeconds = 0.2;

    YPParentScreen();

    void init();
    void removeListeners();
    // Every letter's resume step becomes the current level (only a step 1..10).
    void saveCurrentLevel();
    // Shows the stored age group and manual switches.
    void updateLocking();

    rt::Clip* containerMC() const;
    // The lock panel, or null while the step-locking page is not shown.
    rt::Clip* lockMC() const;

    std::string tempStr;  // the option tapped last

protected:
    // Every click, on a bound part or not, writes the root store after its action.
    void handle(On when, const std::string& name) override;

private:
    void onEnter3();
    void onTab(const std::string& name);
    void onSwitch(const std::string& name, int step);
    void onOption(const std::string& name);
    void onTweenFinishBB();
    void onTweenFinishCC();
    rt::Ref<rt::Tween> fadeLock(double from, double to, void (YPParentScreen::*done)());

    rt::Subscription frameSub_;
    rt::Ref<rt::DisplayObject> fadingLock_;  // the panel the option fade runs on
    rt::Ref<rt::Tween> fadeOut_, fadeIn_;
};
