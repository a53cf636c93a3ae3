/*
 * Converts a table of 26 letters by 10 steps to and from the keys of a local store. At start-up
 * open drops foreign keys, settles whether this is a first run and then loads, with toFlag judging
 * each stored value. Going the other way, save only sets the store's keys, so putting them on the
 * device is left to the caller. Both directions build their keys with key, and isKey must accept
 * exactly what key can produce, or open would drop real flags.
 */
#include "progress/ProgressFlags.h"

#include <cassert>
#include <vector>

#include "runtime/store/LocalStore.h"

namespace {

// A stored value as a flag. Texts are taken as they are and a truth value (a file written by
// hand or by another tool) reads as its text, since flags are compared as texts. Anything
// else is of the wrong type: nullopt.
std::optional<ProgressFlags::Flag> toFlag(const rt::LocalStore& store, const std::string& key) {
    const auto v = store.get(key);
    // The two optional layers differ: an outer nullopt means unusable and makes load store "false"
    // and report the key, while an engaged result holding an empty Flag means the key is simply
    // absent.
    if (!v) return store.skipped(key) ? std::nullopt : std::optional<ProgressFlags::Flag>(ProgressFlags::Flag{});
    if (v->isNone()) return ProgressFlags::Flag{};
    if (const std::string* text = v->asText()) return ProgressFlags::Flag(*text);
    if (const bool* b = v->asBool()) return ProgressFlags::Flag(*b ? "true" : "false");
    return std::nullopt;
}

}  // namespace

int ProgressFlags::placeOf(char letter) {
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    return -1;
}

ProgressFlags::Flag& ProgressFlags::at(char letter, int step) {
    const int place = placeOf(letter);
    const bool valid = place >= 0 && step >= 1 && step <= kSteps;
    assert(valid && "progress flag: letter A..Z and step 1..10");
    if (!valid) {
        // Cleared on each bad call, so text written through an earlier bad reference is not read
        // back later.
        scratch_.reset();
        return scratch_;
    }
    return rows_[static_cast<std::size_t>(place)][static_cast<std::size_t>(step - 1)];
}

std::string ProgressFlags::key(int place, int step) const {
    std::string k(1, char('a' + place));
    k += '_';
    k += std::to_string(step);
    k += suffix_;
    return k;
}

bool ProgressFlags::isKey(std::string_view k) const {
    // "<a..z>_<1..10><suffix>"
    if (k.size() < 3 || k[0] < 'a' || k[0] > 'z' || k[1] != '_') return false;
    std::string_view rest = k.substr(2);
    // "10" is tried first, or "a_10s" would leave "0s" after one digit and fail. With "a_11s" one
    // digit is taken and "1s" does not match the suffix "s".
    const std::size_t digits = rest.substr(0, 2) == "10" ? 2 : 1;
    if (rest.size() < digits || rest[0] < '1' || rest[0] > '9') return false;
    return rest.substr(digits) == suffix_;
}

bool ProgressFlags::open(rt::LocalStore& store) {
    // Must come before the first-run test, since a leftover foreign key would make keys()
    // non-empty.
    store.dropKeysExcept([this](std::string_view k) { return isKey(k); });
    const bool firstRun = store.fileState() != rt::LocalStore::FileState::Loaded && store.keys().empty();
    if (firstRun) {
        for (int place = 0; place < kLetters; ++place)
            for (int step = 1; step <= kSteps; ++step) store.set(key(place, step), "false");
    }
    load(store);
    return firstRun;
}

void ProgressFlags::load(const rt::LocalStore& store) {
    std::vector<std::string> wrong;
    for (int place = 0; place < kLetters; ++place) {
        for (int step = 1; step <= kSteps; ++step) {
            const std::string k = key(place, step);
            auto flag = toFlag(store, k);
            if (!flag) wrong.push_back(k);
            (*this)[place][step - 1] = flag ? *flag : Flag("false");
        }
    }
    store.reportWrongTypes(wrong);
}

bool ProgressFlags::anyStored(const rt::LocalStore& store) const {
    for (int place = 0; place < kLetters; ++place) {
        for (int step = 1; step <= kSteps; ++step) {
            const auto v = store.get(key(place, step));
            // A key without value does not count, so a store holding nothing but nulls gives
            // false.
            if (v && (v->asText() || v->asBool())) return true;
        }
    }
    return false;
}

void ProgressFlags::save(rt::LocalStore& store) const {
    for (int place = 0; place < kLetters; ++place) {
        for (int step = 1; step <= kSteps; ++step) {
            const Flag& f = (*this)[place][step - 1];
            store.set(key(place, step), f ? rt::StoreValue(*f) : rt::StoreValue());
        }
    }
}

void ProgressFlags::fill(const Flag& value) {
    for (int place = 0; place < kLetters; ++place) fillLetter(place, value);
}

void ProgressFlags::fillLetter(int place, const Flag& value) {
    // The -1 that placeOf gives for a character outside the alphabet ends here without effect.
    if (place < 0 || place >= kLetters) return;
    (*this)[place].fill(value);
}
