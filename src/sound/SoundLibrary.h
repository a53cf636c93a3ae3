#pragma once
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "runtime/audio/Sound.h"
#include "runtime/core/Ref.h"

// The recordings in one folder, <name>.ogg each, opened on first use (their headers give the
// lengths; the mixer decodes the samples): start-up only lists the folder. A recording whose
// file is missing plays as a short silence; the missing ones are reported together in one
// warning (reportMissing), not one by one. Streamed recordings are decoded a block at a time.
class SoundLibrary {
public:
    explicit SoundLibrary(std::string folder);

    const std::string& folder() const { return folder_; }
    bool hasFile(std::string_view name) const;
    // Names to stream; set before they are first used.
    void stream(std::span<const std::string_view> names);
    // The recording (shared by every object that names it).
    rt::Ref<rt::SoundAsset> get(std::string_view name);
    // Warns once about the names without a file; returns how many there are.
    int reportMissing(std::span<const std::string_view> names) const;
    // Files opened so far (each once).
    int openedCount() const { return opened_; }

    static constexpr double kSilenceSeconds = 0.1;

private:
    std::string path(std::string_view name) const;

    std::string folder_;
    std::unordered_set<std::string> files_;  // names with a file, listed at construction
    std::unordered_set<std::string> streamed_;
    std::unordered_map<std::string, rt::Ref<rt::SoundAsset>> cache_;
    int opened_ = 0;
};
