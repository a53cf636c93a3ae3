#include "steps/framework/LevelTable.h"

#include <array>
#include <utility>

namespace {

std::array<LevelRegistry::Factory, kLevelTable.size()>& factories() {
    // Built at first use, so registrations from other files' static objects find it.
    static std::array<LevelRegistry::Factory, kLevelTable.size()> table;
    return table;
}

}  // namespace

LevelRegistry::Factory LevelRegistry::set(int level, Factory factory) {
    if (!levelRow(level)) return {};
    return std::exchange(factories()[static_cast<std::size_t>(level - 1)], std::move(factory));
}

LevelRegistry::Factory LevelRegistry::get(int level) {
    if (!levelRow(level)) return {};
    return factories()[static_cast<std::size_t>(level - 1)];
}
