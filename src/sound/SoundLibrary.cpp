/*
 * Lists the folder once, then hands out recordings by name through a cache. The first get of a
 * name settles whether it is opened whole, streamed or replaced by silence, and later calls return
 * that same object, so a name passed to stream afterwards changes nothing for it.
 */
#include "sound/SoundLibrary.h"

#include <filesystem>

#include "runtime/core/Log.h"

namespace {
constexpr std::string_view kExtension = ".ogg";
}

SoundLibrary::SoundLibrary(std::string folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Errors land in ec instead of being thrown: a folder that cannot be read ends the loop, and
    // names not listed by then play as silence.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // "pop.ogg" is kept as "pop". The match is exact, so "pop.OGG" is passed over.
        if (p.extension() == kExtension) files_.insert(p.stem().string());
    }
}

bool SoundLibrary::hasFile(std::string_view name) const { return files_.contains(std::string(name)); }

std::string SoundLibrary::path(std::string_view name) const {
    return folder_ + "/" + std::string(name) + std::string(kExtension);
}

void SoundLibrary::stream(std::span<const std::string_view> names) {
    for (std::string_view n : names) streamed_.insert(std::string(n));
}

rt::Ref<rt::SoundAsset> SoundLibrary::get(std::string_view name) {
    std::string key(name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    rt::Ref<rt::SoundAsset> asset;
    if (files_.contains(key)) {
        // A file that is there but cannot be opened warns on its own (SoundAsset::open).
        asset = rt::SoundAsset::open(key, path(key), streamed_.contains(key));
        ++opened_;
    } else {
        asset = rt::SoundAsset::silence(key, kSilenceSeconds);
    }
    cache_.emplace(std::move(key), asset);
    return asset;
}

int SoundLibrary::reportMissing(std::span<const std::string_view> names) const {
    int missing = 0;
    std::string_view first;
    for (std::string_view n : names) {
        if (hasFile(n)) continue;
        // Counts every missing name but keeps only the first, for the warning.
        if (missing++ == 0) first = n;
    }
    if (missing > 0)
        rt::Log::warn("sound: " + std::to_string(missing) + " of " + std::to_string(names.size()) +
                      " recordings have no file in \"" + folder_ + "\" (first: " + std::string(first) +
                      "); they play as silence");
    return missing;
}
