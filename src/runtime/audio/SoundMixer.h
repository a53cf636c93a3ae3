#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/core/Handle.h"

namespace rt {

// Mixes up to `channels` voices into 48 kHz float stereo with a master volume and a
// soft limiter. Game thread calls (play, stop, volume) and the device's render call
// are thread-safe against each other.
//
// A play of a recording that is not decoded yet starts when its samples are there (the
// device holds it at its start till then); a streamed recording is decoded a block at a
// time for each play. Decoded recordings are kept within a budget: the ones least recently
// played go first, never one that is playing. A silent mixer (no output, or muted) decodes
// nothing: its voices only keep time.
class SoundMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr std::size_t kDefaultBudget = std::size_t(14) << 20;
    explicit SoundMixer(int channels = 32);
    ~SoundMixer();

    void setSilent(bool silent);
    bool silent() const { return silent_.load(std::memory_order_relaxed); }
    // Bytes of decoded recordings kept for plays to come.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t budget() const { return budget_; }
    // The decoded size of the recordings kept (decoded, or on their way).
    std::size_t keptBytes() const { return keptBytes_; }
    // Has the recording decoded ahead of its first play (nothing when silent).
    void prefetch(const Ref<SoundAsset>& asset);

    // Reads null once this mixer is gone (channels held past their context use it).
    Handle<SoundMixer> handle() const { return anchor_.handle(); }

    void setMasterVolume(double v);
    double masterVolume() const;
    void stopAll();
    int activeChannels() const;
    // The asset names of the channels that are playing, one per channel.
    std::vector<std::string> playingAssets() const;

    // Renders `frames` stereo frames into out (interleaved), advancing every channel.
    void render(float* out, int frames);
    // Advances channels by ms without a device (headless runs keep positions moving).
    void advanceSilently(double ms);

    SoundLog& log() { return log_; }
    // Supplies the tick number for log entries.
    void setClock(std::function<std::uint64_t()> clock) { clock_ = std::move(clock); }

    // For SoundAsset/SoundChannel.
    Ref<SoundChannel> start(Ref<SoundAsset> asset, double startMs, int loops, SoundTransform t);
    void stopChannel(int slot, const SoundChannel* ch);
    double channelPositionMs(int slot, const SoundChannel* ch) const;
    bool channelPlaying(int slot, const SoundChannel* ch) const;
    SoundTransform channelTransform(int slot, const SoundChannel* ch) const;
    void setChannelTransform(int slot, const SoundChannel* ch, SoundTransform t);

    // The mixer the context uses (assets play through it).
    static SoundMixer* current();
    static void setCurrent(SoundMixer* m);

private:
    std::uint64_t now() const { return clock_ ? clock_() : 0; }
    // Keeps the asset as the most recent one, making room within the budget, and has it decoded.
    void keep(const Ref<SoundAsset>& asset, bool urgent);
    bool inUse(const SoundAsset* asset) const;
    // Lets go of what finished voices held.
    void reap();
    std::unique_ptr<struct MixerState> state_;
    SoundLog log_;
    std::function<std::uint64_t()> clock_;
    std::atomic<bool> silent_{false};  // read by the device's thread
    std::size_t budget_ = kDefaultBudget;
    std::size_t keptBytes_ = 0;
    std::vector<Ref<SoundAsset>> kept_;  // least recently played first
    Anchor<SoundMixer> anchor_{this};  // last: handles read null while the rest is torn down
};

}  // namespace rt
