/*
 * Decodes recordings on one worker thread, away from the threads that ask for them or play them.
 * Whole recordings arrive as jobs and end in a SampleStore; long ones are SoundStreams, rings with
 * one reader and one writer that meet through atomic frame counters. Each pass of the worker tops
 * up the live streams first and then does at most one job, so a long queue holds the streams up by
 * one decode at a time. The decoder's mutex guards the queues and is released while files are
 * read; a store's own mutex guards the hand-over of its samples.
 */
#include "runtime/audio/SoundDecoder.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

#include "runtime/audio/SoundMixer.h"

namespace rt {

namespace {

// A running total only: no other data is read on the strength of it, so relaxed order is enough.
std::atomic<std::size_t> g_decodedBytes{0};

}  // namespace

std::size_t decodedSampleBytes() { return g_decodedBytes.load(std::memory_order_relaxed); }

SampleStore::~SampleStore() { drop(); }

void SampleStore::keep(std::vector<std::int16_t> samples) {
    // Takes samples already held out of the byte total before the new ones are added.
    drop();
    pcm = std::move(samples);
    g_decodedBytes.fetch_add(pcm.size() * sizeof(std::int16_t), std::memory_order_relaxed);
    data.store(pcm.data(), std::memory_order_release);
}

void SampleStore::drop() {
    if (!data.load(std::memory_order_relaxed)) return;
    data.store(nullptr, std::memory_order_release);
    g_decodedBytes.fetch_sub(pcm.size() * sizeof(std::int16_t), std::memory_order_relaxed);
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<std::int16_t>().swap(pcm);
}

// A start past the end wraps round: frame 250 of a 100-frame recording starts at 50. No file is
// touched here; the first fill() opens it on the decoder thread.
SoundStream::SoundStream(std::string path, SoundFileInfo info, std::size_t startFrame)
    : path_(std::move(path)),
      info_(info),
      start_(info.frames > 0 ? startFrame % info.frames : 0),
      ring_(kCapacity * static_cast<std::size_t>(std::max(info.channels, 1))) {}

void SoundStream::read(std::int16_t* out, std::size_t n) {
    const auto ch = static_cast<std::size_t>(info_.channels);
    const std::uint64_t r = read_.load(std::memory_order_relaxed);
    const std::uint64_t w = written_.load(std::memory_order_acquire);
    // skip() and earlier short reads can put r ahead of w, and the unsigned difference would then
    // wrap.
    const std::size_t avail = w > r ? static_cast<std::size_t>(std::min<std::uint64_t>(w - r, n)) : 0;
    const std::size_t at = static_cast<std::size_t>(r % kCapacity);
    // The frames may run over the ring's end: with r at 16000 and 1000 available, 384 come from
    // the end and 616 from the start.
    const std::size_t first = std::min(avail, kCapacity - at);
    std::memcpy(out, &ring_[at * ch], first * ch * sizeof(std::int16_t));
    std::memcpy(out + first * ch, ring_.data(), (avail - first) * ch * sizeof(std::int16_t));
    std::memset(out + avail * ch, 0, (n - avail) * ch * sizeof(std::int16_t));
    // Moves on by all n frames, the silent ones included, so that a late decode does not delay the
    // play.
    read_.store(r + n, std::memory_order_release);
}

void SoundStream::produce(std::int16_t* dst, std::size_t n) {
    const auto ch = static_cast<std::size_t>(info_.channels);
    std::size_t done = 0;
    while (done < n) {
        if (failed_ || info_.frames == 0) {
            std::memset(dst + done * ch, 0, (n - done) * ch * sizeof(std::int16_t));
            return;
        }
        const std::size_t want = std::min(n - done, info_.frames - filePos_);
        const std::size_t got = reader_.read(dst + done * ch, want);
        done += got;
        filePos_ += got;
        if (got < want) {
            // The next turn of the loop fills the remainder with silence. The flag is not cleared
            // again, so the rest of this play stays silent.
            failed_ = true;
            continue;
        }
        if (filePos_ >= info_.frames) {
            // From the start again: a fresh open reads exactly what the first pass read.
            filePos_ = 0;
            std::string error;
            if (!reader_.open(path_, error)) failed_ = true;
        }
    }
}

bool SoundStream::fill() {
    if (!opened_) {
        opened_ = true;
        std::string error;
        if (!reader_.open(path_, error)) failed_ = true;
        else reader_.seek(start_);
        filePos_ = start_;
    }
    const std::uint64_t r = read_.load(std::memory_order_acquire);
    std::uint64_t w = written_.load(std::memory_order_relaxed);
    if (r > w) {
        // The reader went past what was there: go on from where it is.
        w = r;
        // The counters run over the whole play, not the recording: start 50 and r 180 in 100
        // frames give file frame 30.
        if (info_.frames > 0) filePos_ = static_cast<std::size_t>((start_ + r) % info_.frames);
        if (!failed_) reader_.seek(filePos_);
        written_.store(w, std::memory_order_release);
    }
    std::size_t space = kCapacity - static_cast<std::size_t>(w - r);
    // Once primed, small gaps are left until a block of 2048 frames is free. The writer stays at
    // most kCapacity frames ahead of the reader, so unread frames are not overwritten.
    if (primed() && space < kBlockFrames) return false;
    const auto ch = static_cast<std::size_t>(info_.channels);
    while (space > 0) {
        const std::size_t at = static_cast<std::size_t>(w % kCapacity);
        const std::size_t n = std::min(space, kCapacity - at);
        produce(&ring_[at * ch], n);
        w += n;
        space -= n;
        // Published after each run, so the reader can use the part up to the ring's end while the
        // part at its start is still being decoded.
        written_.store(w, std::memory_order_release);
    }
    primed_.store(true, std::memory_order_release);
    return true;
}

SoundDecoder& SoundDecoder::shared() {
    static SoundDecoder decoder;
    return decoder;
}

SoundDecoder::~SoundDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between its test and going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SoundDecoder::start() {
    // Runs with mutex_ held, so two first requests cannot both start a thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void SoundDecoder::decode(std::shared_ptr<SampleStore> store, std::uint64_t generation, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        start();
        Job job{std::move(store), generation};
        // Of two urgent jobs waiting, the later one is decoded first.
        if (urgent) jobs_.push_front(std::move(job));
        else jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void SoundDecoder::stream(const std::shared_ptr<SoundStream>& s) {
    {
        std::lock_guard lock(mutex_);
        start();
        streams_.push_back(s);
        // The worker may be decoding and not waiting when the notify comes; the flag then keeps it
        // from going to sleep before the stream's first fill.
        freshStream_ = true;
    }
    wake_.notify_all();
}

void SoundDecoder::wait() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool primed = std::all_of(streams_.begin(), streams_.end(), [](const std::weak_ptr<SoundStream>& w) {
            auto s = w.lock();
            return !s || s->topped();
        });
        if (jobs_.empty() && !busy_ && primed) return;
        idle_.wait_for(lock, std::chrono::milliseconds(1));
    }
}

void SoundDecoder::decodeWhole(const Job& job) {
    SampleStore& store = *job.store;
    {
        std::lock_guard lock(store.mutex);
        if (store.generation != job.generation || !store.queued) return;
    }
    const std::size_t frames = store.info.frames;
    std::vector<std::int16_t> pcm(frames * static_cast<std::size_t>(store.info.channels), 0);
    SoundFileReader reader;
    std::string error;
    if (reader.open(store.path, error)) {
        // The header gave the length; what cannot be read of it stays silent.
        if (reader.read(pcm.data(), frames) < frames) error = reader.error();
    }
    // Tested again because the file was read without the lock. After a fetch (1), a drop (2) and
    // another fetch (3), the job numbered 1 is discarded and the one numbered 3 kept.
    std::lock_guard lock(store.mutex);
    if (store.generation != job.generation || !store.queued) return;
    store.queued = false;
    store.error = error;
    store.keep(std::move(pcm));
}

void SoundDecoder::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // Strong references for this pass, so a stream whose play ends is not destroyed while it
        // is being filled.
        std::vector<std::shared_ptr<SoundStream>> live;
        std::erase_if(streams_, [&](const std::weak_ptr<SoundStream>& w) {
            auto s = w.lock();
            if (!s) return true;
            live.push_back(std::move(s));
            return false;
        });
        std::optional<Job> job;
        if (!jobs_.empty()) {
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The job has left the queue but is not done; wait() needs this to see it.
        busy_ = true;
        freshStream_ = false;
        lock.unlock();
        bool worked = false;
        std::size_t ahead = SoundStream::kCapacity;
        for (const auto& s : live) {
            // fill() stands on the left of the ||, or the streams after the first that worked
            // would be skipped.
            worked = s->fill() || worked;
            ahead = std::min(ahead, s->framesBeforeTopUp());
        }
        live.clear();
        if (job) {
            decodeWhole(*job);
            job.reset();
            worked = true;
        }
        lock.lock();
        busy_ = false;
        idle_.notify_all();
        if (worked || freshStream_ || !jobs_.empty() || stop_) continue;
        if (streams_.empty()) wake_.wait(lock);
        // Sleep until the next block is free to top up (at the mixer's rate), which leaves
        // the ring most of its third of a second ahead.
        else {
            constexpr std::size_t kFramesPerMs = SoundMixer::kSampleRate / 1000;
            // With 960 frames to go at 48 per millisecond it sleeps 20 ms. The lower bound keeps
            // it from spinning when a block is nearly free.
            wake_.wait_for(lock, std::chrono::milliseconds(std::clamp<std::size_t>(ahead / kFramesPerMs, 4, 40)));
        }
    }
}

}  // namespace rt
