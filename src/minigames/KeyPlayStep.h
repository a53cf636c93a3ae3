#pragma once
#include <span>
#include <string_view>

#include "runtime/display/Clip.h"
#include "steps/framework/MiniGameStep.h"

// A playing piece of a free-play instrument: its instance name on the scene, the name its
// sound is asked for by, and the sound.
struct InstrumentKey {
    std::string_view element;
    std::string_view sound;
    int soundId;
};

// The sound id of `name` in a table of keys, -1 for a name it does not hold.
int soundOf(std::span<const InstrumentKey> table, std::string_view name);

// The key play of the free-play instruments (drum kit, animal piano, xylophone). A key is a
// clip on the scene named in the instrument's table, resting on frame 1 and taking touches
// as one piece. A press strikes an idle key unless moveFlag is set; a move with the button
// held strikes a key on frame 1 and sets moveFlag; leaving a key clears moveFlag. A press on
// a key other than the one the slide ended on counts as leaving that one: it clears moveFlag
// and strikes, so a slide lifted on a key does not silence every later tap.
//   Pad: struck, it plays its hit animation from frame 2 (which ends back on frame 1); only
//        a pad on frame 1 is idle; nothing releases it.
//   Held: struck, it goes to frame 2 and stays; idle unless on frame 2; leaving it or
//        lifting the pointer over it sends it back to frame 1.
class KeyPlayStep : public MiniGameStep {
public:
    enum class Kind { Pad, Held };

    bool moveFlag = false;

    void onMove(rt::PointerEvent& e) override;
    void onOut(rt::PointerEvent& e) override;
    void onUp(rt::PointerEvent& e) override;

    // Plays the sound asked for by `name`; any other name does nothing.
    virtual void playEffects(std::string_view name);

protected:
    KeyPlayStep(int level, Kind kind, std::span<const InstrumentKey> keys);

    void stepDown(rt::PointerEvent& e) override;
    // After a key's stroke (its sound and frame are done).
    virtual void keyStruck(rt::Clip& key) { (void)key; }

    // The key the event targets, or null.
    rt::Clip* keyOf(const rt::PointerEvent& e, const InstrumentKey** row = nullptr) const;

    const Kind kind_;
    const std::span<const InstrumentKey> keys_;

private:
    void strike(rt::Clip& key, const InstrumentKey& row);

    const InstrumentKey* slideKey_ = nullptr;  // the key whose slide stroke set moveFlag
};
