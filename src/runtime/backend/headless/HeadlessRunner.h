#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/backend/headless/Script.h"
#include "runtime/display/Geometry.h"

namespace rt {

class Context;
class DisplayObject;
class TracePrinter;

// Drives a context without a window: whole ticks on the virtual clock as fast as
// possible, inputs queued for the next tick's input phase in arrival order, the
// mixer advanced in step with the clock, frames saved as PNG on request.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Context& ctx);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Steps taken (a step while deactivated runs no tick but still counts).
    std::uint64_t step() const { return step_; }
    void tick(int n = 1);

    // Queued for the next tick.
    void tap(Point p);
    void press(Point p);
    void move(Point p);
    void release(Point p);
    // The same at a point on the object at a dot-separated instance path (see find), taken
    // when the input is queued; false, a logged no-op, when that object is not on show.
    bool tap(std::string_view path);
    bool press(std::string_view path);
    bool move(std::string_view path);
    bool release(std::string_view path);
    void swipe(int direction);  // -1 left, +1 right
    void back();
    // At once.
    void deactivate();
    void activate();
    bool shot(const std::string& file, int width = 800, int height = 480);

    // The first name is searched anywhere on the stage, topmost first; each next one
    // among the children of the one before. Only objects on show count.
    DisplayObject* find(const std::string& path) const;
    // A stage point where a press reaches o (or one of its descendants), if any; the object
    // being dragged does not hide what lies under it.
    std::optional<Point> pointOn(DisplayObject* o) const;

    // Prints trace lines ("tick N category text") to out.
    void traceTo(std::FILE* out);

    // Queues (or, for deactivate and activate, applies) one scripted input; shots are run's.
    void perform(const ScriptAction& a);
    // Runs a script for `frames` steps (or until the app exits); returns the app's exit code.
    int run(const ScriptParse& script, std::uint64_t frames);
    // Shots of the script that could not be saved.
    int failedShots() const { return failedShots_; }

private:
    // Queues `input` at a point on the object at `path`; logs "<verb> <path>: not on show"
    // when there is none.
    bool atPath(std::string_view path, std::string_view verb, void (HeadlessRunner::*input)(Point));
    void pump();
    void afterTick();
    Context& ctx_;
    std::uint64_t step_ = 0;
    std::deque<std::function<void()>> inputs_;
    std::uint64_t pumpId_ = 0;
    std::uint64_t afterId_ = 0;
    std::unique_ptr<TracePrinter> trace_;
    int failedShots_ = 0;
};

}  // namespace rt
