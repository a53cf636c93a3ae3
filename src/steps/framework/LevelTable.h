#pragma once
#include <array>
#include <functional>

#include "runtime/core/Ref.h"

class YPStep;

// The level table: what the level host builds for the root's currentLevel, with the
// settings made on the way. Levels 1-10 are the learning steps, 11-19 the mini-games.
struct LevelRow {
    enum class Capital { Keep, Small, Capital };
    int level;
    const char* className;
    Capital capital;       // GAME_IN_CAPITAL set before the step is built
    bool secondFrame;      // the new step is moved to frame 2 of its art and stopped there
    // The stand-in built until the level's class exists: its title and, for mini-games,
    // its picture.
    const char* title;
    const char* picture;
};

inline constexpr std::array<LevelRow, 19> kLevelTable = {{
    {1, "YPStep1", LevelRow::Capital::Keep, false, "Meet the letter", ""},
    {2, "YPStep2", LevelRow::Capital::Keep, false, "Build the letter", ""},
    {3, "YPStep3", LevelRow::Capital::Keep, false, "Trace the capital", ""},
    {4, "YPStep4", LevelRow::Capital::Keep, false, "Find the capital", ""},
    {5, "YPStep5", LevelRow::Capital::Small, false, "Trace the small letter", ""},
    {6, "YPStep6", LevelRow::Capital::Keep, false, "Match the shadows", ""},
    {7, "YPStep7", LevelRow::Capital::Small, false, "Find the small letter", ""},
    {8, "YPStep8", LevelRow::Capital::Capital, true, "Match the cards", ""},
    {9, "YPStep9", LevelRow::Capital::Keep, false, "Join the dots", ""},
    {10, "YPStep10", LevelRow::Capital::Keep, false, "Pop the balloons", ""},
    {11, "YPMiniStep_Piano", LevelRow::Capital::Keep, false, "Piano", "piano"},
    {12, "YPMiniStep_Train", LevelRow::Capital::Keep, false, "Train", "engine"},
    {13, "YPMiniStep_Xylophone", LevelRow::Capital::Keep, false, "Xylophone", "xylophone"},
    {14, "YPMiniStep_Xylo", LevelRow::Capital::Keep, false, "Xylophone sorting", "xylophone"},
    {15, "YPMiniStep_Rabbit", LevelRow::Capital::Keep, false, "Whack-a-rabbit", "rabbit"},
    {16, "YPMiniStep_Drum", LevelRow::Capital::Keep, false, "Drum kit", "drum"},
    {17, "YPMiniStep_Piano2", LevelRow::Capital::Keep, false, "Piano songs", "piano"},
    {18, "YPMiniStep_Elephant", LevelRow::Capital::Keep, false, "Elephant jigsaw", "elephant"},
    {19, "YPMiniStep_HelicopterScreen", LevelRow::Capital::Keep, false, "Helicopter", "helicopter"},
}};

// The row of a level, or null outside 1-19.
inline const LevelRow* levelRow(int level) {
    return level >= 1 && level <= static_cast<int>(kLevelTable.size()) ? &kLevelTable[static_cast<std::size_t>(level - 1)]
                                                                        : nullptr;
}

// The classes of the levels: each step or mini-game class registers its factory for its
// level (LevelRegistry::Entry at namespace scope in its .cpp does it at load). A level
// without one gets a stand-in.
class LevelRegistry {
public:
    using Factory = std::function<rt::Ref<YPStep>()>;

    // Sets the factory of a level 1-19 and returns the one it replaces (empty: none).
    static Factory set(int level, Factory factory);
    // The factory of a level; empty when none is registered.
    static Factory get(int level);

    struct Entry {
        Entry(int level, Factory factory) { set(level, std::move(factory)); }
    };
};
