/*
 * Runs one drag from start() to end(), with clip_ as the only sign that a drag is in progress.
 * start() saves the clip's pointer flags and end() puts them back; leftArea() ends the drag
 * itself, so the game must not call end() again for the sound.
 */
#include "minigames/DragPlay.h"

#include "runtime/core/Context.h"
#include "runtime/events/PointerInput.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace minigames {

bool DragPlay::start(rt::DisplayObject& clip, bool canPick) {
    if (!canPick || active()) return false;
    clip_ = &clip;
    mouseEnabled_ = clip.mouseEnabled;
    clip.mouseEnabled = false;
    if (auto* c = dynamic_cast<rt::Container*>(&clip)) {
        mouseChildren_ = c->mouseChildren;
        c->mouseChildren = false;
    }
    // A clip from another parent is moved into the screen, because the drag area is measured in
    // the screen's coordinates.
    if (clip.parent() == &screen_)
        screen_.raiseToTop(&clip);
    else
        screen_.addChild(rt::Ref<rt::DisplayObject>(&clip));
    rt::ctx().pointer().startDrag(&clip, true);
    return true;
}

bool DragPlay::leftArea() {
    rt::DisplayObject* c = clip();
    if (!c || inArea(c->transformTo(&screen_).apply(rt::Point{0, 0}))) return false;
    end(false);
    return true;
}

void DragPlay::end(bool hit) {
    // The strong reference keeps the clip alive until its flags are restored.
    rt::Ref<rt::DisplayObject> c = clip_.lock();
    if (!c) return;
    clip_.reset();
    rt::PointerInput& pointer = rt::ctx().pointer();
    if (pointer.dragged() == c.get()) pointer.stopDrag();
    c->mouseEnabled = mouseEnabled_;
    if (auto* box = dynamic_cast<rt::Container*>(c.get())) box->mouseChildren = mouseChildren_;
    sounds::play(hit ? SoundIds::SOUND_PLACINGSOUND : SoundIds::SOUND_DROP);
}

bool DragPlay::holds(const rt::DisplayObject* target, rt::Point stagePoint) {
    return target && target->getBounds(nullptr).contains(stagePoint.x, stagePoint.y);
}

}  // namespace minigames
