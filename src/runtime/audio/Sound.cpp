/*
 * Holds the game's sound assets and the channels that play them. Samples made in memory or by load
 * are there at once, while a file passed to open gives only its length and channel count until
 * fetch queues a decode. Asset and decoder share a SampleStore: the sample pointer is read without
 * a lock, and requests and drops change the generation under the store's mutex, so that an
 * overtaken decode is thrown away. A channel keeps only its last transform itself and asks the
 * mixer for the rest through a handle that can become empty.
 */
#include "runtime/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/SoundDecoder.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {

std::int16_t toPcm16(float v) {
    // Full scale 1.0 scales to 32768, one past the top of 16 bits, and is clamped to 32767; -1.0
    // fits as -32768.
    return static_cast<std::int16_t>(std::clamp(std::lround(v * 32768.0f), -32768L, 32767L));
}

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) pcm[i] = toPcm16(samples[i]);
    return pcm;
}

std::shared_ptr<SampleStore> inMemory(std::vector<std::int16_t> pcm, int channels) {
    const int ch = std::clamp(channels, 1, 2);
    // A stray part of a frame would make the mixer read past the end.
    pcm.resize(pcm.size() - pcm.size() % std::size_t(ch));
    // The empty path makes the asset not droppable: no file could give these samples again.
    auto store = std::make_shared<SampleStore>(std::string(), SoundFileInfo{ch, pcm.size() / std::size_t(ch)});
    store->keep(std::move(pcm));
    return store;
}

void warnSilence(const std::string& name, const std::string& path, const std::string& error) {
    Log::warn("sound: " + name + ": cannot load \"" + path + "\" (" + error + "), playing silence");
}

}  // namespace

SoundAsset::SoundAsset(std::string name, std::shared_ptr<SampleStore> store, bool streamed)
    : name_(std::move(name)), store_(std::move(store)), streamed_(streamed) {}

SoundAsset::SoundAsset(std::string name, std::vector<std::int16_t> pcm48k, int channels)
    : SoundAsset(std::move(name), inMemory(std::move(pcm48k), channels), false) {}

SoundAsset::SoundAsset(std::string name, const std::vector<float>& stereo48k)
    : SoundAsset(std::move(name), toPcm16(stereo48k), 2) {}

SoundAsset::~SoundAsset() {
    // A decode still on its way is not kept.
    std::lock_guard lock(store_->mutex);
    // The decoder's job shares the store and can outlive this asset; its generation no longer
    // matches, so its result is discarded.
    ++store_->generation;
    store_->queued = false;
}

Ref<SoundAsset> SoundAsset::load(const std::string& name, const std::string& path) {
    SoundFileReader reader;
    std::string error;
    if (reader.open(path, error)) {
        const SoundFileInfo info = reader.info();
        std::vector<std::int16_t> pcm(info.frames * std::size_t(info.channels));
        // A short read counts as a failure here, whereas the decoder thread keeps the frames it
        // got and leaves the rest silent.
        if (reader.read(pcm.data(), info.frames) == info.frames) return make<SoundAsset>(name, std::move(pcm), info.channels);
        error = reader.error();
    }
    warnSilence(name, path, error);
    return silence(name, 0.1);
}

Ref<SoundAsset> SoundAsset::open(const std::string& name, const std::string& path, bool streamed) {
    SoundFileInfo info;
    std::string error;
    if (!readSoundInfo(path, info, error)) {
        warnSilence(name, path, error);
        return silence(name, 0.1);
    }
    return make<SoundAsset>(name, std::make_shared<SampleStore>(path, info), streamed);
}

Ref<SoundAsset> SoundAsset::silence(const std::string& name, double seconds) {
    // A negative or NaN length gives no frames; 0.1 s gives 4800.
    const double frames = seconds > 0 ? std::round(seconds * SoundMixer::kSampleRate) : 0;
    return make<SoundAsset>(name, std::vector<std::int16_t>(static_cast<std::size_t>(frames), 0), 1);
}

int SoundAsset::channels() const { return store_->info.channels; }
std::size_t SoundAsset::frames() const { return store_->info.frames; }
const std::string& SoundAsset::path() const { return store_->path; }
double SoundAsset::lengthMs() const { return double(frames()) * 1000.0 / SoundMixer::kSampleRate; }

// Pairs with the release store in SampleStore::keep: whoever sees the pointer also sees the
// finished samples.
const std::int16_t* SoundAsset::samples() const { return store_->data.load(std::memory_order_acquire); }

std::span<const std::int16_t> SoundAsset::pcm() const {
    const std::int16_t* s = samples();
    return s ? std::span<const std::int16_t>(s, frames() * std::size_t(channels())) : std::span<const std::int16_t>();
}

float SoundAsset::sample(std::size_t frame, int side) const {
    const std::int16_t* s = samples();
    const auto ch = std::size_t(channels());
    // frame must be below frames(). In stereo, frame 3 on side 1 is s[7]; in mono both sides read
    // s[3].
    return s ? float(s[frame * ch + std::size_t(ch > 1 ? side : 0)]) * kScale : 0.0f;
}

std::size_t SoundAsset::bytes() const { return decoded() ? decodedBytes() : 0; }
std::size_t SoundAsset::decodedBytes() const { return store_->bytes(); }

void SoundAsset::fetch(bool urgent) {
    if (!droppable() || decoded()) return;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(store_->mutex);
        // Looked at again under the lock, since a decode may have finished after the test above.
        if (store_->queued || store_->data.load(std::memory_order_relaxed)) return;
        store_->queued = true;
        generation = ++store_->generation;
    }
    // Called with the store's mutex released, so that it is never held while the decoder's own is
    // taken.
    SoundDecoder::shared().decode(store_, generation, urgent);
}

void SoundAsset::dropSamples() {
    if (!droppable()) return;
    std::lock_guard lock(store_->mutex);
    ++store_->generation;
    // Lets the next fetch queue a new decode even while the cancelled one is still running.
    store_->queued = false;
    store_->drop();
}

std::string SoundAsset::takeDecodeError() {
    std::lock_guard lock(store_->mutex);
    return std::exchange(store_->error, {});
}

Ref<SoundChannel> SoundAsset::play(double startMs, int loops, SoundTransform t) {
    SoundMixer* mixer = SoundMixer::current();
    // Callers have to expect null here too, not only when the channels are used up.
    if (!mixer) return nullptr;
    return mixer->start(Ref<SoundAsset>(this), startMs, loops, t);
}

SoundChannel::SoundChannel(Key, SoundMixer& mixer, Ref<SoundAsset> asset, int slot, std::uint64_t generation,
                           SoundTransform t)
    : mixer_(mixer.handle()), asset_(std::move(asset)), slot_(slot), generation_(generation), transform_(t) {}

double SoundChannel::positionMs() const {
    SoundMixer* m = mixer_.get();
    // The slot may belong to a later play by now, so the channel itself goes along with the slot
    // number.
    return m ? m->channelPositionMs(slot_, this) : 0;
}

void SoundChannel::stop() {
    if (SoundMixer* m = mixer_.get()) m->stopChannel(slot_, this);
}

bool SoundChannel::playing() const {
    SoundMixer* m = mixer_.get();
    return m && m->channelPlaying(slot_, this);
}

SoundTransform SoundChannel::transform() const {
    SoundMixer* m = mixer_.get();
    return m ? m->channelTransform(slot_, this) : transform_;
}

void SoundChannel::setTransform(SoundTransform t) {
    transform_ = t;
    if (SoundMixer* m = mixer_.get()) m->setChannelTransform(slot_, this, t);
}

}  // namespace rt
