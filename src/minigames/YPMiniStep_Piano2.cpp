/*
 * Runs a toy piano that is played freely or led note by note through a picked song. The second key
 * press makes the play button grow in; that button slides in a chooser, and the choice fills the
 * queue `song`, whose front note is the lit key. A press leaves its target's name in `str`, which
 * moves and releases read to decide whether the queue advances. `songFlag` tells the two modes
 * apart, and the handlers ignore keys and buttons until stepFrame sets `isBoard`. Key clips use
 * frame 1 for rest, 2 for pressed and 3 for lit.
 */
#include "minigames/YPMiniStep_Piano2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Icons.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "minigames/InstrumentArt.h"
#include "runtime/display/Shape.h"
#include "steps/framework/HeldTween.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace {

using songpiano::kKeys;
using songpiano::kSongs;

const LevelRegistry::Entry kEntry(YPMiniStep_Piano2::kLevel, [] { return rt::make<YPMiniStep_Piano2>(); });

constexpr double kWhiteW = 72, kWhiteH = 200, kWhiteStep = 76, kKeysTop = 252;
// Centres eight white keys on x 400: the first stands at 400 - 3.5 * 76 = 134 and the eighth at
// 134 + 7 * 76 = 666.
constexpr double kFirstWhiteX = 400 - 3.5 * kWhiteStep;
constexpr double kBlackW = 44, kBlackH = 124;
constexpr double kSheetX = 320, kSheetY = 128, kPlayX = 548, kPlayY = 132, kPlaySize = 104;

// A soft flash of sparkles around a button that grows in, `t` from 0 to 1.
void poseSparkles(const std::array<rt::DisplayObject*, 6>& sparkles, double t) {
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        // Spaces the six sparkles 60 degrees apart and turns the whole ring a quarter circle while
        // `t` runs from 0 to 1.
        const double a = (static_cast<double>(i) / sparkles.size() + t * 0.25) * 2 * std::numbers::pi;
        const double r = 40 + 38 * t;
        rt::DisplayObject* s = sparkles[i];
        s->x = std::cos(a) * r;
        s->y = std::sin(a) * r;
        // Full until `t` reaches 0.6, then a straight fade: 0.5 at 0.8 and 0 at 1.
        s->alpha = t < 0.6 ? 1 : (1 - t) / 0.4;
        s->scaleX = s->scaleY = 0.5 + t;
    }
}

rt::Ref<rt::Container> playFace() {
    auto face = art::roundButton("playFace", art::Icon::Play, {.colour = art::palette::green, .size = kPlaySize});
    face->mouseEnabled = false;
    face->mouseChildren = false;
    return face;
}

// The play button's appear clip: parked on frame 1 (nothing shows); from frame 2 the button
// grows in with a ring of sparkles, and frame 16 makes its holder, btnPlay, available.
class try1_507 : public rt::Clip {
public:
    try1_507() : rt::Clip(YPMiniStep_Piano2::kAppearFrames) {
        // pressKey finds the clip inside btnPlay by this name.
        name = "mc";
        for (auto& s : sparkles_) s = addChild(art::sparkle(14, art::palette::yellow));
        face_ = addChild(playFace());
        addFrameScript(2, [] { sounds::play(SoundIds::SOUND_APPEAR2); });
        addFrameScript(YPMiniStep_Piano2::kAppearFrames, [this] {
            stop();
            // Frame 2 of the holder shows the plain play face in place of this clip, and stepDown
            // takes that frame as the sign that the button may be used.
            if (auto* holder = dynamic_cast<rt::Clip*>(parent())) holder->gotoAndStop(2);
        });
        stop();
        // Hides the face and sparkles at once instead of waiting for a frame change to pose them.
        try1_507::poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        const bool shown = frame >= 2;
        face_->visible = shown;
        for (rt::DisplayObject* s : sparkles_) s->visible = shown;
        if (!shown) return;
        // Frame 2 gives 0 and the last frame gives 1; with 16 frames, frame 9 gives 7 / 14 = 0.5.
        // The Back ease then overshoots full size before it settles.
        const double t = static_cast<double>(frame - 2) / (YPMiniStep_Piano2::kAppearFrames - 2);
        face_->scaleX = face_->scaleY = rt::ease::Back::easeOut(t, 0, 1, 1);
        poseSparkles(sparkles_, t);
    }

private:
    rt::DisplayObject* face_ = nullptr;
    std::array<rt::DisplayObject*, 6> sparkles_{};
};

// songMc: a music sheet on the piano's stand, blank on frame 1, with the chosen song's
// picture on the frames labelled by the song's option.
class SongSheet : public rt::Clip {
public:
    SongSheet() : rt::Clip(1 + static_cast<int>(kSongs.size())) {
        name = "songMc";
        mouseChildren = false;
        auto sheet = rt::make<rt::Shape>();
        rt::Graphics& g = sheet->graphics;
        g.lineStyle(3, 0xB9AE92);
        g.beginFill(0xFFFCF0);
        g.drawRoundRect(-86, -58, 172, 116, 14);
        g.endFill();
        g.lineStyle(2, 0xD8CFB6);
        for (int i = 0; i < 5; ++i) {
            g.moveTo(-70, -34 + i * 14);
            g.lineTo(70, -34 + i * 14);
        }
        g.noLine();
        addChild(sheet);
        auto note = rt::make<rt::Shape>();
        art::drawIcon(note->graphics, art::Icon::MusicNote, 60, art::palette::violet);
        note_ = addChild(note);
        for (std::size_t i = 0; i < kSongs.size(); ++i) {
            // Frame 1 is the blank sheet, so song i stands on frame i + 2. Labelling it with the
            // option's name lets choose pass the tapped name straight to gotoAndStop.
            addLabel(static_cast<int>(i) + 2, std::string(kSongs[i].option));
            pictures_[i] = addChild(art::picture(kSongs[i].picture, 92));
        }
        stop();
        SongSheet::poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        note_->visible = frame == 1;
        for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->visible = frame == static_cast<int>(i) + 2;
    }

private:
    rt::DisplayObject* note_ = nullptr;
    std::array<rt::DisplayObject*, kSongs.size()> pictures_{};
};

// The chooser: a card with the three songs' pictures, opt1 to opt3, and a close button.
rt::Ref<rt::Container> songChooser() {
    constexpr double w = 470, h = 172;
    auto popup = rt::make<rt::Container>();
    popup->name = "songPopup";
    auto card = rt::make<rt::Shape>();
    art::drawCard(card->graphics, 0xFFF4DA, w, h, 30, 6);
    popup->addChild(card);
    // Indexed by song below, so it needs at least as many colours as kSongs has rows.
    constexpr std::array<art::Rgb, 3> plates = {art::palette::sky, art::palette::pink, art::palette::lime};
    for (std::size_t i = 0; i < kSongs.size(); ++i) {
        auto option = rt::make<rt::Container>();
        option->name = std::string(kSongs[i].option);
        // Makes the option itself the target of a press, not its plate or picture, so that the
        // name reaching choose is one it can match.
        option->mouseChildren = false;
        auto plate = rt::make<rt::Shape>();
        art::drawButtonPlate(plate->graphics, plates[i], 124, 124, 62);
        option->addChild(plate);
        option->addChild(art::picture(kSongs[i].picture, 86));
        option->x = (static_cast<double>(i) - 1) * 146;
        option->y = 4;
        popup->addChild(option);
    }
    auto close = art::roundButton("hitClose", art::Icon::Close, {.colour = art::palette::red, .size = 64});
    close->x = w / 2 - 14;
    close->y = -h / 2 + 14;
    popup->addChild(close);
    return popup;
}

// The toy piano's body, its music stand and a cloud it stands on.
rt::Ref<rt::Shape> pianoBody() {
    auto body = rt::make<rt::Shape>();
    rt::Graphics& g = body->graphics;
    // The cloud goes first because later shapes in the same graphics are painted over earlier
    // ones.
    art::drawCloud(g, 400, 470, 900);
    const art::Rgb wood = art::palette::violet;
    // The case reaches 26 past the outer keys' edges: 134 - 36 - 26 = 72 on the left, 666 + 36 +
    // 26 = 728 on the right.
    const double left = kFirstWhiteX - kWhiteW / 2 - 26, right = kFirstWhiteX + 7 * kWhiteStep + kWhiteW / 2 + 26;
    // The stand behind the sheet.
    g.lineStyle(4, art::darker(wood, 0.45));
    g.beginFill(art::darker(wood, 0.1));
    g.drawRoundRect(kSheetX - 104, kSheetY - 62, 208, 150, 20);
    g.endFill();
    g.beginFill(art::darker(wood, 0.2));
    g.drawRoundRect(kSheetX - 14, kSheetY + 80, 28, 150, 8);
    g.endFill();
    // The case with its rail above the keys.
    g.lineStyle(5, art::darker(wood, 0.45));
    g.beginLinearGradient({{0, art::lighter(wood, 0.25)}, {1, art::darker(wood, 0.2)}}, 0, 206, 0, 470);
    g.drawRoundRect(left, 206, right - left, 262, 40);
    g.endFill();
    g.noLine();
    g.beginFill(art::palette::white, 0.22);
    g.drawRoundRect(left + 18, 214, right - left - 36, 12, 6);
    g.endFill();
    for (std::size_t i = 0; i < art::kRainbow.size(); ++i) {
        g.beginFill(art::kRainbow[i]);
        g.drawCircle(400 + (static_cast<double>(i) - 3.5) * 30, 238, 7);
        g.endFill();
    }
    return body;
}

}  // namespace

YPMiniStep_Piano2::YPMiniStep_Piano2() : MiniGameStep(kLevel) {
    name = "songPianoGame";
    stop();
}

// Children are added from back to front. The names set here must match those the handlers look up
// and compare with press targets.
void YPMiniStep_Piano2::stepArt() {
    auto background = art::background(art::Scene::Sky);
    background->name = "clickArea";
    addChild(background);
    addChild(pianoBody());
    for (std::size_t i = 0; i < songpiano::kWhiteKeys; ++i) {
        auto k = minigames::pianoKey(kWhiteW, kWhiteH, art::kRainbow[i], art::kRainbow[i], true);
        k->name = std::string(kKeys[i].element);
        k->x = kFirstWhiteX + kWhiteStep * static_cast<double>(i);
        k->y = kKeysTop + kWhiteH / 2;
        addChild(k);
    }
    // Added after the white keys, so that a black key lies on top and takes the press where they
    // overlap. Their rows follow the white ones in kKeys, hence the index offset. A black key
    // after white key 0 is centred at 134 + 76 * 0.5 = 172, between two white keys.
    for (std::size_t i = 0; i < songpiano::kBlackAfter.size(); ++i) {
        auto k = minigames::blackPianoKey(kBlackW, kBlackH, true);
        k->name = std::string(kKeys[songpiano::kWhiteKeys + i].element);
        k->x = kFirstWhiteX + kWhiteStep * (static_cast<double>(songpiano::kBlackAfter[i]) + 0.5);
        k->y = kKeysTop + kBlackH / 2;
        addChild(k);
    }
    auto sheet = rt::make<SongSheet>();
    sheet->x = kSheetX;
    sheet->y = kSheetY;
    addChild(sheet);
    auto play = rt::make<rt::Clip>(2);
    play->name = "btnPlay";
    // The button is for show; the hitButton disc laid over it takes the press on either frame.
    play->mouseEnabled = false;
    play->mouseChildren = false;
    play->place(1, 1, [] { return rt::Ref<rt::DisplayObject>(rt::make<try1_507>()); });
    play->place(2, 2, [] { return rt::Ref<rt::DisplayObject>(playFace()); });
    play->stop();
    play->x = kPlayX;
    play->y = kPlayY;
    addChild(play);
    auto hit = rt::make<rt::Container>();
    hit->name = "hitButton";
    auto area = rt::make<rt::Shape>();
    // Alpha 0 leaves the disc unseen but still a shape to hit. Its radius, 104 / 2 + 4 = 56,
    // reaches a little past the face.
    area->graphics.beginFill(art::palette::white, 0);
    area->graphics.drawCircle(0, 0, kPlaySize / 2 + 4);
    area->graphics.endFill();
    hit->addChild(area);
    hit->x = kPlayX;
    hit->y = kPlayY;
    addChild(hit);
}

void YPMiniStep_Piano2::stepCharacters() {}

void YPMiniStep_Piano2::stepFrame() {
    if (!isBoard && startDelayOver()) isBoard = true;
}

// Checks the key table before looking for a child, so a name such as hitButton or an empty string
// gives null. Callers use that null as their test for "not a key".
rt::Clip* YPMiniStep_Piano2::key(std::string_view element) const {
    for (const InstrumentKey& k : kKeys)
        if (k.element == element) return childAs<rt::Clip>(element);
    return nullptr;
}

void YPMiniStep_Piano2::playEffects(std::string_view name) {
    const int id = soundOf(kKeys, name);
    // A negative id means the name has no sound, and the call stays silent.
    if (id >= 0) sounds::play(id);
}

// The name is kept because by the time of a move or release the event names whatever is then under
// the pointer. stepDown also reads it, so this has to run first.
void YPMiniStep_Piano2::everyDown(rt::PointerEvent& e) { str = e.targetName(); }

void YPMiniStep_Piano2::stepDown(rt::PointerEvent& e) {
    (void)e;
    if (!isBoard) return;
    // Keys are tested first and so still play while the chooser is open. Any other name goes to
    // choose only while a popup exists.
    if (rt::Clip* k = key(str)) {
        pressKey(*k, str);
    } else if (str == "hitButton") {
        auto* play = childAs<rt::Clip>("btnPlay");
        if (play && play->currentFrame() == 2) openChooser();
    } else if (songPopup) {
        choose(str);
    }
}

void YPMiniStep_Piano2::pressKey(rt::Clip& k, std::string_view element) {
    // A key already down does not sound again, and neither does a press while a key reached by
    // sliding is still held (`moveFlag`).
    if (k.currentFrame() == 2 || moveFlag) return;
    prevMC = &k;
    playEffects(element.substr(3));
    // Testing for exactly 2 starts the appear clip once; later presses carry the count past it.
    if (++keyCnt == 2)
        if (auto* play = childAs<rt::Clip>("btnPlay"))
            if (auto* appear = play->childAs<rt::Clip>("mc")) appear->gotoAndPlay(2);
    // Pressing the lit key puts out its light, while any other key goes down. The song does not
    // advance here but in onMove or onUp.
    k.gotoAndStop(songFlag && element == keyToPress ? 1 : 2);
}

void YPMiniStep_Piano2::onMove(rt::PointerEvent& e) {
    if (!isBoard || !e.buttonDown) return;
    const std::string over = e.targetName();
    rt::Clip* k = key(over);
    if (!k) return;
    if (!songFlag) {
        // A key that is already down is left alone, so repeated moves across it sound it once.
        // onOut brings it back to rest and lets it sound again.
        if (k->currentFrame() != 1) return;
        playEffects(std::string_view(over).substr(3));
        k->gotoAndStop(2);
        moveFlag = true;
        return;
    }
    // In a song, moving over a key with the button held ends the press on `str`. The key is reset
    // before advance, because the next note may be the same key and a later reset would put out
    // its new light.
    if (rt::Clip* down = key(str)) down->gotoAndStop(1);
    if (str == keyToPress) advance();
}

// Serves free play alone; during a song the keys' frames carry the light, which leaving a key must
// not clear.
void YPMiniStep_Piano2::onOut(rt::PointerEvent& e) {
    if (!isBoard || songFlag) return;
    if (rt::Clip* k = key(e.targetName())) {
        k->gotoAndStop(1);
        moveFlag = false;
    }
}

void YPMiniStep_Piano2::releasePressed() {
    // `prevMC` is empty until the first accepted press, so there may be nothing to release.
    if (rt::Clip* pressed = prevMC.get()) pressed->gotoAndStop(1);
}

void YPMiniStep_Piano2::onUp(rt::PointerEvent& e) {
    if (!isBoard) return;
    releasePressed();
    // A release away from the keys lifts the pressed key but does not advance the song.
    if (!key(e.targetName())) return;
    if (rt::Clip* down = key(str)) down->gotoAndStop(1);
    if (songFlag && str == keyToPress) advance();
}

void YPMiniStep_Piano2::onRoll(rt::PointerEvent& e) {
    (void)e;
    if (isBoard) releasePressed();
}

// Drops the note just played. With notes left it lights the next; after the last it returns to
// free play and blanks the sheet.
void YPMiniStep_Piano2::advance() {
    if (!song.empty()) song.pop_front();
    if (!song.empty()) {
        lightNext();
        return;
    }
    songFlag = false;
    keyToPress.clear();
    if (auto* sheet = childAs<rt::Clip>("songMc")) sheet->gotoAndStop(1);
}

void YPMiniStep_Piano2::lightNext() {
    // Needs a non-empty `song`, which advance and startSong both check before calling. The prefix
    // turns the note into a key's element name.
    keyToPress = "btn" + std::string(song.front());
    if (rt::Clip* k = key(keyToPress)) k->gotoAndStop(3);
}

// ---------------------------------------------------------------------------------------------
// The chooser

void YPMiniStep_Piano2::setChooserTaps(bool on) {
    if (!songPopup) return;
    for (const songpiano::Song& s : kSongs)
        if (auto* o = songPopup->getChildByName(s.option)) o->mouseEnabled = on;
    if (auto* close = songPopup->getChildByName("hitClose")) close->mouseEnabled = on;
}

void YPMiniStep_Piano2::openChooser() {
    // Clears any half-played song along with its light. `keyToPress` may keep its old name, since
    // it is read only while `songFlag` is true.
    for (std::string_view element : songpiano::kChooserResets)
        if (rt::Clip* k = key(element)) k->gotoAndStop(1);
    if (auto* play = getChildByName("btnPlay")) play->visible = false;
    // Keeps a second press from opening another chooser; startSong turns it on again.
    if (auto* hit = getChildByName("hitButton")) hit->mouseEnabled = false;
    songToPlay.clear();
    song.clear();
    songFlag = false;
    if (auto* sheet = childAs<rt::Clip>("songMc")) sheet->gotoAndStop(1);
    songPopup = songChooser();
    songPopup->x = kChooserX;
    addChild(songPopup);
    // The options and the close button stay dead while the card slides in, until onSlideIn.
    setChooserTaps(false);
    slideOut_ = nullptr;
    holdTween(*this, slideIn_,
              rt::make<rt::Tween>(songPopup, rt::TweenProp::Y, rt::ease::Strong::easeOut, kChooserOut, kChooserIn,
                                  kSlideSeconds),
              &YPMiniStep_Piano2::onSlideIn);
    sounds::play(SoundIds::SOUND_APPEARSOUND);
}

void YPMiniStep_Piano2::onSlideIn() { setChooserTaps(true); }

// Options stay live during the slide-out, so tapping another one replaces the song before
// startSong reads it. Names that are neither an option nor hitClose change nothing.
void YPMiniStep_Piano2::choose(const std::string& name) {
    const auto picked = std::find_if(kSongs.begin(), kSongs.end(), [&](const songpiano::Song& s) { return s.option == name; });
    auto* sheet = childAs<rt::Clip>("songMc");
    if (picked != kSongs.end()) {
        songToPlay = name;
        if (sheet) sheet->gotoAndStop(name);
        // Copies the notes, because advance removes them one by one and the table must stay whole
        // for the next time.
        song.assign(picked->keys.begin(), picked->keys.end());
    } else if (name == "hitClose") {
        songToPlay.clear();
        song.clear();
        // No song is chosen, so the sheet shows none (an option tapped before may have set it).
        if (sheet) sheet->gotoAndStop(1);
        // After closing, a tap on an option during the slide-out must not bring a song back.
        setChooserTaps(false);
    } else {
        return;
    }
    auto out = rt::make<rt::Tween>(songPopup, rt::TweenProp::Y, rt::ease::Strong::easeOut, kChooserIn, kChooserOut,
                                   kSlideSeconds);
    // Only the first slide-out's end goes on; a later one ends with the chooser.
    if (!slideOut_) holdTween(*this, slideOut_, std::move(out), &YPMiniStep_Piano2::onSlideOut);
}

void YPMiniStep_Piano2::onSlideOut() {
    slideIn_ = nullptr;
    slideOut_ = nullptr;
    if (songPopup) songPopup->dispose();
    // With no popup, stepDown stops sending names to choose.
    songPopup = nullptr;
    startSong();
}

void YPMiniStep_Piano2::startSong() {
    // All keys are reset before lightNext; afterwards the loop would wipe out the first light.
    for (const InstrumentKey& row : kKeys)
        if (rt::Clip* k = key(row.element)) k->gotoAndStop(1);
    if (auto* play = getChildByName("btnPlay")) play->visible = true;
    if (auto* hit = getChildByName("hitButton")) hit->mouseEnabled = true;
    // Closing the chooser leaves both empty, so the play button returns and free play goes on.
    if (songToPlay.empty() || song.empty()) return;
    songFlag = true;
    lightNext();
}
