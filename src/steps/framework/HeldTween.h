#pragma once
#include <utility>

#include "runtime/core/Ref.h"
#include "runtime/time/Tween.h"

// A step's one held tween: `slot` takes `tween`, and when it finishes `done` runs on the step,
// only while the step lives (the listener is the step's) and the slot still holds that tween
// (a later one replaced it, or the step dropped it, and the end is ignored).
template <class Step>
void holdTween(Step& step, rt::Ref<rt::Tween>& slot, rt::Ref<rt::Tween> tween, void (Step::*done)()) {
    slot = std::move(tween);
    rt::Tween* held = slot.get();
    slot->addEventListener(rt::TweenEvent::MOTION_FINISH, [&step, done, held, &slot](rt::Event&) {
        if (slot.get() == held) (step.*done)();
    }, {.owner = &step});
}
