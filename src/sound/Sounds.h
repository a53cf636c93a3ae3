#pragma once

class YPSoundController;

// The sound controller's calls, the one way every part of the game plays and stops sounds: each
// does nothing while there is no controller (before the root's Main, or in a test without one).
namespace sounds {

YPSoundController* controller();
void play(int id);
void stop(int id);
void stopAllEffects();
void playMusic(int id);
void stopMusic(int id);
// Percent, as the controller's setMusicVolume and setSoundVolume.
void setMusicVolume(int percent);
void setEffectsVolume(int percent);
// One frame of the music fade of the instructions and the parents' area: while the program
// is active and music is on, `Sn` goes down by 1 to 0 and becomes the music level.
void fadeMusicStep();

}  // namespace sounds
