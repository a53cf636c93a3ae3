#pragma once
#include "ui/Screen.h"

// The reset question: "yesBtn" resets all progress and shows the done message on frame 2,
// where the popup stays; "noBtn" and "BtnBack" close it.
class GameResetInfo : public Screen {
public:
    GameResetInfo();

protected:
    void poseFrame(int frame) override;
};
