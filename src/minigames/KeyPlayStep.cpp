/*
 * Turns presses and slides into key strokes. Each handler finds its key with keyOf(), which
 * matches the event target's name against the table, and strike() then sets the frame, plays the
 * sound and calls keyStruck(). moveFlag and slideKey_ pass state from a slide to the next press.
 */
#include "minigames/KeyPlayStep.h"

#include "sound/Sounds.h"

int soundOf(std::span<const InstrumentKey> table, std::string_view name) {
    for (const InstrumentKey& k : table)
        if (k.sound == name) return k.soundId;
    return -1;
}

KeyPlayStep::KeyPlayStep(int level, Kind kind, std::span<const InstrumentKey> keys)
    : MiniGameStep(level), kind_(kind), keys_(keys) {}

void KeyPlayStep::playEffects(std::string_view name) {
    const int id = soundOf(keys_, name);
    if (id >= 0) sounds::play(id);
}

rt::Clip* KeyPlayStep::keyOf(const rt::PointerEvent& e, const InstrumentKey** row) const {
    rt::DisplayObject* target = e.targetObject();
    if (!target) return nullptr;
    for (const InstrumentKey& k : keys_) {
        if (target->name != k.element) continue;
        if (row) *row = &k;
        return dynamic_cast<rt::Clip*>(target);
    }
    return nullptr;
}

void KeyPlayStep::strike(rt::Clip& key, const InstrumentKey& row) {
    if (kind_ == Kind::Pad) {
        key.gotoAndPlay(2);
        playEffects(row.sound);
    } else {
        playEffects(row.sound);
        key.gotoAndStop(2);
    }
    keyStruck(key);
}

void KeyPlayStep::stepDown(rt::PointerEvent& e) {
    const InstrumentKey* row = nullptr;
    rt::Clip* key = keyOf(e, &row);
    if (!key) return;
    // A slide that ended on one key must not block a press on another.
    if (moveFlag && row != slideKey_) moveFlag = false;
    if (moveFlag) return;
    // A held key on cue frame 3 counts as idle here, whereas onMove() strikes only from frame 1.
    const bool idle = kind_ == Kind::Pad ? key->currentFrame() == 1 : key->currentFrame() != 2;
    if (idle) strike(*key, *row);
}

void KeyPlayStep::onMove(rt::PointerEvent& e) {
    if (!e.buttonDown) return;
    const InstrumentKey* row = nullptr;
    rt::Clip* key = keyOf(e, &row);
    if (!key || key->currentFrame() != 1) return;
    strike(*key, *row);
    moveFlag = true;
    slideKey_ = row;
}

void KeyPlayStep::onOut(rt::PointerEvent& e) {
    rt::Clip* key = keyOf(e);
    if (!key) return;
    moveFlag = false;
    // Goes to frame 1 even if the key was showing its cue, so the cue must be set again.
    if (kind_ == Kind::Held) key->gotoAndStop(1);
}

void KeyPlayStep::onUp(rt::PointerEvent& e) {
    if (kind_ != Kind::Held) return;
    if (rt::Clip* key = keyOf(e)) key->gotoAndStop(1);
}
