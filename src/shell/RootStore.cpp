// The root store "eachgamedata": the persisted progress, settings and gifts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
    rows.push_back({"age", Kind::Text, nullptr, nullptr, &S.AGE_SELECTION});
    rows.push_back({"firstTime", Kind::Bool, &S.First_Time});
    for (int l = 0; l < 26; ++l) rows.push_back({lower(l) + "NumberOfGift", Kind::Int, nullptr, &S.numberOfGift[l]});
    for (int l = 0; l < 26; ++l) rows.push_back({"achievement" + upper(l), Kind::Bool, &S.ACHIEVED[l]});
    rows.push_back({"clickNumber", Kind::Int, nullptr, &S.LEVEL_LOCK_CLICK});
    for (int n = 1; n <= 10; ++n) rows.push_back({"step" + std::to_string(n) + "off", Kind::Bool, &S.STEP_OFF[n - 1]});
    for (int l = 0; l < 26; ++l) rows.push_back({"level" + upper(l), Kind::Int, nullptr, &S.CURRENT_LEVEL[l]});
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

// A value of the wrong type counts as no value: false, 0 or no text.
void load(const KeyRow& r, const std::optional<rt::StoreValue>& v) {
    switch (r.kind) {
        case Kind::Bool: *r.b = v && v->asBool() && *v->asBool(); break;
        case Kind::Int: {
            std::int64_t n = 0;
            if (v && v->asInt()) n = *v->asInt();
            else if (v && v->asDouble() && std::isfinite(*v->asDouble()) && std::fabs(*v->asDouble()) < 2e9)
                n = static_cast<std::int64_t>(*v->asDouble());
            *r.i = static_cast<int>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
            break;
        }
        case Kind::Text: *r.t = v && v->asText() ? *v->asText() : std::string(); break;
    }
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
    const auto& rows = mirroredKeys();
    const auto first = store.get("starA");
    if (!first || first->isNone()) {
        for (const KeyRow& r : rows) store.set(r.key, valueOf(r));
        for (char c = 'A'; c <= 'F'; ++c) store.set(std::string("capitalMode") + c, true);
        return;
    }
    for (const KeyRow& r : rows) load(r, store.get(r.key));
    repairLoaded();
    updateSharedObject();
}

void Yoppa::updateSharedObject() {
    rt::LocalStore* store = allGameData.get();
    if (!store) return;
    for (const KeyRow& r : mirroredKeys()) store->set(r.key, valueOf(r));
    store->flush();
}

void Yoppa::reconcileStars() {
    // The count is written before the flags; after a crash between the two files a letter
    // could count a star twice. Its flags are the truth.
    // A lowered count reaches the store with the next root-store write.
    for (int l = 0; l < 26; ++l) {
        int counted = 0;
        for (int step = 1; step <= 10; ++step)
            if (StarData::counted(l, step)) ++counted;
        S.STAR[l] = std::min(S.STAR[l], counted);
    }
}
