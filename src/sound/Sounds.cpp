/*
 * Forwards each call to the controller named by the root's statics, looked up anew every time, so
 * no pointer is kept here when the controller is replaced or goes away.
 */
#include "sound/Sounds.h"

#include <algorithm>

#include "root/RootStatics.h"
#include "sound/YPSoundController.h"

namespace sounds {

YPSoundController* controller() { return GameStatics::S.soundController; }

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

void fadeMusicStep() {
    RootStatics& S = GameStatics::S;
    if (!S.gameActive || S.musicOff || S.Sn <= 0) return;
    // A level that is not a whole number still ends at 0.
    S.Sn = std::max(0.0, S.Sn - 1);
    // The cast drops the fraction: an Sn of 12.5 becomes 11.5 and is sent as 11, while 0.4 goes
    // straight to 0. Once Sn is 0 the test above ends the fade.
    setMusicVolume(static_cast<int>(S.Sn));
}

}  // namespace sounds
