#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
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

struct SampleStore;

// A recording at 48 kHz, kept as 16-bit at its own channel count (one or two, interleaved);
// the mixer converts it as it mixes. Its length and channels are known from the start; the
// samples of one opened from a file come later, decoded whole off the game thread (fetch) or,
// for a streamed one, a block at a time for each play.
class SoundAsset : public RefCounted {
public:
    SoundAsset(std::string name, std::vector<std::int16_t> pcm48k, int channels);
    // From interleaved 48 kHz stereo floats (full scale +-1).
    SoundAsset(std::string name, const std::vector<float>& stereo48k);
    SoundAsset(std::string name, std::shared_ptr<SampleStore> store, bool streamed);
    // Decodes a file (OGG, WAV...) whole, at once; a missing or broken file gives a short
    // silence and one warning.
    static Ref<SoundAsset> load(const std::string& name, const std::string& path);
    // Reads the header only; a file that cannot be opened gives a short silence and one warning.
    static Ref<SoundAsset> open(const std::string& name, const std::string& path, bool streamed = false);
    static Ref<SoundAsset> silence(const std::string& name, double seconds = 0.1);

    const std::string& name() const { return name_; }
    int channels() const;
    std::size_t frames() const;
    double lengthMs() const;
    bool streamed() const { return streamed_; }
    const std::string& path() const;

    // The decoded samples, or null while they are not there (not fetched, on their way,
    // released, or streamed). Any thread.
    const std::int16_t* samples() const;
    bool decoded() const { return samples() != nullptr; }
    std::span<const std::int16_t> pcm() const;
    // One sample as the mixer hears it (a mono recording gives both sides the same); 0 while
    // the samples are not there.
    float sample(std::size_t frame, int side) const;
    static constexpr float kScale = 1.0f / 32768;  // a 16-bit sample to full scale
    // What the samples take now, and once decoded.
    std::size_t bytes() const;
    std::size_t decodedBytes() const;

    // Game thread. Has the samples decoded (urgent: before anything only fetched ahead);
    // nothing when they are there or on their way, or the asset is streamed or in memory.
    void fetch(bool urgent = false);
    // Drops the decoded samples of a file (the next fetch decodes them again). The caller
    // makes sure that no voice is reading them.
    void dropSamples();
    bool droppable() const { return !streamed_ && !path().empty(); }
    // The error of a decode that failed part way (its frames play as silence), once.
    std::string takeDecodeError();

    // Plays from startMs; loops = extra repeats after the first pass. Null when
    // every channel is busy.
    Ref<class SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform t = {});

protected:
    ~SoundAsset() override;

private:
    std::string name_;
    std::shared_ptr<SampleStore> store_;
    bool streamed_ = false;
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
