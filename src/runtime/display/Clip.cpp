#include "runtime/display/Clip.h"

#include <algorithm>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/time/Ticker.h"

namespace rt {

Clip::Clip(int totalFrames) : total_(std::max(1, totalFrames)) {
    kinds_ |= kKind;
    labels_.resize(total_);
    scripts_.resize(total_);
    if (auto* c = Context::currentOrNull()) {
        bornTick_ = c->ticker().tickCount() + (c->ticker().inTick() ? 0 : 1);
        // Frame 1's script runs in the script phase of this tick (or the next one).
        c->ticker().queueScript(this, 1, serial_);
    }
}

void Clip::setTotalFrames(int n) {
    total_ = std::max(1, n);
    touchTrees();  // the ticker walks only clips of more than one frame
    labels_.resize(total_);
    scripts_.resize(total_);
    if (current_ > total_) current_ = total_;
}

void Clip::addLabel(int frame, std::string label) {
    if (frame < 1 || frame > total_) return;
    labels_[frame - 1] = std::move(label);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > total_) return;
    scripts_[frame - 1] = std::move(script);
}

std::string Clip::currentLabel() const {
    for (int f = current_; f >= 1; --f)
        if (!labels_[f - 1].empty()) return labels_[f - 1];
    return {};
}

std::string Clip::frameLabel() const { return labels_[current_ - 1]; }

int Clip::frameOf(std::string_view label) const {
    for (int f = 1; f <= total_; ++f)
        if (labels_[f - 1] == label) return f;
    return 0;
}

int Clip::clampFrame(int f) const { return std::clamp(f, 1, total_); }

void Clip::gotoAndPlay(int frame) {
    if (isDisposed()) return;
    playing_ = true;
    jump(clampFrame(frame));
}

void Clip::gotoAndStop(int frame) {
    if (isDisposed()) return;
    playing_ = false;
    jump(clampFrame(frame));
}

void Clip::jump(int frame) {
    // To the frame on show: not a jump. Only a script still waiting for its turn (a new
    // clip's frame 1, a frame the advance entered this tick) runs, now instead of later.
    if (frame == current_) {
        if (ranSerial_ != serial_) runScript();
        return;
    }
    enter(frame, true);
}

void Clip::gotoAndPlay(std::string_view label) {
    int f = frameOf(label);
    if (f == 0) {
        Log::warn("gotoAndPlay: no frame labelled '" + std::string(label) + "' in " + name);
        return;
    }
    gotoAndPlay(f);
}

void Clip::gotoAndStop(std::string_view label) {
    int f = frameOf(label);
    if (f == 0) {
        Log::warn("gotoAndStop: no frame labelled '" + std::string(label) + "' in " + name);
        return;
    }
    gotoAndStop(f);
}

void Clip::nextFrame() {
    if (isDisposed()) return;
    playing_ = false;
    jump(clampFrame(current_ + 1));
}

void Clip::prevFrame() {
    if (isDisposed()) return;
    playing_ = false;
    jump(clampFrame(current_ - 1));
}

void Clip::place(int from, int to, Factory factory, Pose pose) {
    from = clampFrame(from);
    to = std::max(from, clampFrame(to));
    const std::size_t i = spans_.size();
    spans_.push_back(Span{from, to, std::move(factory), std::move(pose), {}});
    if (current_ >= from && current_ <= to) makeSpanChild(i, current_);
}

DisplayObject* Clip::makeSpanChild(std::size_t i, int frame) {
    // The factory, the stage events of the new child and the pose may place more spans and so
    // move spans_: the span is found by its index after each, and its callables run as copies.
    if (!spans_[i].factory) return nullptr;
    const Factory factory = spans_[i].factory;
    auto obj = factory();
    if (!obj) return nullptr;
    spans_[i].instance = obj;
    addChildAt(obj, insertionIndex(i));
    poseSpanChild(i, *obj, frame);
    return obj.get();
}

void Clip::poseSpanChild(std::size_t i, DisplayObject& child, int frame) {
    if (i >= spans_.size() || !spans_[i].pose) return;
    const Pose pose = spans_[i].pose;
    pose(child, frame);
}

int Clip::insertionIndex(std::size_t spanIndex) const {
    // Below the first child that belongs to a later span; above everything else.
    for (std::size_t j = spanIndex + 1; j < spans_.size(); ++j) {
        if (auto* o = spans_[j].instance.get(); o && o->parent() == this) return getChildIndex(o);
    }
    int top = -1;
    for (std::size_t j = 0; j < spanIndex; ++j) {
        if (auto* o = spans_[j].instance.get(); o && o->parent() == this) top = std::max(top, getChildIndex(o));
    }
    // Children added by code stay above timeline children.
    return top >= 0 ? top + 1 : 0;
}

void Clip::updateSpans(int oldFrame, int newFrame) {
    // Callbacks below may place more spans (moving spans_): no reference into it is kept.
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const bool inNew = newFrame >= spans_[i].from && newFrame <= spans_[i].to;
        const bool inOld = oldFrame >= spans_[i].from && oldFrame <= spans_[i].to;
        // One that code took off (or moved elsewhere) is no longer the timeline's.
        DisplayObject* present = spans_[i].instance.get();
        if (present && present->parent() != this) present = nullptr;
        if (present && !inNew) {
            Ref<DisplayObject> gone(present);
            spans_[i].instance.reset();
            gone->dispose();
            present = nullptr;
        }
        // Made only on entering the span: a child that code took off stays off until then.
        if (inNew && !inOld && !present) {
            makeSpanChild(i, newFrame);
        } else if (present) {
            Ref<DisplayObject> keep(present);
            poseSpanChild(i, *present, newFrame);
        }
    }
}

void Clip::enter(int frame, bool runScriptNow) {
    int old = current_;
    current_ = frame;
    ++serial_;
    // Queued before the frame's new children queue their frame-1 scripts: parent first.
    if (!runScriptNow && scripts_[frame - 1])
        if (auto* c = Context::currentOrNull()) c->ticker().queueScript(this, frame, serial_);
    updateSpans(old, frame);
    poseFrame(frame);
    invalidate();
    if (runScriptNow) runScript();
}

void Clip::runScript() {
    auto& script = scripts_[current_ - 1];
    if (!script) return;
    ranSerial_ = serial_;
    Ref<Clip> keep(this);
    auto fn = script;
    fn();
}

void Clip::advance() {
    if (!playing_ || isDisposed() || total_ <= 1) return;
    enter(current_ >= total_ ? 1 : current_ + 1, false);
}

void Clip::runQueuedScript(int frame, std::uint64_t serial) {
    if (isDisposed() || frame != current_ || serial != serial_ || ranSerial_ == serial_) return;
    runScript();
}

void Clip::onDispose() {
    playing_ = false;
    // Scripts and factories may hold references into this tree; a disposed clip never
    // calls them again, so drop them to let the tree be freed. A running script is a copy.
    for (auto& script : scripts_) script = nullptr;
    for (auto& s : spans_) {
        s.instance.reset();
        s.factory = nullptr;
        s.pose = nullptr;
    }
}

}  // namespace rt
