/*
 * Translates SDL events into queued pointer input and app calls. Mouse and touch share one press
 * at a time: the handlers decide which device owns it and ignore the other until it ends, then
 * both go through the same press, move and release. The last accepted position is kept, because a
 * release is queued there and not at a point given by the event. Back keys wait for the input
 * pump, while quitting and activation reach the app at once.
 */
#include "runtime/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/backend/sdl/SdlWindow.h"
#include "runtime/core/Context.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerInput.h"
#include "runtime/system/App.h"
#include "runtime/time/Ticker.h"

namespace rt {

SdlInput::SdlInput(Context& ctx, SizeFn size, void* user) : ctx_(ctx), size_(size), user_(user) {
    // The back key is handled where input is: at the next tick's input phase.
    pump_ = ctx_.ticker().addInputPump([this] {
        // Two back keys between ticks give two calls. The count drops before each call, so a key
        // is used up even if the call throws.
        while (pendingBack_ > 0) {
            --pendingBack_;
            ctx_.app().pressBack();
        }
    });
}

// The pump's lambda holds this object, so it must go before the object does; the context therefore
// has to outlive it.
SdlInput::~SdlInput() {
    ctx_.ticker().removeInputPump(pump_);
    if (captured_) SDL_CaptureMouse(SDL_FALSE);
}

// The size is asked for on each call, so a resized window maps correctly from the next event on.
Point SdlInput::fromWindow(int x, int y) const {
    int w = 0, h = 0;
    size_(user_, w, h);
    const Stage& s = ctx_.stage();
    return windowToStage(x, y, w, h, s.stageWidth(), s.stageHeight());
}

// The far edges are outside: a window 800 wide takes x from 0 to 799.
bool SdlInput::insideWindow(int x, int y) const {
    int w = 0, h = 0;
    size_(user_, w, h);
    return x >= 0 && y >= 0 && x < w && y < h;
}

void SdlInput::press(Point p) {
    down_ = true;
    last_ = p;
    ctx_.pointer().queuePress(p);
}

// Clamping keeps the remembered point on the stage, so a move to x = -5 is queued, and may later
// be released, at 0.
void SdlInput::move(Point p) {
    const Stage& s = ctx_.stage();
    last_ = {std::clamp(p.x, 0.0, s.stageWidth()), std::clamp(p.y, 0.0, s.stageHeight())};
    ctx_.pointer().queueMove(last_);
}

// Ends the press for either device. Clearing the touch flag lets mouse motion through again.
void SdlInput::release() {
    down_ = false;
    byTouch_ = false;
    if (captured_) SDL_CaptureMouse(SDL_FALSE);
    captured_ = false;
    ctx_.pointer().queueRelease(last_);
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: ctx_.app().exit(); break;
        case SDL_KEYDOWN:
            // A held key repeats its down event; only the first one counts.
            if (!e.key.repeat &&
                (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                ++pendingBack_;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: handleMouse(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: handleFinger(e); break;
        case SDL_WINDOWEVENT: handleWindow(e.window); break;
        default: break;
    }
}

void SdlInput::handleMouse(const SDL_Event& e) {
    // Touches come as finger events; their mouse echoes are ignored.
    if (e.type == SDL_MOUSEMOTION) {
        // The second test keeps a real mouse from dragging a press that a finger owns.
        if (e.motion.which == SDL_TOUCH_MOUSEID || byTouch_) return;
        // A drag outside the window is dropped, leaving the last inside position for the release.
        // Without a press, motion is passed on.
        if (down_ && !insideWindow(e.motion.x, e.motion.y)) return;
        move(fromWindow(e.motion.x, e.motion.y));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (down_) return;
        byTouch_ = false;
        // While pressed the window keeps the mouse, so a release outside still arrives.
        captured_ = SDL_CaptureMouse(SDL_TRUE) == 0;
        press(fromWindow(e.button.x, e.button.y));
    } else if (down_ && !byTouch_) {
        // Outside the window the release counts at the last position inside.
        if (insideWindow(e.button.x, e.button.y)) last_ = fromWindow(e.button.x, e.button.y);
        release();
    }
}

void SdlInput::handleFinger(const SDL_Event& e) {
    const Stage& s = ctx_.stage();
    // SDL gives finger positions as fractions of the window, so 0.5 on a stage 800 wide is 400.
    Point p{double(e.tfinger.x) * s.stageWidth(), double(e.tfinger.y) * s.stageHeight()};
    if (e.type == SDL_FINGERDOWN) {
        if (down_) return;  // only the first finger counts
        byTouch_ = true;
        finger_ = e.tfinger.fingerId;
        press(p);
        return;
    }
    // Events of later fingers end here, so lifting a second finger does not release the first
    // one's press.
    if (!down_ || !byTouch_ || e.tfinger.fingerId != finger_) return;
    if (e.type == SDL_FINGERMOTION) {
        move(p);
    } else {
        // A lift off the stage keeps the last position from the press or its moves.
        if (p.x >= 0 && p.y >= 0 && p.x <= s.stageWidth() && p.y <= s.stageHeight()) last_ = p;
        release();
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_LEAVE:
            // Without mouse capture the release would be lost: end the press here.
            if (down_ && !byTouch_ && !captured_) release();
            break;
        // Both events may arrive for one minimise; the first clears the press, so the release is
        // queued once.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // The press cannot end in this window any more.
            if (down_) release();
            ctx_.app().deactivate();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: ctx_.app().activate(); break;
        default: break;
    }
}

}  // namespace rt
