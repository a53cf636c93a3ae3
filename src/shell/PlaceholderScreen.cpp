/*
 * Forwards each helper to Yoppa or the sounds functions and keeps no state, so subclasses can call
 * them without including those headers.
 */
#include "shell/PlaceholderScreen.h"

#include "shell/Yoppa.h"
#include "sound/Sounds.h"

Yoppa* PlaceholderScreen::root() const { return Yoppa::of(this); }

void PlaceholderScreen::playSound(int id) { sounds::play(id); }

void PlaceholderScreen::setEffectsLevel(int percent) { sounds::setEffectsVolume(percent); }

void PlaceholderScreen::setMusicLevel(int percent) { sounds::setMusicVolume(percent); }

void PlaceholderScreen::fadeMusicStep() { sounds::fadeMusicStep(); }
