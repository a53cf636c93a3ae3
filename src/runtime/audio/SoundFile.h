#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace rt {

// A recording as the mixer sees it: one or two channels at 48 kHz.
struct SoundFileInfo {
    int channels = 0;
    std::size_t frames = 0;
};

// Reads the header only. False, with `error` set, for a file that cannot be played.
bool readSoundInfo(const std::string& path, SoundFileInfo& info, std::string& error);

// A recording read in order as 48 kHz 16-bit frames of its first one or two channels, from
// any frame on. Other rates go through cubic (Catmull-Rom) interpolation, computed the same
// way for every output frame, so a recording read in pieces equals one read whole. The length
// is the header's: frames * 48000 / rate, rounded.
class SoundFileReader {
public:
    SoundFileReader() = default;
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    bool open(const std::string& path, std::string& error);
    const SoundFileInfo& info() const { return info_; }
    // The next read starts at this 48 kHz frame.
    void seek(std::size_t frame);
    // Up to n frames into out (interleaved); fewer only at the end or after a read error.
    std::size_t read(std::int16_t* out, std::size_t n);
    const std::string& error() const { return error_; }

private:
    void close();
    // Moves the window so that it starts at or before input frame lo and reaches hi.
    bool cover(std::int64_t lo, std::int64_t hi);

    SNDFILE* file_ = nullptr;
    int fileChannels_ = 0;
    int rate_ = 0;
    std::int64_t inFrames_ = 0;
    SoundFileInfo info_;
    std::size_t pos_ = 0;                // next output frame
    std::vector<std::int16_t> window_;   // input frames from windowStart_, kept channels only
    std::int64_t windowStart_ = 0;
    std::int64_t filePos_ = 0;           // next input frame the file gives
    std::vector<float> chunk_;
    std::string error_;
};

}  // namespace rt
