#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "minigames/songpiano/SongPianoData.h"
#include "runtime/time/Tween.h"
#include "steps/framework/MiniGameStep.h"

// Mini-game 17: a piano of thirteen keys, played freely. From the second note on the play
// button "btnPlay" (tapped through "hitButton") opens a chooser of three songs; a chosen
// song, shown by "songMc", lights the key to play next (frame 3) and moves on each time that
// key is played, until it is through. Keys answer once the start delay is over.
class YPMiniStep_Piano2 : public MiniGameStep {
public:
    static constexpr int kLevel = 17;
    // The frames of the play button's appear clip; its last one makes the button available.
    static constexpr int kAppearFrames = 16;
    static constexpr double kChooserX = 400, kChooserIn = 100, kChooserOut = -100, kSlideSeconds = 0.5;

    YPMiniStep_Piano2();

    bool isBoard = false;         // the keys answer
    std::string str;              // the element under the pointer at the last press
    rt::WeakRef<rt::Clip> prevMC; // the key the last press played
    int keyCnt = 0;               // presses that sounded, over the visit
    bool moveFlag = false;        // a key was sounded by gliding and the pointer has not left it
    std::string songToPlay;       // "opt1".."opt3" or ""
    std::deque<std::string_view> song;  // keys still to play (without "btn"), the next first
    bool songFlag = false;        // a song is being played
    std::string keyToPress;       // the lit key's instance name
    rt::Ref<rt::Container> songPopup;  // the chooser while it is on the scene

    // Plays the sound of a key named without "btn"; any other name plays nothing.
    void playEffects(std::string_view name);
    // The chooser has gone: every key up, the play button back, and the chosen song, if any,
    // lights its first key.
    void startSong();

    void onMove(rt::PointerEvent& e) override;
    void onOut(rt::PointerEvent& e) override;
    void onUp(rt::PointerEvent& e) override;
    void onRoll(rt::PointerEvent& e) override;

protected:
    void stepArt() override;
    // Pimmi shows only for the good-bye.
    void stepCharacters() override;
    void everyDown(rt::PointerEvent& e) override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;

private:
    // The key clip of an instance name, null for any other name.
    rt::Clip* key(std::string_view element) const;
    void pressKey(rt::Clip& key, std::string_view element);
    void releasePressed();
    void openChooser();
    void choose(const std::string& name);
    void setChooserTaps(bool on);
    void onSlideIn();
    void onSlideOut();
    // Takes the lit key off the song and lights the next one, or ends the song.
    void advance();
    void lightNext();

    rt::Ref<rt::Tween> slideIn_;
    rt::Ref<rt::Tween> slideOut_;  // the first slide-out: its end removes the chooser
};
