#include "runtime/backend/sdl/AudioDevice.h"

#include <SDL.h>

#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {
constexpr int kBufferFrames = 1024;
}

bool AudioDevice::open() {
    if (isOpen()) return true;
    if (openOn(Init::Subsystem)) {
        Log::info("audio: " + driver_ + " output, 48000 Hz stereo");
        return true;
    }
    const std::string why = SDL_GetError();
    if (openOn(Init::DummyDriver)) {
        Log::warn("audio: no sound device (" + why + "), running silent on the dummy driver");
        return true;
    }
    Log::warn("audio: no sound device (" + why + "), running silent without a device");
    return false;
}

bool AudioDevice::openOn(Init how) {
    // The subsystem honours SDL_AUDIODRIVER; the fallback names the dummy driver, which
    // SDL never picks by itself.
    const bool started = how == Init::Subsystem ? SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 : SDL_AudioInit("dummy") == 0;
    if (!started) return false;
    init_ = how;

    SDL_AudioSpec want{};
    want.freq = SoundMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &AudioDevice::pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to the hardware's format behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        const std::string error = SDL_GetError();
        close();
        SDL_SetError("%s", error.c_str());
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    if (device_ != 0) {
        // Waits for a running callback, so the mixer is not touched after this.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (init_ == Init::Subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else if (init_ == Init::DummyDriver) SDL_AudioQuit();
    init_ = Init::None;
    driver_.clear();
}

void AudioDevice::pull(void* self, std::uint8_t* stream, int len) {
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer_.render(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

}  // namespace rt
