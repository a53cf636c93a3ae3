#pragma once
#include <cairo.h>

#include <string>

#include "runtime/display/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class Renderer;
class Stage;

// The game's window: one streaming texture the size of the drawable, filled from a
// Cairo frame drawn at that size and copied with blending off (the frame is opaque).
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL's video subsystem. Logs and returns false when no window can be made.
    bool open(const std::string& title, int width, int height, bool fullscreen);
    // Draws the stage at the drawable's size and shows it.
    void present(Stage& stage, Renderer& renderer);

    // Window size in the units SDL reports pointer positions in.
    void windowSize(int& w, int& h) const;
    SDL_Window* handle() const { return window_; }

private:
    bool ensureFrame();
    void dropFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
};

// A window position to stage coordinates: the inverse of the exact-fit stretch.
Point windowToStage(double wx, double wy, int windowW, int windowH, double stageW, double stageH);

}  // namespace rt
