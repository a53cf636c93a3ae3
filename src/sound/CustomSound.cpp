#include "sound/CustomSound.h"

#include <algorithm>

CustomSound::CustomSound(Source source) : source_(std::move(source)) {}

CustomSound::CustomSound(rt::Ref<rt::SoundAsset> asset) : asset_(std::move(asset)) {}

const rt::Ref<rt::SoundAsset>& CustomSound::recording() {
    if (!asset_ && source_) {
        asset_ = source_();
        source_ = nullptr;
    }
    return asset_;
}

void CustomSound::playSound(const rt::SoundTransform& level) {
    transform_.volume = level.volume * customVolumeMax_;
    transform_.pan = 0;
    if (isLooping_) {
        // A loop runs while its channel is live, whatever position it reports; a new channel
        // is only made once the old one has ended, so no loop is ever left unreachable.
        if (isSounding()) return;
    } else if (channel_) {
        channel_->stop();
    }
    channel_ = nullptr;
    const auto& asset = recording();
    if (!asset) return;
    channel_ = asset->play(0, isLooping_ ? kLoopRepeats : 0, transform_);
}

void CustomSound::stopSound() {
    if (!channel_) return;
    channel_->stop();
    channel_ = nullptr;
}

void CustomSound::setVolume(double percent) {
    if (!channel_) return;
    transform_.volume = std::max(0.0, percent) * customVolumeMax_ / 100;
    channel_->setTransform(transform_);
}
