#pragma once
#include <memory>
#include <string>

#include "runtime/backend/sdl/FrameOutput.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Geometry.h"

struct SDL_Window;

namespace rt {

class Renderer;
class Stage;

// The game's window. Frames are drawn with Cairo at the drawable's size, over the last
// one: only what changed is redrawn and shown (FrameOutput says through what).
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL's video subsystem. Logs and returns false when no window can be made. A
    // full-screen window is made at its display's size, so that without a window manager
    // to enlarge it the window is as large as the frames drawn for it.
    bool open(const std::string& title, int width, int height, bool fullscreen,
              WindowRenderer renderer = WindowRenderer::Auto);
    // Draws what changed on the stage and shows it; a still stage shows nothing new.
    // Returns true when something was put on the screen.
    bool present(Stage& stage, Renderer& renderer);
    // The window system lost the window's pixels (exposed) or its size changed: the
    // next present() shows the whole frame.
    void damaged() { repaint_ = true; }
    void resized() { resized_ = true; }
    bool needsShowing() const { return repaint_ || resized_; }

    // Window size in the units SDL reports pointer positions in.
    void windowSize(int& w, int& h) const;
    // Pixel size of the last frame put on the screen (0 before the first).
    int shownWidth() const { return shownW_; }
    int shownHeight() const { return shownH_; }
    SDL_Window* handle() const { return window_; }
    const FrameOutput* output() const { return output_.get(); }

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<FrameOutput> output_;
    bool repaint_ = false, resized_ = false;
    int shownW_ = 0, shownH_ = 0;
};

// A window position to stage coordinates: the inverse of the exact-fit stretch.
Point windowToStage(double wx, double wy, int windowW, int windowH, double stageW, double stageH);

}  // namespace rt
