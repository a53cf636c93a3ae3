/*
 * Reads sound files through libsndfile and gives them out as 16-bit frames at 48 kHz, mono or
 * stereo. After open, seek moves only the output position; read turns that into input frames and
 * has cover bring them into a sliding window of converted samples. Files at 48 kHz are copied from
 * the window, and other rates are interpolated from four neighbouring input frames. An error stays
 * set and ends further reads until the next open. Where only the length is wanted, simple Ogg
 * Vorbis files are answered from their page headers.
 */
#include "runtime/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace rt {

namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kChunkFrames = 4096;

// lround clamped to 16 bits (halves away from zero, NaN to the lowest), without a libm call
// so that loops over it vectorise. In double, x + 0.5 is exact, so truncation rounds as lround.
inline std::int16_t roundPcm(float x) {
    // Comparisons with NaN are false, so this order of operands sends NaN to the lower bound; the
    // cast to int below needs a value in range.
    x = x > -32768.0f ? x : -32768.0f;
    x = x < 32767.0f ? x : 32767.0f;
    const double d = x;
    return static_cast<std::int16_t>(static_cast<int>(d + std::copysign(0.5, d)));
}

std::int16_t toPcm16(float v) { return roundPcm(v * 32768.0f); }

// Output frames resampled per cover() of their inputs.
constexpr std::size_t kResampleBlock = 1024;

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The length of a single-stream Ogg Vorbis file from its first and last pages, without
// setting up a decoder (which costs most of an open). False for anything else.
bool oggVorbisInfo(const std::string& path, SoundFileInfo& info) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // Room for a page header (27 bytes), its longest segment table (255) and the 16 bytes of the
    // identification header up to the sample rate.
    unsigned char head[27 + 255 + 16];
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    // The first page begins the stream and holds the identification header alone.
    bool ok = got >= 28 && std::memcmp(head, "OggS", 4) == 0 && head[4] == 0 && (head[5] & 2) != 0;
    // Byte 26 counts the entries of the segment table, which the packet follows: with one entry it
    // starts at byte 28.
    const std::size_t packet = ok ? 27 + std::size_t(head[26]) : 0;
    ok = ok && got >= packet + 16 && std::memcmp(head + packet, "\x01vorbis", 7) == 0;
    const std::uint32_t serial = ok ? le32(head + 14) : 0;
    const int channels = ok ? head[packet + 11] : 0;
    const std::uint32_t rate = ok ? le32(head + packet + 12) : 0;
    std::vector<unsigned char> tail;
    if (ok && channels > 0 && rate > 0 && std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        // An Ogg page takes at most 27 + 255 + 255 * 255 = 65307 bytes, so this much of the end
        // holds the whole last page.
        const long from = std::max(0L, size - 65536L);
        tail.resize(static_cast<std::size_t>(size - from));
        if (size < 0 || std::fseek(f, from, SEEK_SET) != 0 || std::fread(tail.data(), 1, tail.size(), f) != tail.size())
            tail.clear();
    }
    std::fclose(f);
    // The last page of the stream ends the file; its granule position is the length.
    for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 : 0; tail.size() >= 27; --i) {
        const unsigned char* p = tail.data() + i;
        // The four letters can also turn up inside audio data, so the version, the stream's serial
        // number and the room for the segment table have to fit as well.
        if (std::memcmp(p, "OggS", 4) == 0 && p[4] == 0 && le32(p + 14) == serial && i + 27 + p[26] <= tail.size()) {
            std::size_t body = 0;
            for (int k = 0; k < p[26]; ++k) body += p[27 + k];
            std::uint64_t granule = 0;
            for (int k = 7; k >= 0; --k) granule = granule << 8 | p[6 + k];
            // The page has to end exactly where the file does. A granule position of all ones
            // means that no packet ends on the page, so it gives no length, and the caller falls
            // back to a full open.
            if (i + 27 + p[26] + body != tail.size() || granule == ~std::uint64_t(0) || granule == 0 ||
                granule >= (std::uint64_t(1) << 40))
                return false;
            info.channels = std::min(channels, 2);
            // Rounded just as in SoundFileReader::open, so both ways give the same length: 44100
            // frames at 44100 Hz become 48000.
            info.frames = rate == std::uint32_t(kRate)
                              ? static_cast<std::size_t>(granule)
                              : static_cast<std::size_t>(std::llround(double(granule) * kRate / double(rate)));
            return true;
        }
        if (i == 0) break;
    }
    return false;
}

}  // namespace

bool readSoundInfo(const std::string& path, SoundFileInfo& info, std::string& error) {
    // info is written only on success, so a false return leaves nothing half set.
    if (oggVorbisInfo(path, info)) return true;
    SoundFileReader reader;
    if (!reader.open(path, error)) return false;
    info = reader.info();
    return true;
}

SoundFileReader::~SoundFileReader() { close(); }

void SoundFileReader::close() {
    if (file_) sf_close(file_);
    file_ = nullptr;
}

bool SoundFileReader::open(const std::string& path, std::string& error) {
    close();
    error_.clear();
    SF_INFO sfi{};
    file_ = sf_open(path.c_str(), SFM_READ, &sfi);
    // With no handle to ask, libsndfile reports the error of the failed open through a null one.
    if (!file_) error_ = sf_strerror(nullptr);
    else if (sfi.channels < 1 || sfi.samplerate < 1) error_ = "no channels or sample rate";
    else if (sfi.frames <= 0) error_ = "no samples";
    if (!error_.empty()) {
        close();
        error = error_;
        return false;
    }
    fileChannels_ = sfi.channels;
    rate_ = sfi.samplerate;
    inFrames_ = sfi.frames;
    // Channels after the second are left out, not mixed in.
    info_.channels = std::min(fileChannels_, 2);
    info_.frames = rate_ == kRate ? static_cast<std::size_t>(inFrames_)
                                  : static_cast<std::size_t>(std::llround(double(inFrames_) * kRate / double(rate_)));
    pos_ = 0;
    window_.clear();
    windowStart_ = filePos_ = 0;
    // The chunk takes frames with all the file's channels; the window holds only the one or two
    // that are kept.
    chunk_.resize(static_cast<std::size_t>(kChunkFrames * fileChannels_));
    return true;
}

// The file itself moves when cover next needs it. A position at or past the end makes read return
// 0.
void SoundFileReader::seek(std::size_t frame) { pos_ = std::min(frame, info_.frames); }

// Brings input frames lo to hi, both included, into the window. It holds the frames from
// windowStart_ up to but not including filePos_, which is also where the file stands, so reading
// forwards needs no seek.
bool SoundFileReader::cover(std::int64_t lo, std::int64_t hi) {
    const auto n = static_cast<std::size_t>(info_.channels);
    if (lo < windowStart_ || lo > filePos_) {
        if (sf_seek(file_, lo, SEEK_SET) < 0) {
            error_ = "cannot seek";
            return false;
        }
        window_.clear();
        windowStart_ = filePos_ = lo;
    } else if (lo - windowStart_ >= kChunkFrames) {
        // Frames before lo are dropped only once 4096 of them have gathered, which saves moving
        // the window's contents on each small step.
        window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(std::size_t(lo - windowStart_) * n));
        windowStart_ = lo;
    }
    // Reads whole chunks and may go past hi: from an empty window at 0, hi = 5000 brings in 8192
    // frames, and the surplus serves later calls.
    while (filePos_ <= hi) {
        const sf_count_t got = sf_readf_float(file_, chunk_.data(), kChunkFrames);
        // The frames read before the failure stay in the window, so read can still give out those
        // that are complete.
        if (got <= 0) {
            error_ = sf_error(file_) != SF_ERR_NO_ERROR ? sf_strerror(file_) : "the file ends before its length";
            return false;
        }
        const std::size_t at = window_.size();
        window_.resize(at + std::size_t(got) * n);
        std::int16_t* dst = window_.data() + at;
        const float* src = chunk_.data();
        if (std::size_t(fileChannels_) == n) {
            for (std::size_t i = 0; i < std::size_t(got) * n; ++i) dst[i] = toPcm16(src[i]);
        } else {
            for (sf_count_t i = 0; i < got; ++i)
                for (std::size_t c = 0; c < n; ++c) dst[std::size_t(i) * n + c] = toPcm16(src[i * fileChannels_ + sf_count_t(c)]);
        }
        filePos_ += got;
    }
    return true;
}

std::size_t SoundFileReader::read(std::int16_t* out, std::size_t n) {
    if (!file_ || !error_.empty()) return 0;
    const int ch = info_.channels;
    const std::int64_t last = inFrames_ - 1;
    std::size_t done = 0;
    if (rate_ == kRate) {
        while (done < n && pos_ < info_.frames) {
            const auto lo = static_cast<std::int64_t>(pos_);
            // Asks for a single frame, then copies as much as the window happens to hold from
            // there on.
            if (!cover(lo, lo)) break;
            const auto m = std::min<std::size_t>(n - done, std::size_t(filePos_ - lo));
            std::memcpy(out + done * std::size_t(ch), &window_[std::size_t(lo - windowStart_) * std::size_t(ch)],
                        m * std::size_t(ch) * sizeof(std::int16_t));
            pos_ += m;
            done += m;
        }
        return done;
    }
    // Input frames per output frame. At 44100 Hz it is 0.91875, so output frame 1000 lies at input
    // 918.75, between frames 918 and 919 with t = 0.75.
    const double step = double(rate_) / kRate;
    auto clampIn = [last](std::int64_t i) { return std::clamp<std::int64_t>(i, 0, last); };
    const auto uch = static_cast<std::size_t>(ch);
    while (done < n && pos_ < info_.frames) {
        // The inputs of a block of output frames are read in at once (the input index grows
        // with the output's), then each frame is computed on its own.
        const std::size_t m = std::min({n - done, info_.frames - pos_, kResampleBlock});
        const auto first = static_cast<std::int64_t>(double(pos_) * step);
        const auto lastIn = static_cast<std::int64_t>(double(pos_ + m - 1) * step);
        // Each output frame needs one input before its position and two after it. Outside the file
        // the first or last frame is repeated.
        const bool covered = cover(clampIn(first - 1), clampIn(lastIn + 2));
        // Taken after cover, which may move the window's storage and its start.
        const std::int16_t* w = window_.data();
        const std::int64_t base = windowStart_, end = filePos_;
        // Frame k of the block, or false where its inputs did not come in (after a read error,
        // the frames before that are still given).
        auto frame = [&]<std::size_t C>(std::size_t k, bool check) {
            // Worked out from the frame number and not summed up step by step, so no error builds
            // up and a seek gives the same values as reading through.
            const double pos = double(pos_ + k) * step;
            const auto i = static_cast<std::int64_t>(pos);
            const float t = static_cast<float>(pos - double(i));
            const std::int64_t i0 = clampIn(i - 1), i1 = clampIn(i), i2 = clampIn(i + 1), i3 = clampIn(i + 2);
            if (check && (i0 < base || i3 >= end)) return false;
            const std::int16_t* q0 = w + std::size_t(i0 - base) * C;
            const std::int16_t* q1 = w + std::size_t(i1 - base) * C;
            const std::int16_t* q2 = w + std::size_t(i2 - base) * C;
            const std::int16_t* q3 = w + std::size_t(i3 - base) * C;
            std::int16_t* o = out + (done + k) * C;
            for (std::size_t c = 0; c < C; ++c) {
                const float p0 = float(q0[c]), p1 = float(q1[c]), p2 = float(q2[c]), p3 = float(q3[c]);
                // A Catmull-Rom cubic: it gives p1 at t = 0 and p2 at t = 1, and can overshoot
                // between them. The inputs 0, 100, 100, 0 at t = 0.5 give 112.5, stored as 113,
                // which is why roundPcm has to clamp.
                const float v = p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
                o[c] = roundPcm(v);
            }
            return true;
        };
        auto run = [&]<std::size_t C>() {
            std::size_t k = 0;
            if (covered)
                for (; k < m; ++k) frame.template operator()<C>(k, false);
            else
                while (k < m && frame.template operator()<C>(k, true)) ++k;
            return k;
        };
        // The channel count becomes a template argument so that the loop over channels has a fixed
        // length.
        const std::size_t k = uch == 2 ? run.template operator()<2>() : run.template operator()<1>();
        pos_ += k;
        done += k;
        // After a failed cover the frames that could be made are returned; the error it set makes
        // the next read return 0.
        if (k < m || !covered) break;
    }
    return done;
}

}  // namespace rt
