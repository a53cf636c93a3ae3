#pragma once
#include <cstdint>
#include <string>

namespace rt {

class SoundMixer;

// The SDL output that pulls 48 kHz float stereo from a mixer on SDL's audio thread.
// Without a sound card it falls back to SDL's dummy driver (which still pulls at the
// device's pace); if even that fails the game runs silent and whoever drives the
// clock must advance the mixer itself (SoundMixer::advanceSilently).
class AudioDevice {
public:
    explicit AudioDevice(SoundMixer& mixer) : mixer_(mixer) {}
    ~AudioDevice() { close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output and starts pulling. Logs one line; false when no device,
    // not even the dummy one, opened.
    bool open();
    void close();

    bool isOpen() const { return device_ != 0; }
    // True when the sound reaches a real output, not the dummy driver.
    bool isReal() const { return isOpen() && driver_ != "dummy"; }
    const std::string& driver() const { return driver_; }

private:
    enum class Init { None, Subsystem, DummyDriver };
    bool openOn(Init how);
    static void pull(void* self, std::uint8_t* stream, int len);

    SoundMixer& mixer_;
    std::uint32_t device_ = 0;
    Init init_ = Init::None;
    std::string driver_;
};

}  // namespace rt
