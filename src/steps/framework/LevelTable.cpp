/*
 * Finds a level's row in the step or mini-game profiles and keeps one factory slot per level. Both
 * registry calls check the level through levelRow before they index the table.
 */
#include "steps/framework/LevelTable.h"

#include <array>
#include <utility>

#include "steps/framework/StepProfile.h"

namespace {

std::array<LevelRegistry::Factory, kLevelCount>& factories() {
    // Built at first use, so registrations from other files' static objects find it.
    static std::array<LevelRegistry::Factory, kLevelCount> table;
    return table;
}

}  // namespace

const LevelRow* levelRow(int level) {
    if (const StepProfile* step = stepProfile(level)) return &step->level;
    if (const MiniGameProfile* game = miniGameProfile(level)) return &game->level;
    return nullptr;
}

LevelRegistry::Factory LevelRegistry::set(int level, Factory factory) {
    if (!levelRow(level)) return {};
    // Level 19 lands in slot 18; the exchange hands back the factory it displaces, empty if none.
    return std::exchange(factories()[static_cast<std::size_t>(level - 1)], std::move(factory));
}

LevelRegistry::Factory LevelRegistry::get(int level) {
    if (!levelRow(level)) return {};
    return factories()[static_cast<std::size_t>(level - 1)];
}
