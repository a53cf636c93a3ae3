#pragma once
#include <span>
#include <string_view>

// One sound object: the id it stands behind, the recording it plays
// (<assets>/sounds/<asset>.ogg), its volume factor and whether it loops.
struct SoundAssetRow {
    int id;
    std::string_view asset;
    double factor;
    bool loop;
};

// The rows of the music and the sound table, in ascending id.
std::span<const SoundAssetRow> musicAssetRows();
std::span<const SoundAssetRow> soundAssetRows();

// The row of an id, or null when the id has no object (or lies outside the table).
const SoundAssetRow* findMusicAssetRow(int id);
const SoundAssetRow* findSoundAssetRow(int id);
