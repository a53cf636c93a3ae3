/*
 * Mixes a fixed set of voice slots into 48 kHz stereo. start() fills the first idle slot and
 * returns a channel carrying the slot number and a generation; later channel calls look that pair
 * up through MixerState::live, so a channel whose slot has been reused changes nothing. render()
 * and advanceSilently() move the voices on under the state mutex and only mark a voice inactive
 * when it ends. The references behind its raw pointers are dropped later on the game thread.
 * Separately, keep() orders decoded recordings by latest use and drops idle ones to make room.
 */
#include "runtime/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/audio/SoundDecoder.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {

// Not owned; the destructor of the mixer it points at clears it.
SoundMixer* g_current = nullptr;

// 48 frames per millisecond: multiply to get frames (2.5 ms is 120), divide to get milliseconds.
constexpr double kFramesPerMs = SoundMixer::kSampleRate / 1000.0;
// Sums stay linear up to the knee and bend smoothly towards full scale above it.
constexpr float kKnee = 0.8f;

// The bent part meets the straight one at the knee with the same value and slope, so there is no
// audible corner. An input of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952.
float softLimit(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    // NaN fails the comparison above and would pass through tanh and min to the device, so it
    // becomes silence.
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
        // Tells this play from earlier ones in the same slot.
        std::uint64_t generation = 0;
        const std::int16_t* data = nullptr;  // null till the samples are there
        const SoundAsset* asset = nullptr;   // held in MixerState::held
        SoundStream* stream = nullptr;       // held in MixerState::streams
        int channels = 1;
        std::size_t frames = 0;
        std::size_t pos = 0;  // frame within the current pass
        // Passes still to come after the current one; 0 means this is the last.
        int loopsLeft = 0;
        SoundTransform transform;

        // Leaves the pointers alone and releases nothing, since it also runs on the audio thread;
        // start() overwrites the whole voice before the slot is used again.
        void finish() {
            active = false;
            pos = 0;
        }
        // Frames left to play, through every remaining pass.
        std::uint64_t remaining() const {
            // With 100 frames, pos 30 and two loops left this is 70 + 200 = 270.
            return std::uint64_t(frames - pos) + std::uint64_t(loopsLeft) * frames;
        }
        // Moves on by n frames as if rendered, wrapping through the remaining passes.
        void advance(std::uint64_t n) {
            const std::uint64_t total = pos + n;
            if (total < frames) {
                pos = static_cast<std::size_t>(total);
                return;
            }
            // An active voice has at least one frame, as start() finishes an empty one, so the
            // division is defined. With 100 frames, pos 80 and one loop left, n = 50 gives total
            // 130: one pass ends, no loops are left and pos is 30. With n = 120 the total is 200:
            // two passes end against one loop left, and the voice is over.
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
    // Owns the stream that the voice in the same slot points at, under the same rules as held.
    std::vector<std::shared_ptr<SoundStream>> streams;

    // Call with the mutex held and use the result only while it stays held. A slot out of range, a
    // finished voice or another play's generation gives null.
    Voice* live(int slot, std::uint64_t generation) {
        if (slot < 0 || slot >= static_cast<int>(voices.size())) return nullptr;
        Voice& v = voices[static_cast<std::size_t>(slot)];
        return v.active && v.generation == generation ? &v : nullptr;
    }
};

SoundMixer::SoundMixer(int channels) : state_(std::make_unique<MixerState>()) {
    // At least one slot, even for a zero or negative count. The three vectors keep this common
    // size, so one slot index is valid in all of them.
    const auto n = static_cast<std::size_t>(std::max(channels, 1));
    state_->voices.resize(n);
    state_->held.resize(n);
    state_->streams.resize(n);
}

// Relaxed order is enough because no other data is published through the flag; render() reads it
// once per call.
void SoundMixer::setSilent(bool silent) { silent_.store(silent, std::memory_order_relaxed); }

// Locks the mutex itself, so the caller must not hold it.
bool SoundMixer::inUse(const SoundAsset* asset) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->voices.begin(), state_->voices.end(),
                       [asset](const MixerState::Voice& v) { return v.active && v.asset == asset; });
}

void SoundMixer::reap() {
    std::vector<std::size_t> done;
    {
        std::lock_guard lock(state_->mutex);
        for (std::size_t i = 0; i < state_->voices.size(); ++i)
            if (!state_->voices[i].active && (state_->held[i] || state_->streams[i])) done.push_back(i);
    }
    // Released outside the lock so that tearing down an asset or stream does not make render()
    // wait. The listed slots cannot become active in between, because only start() does that, on
    // this same thread.
    for (std::size_t i : done) {
        state_->held[i].reset();
        state_->streams[i].reset();
    }
}

void SoundMixer::keep(const Ref<SoundAsset>& asset, bool urgent) {
    auto it = std::find(kept_.begin(), kept_.end(), asset);
    if (it != kept_.end()) {
        // Moves the asset to the most recent end without counting its bytes again: playing b turns
        // [a, b, c] into [a, c, b].
        std::rotate(it, it + 1, kept_.end());
    } else {
        const std::size_t need = asset->decodedBytes();
        // Drops recordings from the oldest end until the new one fits. Erasing shifts the next
        // entry into place i, so i grows only when a playing one is skipped. With a budget of 14,
        // 12 kept and 4 needed, dropping an idle 3 leaves 9 + 4 = 13 and the loop stops. If the
        // rest are all playing, or the new one alone exceeds the budget, it is kept anyway and the
        // total goes over.
        for (std::size_t i = 0; i < kept_.size() && keptBytes_ + need > budget_;) {
            if (inUse(kept_[i].get())) {
                ++i;
                continue;
            }
            keptBytes_ -= kept_[i]->decodedBytes();
            kept_[i]->dropSamples();
            kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        kept_.push_back(asset);
        keptBytes_ += need;
    }
    // Also reached for an asset already in the list, so a play can pass on its urgency after a
    // prefetch.
    asset->fetch(urgent);
    if (std::string error = asset->takeDecodeError(); !error.empty())
        Log::warn("sound: " + asset->name() + ": cannot decode all of \"" + asset->path() + "\" (" + error +
                  "), the rest plays as silence");
}

void SoundMixer::prefetch(const Ref<SoundAsset>& asset) {
    // Takes the same way as a play, so a prefetch also makes the asset the most recent one.
    if (asset && !silent() && asset->droppable()) keep(asset, false);
}

SoundMixer::~SoundMixer() {
    // A different mixer may have been made current since, and that one must stay.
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
        // Once the voices are finished under the lock, render() reads no samples or streams, so
        // the references below can go without it.
        for (MixerState::Voice& v : state_->voices) v.finish();
    }
    for (auto& asset : state_->held) asset.reset();
    for (auto& stream : state_->streams) stream.reset();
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

namespace {

// Adds n frames of 16-bit samples (one or two channels) to interleaved stereo at the gains.
void mixInto(float* dst, const std::int16_t* src, std::size_t n, int channels, float gl, float gr) {
    if (channels == 1) {
        for (std::size_t i = 0; i < n; ++i) {
            const float s = float(src[i]);
            dst[2 * i] += s * gl;
            dst[2 * i + 1] += s * gr;
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            dst[2 * i] += float(src[2 * i]) * gl;
            dst[2 * i + 1] += float(src[2 * i + 1]) * gr;
        }
    }
}

}  // namespace

void SoundMixer::render(float* out, int frames) {
    if (!out || frames <= 0) return;
    const auto total = static_cast<std::size_t>(frames);
    // Cleared before the silent check so that a silent mixer still gives the device zeros; the
    // voices below only add to it.
    std::memset(out, 0, total * 2 * sizeof(float));
    std::lock_guard lock(state_->mutex);
    if (silent()) {
        for (MixerState::Voice& v : state_->voices)
            if (v.active) v.advance(total);
        return;
    }
    for (MixerState::Voice& v : state_->voices) {
        if (!v.active) continue;
        // Balance pan: the centre leaves both sides at the full gain.
        const double pan = std::clamp(v.transform.pan, -1.0, 1.0);
        // 16-bit samples to full scale with the gains.
        const auto gl = static_cast<float>(v.transform.volume * std::min(1.0, 1.0 - pan)) * SoundAsset::kScale;
        // At volume 1 and pan 0.5 the left gain is 0.5 and the right stays 1, before the 16-bit
        // scale. Panning lowers the far side and never raises the near one.
        const auto gr = static_cast<float>(v.transform.volume * std::min(1.0, 1.0 + pan)) * SoundAsset::kScale;
        if (v.stream) {
            // Held at its start until the first blocks are in.
            if (!v.stream->primed()) continue;
            // Capped by the frames left through all passes, because the stream is read here as one
            // unbroken run; advance() below keeps the loop count and position in step.
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(total, v.remaining()));
            // A fixed stack buffer avoids allocating on the audio thread; 1200 frames go as 512,
            // 512 and 176.
            constexpr std::size_t kPiece = 512;
            std::int16_t piece[kPiece * 2];
            for (std::size_t done = 0; done < n;) {
                const std::size_t m = std::min(kPiece, n - done);
                v.stream->read(piece, m);
                mixInto(out + done * 2, piece, m, v.channels, gl, gr);
                done += m;
            }
            v.advance(n);
            continue;
        }
        // Asked again on each call until the samples are there, then kept for the rest of the
        // play.
        if (!v.data) v.data = v.asset ? v.asset->samples() : nullptr;
        // Held at its start until its samples are decoded.
        if (!v.data) continue;
        std::size_t done = 0;
        // Each turn stops at the end of a pass at the latest, then advance() wraps or finishes the
        // voice. With 100 frames, pos 80 and one loop left, a request for 50 mixes 20 and then 30
        // from the start.
        while (done < total && v.active) {
            const std::size_t n = std::min(total - done, v.frames - v.pos);
            mixInto(out + done * 2, v.data + v.pos * std::size_t(v.channels), n, v.channels, gl, gr);
            done += n;
            v.advance(n);
        }
    }
    const auto master = static_cast<float>(state_->master);
    for (std::size_t i = 0; i < total * 2; ++i) out[i] = softLimit(out[i] * master);
}

void SoundMixer::advanceSilently(double ms) {
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(ms > 0)) return;
    std::lock_guard lock(state_->mutex);
    // The fraction is carried over so that rounding does not add up: calls of 10.01 ms are 480.48
    // frames each and move 480, 480 and then 481.
    state_->pendingFrames += ms * kFramesPerMs;
    const double whole = std::floor(state_->pendingFrames);
    state_->pendingFrames -= whole;
    const auto n = static_cast<std::uint64_t>(whole);
    if (n == 0) return;
    for (MixerState::Voice& v : state_->voices) {
        if (!v.active) continue;
        // Must come before advance(), which changes what remaining() returns.
        if (v.stream) v.stream->skip(static_cast<std::size_t>(std::min<std::uint64_t>(n, v.remaining())));
        v.advance(n);
    }
}

// Null for a missing asset or when no slot is idle. Streams and decoding are set up before the
// mutex is taken, because keep() locks it through inUse().
Ref<SoundChannel> SoundMixer::start(Ref<SoundAsset> asset, double startMs, int loops, SoundTransform t) {
    if (!asset) return nullptr;
    reap();
    const std::size_t frames = asset->frames();
    const std::size_t startFrame = startMs > 0 ? static_cast<std::size_t>(std::llround(startMs * kFramesPerMs)) : 0;
    std::shared_ptr<SoundStream> stream;
    if (!silent()) {
        if (asset->streamed() && frames > 0)
            stream = std::make_shared<SoundStream>(asset->path(), SoundFileInfo{asset->channels(), frames},
                                                   startFrame < frames ? startFrame : 0);
        else if (asset->droppable())
            keep(asset, true);
    }
    int slot = -1;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(state_->mutex);
        generation = state_->nextGeneration++;
        for (std::size_t i = 0; i < state_->voices.size(); ++i) {
            if (state_->voices[i].active) continue;
            MixerState::Voice& v = state_->voices[i];
            // Clears the slot's previous play, including its stream and sample pointers.
            v = MixerState::Voice{};
            v.active = true;
            v.generation = generation;
            v.data = stream ? nullptr : asset->samples();
            v.asset = asset.get();
            v.stream = stream.get();
            v.channels = asset->channels();
            v.frames = frames;
            v.loopsLeft = std::max(loops, 0);
            v.transform = t;
            if (startFrame < frames) {
                v.pos = startFrame;
            } else if (frames > 0 && v.loopsLeft > 0) {
                // A start past the end leaves an empty first pass; the next one starts at 0.
                --v.loopsLeft;
            } else {
                // No pass is left, or the recording is empty. The slot is idle again at once, but
                // the call still logs a play and returns a channel that reads as not playing.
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
    // The voice is already active by now; until these two lines run, the local references keep its
    // raw pointers valid.
    state_->held[static_cast<std::size_t>(slot)] = asset;
    state_->streams[static_cast<std::size_t>(slot)] = stream;
    if (stream) SoundDecoder::shared().stream(stream);
    return make<SoundChannel>(SoundChannel::Key{}, *this, std::move(asset), slot, generation, t);
}

void SoundMixer::stopChannel(int slot, const SoundChannel* ch) {
    double volume = 0;
    {
        std::lock_guard lock(state_->mutex);
        MixerState::Voice* v = ch ? state_->live(slot, ch->generation_) : nullptr;
        if (!v) return;
        // Copied under the lock because the log entry is written after it.
        volume = v->transform.volume;
        v->finish();
    }
    state_->held[static_cast<std::size_t>(slot)].reset();
    state_->streams[static_cast<std::size_t>(slot)].reset();
    log_.add({now(), ch->asset_ ? ch->asset_->name() : std::string(), SoundLogEntry::Action::Stop, volume});
}

double SoundMixer::channelPositionMs(int slot, const SoundChannel* ch) const {
    std::lock_guard lock(state_->mutex);
    const MixerState::Voice* v = ch ? state_->live(slot, ch->generation_) : nullptr;
    // Counted within the current pass, so it falls back to 0 at each loop.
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
    // Once the voice is over, the channel's own stored transform answers instead.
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
