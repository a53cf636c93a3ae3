#include "runtime/audio/Sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {

constexpr int kChunkFrames = 4096;

struct Decoded {
    std::vector<float> stereo;  // interleaved, at `rate`
    int rate = 0;
};

// Reads every frame as float and keeps two channels: mono goes to both sides, extra
// channels beyond the front pair are dropped. Empty on failure, with `error` set.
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
    if (info.frames > 0) out.stereo.reserve(static_cast<std::size_t>(info.frames) * 2);
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    for (;;) {
        const sf_count_t got = sf_readf_float(file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = chunk.data() + i * channels;
            out.stereo.push_back(frame[0]);
            out.stereo.push_back(channels > 1 ? frame[1] : frame[0]);
        }
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) error = sf_strerror(file);
    else if (out.stereo.empty()) error = "no samples";
    sf_close(file);
    if (!error.empty()) out.stereo.clear();
    return out;
}

// Cubic (Catmull-Rom) resampling of interleaved stereo to the mixer's rate. The output
// keeps the input's duration exactly: frames * 48000 / rate, rounded.
bool resampleTo48k(std::vector<float>& stereo, int rate, std::string& error) {
    if (rate == SoundMixer::kSampleRate) return true;
    if (rate <= 0) {
        error = "bad sample rate";
        return false;
    }
    const std::size_t inFrames = stereo.size() / 2;
    if (inFrames == 0) return true;
    const auto outFrames = static_cast<std::size_t>(
        std::llround(double(inFrames) * SoundMixer::kSampleRate / double(rate)));
    std::vector<float> out(outFrames * 2);
    const double step = double(rate) / SoundMixer::kSampleRate;
    const auto last = static_cast<std::ptrdiff_t>(inFrames) - 1;
    auto at = [&](std::ptrdiff_t i, int ch) {
        return stereo[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, last)) * 2 + ch];
    };
    for (std::size_t o = 0; o < outFrames; ++o) {
        const double pos = double(o) * step;
        const auto i = static_cast<std::ptrdiff_t>(pos);
        const float t = static_cast<float>(pos - double(i));
        for (int ch = 0; ch < 2; ++ch) {
            const float p0 = at(i - 1, ch), p1 = at(i, ch), p2 = at(i + 1, ch), p3 = at(i + 2, ch);
            out[o * 2 + ch] = p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
        }
    }
    stereo = std::move(out);
    return true;
}

}  // namespace

SoundAsset::SoundAsset(std::string name, std::vector<float> stereo48k)
    : name_(std::move(name)), samples_(std::move(stereo48k)) {
    // A stray half frame would make the mixer read past the end.
    samples_.resize(samples_.size() & ~std::size_t(1));
}

Ref<SoundAsset> SoundAsset::load(const std::string& name, const std::string& path) {
    std::string error;
    Decoded d = decodeFile(path, error);
    if (error.empty()) resampleTo48k(d.stereo, d.rate, error);
    if (!error.empty()) {
        Log::warn("sound: " + name + ": cannot load \"" + path + "\" (" + error + "), playing silence");
        return silence(name, 0.1);
    }
    return make<SoundAsset>(name, std::move(d.stereo));
}

Ref<SoundAsset> SoundAsset::silence(const std::string& name, double seconds) {
    const double frames = seconds > 0 ? std::round(seconds * SoundMixer::kSampleRate) : 0;
    return make<SoundAsset>(name, std::vector<float>(static_cast<std::size_t>(frames) * 2, 0.0f));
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
