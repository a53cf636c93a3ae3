#pragma once
#include <memory>
#include <string>

#include "runtime/audio/Sound.h"
#include "sound/SoundIds.h"
#include "sound/SoundLibrary.h"
#include "sound/SoundSlots.h"

// Owns every voice, effect and tune of the game, addressed by id (the constants of SoundIds).
// Effects: any number at once, at most one channel per id. Music: one current track; starting
// another stops it. Each group has a level (percent / 100, 0.6 at start) that multiplies every
// object's own factor. Muting is a level of 0, never a refusal to play: whether the user
// switched a group off lives in the root, not here.
class YPSoundController : public SoundIds {
public:
    // Reads the recordings from <assets>/sounds.
    YPSoundController();
    explicit YPSoundController(std::string soundFolder);
    YPSoundController(const YPSoundController&) = delete;
    YPSoundController& operator=(const YPSoundController&) = delete;

    // Makes `id` the current sound id and plays its object at the effects level: a one-shot
    // restarts from its beginning, a running loop is left as it is.
    void playSound(int id);
    void stopSound(int id);
    void stopCurrentSound();
    // Stops every sound object; music goes on.
    void stopAllSoundEffects();
    // Makes `id` the current track and has it running: the running track is left alone, a
    // stopped one starts again from its beginning, another one replaces it.
    void playMusic(int id);
    // Stops the current track, whatever id is passed; it stays the current one.
    void stopMusic(int id = -1);
    // Percent, clamped to 0..100; applied to the current track at once.
    void setMusicVolume(int v);
    // Percent, at least 0 (above 100 boosts); applied to every sounding effect at once.
    void setSoundVolume(int v);

    // The objects by id, each below its space's size; null for an id without one.
    SoundSlots<kSoundSlots> sounds;
    SoundSlots<kMusicSlots> musics;

    int currentSoundIndex() const { return currentSoundIndex_; }
    int currentMusicIndex() const { return currentMusicIndex_; }
    const rt::SoundTransform& soundTransform() const { return soundTransform_; }
    const rt::SoundTransform& musicTransform() const { return musicTransform_; }
    const SoundLibrary& library() const { return *library_; }

    static constexpr double kStartLevel = 0.6;

private:
    void createMusicObject(int id);
    void createSoundObject(int id);
    std::unique_ptr<CustomSound> makeObject(std::string_view asset, double factor, bool loop);

    // Declared first: the objects read their recordings from it.
    std::unique_ptr<SoundLibrary> library_;
    int currentSoundIndex_ = -1;
    int currentMusicIndex_ = -1;
    rt::SoundTransform soundTransform_{kStartLevel, 0};
    rt::SoundTransform musicTransform_{kStartLevel, 0};
};
