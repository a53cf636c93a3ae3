#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "root/HostedModule.h"

class IntroMC;
class LoadingScreen;

// The intro module's main clip. Hosted by the launcher it rests on frame 1 (the meadow
// and the skip button), plays the intro animation once over it, then shows the loading
// screen and asks the launcher for the game module. Its own frames from 2 on play the
// same animation for the game root's overlay.
class Intro : public rt::Clip, public HostedModule {
public:
    Intro();

    void setPortal(const std::string& code = "GP") override;
    void Main() override;
    // Ends the intro while it plays; ignored afterwards.
    void onBackPressed_Game() override;

    // Master volume 0 and 0.5 (half: the intro's level while it is back in front).
    void pauseGame();
    void unpauseGame();

    static constexpr int kLoadGameDelay = 5;  // frame-handler runs from the end to loadGame
    static constexpr double kSkipX = 765.5, kSkipY = 26.55;

    rt::Ref<IntroMC> introMC;
    rt::Ref<LoadingScreen> loadingScreen;
    bool _loadGame = false;
    int loadCntr = 0;

private:
    void addIntro();
    void onClk(rt::Event& e);
    void onEnter();
    // The end of the intro; once.
    void removeListener();
    void addLoadingScreen();
    void handleActive();
    void handleDeactive();

    rt::Subscription clickSub_, enterSub_;
};
