#pragma once
#include "runtime/display/Geometry.h"
#include "shell/Screen.h"

class Yoppa;

// Deprecated: the reward stand-ins' name for Screen (shell/Screen.h), with the helpers they
// still call. New screens derive from Screen, find their root with `Yoppa::of(this)` and play
// sounds through `sounds::`; this goes once the gift showcase and toy scenes are real.
class PlaceholderScreen : public Screen {
protected:
    explicit PlaceholderScreen(rt::Point origin = {}, int totalFrames = 1) : Screen(origin, totalFrames) {}

    // Yoppa::of(this).
    Yoppa* root() const;
    // sounds::play, setEffectsVolume, setMusicVolume, fadeMusicStep.
    static void playSound(int id);
    static void setEffectsLevel(int percent);
    static void setMusicLevel(int percent);
    static void fadeMusicStep();
};
