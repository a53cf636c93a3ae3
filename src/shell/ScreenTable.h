#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"
#include "root/GameState.h"

class Yoppa;

// The root's screens and states as data: one row per screen, made from the screen list
// (shell/ScreenList.h: its traced name, its field on the root, its factory and its recipe),
// and one row per state (what the back key and activation do in it).
namespace screens {

// The codes the root plays its iris transitions with.
enum IrisCode : int { kIrisToSelection = 222, kIrisToReward = 2222, kIrisToWater = 222222, kIrisToLevel = 5 };

// The iris transitions as bits.
enum Iris : unsigned { kIrisNone = 0, kToSelection = 1, kToReward = 2, kToWater = 4, kToLevel = 8 };
// The bit of an iris code; 0 for any other code.
unsigned irisOf(int code);
// The code of an iris bit.
int irisCode(unsigned iris);

// A screen's recipe, its row's designated fields in the screen list (shell/ScreenList.h).
// Put up, a screen sets its state, is made when the root holds none, and comes in: behind
// its iris (the screen on show is pictured, the step and the welcome go, the screen's
// init() runs and the iris opens on it) or at once on top (init(), then added). Taken down,
// its remove() runs when it is on show, it ends, and the root enters `leavesTo`. A screen
// that does more names its own operations instead.
struct Recipe {
    // The transitions that take the screen off as they start.
    unsigned takesOff = kIrisNone;
    // The transition that brings the screen in (kIrisNone: it appears at once, on top).
    unsigned brings = kIrisNone;
    // The state the root enters as the screen goes up; one screen per state.
    GameStateValue shownIn = GameStateValue::intro;
    // The state its take-down leaves (none: the state stays).
    std::optional<GameStateValue> leavesTo = std::nullopt;
    // Its name in the host's screen views (null: not reported).
    const char* tracked = nullptr;
    // The traced name of a screen it replaces: taken off just before it is added.
    const char* replaces = nullptr;
    // Its own put-up and take-down (null: the recipe's).
    void (Yoppa::*putUp)() = nullptr;
    void (Yoppa::*takeDown)() = nullptr;
};

struct ScreenRow : Recipe {
    // Its name in the trace's screen lines.
    const char* name;
    // Makes a new screen into the field (whatever it held is dropped) and hands it back.
    rt::DisplayObject& (*make)(Yoppa&);
    // The field's screen, or null.
    rt::DisplayObject* (*get)(const Yoppa&);
    // Empties the field and hands back what it held.
    rt::Ref<rt::DisplayObject> (*release)(Yoppa&);
    // Run the held screen's init() and remove(), where its class has them.
    void (*init)(Yoppa&);
    void (*remove)(Yoppa&);
};

std::span<const ScreenRow> screenTable();

// The row of the root's field `field` (one of its screen fields).
const ScreenRow& rowOf(const Yoppa& root, const void* field);
// The row of the screen shown in `state`, or null.
const ScreenRow* shownIn(GameStateValue state);
// The row of the screen traced as `name`.
const ScreenRow& named(std::string_view name);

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
