/*
 * Puts the stage on a desktop window and maps window positions back to stage coordinates. open()
 * creates the SDL window and then a frame output for it. Each present() takes a Cairo surface from
 * that output, has the renderer redraw what changed on it, and passes the changed rectangles back
 * to be shown. Damage and resize flags set between frames are used up by the next present() that
 * gets a surface.
 */
#include "runtime/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {

// In a window 1600 wide with a stage 800 wide, x = 400 becomes 200. A window without a size
// returns the position unscaled, which avoids dividing by zero.
Point windowToStage(double wx, double wy, int windowW, int windowH, double stageW, double stageH) {
    if (windowW <= 0 || windowH <= 0) return {wx, wy};
    return {wx * stageW / windowW, wy * stageH / windowH};
}

SdlWindow::~SdlWindow() {
    // The output was made from the window, so it goes first.
    output_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const std::string& title, int width, int height, bool fullscreen, WindowRenderer renderer) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int w = width > 0 ? width : 800, h = height > 0 ? height : 480;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // SDL takes the desktop's size for the window at once, whether or not a window
        // manager then makes it so; the centred window lands on display 0.
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            w = bounds.w;
            h = bounds.h;
        }
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::error(std::string("window: cannot create: ") + SDL_GetError());
        return false;
    }
    output_ = makeFrameOutput(window_, renderer);
    return output_ != nullptr;
}

void SdlWindow::windowSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

bool SdlWindow::present(Stage& stage, Renderer& renderer) {
    if (!output_) return false;
    bool fresh = false;
    cairo_surface_t* frame = output_->frame(fresh);
    // Leaving here keeps both flags set, so needsShowing() stays true and a later call tries
    // again.
    if (!frame) return false;
    if (fresh || resized_) renderer.forgetFrame();
    resized_ = false;
    const std::vector<Rect> changed = renderer.renderChanges(stage, frame);
    const bool whole = repaint_;
    repaint_ = false;
    output_->show(changed, whole);
    shownW_ = cairo_image_surface_get_width(frame);
    shownH_ = cairo_image_surface_get_height(frame);
    return whole || !changed.empty();
}

}  // namespace rt
