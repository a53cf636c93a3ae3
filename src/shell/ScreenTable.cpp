/*
 * Turns the screen list into constant tables and answers lookups by field, state, name or iris.
 * Templates produce one set of plain functions per screen field, so rows of different classes
 * share one type and the root can make, initialise and release a screen without knowing its class.
 * Static assertions check the tables while compiling, and the lookups rely on them. The state
 * table holds what the back key does in each state, together with its music and effects rules.
 */
#include "shell/ScreenTable.h"

#include <array>
#include <cassert>
#include <string_view>

#include "shell/Screens.h"
#include "shell/Yoppa.h"

namespace screens {

namespace {

template <auto Field>
rt::DisplayObject* get(const Yoppa& root) {
    return (root.*Field).get();
}

// Assigning the field drops the old screen without disposing it through endScreen(); a caller that
// needs that takes the old one off first, as createWelcome() does.
template <class T, auto Field>
rt::DisplayObject& make(Yoppa& root) {
    root.*Field = rt::make<T>();
    return *(root.*Field);
}

// The fields have different types, so their address serves as the common key that rowOf()
// compares.
template <auto Field>
const void* field(const Yoppa& root) {
    return &(root.*Field);
}

// Hands ownership to the caller and leaves the field null, so get() gives null before the screen
// is disposed.
template <auto Field>
rt::Ref<rt::DisplayObject> release(Yoppa& root) {
    rt::Ref<rt::DisplayObject> screen = std::move(root.*Field);
    root.*Field = nullptr;
    return screen;
}

// A class without an init() callable with no arguments gets an empty function, so callers need no
// check. The field must hold a screen when there is one to call.
template <class T, auto Field>
void init(Yoppa& root) {
    if constexpr (requires(T& screen) { screen.init(); }) (root.*Field)->init();
}

template <class T, auto Field>
void remove(Yoppa& root) {
    if constexpr (requires(T& screen) { screen.remove(); }) (root.*Field)->remove();
}

// Pairs a row with its field's address function, which only rowOf() needs; the public rows go
// without it.
struct FieldRow {
    ScreenRow row;
    const void* (*field)(const Yoppa&);
};

template <class T, auto Field>
constexpr FieldRow row(const char* name, const Recipe& recipe) {
    // The order follows ScreenRow's members, its Recipe base first. `init` and `remove` have the
    // same type, so swapping them would still compile.
    return {{recipe, name, make<T, Field>, get<Field>, release<Field>, init<T, Field>, remove<T, Field>}, field<Field>};
}

// The recipe's commas fall into the variadic part and become Recipe's designated initialisers,
// which must keep the order in which Recipe declares its fields.
constexpr FieldRow kScreens[] = {
#define LF_SCREEN_ROW(Class, field, name, ...) row<Class, &Yoppa::field>(name, Recipe{__VA_ARGS__}),
    LF_ROOT_SCREENS(LF_SCREEN_ROW)
#undef LF_SCREEN_ROW
};

constexpr bool oneScreenPerState() {
    for (std::size_t i = 0; i < std::size(kScreens); ++i) {
        // `intro` is Recipe's default for `shownIn`, so a row that forgets to name its state is
        // refused here.
        if (kScreens[i].row.shownIn == GameStateValue::intro) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kScreens[j].row.shownIn == kScreens[i].row.shownIn) return false;
    }
    return true;
}
static_assert(oneScreenPerState(), "every screen shows in a state of its own");

constexpr bool replacesARow() {
    for (const FieldRow& r : kScreens) {
        if (!r.row.replaces) continue;
        bool found = false;
        // Compares the text, since equal string literals need not share an address.
        for (const FieldRow& other : kScreens) found = found || std::string_view(other.row.name) == r.row.replaces;
        if (!found) return false;
    }
    return true;
}
static_assert(replacesARow(), "a screen replaces one of the rows");

// Copies out the bare rows so that they lie side by side, as the span from screenTable() requires.
constexpr auto kScreenRows = [] {
    std::array<ScreenRow, std::size(kScreens)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = kScreens[i].row;
    return rows;
}();

// In the order of GameStateValue.
constexpr StateRow kStates[] = {
    {GameStateValue::intro, "intro", &Yoppa::unloadIntro, Music::Normal, true},
    {GameStateValue::menu, "menu", &Yoppa::closeGame, Music::Normal, true},
    {GameStateValue::selection, "selection", &Yoppa::createWelcome, Music::Normal, true},
    {GameStateValue::agePopup, "agePopup", &Yoppa::removeAgePopup, Music::Normal, true},
    {GameStateValue::game, "game", &Yoppa::createSelection, Music::Normal, true},
    {GameStateValue::miniGames, "miniGames", &Yoppa::createAchievements2, Music::Normal, true},
    {GameStateValue::pause, "pause", &Yoppa::unpauseGame, Music::Normal, true},
    {GameStateValue::inst, "inst", &Yoppa::takeDownShown, Music::Faded, true},
    {GameStateValue::parentPopup, "parentPopup", &Yoppa::takeDownShown, Music::Normal, true},
    {GameStateValue::parents, "parents", &Yoppa::takeDownShown, Music::Faded, true},
    {GameStateValue::resetPopup, "resetPopup", &Yoppa::takeDownShown, Music::Off, true},
    {GameStateValue::achievements, "achievements", &Yoppa::takeDownShown, Music::Normal, false},
    {GameStateValue::achievements2, "achievements2", &Yoppa::createSelection, Music::Normal, true},
    {GameStateValue::reward, "reward", &Yoppa::createSelection, Music::Normal, true},
    {GameStateValue::activity, "activity", &Yoppa::createAchievements2, Music::Normal, true},
    {GameStateValue::water, "water", &Yoppa::createAchievements2, Music::Normal, true},
};
constexpr std::size_t kStateCount = std::size(kStates);

// stateRow() uses the enum value as an index, so a row out of place would give a state another
// state's back action.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kStateCount; ++i)
        if (static_cast<std::size_t>(kStates[i].state) != i) return false;
    return true;
}
static_assert(inEnumOrder(), "one state row per GameStateValue, in its order");

}  // namespace

unsigned irisOf(int code) {
    switch (code) {
        case kIrisToSelection: return kToSelection;
        case kIrisToReward: return kToReward;
        case kIrisToWater: return kToWater;
        case kIrisToLevel: return kToLevel;
        default: return kIrisNone;
    }
}

// Takes a single bit: kToLevel (8) gives 5, while a set such as kToWater | kToLevel (12) matches
// no case and gives 0.
int irisCode(unsigned iris) {
    switch (iris) {
        case kToSelection: return kIrisToSelection;
        case kToReward: return kIrisToReward;
        case kToWater: return kIrisToWater;
        case kToLevel: return kIrisToLevel;
        default: return 0;
    }
}

std::span<const ScreenRow> screenTable() { return kScreenRows; }

// `field` is the address of the root's field itself, as in rowOf(*this, &container), not of the
// screen in it, so it works for an empty field too.
const ScreenRow& rowOf(const Yoppa& root, const void* field) {
    for (const FieldRow& r : kScreens)
        if (r.field(root) == field) return r.row;
    assert(false && "a screen field of the root");
    return kScreens[0].row;
}

// Null for a state that no row names, such as `pause` or `achievements2`. oneScreenPerState()
// ensures there is at most one match.
const ScreenRow* shownIn(GameStateValue state) {
    for (const ScreenRow& r : kScreenRows)
        if (r.shownIn == state) return &r;
    return nullptr;
}

const ScreenRow& named(std::string_view name) {
    for (const ScreenRow& r : kScreenRows)
        if (name == r.name) return r;
    assert(false && "a screen of the list");
    return kScreenRows[0];
}

rt::DisplayObject* incomingOf(const Yoppa& root, int code) {
    const unsigned iris = irisOf(code);
    // Needed because screens that appear at once have `brings` equal to kIrisNone: without this,
    // an unknown code would match the welcome's row.
    if (iris == kIrisNone) return nullptr;
    for (const ScreenRow& r : kScreenRows)
        if (r.brings == iris) return r.get(root);
    return nullptr;
}

const StateRow& stateRow(GameStateValue state) {
    const auto i = static_cast<std::size_t>(state);
    assert(i < kStateCount);
    // With assertions off, a value outside the table gets the first row, `intro`.
    return kStates[i < kStateCount ? i : 0];
}

}  // namespace screens

const std::string& gameStateName(GameStateValue state) {
    // Built once on the first call and kept, so the returned references stay valid.
    static const auto names = [] {
        std::array<std::string, screens::kStateCount> n;
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = screens::kStates[i].name;
        return n;
    }();
    return names[static_cast<std::size_t>(screens::stateRow(state).state)];
}

// The reverse of gameStateName(); the match is exact, and an unknown name gives no state.
std::optional<GameStateValue> gameStateNamed(std::string_view name) {
    for (const auto& r : screens::kStates)
        if (name == r.name) return r.state;
    return std::nullopt;
}
