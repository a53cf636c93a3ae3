#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/core/Ref.h"

namespace rt {

class SoundMixer;

struct SoundTransform {
    double volume = 1;  // linear gain, not clamped
    double pan = 0;     // -1 left .. 1 right
};

// Decoded samples: 48 kHz interleaved stereo floats.
class SoundAsset : public RefCounted {
public:
    SoundAsset(std::string name, std::vector<float> stereo48k);
    // Decodes a file (OGG, WAV...) and resamples it once; a missing or broken file
    // gives a short silence and one warning.
    static Ref<SoundAsset> load(const std::string& name, const std::string& path);
    static Ref<SoundAsset> silence(const std::string& name, double seconds = 0.1);

    const std::string& name() const { return name_; }
    std::size_t frames() const { return samples_.size() / 2; }
    double lengthMs() const;
    const std::vector<float>& samples() const { return samples_; }

    // Plays from startMs; loops = extra repeats after the first pass. Null when
    // every channel is busy.
    Ref<class SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform t = {});

private:
    std::string name_;
    std::vector<float> samples_;
};

// Once its mixer is gone (the context ended) a channel reads as stopped at 0 ms and
// keeps the last transform set through it.
class SoundChannel : public RefCounted {
public:
    // Only the mixer makes channels.
    class Key {
        friend class SoundMixer;
        Key() = default;
    };
    SoundChannel(Key, SoundMixer& mixer, Ref<SoundAsset> asset, int slot, std::uint64_t generation, SoundTransform t);

    double positionMs() const;
    void stop();
    bool playing() const;
    SoundTransform transform() const;
    // Takes effect at once, also while playing.
    void setTransform(SoundTransform t);
    void setVolume(double v) { auto t = transform(); t.volume = v; setTransform(t); }
    const SoundAsset* asset() const { return asset_.get(); }

private:
    friend class SoundMixer;
    Handle<SoundMixer> mixer_;
    Ref<SoundAsset> asset_;
    int slot_;
    // A slot is reused by later plays; the generation tells this channel's voice apart.
    std::uint64_t generation_;
    // Last transform set through this channel; still readable once the voice has ended.
    SoundTransform transform_;
};

// A record of what the game did with sound, for tests and traces.
struct SoundLogEntry {
    enum class Action { Play, Stop, Volume, StopAll };
    std::uint64_t tick;
    std::string asset;
    Action action;
    double volume;
};

class SoundLog {
public:
    void add(SoundLogEntry e) { entries_.push_back(std::move(e)); }
    const std::vector<SoundLogEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::vector<SoundLogEntry> entries_;
};

}  // namespace rt
