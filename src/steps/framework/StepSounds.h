#pragma once

// The sound controller's calls as the framework makes them: nothing happens while the
// root has no controller (before its Main, or in a unit test without one).
namespace stepSound {

void play(int id);
void stopAllEffects();
// Percent, as YPSoundController::setSoundVolume.
void setEffectsVolume(int percent);
void playMusic(int id);
void stopMusic(int id);

}  // namespace stepSound
