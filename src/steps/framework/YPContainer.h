#pragma once
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/PointerEvent.h"
#include "steps/framework/YPStep.h"

// The level host: builds the step (levels 1-10) or mini-game (11-19) that the root's
// currentLevel names as its only child, hands it the frame clock and the pointer events,
// and dismantles it when the root tears the level down. A host is never reused. A level
// outside 1-19, or one whose class is not registered (logged), builds nothing, and nothing
// is forwarded.
class YPContainer : public rt::Clip {
public:
    YPContainer();

    // Builds the step of the current level, attaches it, calls its init, then addListeners.
    void init();
    // The seven handlers on the host itself, each kind once (other listeners of a kind stay).
    void addListeners();
    // The root calls it once, right before it drops the host: stopLoopSounds, the handlers
    // off, every clip of the step stopped, its children removed, the step detached and
    // disposed, so that nothing of it runs again.
    void removeListeners();
    // Stops every timeline clip in a display tree, at any depth.
    static void stopAll(rt::DisplayObject& tree);

    // Each hands the event to the step's hook of the same name and does nothing else.
    void onDown(rt::PointerEvent& e);
    void onClk(rt::PointerEvent& e);
    void onMove(rt::PointerEvent& e);
    void onEnter(rt::Event& e);
    void onOut(rt::PointerEvent& e);
    void onUp(rt::PointerEvent& e);
    void onRoll(rt::PointerEvent& e);
    void removeAllTweenListener();
    void stopLoopSounds();

    // The hosted step or mini-game; null before init and after removeListeners.
    YPStep* step() const { return step_.get(); }

private:
    rt::Ref<YPStep> step_;
    // The step's name in the trace: its level row's class name.
    const char* stepName_ = "";
};
