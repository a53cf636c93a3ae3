#pragma once
#include <span>

#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"
#include "root/GameState.h"

class Yoppa;

// The root's screens and states as data: one row per screen (its field on the root and its
// part in the iris) and one row per state (what the back key and activation do in it).
// A new screen adds its field and create/remove operations on the root, a row here and,
// when it has a state of its own, that state's row.
namespace screens {

// The iris transitions by their codes.
enum Iris : unsigned { kIrisNone = 0, kToSelection = 1, kToReward = 2, kToWater = 4, kToLevel = 8 };
// The bit of an iris code (222, 2222, 222222, 5); 0 for any other code.
unsigned irisOf(int code);

struct ScreenRow {
    // The field's screen, or null.
    rt::DisplayObject* (*get)(const Yoppa&);
    // Empties the field and hands back what it held.
    rt::Ref<rt::DisplayObject> (*release)(Yoppa&);
    // The transitions that take the screen off as they start.
    unsigned irisTakesOff;
    // The transition that brings the screen in (kIrisNone: it appears at once).
    unsigned irisBrings;
};

std::span<const ScreenRow> screenTable();

// The screen a transition brings in, or null.
rt::DisplayObject* incomingOf(const Yoppa& root, int code);

// Music in a state: the usual level, faded (the instructions and the parents' area: `Sn` on
// activation, off when a dim layer goes), or off.
enum class Music { Normal, Faded, Off };

struct StateRow {
    GameStateValue state;
    const char* name;
    // What the back key does in the state.
    void (Yoppa::*back)();
    Music music;
    // Activation restores the effects level (false: the overlay showcase keeps it at 0).
    bool effectsOnActivation;
};

const StateRow& stateRow(GameStateValue state);

}  // namespace screens
