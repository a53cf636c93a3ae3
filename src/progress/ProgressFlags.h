#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class LocalStore;
}

// One text flag per letter (A..Z) and step (1..10), mirrored in a local store under the
// keys "<letter in small case>_<step><suffix>" ("a_1played", "m_7s", "z_10s"). Every walk
// over the flags goes letter by letter, and step by step within a letter.
class ProgressFlags {
public:
    // "true", "false" (or any other text), or no value. No value differs from "false" and
    // from "": readers that test `flag == "false"` count it as done.
    using Flag = std::optional<std::string>;
    using LetterFlags = std::array<Flag, 10>;
    static constexpr int kLetters = 26;
    static constexpr int kSteps = 10;

    explicit ProgressFlags(std::string suffix) : suffix_(std::move(suffix)) {}

    // Place of 'A'..'Z' or 'a'..'z' in the alphabet (0..25); -1 for any other character.
    static int placeOf(char letter);

    // The flag of a letter ('A'..'Z' or 'a'..'z') and a step (1..10). Anything else is a
    // caller's fault: debug builds assert, others get a scratch flag without value.
    Flag& at(char letter, int step);
    // The ten flags of the letter at a place (0 = A), step 1 first.
    LetterFlags& operator[](int place) { return rows_[static_cast<std::size_t>(place)]; }
    const LetterFlags& operator[](int place) const { return rows_[static_cast<std::size_t>(place)]; }

    // The store key of the flag of a place (0..25) and step (1..10).
    std::string key(int place, int step) const;

    // Whether `key` is one of the store's 260 keys.
    bool isKey(std::string_view key) const;
    // Takes the flags from the store at start-up and returns whether this is a first run.
    // Keys that are not the store's are dropped first. A first run is a store that read no
    // file and holds nothing yet: every key and flag becomes "false". Otherwise every key
    // stands alone and is loaded into its flag (see load).
    bool open(rt::LocalStore& store);
    // Copies every key into its flag: an absent key or one without value gives no value, a
    // truth value its text, and a value of another type "false" (one log line for them all).
    void load(const rt::LocalStore& store);
    // Whether any of the store's keys holds a text or a truth value (a flag that can be read).
    bool anyStored(const rt::LocalStore& store) const;
    // Copies every flag into its key; a flag without value gives a key without value.
    void save(rt::LocalStore& store) const;

    void fill(const Flag& value);
    void fillLetter(int place, const Flag& value);

private:
    std::string suffix_;
    std::array<LetterFlags, kLetters> rows_{};
    Flag scratch_;
};
