#pragma once
#include <array>
#include <optional>

#include "minigames/KeyPlayStep.h"
#include "sound/SoundIds.h"

// Mini-game 11: a toy piano of eight keys, six animal buttons that make their sounds, the
// notes "musicMc" that show while music is made, and the volume slider "volMc" whose grip
// "innerMc" sets the root's pianoVol for every piano sound.
class YPMiniStep_Piano : public KeyPlayStep {
public:
    static constexpr int kLevel = 11;
    static constexpr std::array<InstrumentKey, 8> kKeys = {{
        {"btnC1", "C1", SoundIds::SOUND_C1PIANO},
        {"btnD", "D", SoundIds::SOUND_DPIANO},
        {"btnE", "E", SoundIds::SOUND_EPIANO},
        {"btnF", "F", SoundIds::SOUND_FPIANO},
        {"btnG", "G", SoundIds::SOUND_GPIANO},
        {"btnA", "A", SoundIds::SOUND_APIANO},
        {"btnB", "B", SoundIds::SOUND_BPIANO},
        {"btnC2", "C2", SoundIds::SOUND_C2PIANO},
    }};
    static constexpr std::array<InstrumentKey, 6> kAnimals = {{
        {"catMc", "cat", SoundIds::SOUND_CATPIANO},
        {"bunnyMc", "bunny", SoundIds::SOUND_BUNNYPIANO},
        {"frogMc", "frog", SoundIds::SOUND_FROGPIANO},
        {"sheepMc", "sheep", SoundIds::SOUND_SHEEPPIANO},
        {"fishMc", "fish", SoundIds::SOUND_FISHPIANO},
        {"duckMc", "duck", SoundIds::SOUND_DUCKPIANO},
    }};
    static constexpr int kSliderFrames = 10;
    static constexpr double kSliderStep = 10;
    // The note animation's frame on which it closes musicMc.
    static constexpr int kNoteFrames = 32;

    YPMiniStep_Piano();

    std::optional<double> prevY;

    // Plays a key's or an animal's sound at pianoVol.
    void playEffects(std::string_view name) override;
    void onMove(rt::PointerEvent& e) override;

protected:
    void stepArt() override;
    void stepDown(rt::PointerEvent& e) override;
    void keyStruck(rt::Clip& key) override;

private:
    void showNotes();
};
