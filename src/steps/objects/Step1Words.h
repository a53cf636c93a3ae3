#pragma once
#include <array>
#include <span>
#include <string_view>

// The words of the letter meeting: each letter's object words, and for every word whether
// the letter reel shakes, the effect sound that starts with its animation and what a tap
// on the object does. Keys are the spellings the step, the reels and the voices share.
namespace objects {

enum class Tap { Replay, ShakeOnly };

struct Word {
    std::string_view key;
    bool shakes;
    int effect;  // sound id, -1 for none
    Tap tap;
};

// Letter place 0..25 of a letter code "aaa".."zzz", -1 for any other text.
int letterIndexOf(std::string_view code);

// The words of a letter place 0..25, in list order; empty for any other place.
std::span<const std::string_view> wordsOf(int letter);
// All 154 rows.
std::span<const Word> allWords();
// The row of a key (exact, case-sensitive), or null.
const Word* findWord(std::string_view key);

bool shakes(std::string_view key);
int effectSound(std::string_view key);
Tap tapKind(std::string_view key);
// The step's effect names: "a".."z" the letter voices, "swipe"; -1 for any other name.
int effectNameSound(std::string_view name);

}  // namespace objects
