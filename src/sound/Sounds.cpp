#include "sound/Sounds.h"

#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"

namespace sounds {

YPSoundController* controller() { return Yoppa::S.soundController; }

void play(int id) {
    if (auto* sc = controller()) sc->playSound(id);
}

void stop(int id) {
    if (auto* sc = controller()) sc->stopSound(id);
}

void stopAllEffects() {
    if (auto* sc = controller()) sc->stopAllSoundEffects();
}

void playMusic(int id) {
    if (auto* sc = controller()) sc->playMusic(id);
}

void stopMusic(int id) {
    if (auto* sc = controller()) sc->stopMusic(id);
}

void setMusicVolume(int percent) {
    if (auto* sc = controller()) sc->setMusicVolume(percent);
}

void setEffectsVolume(int percent) {
    if (auto* sc = controller()) sc->setSoundVolume(percent);
}

}  // namespace sounds
