#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class Context;

// Cancellable notice that the device is about to turn.
class OrientationEvent : public Event {
public:
    static constexpr std::string_view CHANGING = "orientationChanging";
    OrientationEvent(std::string before, std::string after)
        : Event(CHANGING, false, true), beforeOrientation(std::move(before)), afterOrientation(std::move(after)) {}
    std::string beforeOrientation, afterOrientation;
};

// The application: lifecycle events (activate, deactivate, key down of the device's
// keys, orientation changing), exit, keep-awake and device descriptions.
class App : public EventDispatcher {
public:
    explicit App(Context& ctx) : ctx_(ctx) {}

    // Deactivation stops the frame clock until activation. Each dispatches its event
    // only on a real change: DEACTIVATE before the clock stops, ACTIVATE after it runs.
    void deactivate();
    void activate();
    bool active() const { return active_; }

    // The device's back key: dispatched as a cancellable key-down on the app.
    // Returns true when a listener consumed it.
    bool pressBack();
    // Returns false when a listener prevented the change.
    bool changeOrientation(const std::string& before, const std::string& after);

    // Dispatches EXITING, flushes every store, then asks the backend to end the run.
    // Later calls (also from an EXITING listener) do nothing.
    void exit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // Both are applied by the windowed backend between ticks; headless runs only keep them.
    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }
    // The system pointer over the window; shown again when the run ends.
    void setPointerVisible(bool on) { pointerVisible_ = on; }
    bool pointerVisible() const { return pointerVisible_; }
    // The machine's architecture ("x86_64", "aarch64").
    std::string processorDescription() const;
    // The operating system and its release ("Linux 6.1.0").
    std::string deviceDescription() const;
    // A request to reclaim memory now; the end-of-tick sweep already does what can be done.
    void reclaimMemory() {}

private:
    Context& ctx_;
    bool active_ = true;
    bool pausedClock_ = false;  // this app's own share of the ticker's pause count
    bool exiting_ = false;
    bool keepAwake_ = false;
    bool pointerVisible_ = true;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace rt
