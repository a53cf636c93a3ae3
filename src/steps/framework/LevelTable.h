#pragma once
#include <functional>

#include "runtime/core/Ref.h"

class YPStep;

// A level's row: what the level host builds for the root's currentLevel, with the settings
// made on the way. Levels 1-10 are the learning steps, 11-19 the mini-games.
struct LevelRow {
    enum class Capital { Keep, Small, Capital };
    int level;
    const char* className;
    Capital capital;       // GAME_IN_CAPITAL set before the step is built
    bool secondFrame;      // the new step is moved to frame 2 of its art and stopped there
};

inline constexpr int kLevelCount = 19;

// The row of a level (in its profile, StepProfile.h), or null outside 1-19.
const LevelRow* levelRow(int level);

// The classes of the levels: each step or mini-game class registers its factory for its
// level at load, with one line at namespace scope in its .cpp:
//     const LevelRegistry::Entry<YPStep8> kEntry;
// A level without one builds nothing.
class LevelRegistry {
public:
    using Factory = std::function<rt::Ref<YPStep>()>;

    // Sets the factory of a level 1-19 and returns the one it replaces (empty: none).
    static Factory set(int level, Factory factory);
    // The factory of a level; empty when none is registered.
    static Factory get(int level);

    // Registers T, built with no arguments, for its level T::kLevel.
    template <class T>
    struct Entry {
        Entry() { set(T::kLevel, [] { return rt::Ref<YPStep>(rt::make<T>()); }); }
    };
};
