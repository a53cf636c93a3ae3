/*
 * Builds a toy piano with coloured keys, animal buttons, rising notes and a volume slider, and
 * adds the last three to the key playing of KeyPlayStep. A struck key or a tapped animal shows the
 * notes through showNotes, and playEffects plays a sound at the volume in GameStatics::S.pianoVol.
 * Dragging the slider's grip changes its frame and that shared value. Children are found by name
 * ("musicMc", "volMc", "innerMc"), so the names given in stepArt must match those used by the
 * handlers.
 */
#include "minigames/piano/YPMiniStep_Piano.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Backgrounds.h"
#include "art/Icons.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "minigames/InstrumentArt.h"
#include "runtime/display/Shape.h"
#include "root/RootStatics.h"
#include "sound/CustomSound.h"
#include "sound/YPSoundController.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {

const LevelRegistry::Entry<YPMiniStep_Piano> kEntry;

constexpr double kKeyWidth = 60, kKeyGap = 4, kKeyHeight = 190, kFirstKeyX = 240, kKeyY = 340;
constexpr double kSliderX = 762, kSliderBottom = 400;

// An animal face on a round plate: still on frame 1, a hop from frame 2 that lands back
// on frame 1.
class AnimalButton : public rt::Clip {
public:
    static constexpr int kFrames = 14;
    AnimalButton(std::string_view word, art::Rgb plate) : rt::Clip(kFrames) {
        mouseChildren = false;
        auto body = rt::make<rt::Container>();
        auto disc = rt::make<rt::Shape>();
        disc->graphics.lineStyle(4, art::darker(plate, 0.35));
        disc->graphics.beginFill(art::lighter(plate, 0.45));
        disc->graphics.drawCircle(0, 0, 36);
        disc->graphics.endFill();
        body->addChild(disc);
        body->addChild(art::picture(word, 56));
        body_ = addChild(body);
        // Going back to frame 1 marks the button as ready, since stepDown starts a hop only from
        // there.
        addFrameScript(kFrames, [this] { gotoAndStop(1); });
        stop();
    }

protected:
    void poseFrame(int frame) override {
        // Frame 1 counts as the end of the hop, so the button rests at height 0. Frames 2 to 14
        // run t from 0 to 1, with the top at frame 8: 26 pixels up and 1.1 times the size.
        const double t = frame <= 1 ? 1 : static_cast<double>(frame - 2) / (kFrames - 2);
        body_->y = -std::sin(t * std::numbers::pi) * 26;
        body_->scaleX = body_->scaleY = 1 + 0.1 * std::sin(t * std::numbers::pi);
    }

private:
    rt::DisplayObject* body_ = nullptr;
};

// The note animation: three notes rise and sway; on its frame 32 it sends its holder,
// musicMc, back to frame 1.
class RisingNotes : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "music_61";
    RisingNotes() : rt::Clip(YPMiniStep_Piano::kNoteFrames) {
        for (int i = 0; i < 3; ++i) {
            auto note = rt::make<rt::Shape>();
            art::drawIcon(note->graphics, art::Icon::MusicNote, 44, art::kRainbow[static_cast<std::size_t>(i * 2 + 1)]);
            notes_[static_cast<std::size_t>(i)] = addChild(note);
        }
        addFrameScript(YPMiniStep_Piano::kNoteFrames, [this] {
            // The notes exist only on the holder's frame 2, so this takes them off the screen and
            // lets showNotes start them anew.
            if (auto* holder = dynamic_cast<rt::Clip*>(parent())) holder->gotoAndStop(1);
        });
    }

protected:
    void poseFrame(int frame) override {
        for (int i = 0; i < 3; ++i) {
            // The three notes are a third of a cycle apart, and the remainder wraps each one back
            // to the bottom. The fade over the last fifth of the rise covers the jump: at t = 0.9
            // the alpha is 0.5.
            const double t = std::fmod(static_cast<double>(frame) / YPMiniStep_Piano::kNoteFrames + i / 3.0, 1.0);
            rt::DisplayObject* n = notes_[static_cast<std::size_t>(i)];
            n->x = (i - 1) * 46 + std::sin(t * 2 * std::numbers::pi) * 10;
            n->y = -t * 70;
            n->alpha = t < 0.8 ? 1 : (1 - t) * 5;
        }
    }

private:
    std::array<rt::DisplayObject*, 3> notes_{};
};

// The volume slider: one frame per position, its grip innerMc 10 px higher on each.
class VolumeSlider : public rt::Clip {
public:
    VolumeSlider() : rt::Clip(YPMiniStep_Piano::kSliderFrames) {
        // N positions have N - 1 steps between them. The track reaches 12 pixels past the grip's
        // centre at both ends of this travel.
        const double travel = YPMiniStep_Piano::kSliderStep * (YPMiniStep_Piano::kSliderFrames - 1);
        auto track = rt::make<rt::Shape>();
        track->graphics.lineStyle(3, art::darker(art::palette::wood, 0.4));
        track->graphics.beginLinearGradient({{0, art::palette::green}, {1, art::palette::red}}, 0, 0, 0, -travel);
        track->graphics.drawRoundRect(-9, -travel - 12, 18, travel + 24, 18);
        track->graphics.endFill();
        auto speaker = rt::make<rt::Shape>();
        art::drawIcon(speaker->graphics, art::Icon::Speaker, 40);
        speaker->y = 40;
        addChild(track);
        addChild(speaker);
        auto grip = rt::make<rt::Container>();
        grip->name = "innerMc";
        grip->mouseChildren = false;
        auto knob = rt::make<rt::Shape>();
        knob->graphics.lineStyle(4, art::darker(art::palette::orange, 0.4));
        knob->graphics.beginRadialGradient({{0, art::lighter(art::palette::orange, 0.4)}, {1, art::palette::orange}}, -6, -6, 30,
                                           -8, -8);
        knob->graphics.drawCircle(0, 0, 28);
        knob->graphics.endFill();
        grip->addChild(knob);
        grip_ = addChild(grip);
        stop();
    }

protected:
    // Frame 1 puts the grip at the bottom, y 0, and the last frame puts it at -travel.
    void poseFrame(int frame) override { grip_->y = -YPMiniStep_Piano::kSliderStep * (frame - 1); }

private:
    rt::DisplayObject* grip_ = nullptr;
};

}  // namespace

YPMiniStep_Piano::YPMiniStep_Piano() : KeyPlayStep(kLevel, Kind::Held, kKeys) {
    name = "pianoGame";
    stop();
}

void YPMiniStep_Piano::stepArt() {
    auto background = art::background(art::Scene::Room);
    background->name = "clickArea";
    addChild(background);
    // The piano's body under the keys.
    auto body = rt::make<rt::Shape>();
    rt::Graphics& g = body->graphics;
    g.lineStyle(5, art::darker(art::palette::red, 0.45));
    g.beginLinearGradient({{0, art::lighter(art::palette::red, 0.2)}, {1, art::darker(art::palette::red, 0.2)}}, 0, 220, 0, 460);
    // The width allows for eight keys with their gaps, 8 * 64 + 36 = 548, and is not taken from
    // kKeys.size().
    g.drawRoundRect(kFirstKeyX - 50, 222, (kKeyWidth + kKeyGap) * 8 + 36, 232, 40);
    g.endFill();
    addChild(body);
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // The colour index does not wrap as it does for the animals below, so kRainbow needs at
        // least as many colours as there are keys.
        auto key = minigames::pianoKey(kKeyWidth, kKeyHeight, art::kRainbow[i]);
        key->name = std::string(kKeys[i].element);
        key->x = kFirstKeyX + (kKeyWidth + kKeyGap) * static_cast<double>(i);
        key->y = kKeyY;
        addChild(key);
    }
    for (std::size_t i = 0; i < kAnimals.size(); ++i) {
        // These pictures go with kAnimals by position, so both lists must keep the same order and
        // kAnimals may not have more than six rows.
        static constexpr const char* kWords[] = {"cat", "rabbit", "frog", "sheep", "fish", "duck"};
        auto animal = rt::make<AnimalButton>(kWords[i], art::kRainbow[(i + 2) % art::kRainbow.size()]);
        animal->name = std::string(kAnimals[i].element);
        animal->x = 246 + 88 * static_cast<double>(i);
        animal->y = 175;
        addChild(animal);
    }
    auto music = rt::make<rt::Clip>(2);
    music->name = "musicMc";
    // Frame 1 of this clip is empty; entering frame 2 creates the notes.
    music->place(2, 2, [] { return rt::Ref<rt::DisplayObject>(rt::make<RisingNotes>()); });
    music->stop();
    music->x = 470;
    music->y = 110;
    addChild(music);
    auto slider = rt::make<VolumeSlider>();
    slider->name = "volMc";
    slider->x = kSliderX;
    slider->y = kSliderBottom;
    addChild(slider);
}

void YPMiniStep_Piano::playEffects(std::string_view name) {
    // Keys are searched before animals, so a name found in both plays the key's sound. A name in
    // neither gives a negative id, which must not reach the sounds lookup below.
    int id = soundOf(kKeys, name);
    if (id < 0) id = soundOf(kAnimals, name);
    if (id < 0) return;
    sounds::play(id);
    // The volume is set after play, on the sound stored under this id. A change of the slider is
    // therefore applied here at the next sound.
    if (YPSoundController* sc = sounds::controller())
        if (CustomSound* s = sc->sounds[id]) s->setVolume(GameStatics::S.pianoVol);
}

void YPMiniStep_Piano::showNotes() {
    // Notes that are already rising are left to finish, so quick playing does not keep throwing
    // them back to their start.
    if (auto* music = childAs<rt::Clip>("musicMc"); music && music->currentFrame() == 1) music->gotoAndStop(2);
}

void YPMiniStep_Piano::keyStruck(rt::Clip& key) {
    (void)key;
    showNotes();
}

void YPMiniStep_Piano::stepDown(rt::PointerEvent& e) {
    KeyPlayStep::stepDown(e);
    const std::string name = e.targetName();
    if (name == "innerMc") {
        // Stores where the grip was pressed as the starting point from which onMove measures.
        prevY = e.stageY;
        return;
    }
    for (const InstrumentKey& a : kAnimals) {
        if (name != a.element) continue;
        auto* animal = childAs<rt::Clip>(a.element);
        if (!animal) return;
        // A tap during a hop does not restart it, but the sound still plays again.
        if (animal->currentFrame() == 1) animal->gotoAndPlay(2);
        showNotes();
        playEffects(a.sound);
        return;
    }
}

void YPMiniStep_Piano::onMove(rt::PointerEvent& e) {
    KeyPlayStep::onMove(e);
    if (!e.buttonDown || e.targetName() != "innerMc") return;
    auto* slider = childAs<rt::Clip>("volMc");
    if (!slider) return;
    // prevY is empty until the grip has been pressed, and without it there is nothing to measure
    // from.
    if (prevY) {
        const double y = e.stageY;
        // Only whole steps count. With 10 pixels a step, a move of 7 changes nothing and keeps
        // prevY, so another 5 the same way make 12 and move the grip by one position.
        const int steps = static_cast<int>(std::floor(std::abs(*prevY - y) / kSliderStep));
        if (steps > 0 && y != *prevY) {
            const int dir = y < *prevY ? 1 : -1;
            // Up the screen is a smaller y and a higher frame. The clamp holds a long drag at the
            // first or last position.
            slider->gotoAndStop(std::clamp(slider->currentFrame() + dir * steps, 1, slider->totalFrames()));
            prevY = y;
        }
    }
    GameStatics::S.pianoVol = 100 - 10 * slider->currentFrame();
}
