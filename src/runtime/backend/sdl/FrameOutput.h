#pragma once
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Settings.h"
#include "runtime/display/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace rt {

// Where a window's frames go: an ARGB32 image the size of the drawable that the renderer
// draws into, and a way to put its changed rectangles on the screen.
class FrameOutput {
public:
    virtual ~FrameOutput() = default;
    // The image to draw into, made anew (contents lost) when the window's size changed;
    // null when none can be had. `fresh` tells whether it was made anew.
    virtual cairo_surface_t* frame(bool& fresh) = 0;
    // Shows the given rectangles of the frame (device pixels); the rest of the window
    // keeps what it showed, unless `whole` (the window system lost the window's pixels).
    virtual void show(const std::vector<Rect>& rects, bool whole) = 0;
    // For the log: which path and why.
    const std::string& description() const { return description_; }

protected:
    std::string description_;
};

// Picks the output for a window: the accelerated renderer when asked for, or when it is
// really a GPU; else (no GPU, or OpenGL on a software rasteriser) the window surface.
// Logs which. Null when neither can be made.
std::unique_ptr<FrameOutput> makeFrameOutput(SDL_Window* window, WindowRenderer choice);

}  // namespace rt
