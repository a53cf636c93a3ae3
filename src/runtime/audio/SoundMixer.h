#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/core/Handle.h"

namespace rt {

// Mixes up to `channels` voices into 48 kHz float stereo with a master volume and a
// soft limiter. Game thread calls (play, stop, volume) and the device's render call
// are thread-safe against each other.
class SoundMixer {
public:
    static constexpr int kSampleRate = 48000;
    explicit SoundMixer(int channels = 32);
    ~SoundMixer();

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
    std::unique_ptr<struct MixerState> state_;
    SoundLog log_;
    std::function<std::uint64_t()> clock_;
    Anchor<SoundMixer> anchor_{this};  // last: handles read null while the rest is torn down
};

}  // namespace rt
