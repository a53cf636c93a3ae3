#include "runtime/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/core/Log.h"

namespace rt {

namespace {

SoundMixer* g_current = nullptr;

constexpr double kFramesPerMs = SoundMixer::kSampleRate / 1000.0;
// Sums stay linear up to the knee and bend smoothly towards full scale above it.
constexpr float kKnee = 0.8f;

float softLimit(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    if (std::isnan(a)) return 0.0f;
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return std::copysign(std::min(bent, 1.0f), x);
}

}  // namespace

struct MixerState {
    // One playing sound. The sample pointer stays valid while the slot's asset is held
    // (see MixerState::held); the audio thread never touches reference counts.
    struct Voice {
        bool active = false;
        std::uint64_t generation = 0;
        const float* data = nullptr;
        std::size_t frames = 0;
        std::size_t pos = 0;  // frame within the current pass
        int loopsLeft = 0;
        SoundTransform transform;

        void finish() {
            active = false;
            pos = 0;
        }
        // Moves on by n frames as if rendered, wrapping through the remaining passes.
        void advance(std::uint64_t n) {
            const std::uint64_t total = pos + n;
            if (total < frames) {
                pos = static_cast<std::size_t>(total);
                return;
            }
            const std::uint64_t passEnds = total / frames;
            if (passEnds > static_cast<std::uint64_t>(loopsLeft)) {
                finish();
                return;
            }
            loopsLeft -= static_cast<int>(passEnds);
            pos = static_cast<std::size_t>(total % frames);
        }
    };

    std::mutex mutex;  // guards voices, master, pendingFrames and nextGeneration
    std::vector<Voice> voices;
    double master = 1;
    double pendingFrames = 0;  // fraction of a frame left over by advanceSilently
    std::uint64_t nextGeneration = 1;

    // Game thread only: keeps each slot's samples alive, also for voices whose channel
    // the game has dropped. Released on the game thread once the voice is over.
    std::vector<Ref<SoundAsset>> held;

    Voice* live(int slot, std::uint64_t generation) {
        if (slot < 0 || slot >= static_cast<int>(voices.size())) return nullptr;
        Voice& v = voices[static_cast<std::size_t>(slot)];
        return v.active && v.generation == generation ? &v : nullptr;
    }
};

SoundMixer::SoundMixer(int channels) : state_(std::make_unique<MixerState>()) {
    const auto n = static_cast<std::size_t>(std::max(channels, 1));
    state_->voices.resize(n);
    state_->held.resize(n);
}

SoundMixer::~SoundMixer() {
    if (g_current == this) g_current = nullptr;
}

void SoundMixer::setMasterVolume(double v) {
    std::lock_guard lock(state_->mutex);
    state_->master = v;
}

double SoundMixer::masterVolume() const {
    std::lock_guard lock(state_->mutex);
    return state_->master;
}

void SoundMixer::stopAll() {
    {
        std::lock_guard lock(state_->mutex);
        for (MixerState::Voice& v : state_->voices) v.finish();
    }
    for (auto& asset : state_->held) asset.reset();
    log_.add({now(), {}, SoundLogEntry::Action::StopAll, 0});
}

std::vector<std::string> SoundMixer::playingAssets() const {
    std::vector<std::string> out;
    std::lock_guard lock(state_->mutex);
    for (std::size_t slot = 0; slot < state_->voices.size(); ++slot)
        if (state_->voices[slot].active && state_->held[slot]) out.push_back(state_->held[slot]->name());
    return out;
}

int SoundMixer::activeChannels() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(std::count_if(state_->voices.begin(), state_->voices.end(),
                                          [](const MixerState::Voice& v) { return v.active; }));
}

void SoundMixer::render(float* out, int frames) {
    if (!out || frames <= 0) return;
    const auto total = static_cast<std::size_t>(frames);
    std::memset(out, 0, total * 2 * sizeof(float));
    std::lock_guard lock(state_->mutex);
    for (MixerState::Voice& v : state_->voices) {
        if (!v.active) continue;
        // Balance pan: the centre leaves both sides at the full gain.
        const double pan = std::clamp(v.transform.pan, -1.0, 1.0);
        const auto gl = static_cast<float>(v.transform.volume * std::min(1.0, 1.0 - pan));
        const auto gr = static_cast<float>(v.transform.volume * std::min(1.0, 1.0 + pan));
        std::size_t done = 0;
        while (done < total && v.active) {
            const std::size_t n = std::min(total - done, v.frames - v.pos);
            const float* src = v.data + v.pos * 2;
            float* dst = out + done * 2;
            for (std::size_t i = 0; i < n; ++i) {
                dst[2 * i] += src[2 * i] * gl;
                dst[2 * i + 1] += src[2 * i + 1] * gr;
            }
            done += n;
            v.advance(n);
        }
    }
    const auto master = static_cast<float>(state_->master);
    for (std::size_t i = 0; i < total * 2; ++i) out[i] = softLimit(out[i] * master);
}

void SoundMixer::advanceSilently(double ms) {
    if (!(ms > 0)) return;
    std::lock_guard lock(state_->mutex);
    state_->pendingFrames += ms * kFramesPerMs;
    const double whole = std::floor(state_->pendingFrames);
    state_->pendingFrames -= whole;
    const auto n = static_cast<std::uint64_t>(whole);
    if (n == 0) return;
    for (MixerState::Voice& v : state_->voices)
        if (v.active) v.advance(n);
}

Ref<SoundChannel> SoundMixer::start(Ref<SoundAsset> asset, double startMs, int loops, SoundTransform t) {
    if (!asset) return nullptr;
    const std::size_t frames = asset->frames();
    const std::size_t startFrame = startMs > 0 ? static_cast<std::size_t>(std::llround(startMs * kFramesPerMs)) : 0;
    int slot = -1;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(state_->mutex);
        generation = state_->nextGeneration++;
        for (std::size_t i = 0; i < state_->voices.size(); ++i) {
            if (state_->voices[i].active) continue;
            MixerState::Voice& v = state_->voices[i];
            v = MixerState::Voice{true, generation, asset->samples().data(), frames, 0, std::max(loops, 0), t};
            if (startFrame < frames) {
                v.pos = startFrame;
            } else if (frames > 0 && v.loopsLeft > 0) {
                // A start past the end leaves an empty first pass; the next one starts at 0.
                --v.loopsLeft;
            } else {
                v.finish();
            }
            slot = static_cast<int>(i);
            break;
        }
    }
    if (slot < 0) {
        Log::debug("sound: every channel is busy, \"" + asset->name() + "\" not played");
        return nullptr;
    }
    log_.add({now(), asset->name(), SoundLogEntry::Action::Play, t.volume});
    state_->held[static_cast<std::size_t>(slot)] = asset;
    return make<SoundChannel>(SoundChannel::Key{}, *this, std::move(asset), slot, generation, t);
}

void SoundMixer::stopChannel(int slot, const SoundChannel* ch) {
    double volume = 0;
    {
        std::lock_guard lock(state_->mutex);
        MixerState::Voice* v = ch ? state_->live(slot, ch->generation_) : nullptr;
        if (!v) return;
        volume = v->transform.volume;
        v->finish();
    }
    state_->held[static_cast<std::size_t>(slot)].reset();
    log_.add({now(), ch->asset_ ? ch->asset_->name() : std::string(), SoundLogEntry::Action::Stop, volume});
}

double SoundMixer::channelPositionMs(int slot, const SoundChannel* ch) const {
    std::lock_guard lock(state_->mutex);
    const MixerState::Voice* v = ch ? state_->live(slot, ch->generation_) : nullptr;
    return v ? double(v->pos) / kFramesPerMs : 0.0;
}

bool SoundMixer::channelPlaying(int slot, const SoundChannel* ch) const {
    std::lock_guard lock(state_->mutex);
    return ch && state_->live(slot, ch->generation_) != nullptr;
}

SoundTransform SoundMixer::channelTransform(int slot, const SoundChannel* ch) const {
    if (!ch) return {};
    std::lock_guard lock(state_->mutex);
    const MixerState::Voice* v = state_->live(slot, ch->generation_);
    return v ? v->transform : ch->transform_;
}

void SoundMixer::setChannelTransform(int slot, const SoundChannel* ch, SoundTransform t) {
    {
        std::lock_guard lock(state_->mutex);
        MixerState::Voice* v = ch ? state_->live(slot, ch->generation_) : nullptr;
        if (!v) return;
        v->transform = t;
    }
    log_.add({now(), ch->asset_ ? ch->asset_->name() : std::string(), SoundLogEntry::Action::Volume, t.volume});
}

SoundMixer* SoundMixer::current() { return g_current; }

void SoundMixer::setCurrent(SoundMixer* m) { g_current = m; }

}  // namespace rt
