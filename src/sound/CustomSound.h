#pragma once
#include <functional>

#include "runtime/audio/Sound.h"
#include "runtime/core/Ref.h"

// One sound object of the game: a recording with its own volume factor and loop flag that
// owns at most one current channel. It decides on every play whether to restart (a one-shot
// never overlaps itself), to start, or to leave a running loop alone.
class CustomSound {
public:
    // Gives the recording; asked once, on the first play, so that start-up opens nothing.
    using Source = std::function<rt::Ref<rt::SoundAsset>()>;
    explicit CustomSound(Source source);
    explicit CustomSound(rt::Ref<rt::SoundAsset> asset);
    CustomSound(const CustomSound&) = delete;
    CustomSound& operator=(const CustomSound&) = delete;

    void setCustomVolume(double v = 1) { customVolumeMax_ = v; }
    void setLoop(bool loop) { isLooping_ = loop; }
    double customVolumeMax() const { return customVolumeMax_; }
    bool isLooping() const { return isLooping_; }

    // Plays at `level`'s volume times the factor (not clamped: factors reach 5).
    void playSound(const rt::SoundTransform& level);
    // Stops and drops the current channel.
    void stopSound();
    // Sets the current channel's volume to percent x factor / 100 at once; without a channel
    // nothing happens and nothing is remembered. A negative percent counts as 0.
    void setVolume(double percent);

    // The channel of the latest play: null before it, after stopSound and when no channel was
    // free. A finished one-shot keeps its (ended) channel.
    rt::SoundChannel* channel() const { return channel_.get(); }
    // The current channel is still sounding.
    bool isSounding() const { return channel_ && channel_->playing(); }
    // The recording, once a play has asked for it.
    const rt::SoundAsset* asset() const { return asset_.get(); }

    static constexpr int kLoopRepeats = 9999;

private:
    const rt::Ref<rt::SoundAsset>& recording();

    Source source_;
    rt::Ref<rt::SoundAsset> asset_;
    rt::Ref<rt::SoundChannel> channel_;
    rt::SoundTransform transform_;  // volume and pan 0; set on every play
    bool isLooping_ = false;
    double customVolumeMax_ = 1;
};
