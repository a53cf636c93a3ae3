#pragma once
#include <vector>

#include "runtime/display/Clip.h"

// The intro module's "please wait" picture, shown from the end of the intro until the
// game is on: Pimmi in her playroom beside a turning ring of coloured dots.
class LoadingScreen : public rt::Clip {
public:
    LoadingScreen();

    static constexpr int kDots = 8;

protected:
    void poseFrame(int frame) override;

private:
    std::vector<rt::DisplayObject*> dots_;
};
