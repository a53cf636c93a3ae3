#pragma once
#include <cstdint>

#include "runtime/display/Geometry.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace rt {

class Context;

// Turns SDL events into the runtime's input: one pointer (the left button or the first
// finger) queued in stage coordinates, the back key queued for the next tick's input
// phase, window focus as activation, and the close button as an exit request.
class SdlInput {
public:
    // windowSize gives the window size in pointer units (SdlWindow::windowSize).
    using SizeFn = void (*)(void* user, int& w, int& h);
    SdlInput(Context& ctx, SizeFn size, void* user);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void handle(const SDL_Event& e);
    bool pointerDown() const { return down_; }

private:
    void handleMouse(const SDL_Event& e);
    void handleFinger(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& w);
    Point fromWindow(int x, int y) const;
    bool insideWindow(int x, int y) const;
    void press(Point p);
    void move(Point p);
    void release();

    Context& ctx_;
    SizeFn size_;
    void* user_;
    bool down_ = false;
    bool byTouch_ = false;
    bool captured_ = false;
    std::int64_t finger_ = 0;  // SDL_FingerID
    Point last_;
    int pendingBack_ = 0;
    std::uint64_t pump_ = 0;
};

}  // namespace rt
