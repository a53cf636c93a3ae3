/*
 * Runs the program without a window, from queued inputs or a script. Inputs wait in a queue until
 * the ticker calls the pump; after each tick the mixer moves on by one frame's time and its new
 * log entries are traced. Inputs given by path are turned into a point when they are queued, not
 * when they run. run() performs the actions due at a tick before it and takes shots after it, with
 * step_ as the tick number for both script and trace.
 */
#include "runtime/backend/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/SoundMixer.h"
#include "runtime/backend/TracePrinter.h"
#include "runtime/backend/headless/Frame.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerInput.h"
#include "runtime/system/App.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {

// One hidden, fully transparent or non-invertible ancestor is enough to take the object off show,
// so the whole parent chain is checked.
bool onShow(const DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible || o->alpha <= 0 || !o->matrix().invertible()) return false;
    return true;
}

// Depth-first, topmost first.
DisplayObject* findNamed(const Container& c, std::string_view name) {
    const auto& kids = c.children();
    // Later children lie on top, hence the reverse walk. A name match that fails the other checks
    // is passed over, but its children are still searched.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject* o = it->get();
        if (o->name == name && onShow(o) && o->stage()) return o;
        if (auto* k = dynamic_cast<Container*>(o))
            if (DisplayObject* hit = findNamed(*k, name)) return hit;
    }
    return nullptr;
}

}  // namespace

HeadlessRunner::HeadlessRunner(Context& ctx) : ctx_(ctx) {
    pumpId_ = ctx_.ticker().addInputPump([this] { pump(); });
    afterId_ = ctx_.ticker().addAfterTick([this] { afterTick(); });
}

HeadlessRunner::~HeadlessRunner() {
    // Both callbacks capture this and must be gone before the object is.
    ctx_.ticker().removeInputPump(pumpId_);
    ctx_.ticker().removeAfterTick(afterId_);
}

void HeadlessRunner::pump() {
    while (!inputs_.empty()) {
        // Taken off the queue before it runs, so the input may queue more; those run in this same
        // pump.
        auto fn = std::move(inputs_.front());
        inputs_.pop_front();
        fn();
    }
}

void HeadlessRunner::afterTick() {
    // At 25 frames a second each tick moves the sounds on by 40 ms.
    ctx_.mixer().advanceSilently(1000.0 / ctx_.ticker().frameRate());
    if (trace_) trace_->sounds();
}

void HeadlessRunner::tick(int n) {
    for (int i = 0; i < n; ++i) {
        // Raised first, so trace lines printed during the tick carry its number; the first tick is
        // 1.
        ++step_;
        ctx_.ticker().tick();
    }
}

void HeadlessRunner::tap(Point p) {
    // Press and release share one queue entry, so no tick falls between them.
    inputs_.push_back([this, p] {
        ctx_.pointer().press(p);
        ctx_.pointer().release(p);
    });
}

void HeadlessRunner::press(Point p) { inputs_.push_back([this, p] { ctx_.pointer().press(p); }); }
void HeadlessRunner::move(Point p) { inputs_.push_back([this, p] { ctx_.pointer().move(p); }); }
void HeadlessRunner::release(Point p) { inputs_.push_back([this, p] { ctx_.pointer().release(p); }); }

// The type of the last parameter selects the Point overload, so the path versions below do not
// call themselves. If the object moves before the pump runs, the input still goes to the point
// found here.
bool HeadlessRunner::atPath(std::string_view path, std::string_view verb, void (HeadlessRunner::*input)(Point)) {
    DisplayObject* o = find(std::string(path));
    auto p = o ? pointOn(o) : std::nullopt;
    if (!p) {
        Log::info(std::string(verb) + " " + std::string(path) + ": not on show");
        return false;
    }
    (this->*input)(*p);
    return true;
}

bool HeadlessRunner::tap(std::string_view path) { return atPath(path, "tap", &HeadlessRunner::tap); }
bool HeadlessRunner::press(std::string_view path) { return atPath(path, "press", &HeadlessRunner::press); }
bool HeadlessRunner::move(std::string_view path) { return atPath(path, "move", &HeadlessRunner::move); }
bool HeadlessRunner::release(std::string_view path) { return atPath(path, "release", &HeadlessRunner::release); }

void HeadlessRunner::swipe(int direction) {
    // A negative direction presses at x = 600 and moves through 500, 400, 300 and 200 before the
    // release, all within one pump.
    const double y = 240, from = direction < 0 ? 600 : 200, to = direction < 0 ? 200 : 600;
    inputs_.push_back([this, y, from, to] {
        auto& ptr = ctx_.pointer();
        ptr.press({from, y});
        for (int i = 1; i <= 4; ++i) ptr.move({from + (to - from) * i / 4.0, y});
        ptr.release({to, y});
    });
}

void HeadlessRunner::back() { inputs_.push_back([this] { ctx_.app().pressBack(); }); }
// These two act at once instead of queueing, so inputs queued earlier for the same tick run after
// them.
void HeadlessRunner::deactivate() { ctx_.app().deactivate(); }
void HeadlessRunner::activate() { ctx_.app().activate(); }

bool HeadlessRunner::shot(const std::string& file, int width, int height) {
    return savePng(ctx_.stage(), file, width, height);
}

// For "a.b.c" the first part is searched for in the whole tree and "b.c" is then looked up below
// that object. Only the topmost match for "a" is tried, even if another one holds the rest.
DisplayObject* HeadlessRunner::find(const std::string& path) const {
    auto dot = path.find('.');
    DisplayObject* o = findNamed(ctx_.stage(), path.substr(0, dot));
    if (!o || dot == std::string::npos) return o;
    auto* c = dynamic_cast<Container*>(o);
    DisplayObject* rest = c ? c->findPath(path.substr(dot + 1)) : nullptr;
    return rest && onShow(rest) ? rest : nullptr;
}

std::optional<Point> HeadlessRunner::pointOn(DisplayObject* o) const {
    if (!o || !o->stage()) return std::nullopt;
    // With nothing being dragged this is false for every object.
    auto inDrag = [d = ctx_.pointer().dragged()](const DisplayObject* x) {
        for (; d && x; x = x->parent())
            if (x == d) return true;
        return false;
    };
    Rect b = o->getBounds(nullptr);
    if (b.isEmpty()) return std::nullopt;
    auto reaches = [&](Point p) {
        for (DisplayObject* t = ctx_.pointer().targetAt(p); t; t = t->parent()) {
            if (t == o) return true;
        }
        // A target that holds o (children that take no touches) also counts, and so does the
        // object being dragged: it follows the pointer and would hide every drop target.
        auto* t = ctx_.pointer().targetAt(p);
        auto* tc = dynamic_cast<Container*>(t);
        // The stage is left out because it holds everything, which would make it count as a target
        // for any object.
        if (tc && tc != &ctx_.stage() && tc->contains(o)) return o->hitShape(p);
        return inDrag(t) && !inDrag(o) && o->hitShape(p);
    };
    Point centre{b.x + b.width / 2, b.y + b.height / 2};
    if (reaches(centre)) return centre;
    const int n = 9;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Tries the centres of a 9 x 9 grid, row by row, for objects whose middle is covered
            // or empty. A width of 90 from x = 0 gives 5, 15 and so on up to 85, which stays off
            // the edges.
            Point p{b.x + b.width * (i + 0.5) / n, b.y + b.height * (j + 0.5) / n};
            if (reaches(p)) return p;
        }
    return std::nullopt;
}

void HeadlessRunner::traceTo(std::FILE* out) {
    // The old printer has to go first: its destructor clears the trace sink and would otherwise
    // remove the one the new printer installs.
    trace_.reset();
    trace_ = std::make_unique<TracePrinter>(ctx_, out, [this] { return step_; });
}

void HeadlessRunner::perform(const ScriptAction& a) {
    using K = ScriptAction::Kind;
    switch (a.kind) {
        case K::TapPoint: tap(a.point); break;
        case K::TapPath: tap(a.text); break;
        case K::Press: press(a.point); break;
        case K::PressPath: press(a.text); break;
        case K::Move: move(a.point); break;
        case K::MovePath: move(a.text); break;
        case K::Release: release(a.point); break;
        case K::ReleasePath: release(a.text); break;
        case K::SwipeLeft: swipe(-1); break;
        case K::SwipeRight: swipe(+1); break;
        case K::Back: back(); break;
        case K::Deactivate: deactivate(); break;
        case K::Activate: activate(); break;
        case K::Shot: break;  // taken after the tick, by run
    }
}

int HeadlessRunner::run(const ScriptParse& script, std::uint64_t frames) {
    std::size_t next = 0;
    const auto& acts = script.actions;
    std::uint64_t lastShot = 0;
    for (const ScriptAction& a : acts)
        if (a.kind == ScriptAction::Kind::Shot) lastShot = std::max(lastShot, a.tick);
    while (step_ < frames && !ctx_.app().exitRequested()) {
        const std::uint64_t at = step_ + 1;
        // A snapshot taken now can show in a shot at this tick or later.
        ctx_.setPicturesSeen(at <= lastShot);
        std::vector<const ScriptAction*> shots;
        // next only moves forward, so the actions must be in ascending tick order; an early one
        // listed behind a later one waits for it.
        for (; next < acts.size() && acts[next].tick <= at; ++next) {
            if (acts[next].kind == ScriptAction::Kind::Shot) shots.push_back(&acts[next]);
            else perform(acts[next]);
        }
        tick();
        // A shot at tick N shows the frame drawn by tick N.
        for (auto* a : shots) {
            if (shot(a->text)) continue;
            Log::error("line " + std::to_string(a->line) + ": cannot write " + a->text);
            // A failed shot is counted and the run goes on.
            ++failedShots_;
        }
    }
    ctx_.setPicturesSeen(true);
    // An exit the program asked for itself keeps its own code; otherwise the run ends with 0.
    if (!ctx_.app().exitRequested()) ctx_.app().exit(0);
    return ctx_.app().exitCode();
}

}  // namespace rt
