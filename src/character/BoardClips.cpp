/*
 * Draws praise signs and runs the clips that show them to a learning step. A derived clip hands
 * its sign to setSign and may register a voice; poseFrame then animates the sign by frame number.
 * On the laugh frame the clip stops, shows the launcher's popup, updates the host step and moves
 * another clip on. Host and launcher are found by depth in the display tree, so moving a board to
 * another level means changing its depths.
 */
#include "character/BoardClips.h"

#include <array>
#include <cmath>

#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "character/CharacterArt.h"
#include "character/HostLookup.h"
#include "character/StepClipHost.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace character {

namespace pal = art::palette;

namespace {

// These three arrays share one index: entry 0 is the word, colour and voice of frame 1. Add or
// reorder entries in all of them together, along with the 1 to 3 limits below.
constexpr std::array<std::string_view, 3> kWords = {"Awesome!", "Brilliant!", "Excellent!"};
constexpr std::array<art::Rgb, 3> kColours = {pal::orange, pal::violet, pal::green};
constexpr std::array<int, 3> kVoices = {SoundIds::SOUND_AWESOMESOUND, SoundIds::SOUND_BRILLIANT,
                                        SoundIds::SOUND_EXCELLENT};

rt::Ref<rt::Shape> stick() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::outlineFor(g, pal::wood, 3);
    art::puffyFill(g, pal::wood, {-6, -190, 12, 200});
    g.drawRoundRect(-6, -190, 12, 204, 12);
    g.endFill();
    return s;
}

// The origin is where the rope is tied, and everything trails to its left: a width of 330 puts the
// cloth between x = -60 and x = -390.
rt::Ref<rt::Shape> bannerCloth(double width, double height, art::Rgb colour) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // The rope from the plane's tail, then a wavy cloth with a forked end.
    g.lineStyle(4, art::darker(pal::wood, 0.2));
    g.moveTo(0, 0);
    g.lineTo(-60, -height * 0.35);
    g.moveTo(0, 0);
    g.lineTo(-60, height * 0.35);
    g.noLine();
    const double x0 = -60, x1 = -60 - width;
    art::outlineFor(g, colour, 4, 0.35);
    art::puffyFill(g, colour, {x1, -height / 2, width, height});
    g.moveTo(x0, -height / 2);
    g.cubicCurveTo(x0 - width * 0.3, -height / 2 - 10, x0 - width * 0.6, -height / 2 + 10, x1, -height / 2);
    g.lineTo(x1 + 26, 0);
    g.lineTo(x1, height / 2);
    g.cubicCurveTo(x0 - width * 0.6, height / 2 + 10, x0 - width * 0.3, height / 2 - 10, x0, height / 2);
    g.closePath();
    g.endFill();
    g.noLine();
    g.beginFill(pal::white, 0.9);
    // The white panel starts 8 past the notch of the fork and ends 14 short of the front edge.
    g.drawRoundRect(x1 + 34, -height / 2 + 10, width - 48, height - 20, 20);
    g.endFill();
    return s;
}

}  // namespace

rt::Ref<rt::Container> sign(std::string_view text, SignStyle style, std::uint32_t colour) {
    auto c = rt::make<rt::Container>();
    c->mouseEnabled = false;
    c->mouseChildren = false;
    if (style == SignStyle::Placard) {
        c->addChild(stick());
        auto board = praiseSign(text, colour, 230);
        board->y = -236;
        board->rotation = 3;
        c->addChild(board);
        return c;
    }
    constexpr double kWidth = 330, kHeight = 96;
    c->addChild(bannerCloth(kWidth, kHeight, colour));
    auto label = rt::make<rt::Text>(std::string(text), 44, art::darker(colour, 0.35));
    label->bold = true;
    label->align = rt::TextAlign::Center;
    label->restyle();
    const rt::Rect b = label->contentBounds();
    // The extra 10 centres the label on the white panel, which runs from -356 to -74, and not on
    // the whole cloth.
    label->x = -60 - kWidth / 2 + 10;
    // Cancels the text's own offset so that its middle lies at y = 0: bounds with y 4 and height
    // 50 give -29.
    label->y = -(b.y + b.height / 2);
    c->addChild(label);
    auto star = art::star(20);
    star->x = -60 - kWidth + 40;
    star->y = -kHeight / 2 + 6;
    c->addChild(star);
    return c;
}

PraiseBoard::PraiseBoard(SignStyle style) : rt::Clip(3) {
    name = "board";
    mouseEnabled = false;
    mouseChildren = false;
    // The signs must stay the only children and in this order, because poseFrame matches child i
    // to frame i + 1.
    for (std::size_t i = 0; i < kWords.size(); ++i) addChild(sign(kWords[i], style, kColours[i]));
    stop();
    for (int f = 1; f <= 3; ++f) addFrameScript(f, [this] { stop(); });
    poseFrame(1);
}

std::string_view PraiseBoard::word(int frame) {
    return frame >= 1 && frame <= 3 ? kWords[static_cast<std::size_t>(frame - 1)] : std::string_view{};
}

void PraiseBoard::poseFrame(int frame) {
    for (int i = 0; i < numChildren(); ++i) getChildAt(i)->visible = i + 1 == frame;
}

// Numbers outside 1 to 3 give -1, which voiceOn takes as silence.
int boardVoice(int boardRndm) {
    return boardRndm >= 1 && boardRndm <= 3 ? kVoices[static_cast<std::size_t>(boardRndm - 1)] : -1;
}

}  // namespace character

// ---------------------------------------------------------------------------------------------

BoardClip::BoardClip(int frames, int firstFrame, int laughFrame, int hostDepth, int launcherDepth)
    : rt::Clip(frames), firstFrame_(firstFrame), laughFrame_(laughFrame), hostDepth_(hostDepth),
      launcherDepth_(launcherDepth) {
    mouseEnabled = false;
    mouseChildren = false;
    // A clip whose sign starts later than frame 1 waits there until something moves it on; the
    // others run straight through.
    if (firstFrame > 1) addFrameScript(1, [this] { stop(); });
    addFrameScript(laughFrame, [this] { laugh(); });
}

StepClipHost* BoardClip::host() const { return character::learningStepAt(*this, hostDepth_); }

void BoardClip::voiceOn(int frame, std::function<int()> voice) {
    addFrameScript(frame, [this, voice = std::move(voice)] {
        // This check comes before voice() because some of the voices passed in use host() without
        // testing it.
        if (!host()) return;
        if (const int id = voice(); id >= 0) sounds::play(id);
    });
}

rt::Clip* BoardClip::movedOnAtLaugh() const { return dynamic_cast<rt::Clip*>(parent()); }

// The popup is requested even when no host is found; the rest needs one. Moving the other clip on
// comes last, after the host's happy state is set.
void BoardClip::laugh() {
    stop();
    character::launcherShowPopup(*this, launcherDepth_);
    StepClipHost* h = host();
    if (!h) return;
    h->isHappy = true;
    sounds::play(SoundIds::SOUND_LAUGH);
    h->happyCnt = 0;
    if (rt::Clip* c = movedOnAtLaugh()) c->nextFrame();
}

void BoardClip::poseFrame(int frame) {
    if (!sign_) return;
    // Pops up over four frames, then sways gently.
    const int k = frame - firstFrame_;
    sign_->visible = k >= 0;
    // The sign overshoots to 1.12 before settling. With a first frame of 2, frames 2 to 5 use
    // these scales and frame 6 is full size and begins the sway, up to 3 degrees each way over
    // about 14 frames.
    constexpr double kPop[] = {0.2, 0.65, 1.12, 0.96};
    sign_->scaleX = sign_->scaleY = k < 0 ? 0 : k < 4 ? kPop[k] : 1.0;
    sign_->rotation = k < 4 ? 0 : 3 * std::sin(k * 0.45);
}

PimmiPlaneBoard::PimmiPlaneBoard() : BoardClip(kLaughFrame, 2, kLaughFrame, 3, 6) {
    name = "baby2";
    auto board = rt::make<character::PraiseBoard>(character::SignStyle::Banner);
    setSign(addChild(board));
    // boardRndm is read when the voice frame runs, so it may be set after construction.
    voiceOn(kVoiceFrame, [this] { return character::boardVoice(host()->boardRndm); });
    stop();
}

PimmiParachuteBoard::PimmiParachuteBoard() : BoardClip(kLaughFrame, 1, kLaughFrame, 3, 6) {
    name = "baby2";
    auto board = rt::make<character::PraiseBoard>(character::SignStyle::Placard);
    setSign(addChild(board));
    voiceOn(kVoiceFrame, [this] { return character::boardVoice(host()->boardRndm); });
}

BOY1copy1_1005::BOY1copy1_1005() : BoardClip(kLaughFrame, 2, kLaughFrame, 3, 6) {
    name = "baby2";
    auto s = character::sign("Fabulous!", character::SignStyle::Placard, art::palette::pink);
    s->name = "board";
    setSign(addChild(s));
    voiceOn(kVoiceFrame, [] { return SoundIds::SOUND_FABULOUS; });
    stop();
}

// laugh() advances the clip that ancestor(2) finds here instead of the parent. A null or non-Clip
// ancestor means nothing is advanced.
rt::Clip* BOY1copy1_1005::movedOnAtLaugh() const {
    rt::DisplayObject* a = ancestor(2);
    return a ? dynamic_cast<rt::Clip*>(a) : nullptr;
}

// Uses depths 4 and 7 where the other boards use 3 and 6, and registers no voice of its own, so
// the laugh is the only sound it starts.
PimmiCarBoard::PimmiCarBoard() : BoardClip(kLaughFrame, 1, kLaughFrame, 4, 7) {
    name = "carBoard";
    auto s = character::sign("Amazing!", character::SignStyle::Placard, art::palette::red);
    s->name = "board";
    setSign(addChild(s));
}
