#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {

// A timeline: frames numbered from 1 with optional labels, scripts bound to frames
// and children placed on frame spans. A new clip plays from frame 1.
class Clip : public Container {
public:
    static constexpr std::uint8_t kKind = KindClip;
    explicit Clip(int totalFrames = 1);

    int currentFrame() const { return current_; }
    int totalFrames() const { return total_; }
    // Label of the nearest labelled frame at or before the current one ("" if none).
    std::string currentLabel() const;
    // Label of the current frame itself ("" if it has none).
    std::string frameLabel() const;
    bool isPlaying() const { return playing_; }
    bool atLastFrame() const { return current_ >= total_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Jumps set the frame, build its children and run its script inside the call. A jump
    // to the frame on show only sets playing or stopped: no script runs again and the
    // children stay.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Frame number of a label, 0 if there is none.
    int frameOf(std::string_view label) const;

    // Timeline building, for clip classes.
    void setTotalFrames(int n);
    void addLabel(int frame, std::string label);
    void addFrameScript(int frame, std::function<void()> script);
    using Factory = std::function<Ref<DisplayObject>()>;
    using Pose = std::function<void(DisplayObject&, int frame)>;
    // The factory's object shows on frames [from, to]: made fresh whenever the playhead
    // enters the span, removed when it leaves; one that code takes off stays off until the
    // playhead enters the span again. `pose` places it on each frame.
    void place(int from, int to, Factory factory, Pose pose = {});
    template <class T>
    void place(int from, int to, std::string instanceName, Pose pose = {}) {
        place(from, to, [n = std::move(instanceName)] {
            Ref<DisplayObject> o = make<T>();
            o->name = n;
            return o;
        }, std::move(pose));
    }

    // Ticker entry points.
    void advance();
    void runQueuedScript(int frame, std::uint64_t serial);
    std::uint64_t enterSerial() const { return serial_; }
    std::uint64_t bornTick() const { return bornTick_; }

protected:
    // Called each time a frame is entered, before its script: stand-in art poses here.
    virtual void poseFrame(int frame) { (void)frame; }
    void onDispose() override;

private:
    struct Span {
        int from, to;
        Factory factory;
        Pose pose;
        WeakRef<DisplayObject> instance;
    };
    void jump(int frame);
    void enter(int frame, bool runScriptNow);
    // Runs the current frame's script, if it has one.
    void runScript();
    void updateSpans(int oldFrame, int newFrame);
    int clampFrame(int f) const;
    int insertionIndex(std::size_t spanIndex) const;
    // Makes, attaches and poses the child of span i; null when its factory gives none.
    DisplayObject* makeSpanChild(std::size_t i, int frame);
    void poseSpanChild(std::size_t i, DisplayObject& child, int frame);

    int total_;
    int current_ = 1;
    bool playing_ = true;
    std::uint64_t serial_ = 0;     // bumped on every frame entered
    std::uint64_t ranSerial_ = ~std::uint64_t{0};  // the entry whose script has run
    std::uint64_t bornTick_ = 0;
    std::vector<std::string> labels_;                  // index frame-1
    std::vector<std::function<void()>> scripts_;       // index frame-1
    std::vector<Span> spans_;
};

}  // namespace rt
