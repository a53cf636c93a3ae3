/*
 * Passes the steps' sound calls on to the YPSoundController that Yoppa::S holds. The controller is
 * fetched anew on every call, so a call made while there is none is silently dropped.
 */
#include "steps/framework/StepSounds.h"

#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"

namespace stepSound {
namespace {
YPSoundController* controller() { return Yoppa::S.soundController; }
}  // namespace

void play(int id) {
    if (auto* sc = controller()) sc->playSound(id);
}

void stopAllEffects() {
    if (auto* sc = controller()) sc->stopAllSoundEffects();
}

void setEffectsVolume(int percent) {
    if (auto* sc = controller()) sc->setSoundVolume(percent);
}

void playMusic(int id) {
    if (auto* sc = controller()) sc->playMusic(id);
}

void stopMusic(int id) {
    if (auto* sc = controller()) sc->stopMusic(id);
}

}  // namespace stepSound
