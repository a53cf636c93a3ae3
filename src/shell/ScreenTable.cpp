#include "shell/ScreenTable.h"

#include <array>
#include <cassert>

#include "shell/Screens.h"
#include "shell/Yoppa.h"

namespace screens {

namespace {

template <auto Field>
rt::DisplayObject* get(const Yoppa& root) {
    return (root.*Field).get();
}

template <auto Field>
rt::Ref<rt::DisplayObject> release(Yoppa& root) {
    rt::Ref<rt::DisplayObject> screen = std::move(root.*Field);
    root.*Field = nullptr;
    return screen;
}

template <auto Field>
constexpr ScreenRow row(unsigned takesOff, unsigned brings = kIrisNone) {
    return {get<Field>, release<Field>, takesOff, brings};
}

// In the order a transition takes them off.
constexpr ScreenRow kScreens[] = {
    row<&Yoppa::welcome>(kToSelection | kToReward | kToWater | kToLevel),
    row<&Yoppa::selection>(kToWater | kToLevel, kToSelection),
    row<&Yoppa::container>(kToReward | kToWater, kToLevel),
    row<&Yoppa::rewardScreen>(kToSelection | kToWater | kToLevel, kToReward),
    row<&Yoppa::achievements>(kToSelection | kToWater | kToLevel),
    row<&Yoppa::activityScreen>(kToSelection),
    row<&Yoppa::waterScreen>(kToSelection, kToWater),
    row<&Yoppa::instructions>(kIrisNone),
    row<&Yoppa::parentPopup>(kIrisNone),
    row<&Yoppa::parents>(kIrisNone),
    row<&Yoppa::gameResetInfo>(kIrisNone),
};

// In the order of GameStateValue.
constexpr StateRow kStates[] = {
    {GameStateValue::intro, "intro", &Yoppa::unloadIntro, Music::Normal, true},
    {GameStateValue::menu, "menu", &Yoppa::closeGame, Music::Normal, true},
    {GameStateValue::selection, "selection", &Yoppa::createWelcome, Music::Normal, true},
    {GameStateValue::agePopup, "agePopup", &Yoppa::removeAgePopup, Music::Normal, true},
    {GameStateValue::game, "game", &Yoppa::createSelection, Music::Normal, true},
    {GameStateValue::miniGames, "miniGames", &Yoppa::createAchievements2, Music::Normal, true},
    {GameStateValue::pause, "pause", &Yoppa::unpauseGame, Music::Normal, true},
    {GameStateValue::inst, "inst", &Yoppa::removeInstructionScreen, Music::Faded, true},
    {GameStateValue::parentPopup, "parentPopup", &Yoppa::removeParentPopup, Music::Normal, true},
    {GameStateValue::parents, "parents", &Yoppa::removeParentScreen, Music::Faded, true},
    {GameStateValue::resetPopup, "resetPopup", &Yoppa::removeGameResetInfo, Music::Off, true},
    {GameStateValue::achievements, "achievements", &Yoppa::removeAchievements, Music::Normal, false},
    {GameStateValue::achievements2, "achievements2", &Yoppa::createSelection, Music::Normal, true},
    {GameStateValue::reward, "reward", &Yoppa::createSelection, Music::Normal, true},
    {GameStateValue::activity, "activity", &Yoppa::createAchievements2, Music::Normal, true},
    {GameStateValue::water, "water", &Yoppa::createAchievements2, Music::Normal, true},
};
constexpr std::size_t kStateCount = std::size(kStates);

constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kStateCount; ++i)
        if (static_cast<std::size_t>(kStates[i].state) != i) return false;
    return true;
}
static_assert(inEnumOrder(), "one state row per GameStateValue, in its order");

}  // namespace

unsigned irisOf(int code) {
    switch (code) {
        case 222: return kToSelection;
        case 2222: return kToReward;
        case 222222: return kToWater;
        case 5: return kToLevel;
        default: return kIrisNone;
    }
}

std::span<const ScreenRow> screenTable() { return kScreens; }

rt::DisplayObject* incomingOf(const Yoppa& root, int code) {
    const unsigned iris = irisOf(code);
    if (iris == kIrisNone) return nullptr;
    for (const ScreenRow& r : kScreens)
        if (r.irisBrings == iris) return r.get(root);
    return nullptr;
}

const StateRow& stateRow(GameStateValue state) {
    const auto i = static_cast<std::size_t>(state);
    assert(i < kStateCount);
    return kStates[i < kStateCount ? i : 0];
}

}  // namespace screens

const std::string& gameStateName(GameStateValue state) {
    static const auto names = [] {
        std::array<std::string, screens::kStateCount> n;
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = screens::kStates[i].name;
        return n;
    }();
    return names[static_cast<std::size_t>(screens::stateRow(state).state)];
}

std::optional<GameStateValue> gameStateNamed(std::string_view name) {
    for (const auto& r : screens::kStates)
        if (name == r.name) return r.state;
    return std::nullopt;
}
