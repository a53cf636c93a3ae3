#pragma once
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

// The level host: builds the step (levels 1..10) or mini-game (11..19) named by the
// root's currentLevel as its only child; any other level builds nothing.
class YPContainer : public rt::Clip {
public:
    YPContainer();
    void init();
    void removeAllTweenListener();
    // Stops and drops the hosted step.
    void removeListeners();

    // The hosted step or mini-game, or null.
    rt::Clip* step() const { return step_.get(); }

private:
    rt::Ref<rt::Clip> step_;
};
