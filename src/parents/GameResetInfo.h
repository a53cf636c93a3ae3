#pragma once
#include "shell/PlaceholderScreen.h"

// The reset question: "yesBtn" resets all progress and shows the done message on frame 2,
// where the popup stays; "noBtn" and "BtnBack" close it.
class GameResetInfo : public PlaceholderScreen {
public:
    GameResetInfo();

protected:
    void poseFrame(int frame) override;
    void handle(On when, const std::string& name) override {
        if (when == On::Click) onResetInfo(name);
    }

private:
    void onResetInfo(const std::string& name);
};
