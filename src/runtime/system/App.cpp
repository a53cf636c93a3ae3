/*
 * Tells listeners about activation, the back key, orientation changes and exit, and acts on what
 * they decide. The ticker is paused and resumed along with activation.
 */
#include "runtime/system/App.h"

#include <sys/utsname.h>

#include "runtime/core/Context.h"
#include "runtime/store/LocalStore.h"
#include "runtime/time/Ticker.h"

namespace rt {

void App::deactivate() {
    if (!active_) return;
    active_ = false;
    Event e(events::DEACTIVATE);
    dispatchEvent(e);
    // A listener may have activated again already; then the clock keeps running.
    if (!active_ && !pausedClock_) {
        ctx_.ticker().pause();
        pausedClock_ = true;
    }
}

void App::activate() {
    if (active_) return;
    active_ = true;
    // Resumes only a pause this app made. If a DEACTIVATE listener activates again, the clock was
    // not yet paused, so there is nothing to undo.
    if (pausedClock_) {
        ctx_.ticker().resume();
        pausedClock_ = false;
    }
    Event e(events::ACTIVATE);
    dispatchEvent(e);
}

bool App::pressBack() {
    KeyEvent e(KeyEvent::KEY_DOWN, KeyEvent::Key::Back);
    dispatchEvent(e);
    return e.isDefaultPrevented();
}

bool App::changeOrientation(const std::string& before, const std::string& after) {
    OrientationEvent e(before, after);
    dispatchEvent(e);
    return !e.isDefaultPrevented();
}

void App::exit(int code) {
    if (exiting_ || exitRequested_) return;
    // Blocks a nested exit from an EXITING listener. exitRequested_ is set only after the flush,
    // so whoever sees it finds the writes already tried.
    exiting_ = true;
    Event e(events::EXITING);
    dispatchEvent(e);
    ctx_.stores().flushAll();
    exitCode_ = code;
    exitRequested_ = true;
    exiting_ = false;
}

std::string App::processorDescription() const {
    struct utsname u{};
    if (::uname(&u) != 0) return "unknown";
    return u.machine;
}

std::string App::deviceDescription() const {
    struct utsname u{};
    if (::uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace rt
