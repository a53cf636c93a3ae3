// The root store "eachgamedata": the persisted progress, settings and gifts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/core/Context.h"
#include "runtime/store/LocalStore.h"
#include "shell/Yoppa.h"

Yoppa::RootStoreRef Yoppa::allGameData;

rt::LocalStore* Yoppa::RootStoreRef::get() const {
    rt::Context* run = rt::Context::currentOrNull();
    return opened_ && run ? &run->stores().open("eachgamedata") : nullptr;
}

namespace {

enum class Kind { Bool, Int, Text };

// One mirrored key and the static behind it.
struct KeyRow {
    std::string key;
    Kind kind;
    bool* b = nullptr;
    int* i = nullptr;
    std::string* t = nullptr;
    // The first-run value, read in place of a value of the wrong type (booleans: false).
    int defaultInt = 0;
    std::string defaultText{};
};

std::string upper(int letter) { return std::string(1, char('A' + letter)); }
std::string lower(int letter) { return std::string(1, char('a' + letter)); }

// The 153 mirrored keys in the order the store writes them.
std::vector<KeyRow> buildMirroredKeys() {
    RootStatics& S = Yoppa::S;
    std::vector<KeyRow> rows;
    rows.reserve(153);
    for (int n = 1; n <= 10; ++n)
        rows.push_back({"step" + std::to_string(n) + std::to_string(n) + "off", Kind::Bool, &S.step_off[n - 1]});
    rows.push_back({"age", Kind::Text, nullptr, nullptr, &S.AGE_SELECTION, 0, "manual"});
    rows.push_back({"firstTime", Kind::Bool, &S.First_Time});
    for (int l = 0; l < 26; ++l) rows.push_back({lower(l) + "NumberOfGift", Kind::Int, nullptr, &S.numberOfGift[l]});
    for (int l = 0; l < 26; ++l) rows.push_back({"achievement" + upper(l), Kind::Bool, &S.ACHIEVED[l]});
    rows.push_back({"clickNumber", Kind::Int, nullptr, &S.LEVEL_LOCK_CLICK});
    for (int n = 1; n <= 10; ++n) rows.push_back({"step" + std::to_string(n) + "off", Kind::Bool, &S.STEP_OFF[n - 1]});
    for (int l = 0; l < 26; ++l) rows.push_back({"level" + upper(l), Kind::Int, nullptr, &S.CURRENT_LEVEL[l], nullptr, 1});
    for (int l = 0; l < 26; ++l) rows.push_back({"star" + upper(l), Kind::Int, nullptr, &S.STAR[l]});
    for (int g = 1; g <= 26; ++g) rows.push_back({"gift" + std::to_string(g), Kind::Bool, &S.GOT_GIFT[g - 1]});
    return rows;
}

// Built once: the rows point into Yoppa::S, which lives for the whole program.
const std::vector<KeyRow>& mirroredKeys() {
    static const std::vector<KeyRow> rows = buildMirroredKeys();
    return rows;
}

rt::StoreValue valueOf(const KeyRow& r) {
    switch (r.kind) {
        case Kind::Bool: return *r.b;
        case Kind::Int: return *r.i;
        case Kind::Text: return *r.t;
    }
    return {};
}

// Loads one key into its static: no key or no value gives false, 0 or no text (repaired
// later where that is not valid), a whole number may be stored as a real, and a value of
// another type gives the key's default; false then.
bool load(const KeyRow& r, const rt::LocalStore& store) {
    const auto v = store.get(r.key);
    const bool none = (!v && !store.skipped(r.key)) || (v && v->isNone());
    switch (r.kind) {
        case Kind::Bool:
            *r.b = v && v->asBool() && *v->asBool();
            return none || (v && v->asBool());
        case Kind::Int: {
            std::int64_t n = 0;
            bool ok = none;
            if (v && v->asInt()) {
                n = *v->asInt();
                ok = true;
            } else if (v && v->asDouble()) {
                const double d = *v->asDouble();
                if (std::isfinite(d)) n = static_cast<std::int64_t>(std::clamp(d, -2e9, 2e9));
                ok = true;
            }
            *r.i = ok ? static_cast<int>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX)) : r.defaultInt;
            return ok;
        }
        case Kind::Text:
            if (v && v->asText()) *r.t = *v->asText();
            else *r.t = none ? std::string() : r.defaultText;
            return none || (v && v->asText());
    }
    return true;
}

bool isKnownKey(std::string_view key) {
    if (key.size() == 12 && key.substr(0, 11) == "capitalMode" && key[11] >= 'A' && key[11] <= 'F') return true;
    const auto& rows = mirroredKeys();
    return std::any_of(rows.begin(), rows.end(), [&](const KeyRow& r) { return r.key == key; });
}

// Repairs values a damaged or hand-edited store can hold, so no invalid level is built.
void repairLoaded() {
    RootStatics& S = Yoppa::S;
    for (int& level : S.CURRENT_LEVEL)
        if (level < 1 || level > 10) level = 1;
    for (int& stars : S.STAR) stars = std::clamp(stars, 0, 10);
    int newest = -1;
    for (int l = 0; l < 26; ++l) {
        int& g = S.numberOfGift[l];
        if (g < 0 || g > 2) g = 0;
        if (g == 1) {
            if (newest >= 0) S.numberOfGift[newest] = 2;
            newest = l;
        }
    }
    if (S.AGE_SELECTION != "twoTOthree" && S.AGE_SELECTION != "fourTOfive" && S.AGE_SELECTION != "manual")
        S.AGE_SELECTION = "manual";
    auto allOff = [](const PerStepBool& s) { return std::all_of(s.begin(), s.end(), [](bool b) { return b; }); };
    if (allOff(S.STEP_OFF)) S.STEP_OFF.fill(false);
    if (allOff(S.step_off)) S.step_off.fill(false);
    S.LEVEL_LOCK_CLICK = static_cast<int>(std::count(S.step_off.begin(), S.step_off.end(), true));
}

}  // namespace

void Yoppa::initSharedObject() {
    allGameData.open();
    rt::LocalStore& store = *allGameData.get();
    store.dropKeysExcept(isKnownKey);
    const auto& rows = mirroredKeys();
    // A first run is a store that read no file: each key of a file stands alone.
    if (store.fileState() != rt::LocalStore::FileState::Loaded && store.keys().empty()) {
        for (const KeyRow& r : rows) store.set(r.key, valueOf(r));
        for (char c = 'A'; c <= 'F'; ++c) store.set(std::string("capitalMode") + c, true);
        return;
    }
    std::vector<std::string> wrong, missing;
    for (const KeyRow& r : rows) {
        if (!store.has(r.key) && !store.skipped(r.key)) missing.push_back(r.key);
        if (!load(r, store)) wrong.push_back(r.key);
    }
    store.reportMissing(missing);
    store.reportWrongTypes(wrong);
    repairLoaded();
    updateSharedObject();
}

void GameStatics::updateSharedObject() {
    rt::LocalStore* store = Yoppa::allGameData.get();
    if (!store) return;
    for (const KeyRow& r : mirroredKeys()) store->set(r.key, valueOf(r));
    store->flush();
}

void Yoppa::reconcileStars() {
    // The star flags are the truth: a step's end writes its flag before the count and before
    // the step is marked played. So whenever the flags were read, each count is rebuilt from
    // its letter's "true" flags; only when the flags were lost do the counts rebuild them.
    // Whatever changes is written at once.
    using State = rt::LocalStore::FileState;
    rt::LocalStore* rootStore = allGameData.get();
    const bool rootRead = rootStore && rootStore->fileState() == State::Loaded;
    if (!StarData::flagsRead()) {
        if (!rootRead) return;
        for (int l = 0; l < 26; ++l)
            for (int step = 1; step <= 10; ++step)
                StarData::starFlags[l][static_cast<std::size_t>(step - 1)] = step <= S.STAR[l] ? "true" : "false";
        StarData::updateStarInfoData();
        return;
    }
    // A star flag without value (its key missing from a file that loads) can be neither
    // counted nor earned: the stars the count holds beyond the letter's "true" flags take
    // its first such flags, the rest become "false".
    bool flagsFilled = false;
    for (int l = 0; l < 26; ++l) {
        ProgressFlags::LetterFlags& flags = StarData::starFlags[l];
        int held = 0;
        for (const auto& f : flags) held += f == "true";
        int owed = rootRead ? std::max(0, S.STAR[l] - held) : 0;
        for (auto& f : flags) {
            if (f) continue;
            f = owed > 0 ? "true" : "false";
            owed -= owed > 0;
            flagsFilled = true;
        }
    }
    if (flagsFilled) StarData::updateStarInfoData();
    bool changed = !rootRead;
    for (int l = 0; l < 26; ++l) {
        int stars = 0;
        for (int step = 1; step <= 10; ++step) stars += StarData::starFlags[l][static_cast<std::size_t>(step - 1)] == "true";
        changed = changed || stars != S.STAR[l];
        S.STAR[l] = stars;
    }
    if (changed) updateSharedObject();
    // A step marked played without its star (a kill in older builds) is offered again.
    bool replay = false;
    for (int l = 0; l < 26; ++l) {
        for (int step = 1; step <= 10; ++step) {
            ProgressFlags::Flag& played = GameData::playedFlags[l][static_cast<std::size_t>(step - 1)];
            if (played == "true" && StarData::starFlags[l][static_cast<std::size_t>(step - 1)] == "false") {
                played = "false";
                replay = true;
            }
        }
    }
    if (replay) GameData::updateLevelInfoSharedObject();
}

void resetGameStatics() {
    Yoppa::S = RootStatics{};
    Yoppa::allGameData = nullptr;
    GameData::resetStatics();
    StarData::resetStatics();
}
