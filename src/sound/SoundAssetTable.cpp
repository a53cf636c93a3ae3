/*
 * Finds the table row of a music or effect id without searching. At compile time each row table
 * gets an array from id to row position; a lookup checks the id's range, reads the position and
 * returns a pointer into the table.
 */
#include "sound/SoundAssetTable.h"

#include <array>
#include <cstdint>

#include "sound/SoundAssetRows.h"  // generated from assets/sounds.tsv
#include "sound/SoundIds.h"

namespace {

// Direct lookup by id: the row's index, or -1.
template <std::size_t Slots, std::size_t N>
constexpr std::array<std::int16_t, Slots> indexById(const std::array<SoundAssetRow, N>& rows) {
    std::array<std::int16_t, Slots> index{};
    index.fill(-1);
    // The id is the slot: if row 3 holds id 7, index[7] becomes 3. Of two rows with the same id
    // the later one wins. An id outside the slots stops the build, as these arrays are computed at
    // compile time.
    for (std::size_t i = 0; i < N; ++i) index[static_cast<std::size_t>(rows[i].id)] = static_cast<std::int16_t>(i);
    return index;
}

constexpr auto kMusicIndex = indexById<kMusicSlots>(kMusicAssetRows);
constexpr auto kSoundIndex = indexById<kSoundSlots>(kSoundAssetRows);

template <std::size_t Slots, std::size_t N>
const SoundAssetRow* find(const std::array<std::int16_t, Slots>& index, const std::array<SoundAssetRow, N>& rows, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= Slots) return nullptr;
    const int i = index[static_cast<std::size_t>(id)];
    return i < 0 ? nullptr : &rows[static_cast<std::size_t>(i)];
}

}  // namespace

std::span<const SoundAssetRow> musicAssetRows() { return kMusicAssetRows; }
std::span<const SoundAssetRow> soundAssetRows() { return kSoundAssetRows; }

const SoundAssetRow* findMusicAssetRow(int id) { return find(kMusicIndex, kMusicAssetRows, id); }
const SoundAssetRow* findSoundAssetRow(int id) { return find(kSoundIndex, kSoundAssetRows, id); }
