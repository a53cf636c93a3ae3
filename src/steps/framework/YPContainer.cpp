/*
 * Builds the screen that currentLevel selects and drives it until teardown. init turns the level
 * into a table row, the row into a registered factory, and the factory's product into the host's
 * child; listeners on the host then pass frame and pointer events to that step's hooks.
 * removeListeners undoes this, listeners first. step_ is the shared state: while it is null, the
 * forwarding methods do nothing.
 */
#include "steps/framework/YPContainer.h"

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/events/Event.h"
#include "root/ScreenTrace.h"
#include "root/RootStatics.h"
#include "steps/framework/LevelTable.h"
#include "steps/framework/YPStep.h"

namespace {

// The key of the host's own handlers.
const std::string kHostKey = "YPContainer";

using PointerHook = void (YPContainer::*)(rt::PointerEvent&);
struct PointerKind {
    std::string_view type;
    PointerHook hook;
};

}  // namespace

YPContainer::YPContainer() : rt::Clip(1) {
    name = "container";
    stop();
}

void YPContainer::init() {
    const LevelRow* row = levelRow(GameStatics::S.currentLevel);
    if (!row) return;
    switch (row->capital) {
        case LevelRow::Capital::Small: GameStatics::S.GAME_IN_CAPITAL = false; break;
        case LevelRow::Capital::Capital: GameStatics::S.GAME_IN_CAPITAL = true; break;
        case LevelRow::Capital::Keep: break;
    }
    const LevelRegistry::Factory factory = LevelRegistry::get(row->level);
    rt::Ref<YPStep> step = factory ? factory() : nullptr;
    stepName_ = row->className;
    if (!step) {
        rt::Log::error("level " + std::to_string(row->level) + " (" + row->className +
                       "): no class is registered for it; nothing is built");
        return;
    }
    // The frame is chosen before the step is attached and before its init, so init already runs on
    // frame 2.
    if (row->secondFrame) step->gotoAndStop(2);
    // Set before addChild and init, so step() already answers while the step builds itself.
    step_ = step;
    traceScreenMade(stepName_);
    addChild(step);
    step->init();
    // Comes last, so these listeners reach no hook before the step's init has returned.
    addListeners();
}

void YPContainer::addListeners() {
    auto add = [this](std::string_view type, rt::Listener fn) {
        // Keyed, so a second call adds nothing; other listeners of the kind do not count. Owned
        // by the host: it never keeps the host alive, and ends with it.
        addEventListener(type, std::move(fn), {.priority = 0, .key = kHostKey, .owner = this});
    };
    auto pointer = [this](PointerHook hook) {
        return [this, hook](rt::Event& e) {
            if (auto* p = dynamic_cast<rt::PointerEvent*>(&e)) (this->*hook)(*p);
        };
    };
    add(rt::PointerEvent::DOWN, pointer(&YPContainer::onDown));
    add(rt::PointerEvent::CLICK, pointer(&YPContainer::onClk));
    add(rt::events::ENTER_FRAME, [this](rt::Event& e) { onEnter(e); });
    add(rt::PointerEvent::MOVE, pointer(&YPContainer::onMove));
    add(rt::PointerEvent::OUT, pointer(&YPContainer::onOut));
    add(rt::PointerEvent::UP, pointer(&YPContainer::onUp));
    add(rt::PointerEvent::ROLL_OUT, pointer(&YPContainer::onRoll));
}

void YPContainer::removeListeners() {
    // Must run while step_ is still set, because the call is forwarded through it.
    stopLoopSounds();
    for (std::string_view type : {rt::PointerEvent::DOWN, rt::PointerEvent::CLICK, rt::PointerEvent::MOVE,
                                  rt::events::ENTER_FRAME, rt::PointerEvent::OUT, rt::PointerEvent::UP,
                                  rt::PointerEvent::ROLL_OUT}) {
        // Removed by the same key that addListeners used; a kind added there must be listed here
        // too.
        removeEventListener(type, kHostKey);
    }
    // With nothing built, or on a second call, the teardown ends here.
    if (!step_) return;
    // Kept until the end of this call: the teardown may run inside the step's own handler.
    rt::Ref<YPStep> step = step_;
    stopAll(*step);
    // The references keep the children alive after they leave the step, so that each can be
    // disposed below.
    std::vector<rt::Ref<rt::DisplayObject>> removed;
    while (step->numChildren() > 0) removed.push_back(step->removeChildAt(0));
    if (step->parent() == this) removeChild(step.get());
    // Cleared before anything is disposed, so a hook call that arrives during disposal finds no
    // step.
    step_ = nullptr;
    // Their listeners, tweens, timers and intervals end with them.
    for (auto& child : removed) child->dispose();
    traceScreenRemoved(stepName_);
    step->dispose();
}

// Recurses only into containers that have children; the call on such a container stops it first if
// it is a clip. A clip without children is stopped directly, without another call.
void YPContainer::stopAll(rt::DisplayObject& tree) {
    if (auto* clip = dynamic_cast<rt::Clip*>(&tree)) clip->stop();
    auto* container = dynamic_cast<rt::Container*>(&tree);
    if (!container) return;
    for (const auto& child : container->children()) {
        auto* inner = dynamic_cast<rt::Container*>(child.get());
        if (inner && inner->numChildren() > 0) {
            stopAll(*inner);
        } else if (auto* clip = dynamic_cast<rt::Clip*>(child.get())) {
            clip->stop();
        }
    }
}

// The step may be torn down inside its own hook: it is held for the length of the call.
void YPContainer::onDown(rt::PointerEvent& e) {
    // The local reference matters: if the hook leads to removeListeners, step_ becomes null, yet
    // the step lives until the hook returns.
    if (rt::Ref<YPStep> s = step_) s->onDown(e);
}
void YPContainer::onClk(rt::PointerEvent& e) {
    if (rt::Ref<YPStep> s = step_) s->onClk(e);
}
void YPContainer::onMove(rt::PointerEvent& e) {
    if (rt::Ref<YPStep> s = step_) s->onMove(e);
}
void YPContainer::onEnter(rt::Event& e) {
    if (rt::Ref<YPStep> s = step_) s->onEnter(e);
}
void YPContainer::onOut(rt::PointerEvent& e) {
    if (rt::Ref<YPStep> s = step_) s->onOut(e);
}
void YPContainer::onUp(rt::PointerEvent& e) {
    if (rt::Ref<YPStep> s = step_) s->onUp(e);
}
void YPContainer::onRoll(rt::PointerEvent& e) {
    if (rt::Ref<YPStep> s = step_) s->onRoll(e);
}

void YPContainer::removeAllTweenListener() {
    if (rt::Ref<YPStep> s = step_) s->removeAllTweenListener();
}

void YPContainer::stopLoopSounds() {
    if (rt::Ref<YPStep> s = step_) s->removeLoopSounds();
}
