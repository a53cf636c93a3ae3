#pragma once
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace launcher {

class MainClass;

// The preloader's bar clip, 214 frames: rests on frame 1 until the animation clip
// starts it, fills while the intro module loads (frame 60 asks the launcher to load
// it), waits on frame 179 for the load, and from "loadsuccess" completes the bar and
// brings in the start button `start2`, which takes taps once frame 214 is reached.
//
// The animation clip holds two of them: `bar` (Role::Bar, the bar with `start1` and
// `start2`, and the scripts that talk to the launcher) and `bar1` (Role::Blocks, a row
// of letter blocks that pop up as the bar fills; same timeline and stops, and no calls
// on the launcher, so the module is requested once).
class PreloaderBar : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "Velm_preloader_BarDisplay_sg_gfxprecopy_24";
    enum class Role { Bar, Blocks };
    explicit PreloaderBar(Role role = Role::Bar);

    static constexpr int kTotalFrames = 214;
    static constexpr int kLoadFrame = 60;
    static constexpr int kWaitFrame = 179;
    static constexpr int kLoadSuccessFrame = 190;
    static constexpr int kStartFrame = 200;  // start2 grows in from here
    static constexpr double kWidth = 400, kHeight = 46;

    // How full the bar is on the current frame, 0 to 1.
    double progress() const { return progress_; }

protected:
    void poseFrame(int frame) override;

private:
    MainClass* launcher() const;
    void wireStartButton();
    void drawFill();

    Role role_;
    double progress_ = 0;
    double progressAtJump_ = 0;
    rt::Shape* fill_ = nullptr;
    std::vector<rt::DisplayObject*> blocks_;
};

}  // namespace launcher
