#pragma once
#include <utility>

#include "runtime/core/Ref.h"
#include "runtime/time/Tween.h"

// A step's one held tween: `slot` takes `tween`, and when it finishes `done` runs on the step,
// only while the step lives and the slot still holds that tween (a later one replaced it, or
// the step dropped it, and the end is ignored).
template <class Step>
void holdTween(Step& step, rt::Ref<rt::Tween>& slot, rt::Ref<rt::Tween> tween, void (Step::*done)()) {
    slot = std::move(tween);
    rt::WeakRef<Step> self(&step);
    rt::Tween* held = slot.get();
    slot->addEventListener(rt::TweenEvent::MOTION_FINISH, [self, done, held, &slot](rt::Event&) {
        Step* s = self.get();
        if (s && slot.get() == held) (s->*done)();
    }, {.owner = &step});
}
