#include "runtime/audio/Sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {

constexpr int kChunkFrames = 4096;

std::int16_t toPcm16(float v) {
    return static_cast<std::int16_t>(std::clamp(std::lround(v * 32768.0f), -32768L, 32767L));
}

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) pcm[i] = toPcm16(samples[i]);
    return pcm;
}

// 16-bit from the start: a whole recording never lies in memory as floats.
struct Decoded {
    std::vector<std::int16_t> samples;  // interleaved, at `rate`
    int rate = 0;
    int channels = 0;
};

// Reads every frame (as float, chunk by chunk) and keeps the first two channels (extra ones beyond the
// front pair are dropped). Empty on failure, with `error` set.
Decoded decodeFile(const std::string& path, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = sf_strerror(nullptr);
        return {};
    }
    Decoded out;
    if (info.channels < 1 || info.samplerate < 1) {
        error = "no channels or sample rate";
        sf_close(file);
        return out;
    }
    out.rate = info.samplerate;
    const int channels = info.channels;
    out.channels = std::min(channels, 2);
    if (info.frames > 0) out.samples.reserve(static_cast<std::size_t>(info.frames) * std::size_t(out.channels));
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    for (;;) {
        const sf_count_t got = sf_readf_float(file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = chunk.data() + i * channels;
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(toPcm16(frame[c]));
        }
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) error = sf_strerror(file);
    else if (out.samples.empty()) error = "no samples";
    sf_close(file);
    if (!error.empty()) out.samples.clear();
    return out;
}

// Cubic (Catmull-Rom) resampling of interleaved samples to the mixer's rate. The output
// keeps the input's duration exactly: frames * 48000 / rate, rounded.
bool resampleTo48k(std::vector<std::int16_t>& samples, int channels, int rate, std::string& error) {
    if (rate == SoundMixer::kSampleRate) return true;
    if (rate <= 0) {
        error = "bad sample rate";
        return false;
    }
    const auto n = static_cast<std::size_t>(channels);
    const std::size_t inFrames = samples.size() / n;
    if (inFrames == 0) return true;
    const auto outFrames = static_cast<std::size_t>(
        std::llround(double(inFrames) * SoundMixer::kSampleRate / double(rate)));
    std::vector<std::int16_t> out(outFrames * n);
    const double step = double(rate) / SoundMixer::kSampleRate;
    const auto last = static_cast<std::ptrdiff_t>(inFrames) - 1;
    auto at = [&](std::ptrdiff_t i, std::size_t ch) {
        return float(samples[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, last)) * n + ch]);
    };
    for (std::size_t o = 0; o < outFrames; ++o) {
        const double pos = double(o) * step;
        const auto i = static_cast<std::ptrdiff_t>(pos);
        const float t = static_cast<float>(pos - double(i));
        for (std::size_t ch = 0; ch < n; ++ch) {
            const float p0 = at(i - 1, ch), p1 = at(i, ch), p2 = at(i + 1, ch), p3 = at(i + 2, ch);
            const float v = p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
            out[o * n + ch] = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
        }
    }
    samples = std::move(out);
    return true;
}


}  // namespace

SoundAsset::SoundAsset(std::string name, std::vector<std::int16_t> pcm48k, int channels)
    : name_(std::move(name)), pcm_(std::move(pcm48k)), channels_(std::clamp(channels, 1, 2)) {
    // A stray part of a frame would make the mixer read past the end.
    pcm_.resize(pcm_.size() - pcm_.size() % std::size_t(channels_));
}

SoundAsset::SoundAsset(std::string name, const std::vector<float>& stereo48k)
    : SoundAsset(std::move(name), toPcm16(stereo48k), 2) {}

Ref<SoundAsset> SoundAsset::load(const std::string& name, const std::string& path) {
    std::string error;
    Decoded d = decodeFile(path, error);
    if (error.empty()) resampleTo48k(d.samples, d.channels, d.rate, error);
    if (!error.empty()) {
        Log::warn("sound: " + name + ": cannot load \"" + path + "\" (" + error + "), playing silence");
        return silence(name, 0.1);
    }
    return make<SoundAsset>(name, std::move(d.samples), d.channels);
}

Ref<SoundAsset> SoundAsset::silence(const std::string& name, double seconds) {
    const double frames = seconds > 0 ? std::round(seconds * SoundMixer::kSampleRate) : 0;
    return make<SoundAsset>(name, std::vector<std::int16_t>(static_cast<std::size_t>(frames), 0), 1);
}

double SoundAsset::lengthMs() const { return double(frames()) * 1000.0 / SoundMixer::kSampleRate; }

Ref<SoundChannel> SoundAsset::play(double startMs, int loops, SoundTransform t) {
    SoundMixer* mixer = SoundMixer::current();
    if (!mixer) return nullptr;
    return mixer->start(Ref<SoundAsset>(this), startMs, loops, t);
}

SoundChannel::SoundChannel(Key, SoundMixer& mixer, Ref<SoundAsset> asset, int slot, std::uint64_t generation,
                           SoundTransform t)
    : mixer_(mixer.handle()), asset_(std::move(asset)), slot_(slot), generation_(generation), transform_(t) {}

double SoundChannel::positionMs() const {
    SoundMixer* m = mixer_.get();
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
