#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio/SoundFile.h"

namespace rt {

// The samples of one recording that is decoded whole, filled by the decoder thread. The
// audio thread reads `data` only; everything else is under `mutex`.
struct SampleStore {
    SampleStore(std::string path, SoundFileInfo info) : path(std::move(path)), info(info) {}
    ~SampleStore();
    SampleStore(const SampleStore&) = delete;
    SampleStore& operator=(const SampleStore&) = delete;

    // Takes decoded samples (made elsewhere) as this store's own.
    void keep(std::vector<std::int16_t> samples);
    void drop();
    std::size_t bytes() const { return info.frames * std::size_t(info.channels) * sizeof(std::int16_t); }

    const std::string path;  // empty for samples made in memory
    const SoundFileInfo info;
    std::atomic<const std::int16_t*> data{nullptr};
    std::mutex mutex;
    std::vector<std::int16_t> pcm;
    std::uint64_t generation = 0;  // bumped by every request and every drop
    bool queued = false;
    std::string error;  // a decode that failed part way, for the game thread to report
};

// Samples held by every SampleStore of the process, in bytes.
std::size_t decodedSampleBytes();

// One play of a long recording, decoded a block at a time into a ring that the mixer
// reads. It runs on from the end of the recording into its start again, without a gap, for
// as long as the play goes on. Frames not decoded yet read as silence, and the decoder
// then skips what the reader has passed.
class SoundStream {
public:
    static constexpr std::size_t kCapacity = 16384;  // frames, about a third of a second
    static constexpr std::size_t kBlockFrames = 2048;  // the least the decoder tops up
    SoundStream(std::string path, SoundFileInfo info, std::size_t startFrame);

    int channels() const { return info_.channels; }
    // The first blocks are in (or the file could not be read).
    bool primed() const { return primed_.load(std::memory_order_acquire); }
    // Reader side (audio thread, or the game thread without a device): n frames onwards.
    void read(std::int16_t* out, std::size_t n);
    void skip(std::size_t n) { read_.fetch_add(n, std::memory_order_acq_rel); }
    // Primed, and filled to within a block of the ring's size.
    bool topped() const { return framesBeforeTopUp() > 0; }
    std::size_t bytes() const { return ring_.size() * sizeof(std::int16_t); }
    // Frames the reader can take before a fill() has a block to top up (0: it has now).
    std::size_t framesBeforeTopUp() const {
        const std::uint64_t r = read_.load(std::memory_order_acquire), w = written_.load(std::memory_order_acquire);
        if (!primed() || w < r) return 0;
        const std::size_t space = kCapacity - static_cast<std::size_t>(w - r);
        return space < kBlockFrames ? kBlockFrames - space : 0;
    }

    // Decoder thread: tops the ring up; false when there was nothing to do.
    bool fill();

private:
    void produce(std::int16_t* dst, std::size_t n);

    const std::string path_;
    const SoundFileInfo info_;
    const std::size_t start_;
    std::vector<std::int16_t> ring_;
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
    std::atomic<bool> primed_{false};
    // Decoder thread only.
    SoundFileReader reader_;
    bool opened_ = false;
    bool failed_ = false;
    std::size_t filePos_ = 0;  // frame of the recording the next written frame comes from
};

// One worker thread for the process: decodes recordings whole on request (a play that waits
// first) and keeps every live stream filled.
class SoundDecoder {
public:
    static SoundDecoder& shared();
    ~SoundDecoder();

    void decode(std::shared_ptr<SampleStore> store, std::uint64_t generation, bool urgent);
    void stream(const std::shared_ptr<SoundStream>& s);
    // Blocks until nothing is queued or decoding and every stream is topped up (for tests
    // and benchmarks: a device reading a stream all the while may keep it from returning).
    void wait();

private:
    SoundDecoder() = default;
    struct Job {
        std::shared_ptr<SampleStore> store;
        std::uint64_t generation;
    };
    void start();
    void run();
    static void decodeWhole(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<std::weak_ptr<SoundStream>> streams_;
    bool busy_ = false;
    bool freshStream_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace rt
