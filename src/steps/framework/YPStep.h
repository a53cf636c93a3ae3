#pragma once
#include "runtime/display/Clip.h"
#include "runtime/events/PointerEvent.h"

// The interface of the ten learning steps and the nine mini-games: a screen that a level
// host (YPContainer) builds, attaches as its only child and drives. The host hands it the
// frame clock and the pointer events through these hooks, each empty here.
class YPStep : public rt::Clip {
public:
    // Builds the screen, once, right after the host attached the step; the host itself is
    // not on screen yet.
    virtual void init() {}
    // Pointer press, click, release and move anywhere inside the host.
    virtual void onDown(rt::PointerEvent& e) { (void)e; }
    virtual void onClk(rt::PointerEvent& e) { (void)e; }
    virtual void onUp(rt::PointerEvent& e) { (void)e; }
    virtual void onMove(rt::PointerEvent& e) { (void)e; }
    // The pointer left an element inside the host.
    virtual void onOut(rt::PointerEvent& e) { (void)e; }
    // The pointer left the host as a whole.
    virtual void onRoll(rt::PointerEvent& e) { (void)e; }
    // Once per display frame, from the moment the host is built, on screen or not.
    virtual void onEnter(rt::Event& e) { (void)e; }
    // First thing of the host's teardown.
    virtual void removeLoopSounds() {}
    // The root tears the level down: stop tweens, sounds and clips of the step.
    virtual void removeAllTweenListener() {}

protected:
    explicit YPStep(int totalFrames = 1) : rt::Clip(totalFrames) {}
    ~YPStep() override = default;
};
