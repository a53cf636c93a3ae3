#include "progress/ProgressFlags.h"

#include <cassert>

#include "runtime/store/LocalStore.h"

namespace {

// A stored value as a flag. Texts are taken as they are; a truth value (a file written by
// hand or by another tool) reads as its text, since flags are compared as texts.
ProgressFlags::Flag toFlag(const std::optional<rt::StoreValue>& v) {
    if (!v) return std::nullopt;
    if (const std::string* text = v->asText()) return *text;
    if (const bool* b = v->asBool()) return std::string(*b ? "true" : "false");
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

bool ProgressFlags::isNewStore(const rt::LocalStore& store) const {
    const auto first = store.get(key(0, 1));
    return !first || first->isNone();
}

void ProgressFlags::writeDefaults(rt::LocalStore& store) const {
    for (int place = 0; place < kLetters; ++place)
        for (int step = 1; step <= kSteps; ++step) store.set(key(place, step), "false");
}

void ProgressFlags::load(const rt::LocalStore& store) {
    for (int place = 0; place < kLetters; ++place)
        for (int step = 1; step <= kSteps; ++step) (*this)[place][step - 1] = toFlag(store.get(key(place, step)));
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
    if (place < 0 || place >= kLetters) return;
    (*this)[place].fill(value);
}
