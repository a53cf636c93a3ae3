#pragma once
#include <array>
#include <span>
#include <string_view>

#include "minigames/KeyPlayStep.h"
#include "sound/SoundIds.h"

// The song piano's keys and songs.
namespace songpiano {

// The thirteen keys: the eight white ones from low C to high C, then the five black ones.
// A key's sound is asked for by its name without "btn".
inline constexpr std::array<InstrumentKey, 13> kKeys = {{
    {"btnC1", "C1", SoundIds::SOUND_C1M},
    {"btnD", "D", SoundIds::SOUND_DM},
    {"btnE", "E", SoundIds::SOUND_EM},
    {"btnF", "F", SoundIds::SOUND_FM},
    {"btnG", "G", SoundIds::SOUND_GM},
    {"btnA", "A", SoundIds::SOUND_AM},
    {"btnB", "B", SoundIds::SOUND_BM},
    {"btnC2", "C2", SoundIds::SOUND_C2M},
    {"btnCC", "CC", SoundIds::SOUND_CCM},
    {"btnDD", "DD", SoundIds::SOUND_DDM},
    {"btnFF", "FF", SoundIds::SOUND_FFM},
    {"btnGG", "GG", SoundIds::SOUND_GGM},
    {"btnAA", "AA", SoundIds::SOUND_AAM},
}};
inline constexpr std::size_t kWhiteKeys = 8;
// The white key each black key lies to the right of.
inline constexpr std::array<std::size_t, 5> kBlackAfter = {0, 1, 3, 4, 5};
// The keys that opening the chooser puts back up: the white ones and the A sharp.
inline constexpr std::array<std::string_view, 9> kChooserResets = {"btnC1", "btnD", "btnE", "btnF", "btnG",
                                                                   "btnA",  "btnB", "btnC2", "btnAA"};

inline constexpr std::string_view kStarSong[] = {
    "C1", "C1", "G", "G", "A", "A", "G", "F", "F", "E", "E", "D", "D", "C1",  //
    "G",  "G",  "F", "F", "E", "E", "D", "G", "G", "F", "F", "E", "E", "D",   //
    "C1", "C1", "G", "G", "A", "A", "G", "F", "F", "E", "E", "D", "D", "C1"};
inline constexpr std::string_view kBirthdaySong[] = {
    "C1", "C1", "D", "C1", "F", "E", "C1", "C1", "D", "C1", "G", "F",           //
    "C1", "C1", "C1", "A", "F", "E", "D", "E", "D", "G", "G", "F", "F", "E",  //
    "E",  "D",  "AA", "AA", "A", "F", "G", "F"};
inline constexpr std::string_view kBellsSong[] = {
    "E", "E", "E", "E", "E", "E", "E", "G", "C1", "D", "E",  //
    "F", "F", "F", "F", "F", "E", "E", "E", "D", "D", "E", "D", "G"};

// A chooser option: its name (also songMc's label for it), the picture it shows and its keys
// in playing order, without "btn".
struct Song {
    std::string_view option;
    std::string_view picture;
    std::span<const std::string_view> keys;
};
inline constexpr std::array<Song, 3> kSongs = {{
    {"opt1", "star", kStarSong},
    {"opt2", "cake", kBirthdaySong},
    {"opt3", "bells", kBellsSong},
}};

}  // namespace songpiano
