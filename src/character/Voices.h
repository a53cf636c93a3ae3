#pragma once
#include <array>
#include <string_view>

#include "sound/SoundIds.h"

// Which voice a talk clip says, and the words a voice shows in Pimmi's speech bubble.
namespace character {

struct WordVoice {
    std::string_view key;  // the object word as the steps write it
    int id;
};

// The 154 word keys with their "<letter> for <word>" voices.
extern const std::array<WordVoice, 154> kWordVoices;

// The voice of a word key (exact, case-sensitive match), or -1.
int wordVoice(std::string_view key);

// The letter's name (capital) or its sound (small) for a place 1..26; -1 for any other.
int letterVoice(int alphabetsCntr, bool capital);

// What a praise or wrong voice says, for the bubble; "" for other ids.
std::string_view voiceText(int id);

}  // namespace character
