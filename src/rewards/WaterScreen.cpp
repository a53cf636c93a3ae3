/*
 * Draws the sailing boat from vector shapes, bobs it on the waves and runs the screen it crosses.
 * The constructor builds the scene and sets the boat sailing if gift C has been clicked. While
 * currentBaby names the boat, onEnter lets crossing drive it; on arrival the engine stops and
 * canPick opens, so a tap on "pimmi" can send it round again through sendOff. When currentBaby
 * names the good-bye, that takes over the frame instead. The listeners last until remove(), which
 * the back button calls before it asks the root for the next screen.
 */
#include "rewards/WaterScreen.h"

#include <cmath>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Paint.h"
#include "art/Shapes.h"
#include "character/PimmiNormal.h"
#include "character/PimmiPoseClip.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace pal = art::palette;
using art::darker;
using art::lighter;
using character::PoseEdit;

namespace {

// Gifts are counted from zero, A being 0, so C is index 2 in GiftClicked.
constexpr int kGiftC = 2;
constexpr double kPimmiScale = 0.5;
// Pimmi sits in the stern, her feet hidden in the hull.
constexpr double kSeatX = 38, kSeatY = -36;
// The boat floats above its registration point, which lies on the sand's edge.
constexpr double kWaterline = -44;
constexpr double kTwinkleRadius = 120;

// The mast and the striped sail behind Pimmi, and a pennant on top.
rt::Ref<rt::Shape> sail() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    g.lineStyle(8, darker(pal::wood, 0.25));
    g.moveTo(-40, -34);
    g.lineTo(-40, -236);
    g.noLine();
    // The box holds the pennant's own bounds, x from -36 to 10 and y from -250 to -228, so it
    // changes together with the path below.
    art::puffyOutlined(g, pal::red, {-36, -250, 46, 22}, 3);
    g.moveTo(-36, -250);
    g.lineTo(10, -240);
    g.lineTo(-36, -228);
    g.closePath();
    g.endFill();
    // The sail: white with two coloured stripes, billowing out towards the stern.
    art::puffyOutlined(g, pal::white, {-34, -224, 170, 176}, 4);
    g.moveTo(-34, -224);
    g.cubicCurveTo(40, -170, 110, -110, 132, -58);
    g.lineTo(-34, -58);
    g.closePath();
    g.endFill();
    g.noLine();
    g.beginFill(pal::sky);
    g.moveTo(-31, -170);
    g.cubicCurveTo(20, -150, 60, -128, 76, -114);
    g.lineTo(92, -96);
    g.cubicCurveTo(60, -118, 10, -140, -31, -146);
    g.closePath();
    g.moveTo(-31, -118);
    g.lineTo(110, -82);
    g.lineTo(120, -70);
    g.lineTo(-31, -98);
    g.closePath();
    g.endFill();
    return s;
}

// The hull in front of Pimmi's legs: a round red boat with a white rim and portholes, its
// bow raised on the left.
rt::Ref<rt::Shape> hull() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::puffyOutlined(g, pal::red, {-150, -66, 290, 96}, 5);
    g.moveTo(-156, -66);
    g.cubicCurveTo(-110, -48, 60, -46, 140, -52);
    g.cubicCurveTo(136, -10, 110, 18, 60, 24);
    g.lineTo(-70, 24);
    g.cubicCurveTo(-120, 20, -146, -20, -156, -66);
    g.closePath();
    g.endFill();
    // The rim along the top and a keel stripe.
    g.noLine();
    g.beginFill(pal::white, 0.95);
    g.moveTo(-156, -66);
    g.cubicCurveTo(-110, -48, 60, -46, 140, -52);
    g.lineTo(139, -40);
    g.cubicCurveTo(60, -34, -110, -36, -150, -52);
    g.closePath();
    g.endFill();
    g.beginFill(darker(pal::red, 0.25));
    g.moveTo(-112, 4);
    g.cubicCurveTo(-40, 12, 60, 12, 118, 0);
    g.cubicCurveTo(100, 18, 80, 22, 60, 24);
    g.lineTo(-70, 24);
    g.cubicCurveTo(-90, 22, -104, 14, -112, 4);
    g.closePath();
    g.endFill();
    // Each porthole is centred on (x, -14), which is the middle of its 26 by 26 box: -27 + 13 =
    // -14. The inner circle of radius 7 leaves a yellow ring 6 wide.
    for (double x : {-80.0, -20.0, 40.0}) {
        art::puffyOutlined(g, pal::yellow, {x - 13, -27, 26, 26}, 3);
        g.drawCircle(x, -14, 13);
        g.endFill();
        g.noLine();
        g.beginFill(lighter(pal::sky, 0.3));
        g.drawCircle(x, -14, 7);
        g.endFill();
    }
    art::drawStar(g, 96, -18, 14, true, pal::yellow);
    return s;
}

// A wave with white crests at the waterline, in front of the hull's bottom.
rt::Ref<rt::Shape> foam() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::outlineFor(g, pal::sky, 3, 0.3);
    g.beginFill(lighter(pal::sky, 0.15), 0.95);
    g.moveTo(-190, 10);
    // Eight crests of 47.5 make 380, from x = -190 to 190. The second loop walks the same steps
    // back from right to left along the lower edge, so the outline closes where it began.
    for (int i = 0; i < 8; ++i) {
        const double x0 = -190 + i * 47.5;
        g.curveTo(x0 + 23.75, -6, x0 + 47.5, 10);
    }
    for (int i = 8; i > 0; --i) {
        const double x0 = -190 + i * 47.5;
        g.curveTo(x0 - 23.75, 30, x0 - 47.5, 22);
    }
    g.closePath();
    g.endFill();
    g.noLine();
    g.beginFill(pal::white, 0.9);
    for (int i = 0; i < 8; ++i) g.drawEllipse(-180 + i * 47.5, 0, 28, 8);
    g.endFill();
    return s;
}

}  // namespace

PimmiBoatActivity::PimmiBoatActivity()
    : RideClip(kFrames, sail(), hull(), {{kSeatX, kSeatY}, kPimmiScale},
               // Sitting in the boat: frame 1 smiling at the child with a hand up; sailing she waves.
               waving(kFrames, PoseEdit(art::Pose::Happy).arms(20, 130).legs(10, 10).props(art::Props::None), 10)) {
    name = "pimmiBoatActivity";
    auto waves = foam();
    waves->mouseEnabled = false;
    // Set before poseFrame(1) below, which dereferences it. The pointer owns nothing; the shape
    // lives on as a child of this clip.
    foam_ = waves.get();
    addChild(waves);
    body().y = waves->y = kWaterline;
    poseFrame(1);
}

void PimmiBoatActivity::poseFrame(int frame) {
    RideClip::poseFrame(frame);
    // Frames 2 to 24 spread one full wave over 23 steps: frame 2 gives 0 and frame 24 gives 22/23
    // of a turn. The jump back to the loop's start is therefore no bigger than any other step.
    const double phase = frame == 1 ? 0 : 2 * M_PI * (frame - 2) / (kFrames - 1);
    body().y = kWaterline + 5 * std::sin(phase);
    body().rotation = 3 * std::sin(phase + 0.8);
    foam_->x = frame == 1 ? 0 : 10 * std::sin(phase * 2);
    // The minus sign and the half turn cancel out, so the foam rises and falls together with the
    // boat, by 3 units against its 5.
    foam_->y = kWaterline - 3 * std::sin(phase + M_PI);
}

// ---------------------------------------------------------------------------------------------

WaterScreen::WaterScreen()
    : Screen("waterScreen"), PannelHost(*this, Kind::Boat), CharacterHolder(static_cast<rt::Container&>(*this)) {
    canPick = false;
    frameSub_ = listen(rt::events::ENTER_FRAME, &WaterScreen::onEnter);
    pressSub_ = listen(rt::PointerEvent::DOWN, &WaterScreen::handleDown);
    tapSub_ = listen(rt::PointerEvent::CLICK, &WaterScreen::handleClick);

    auto sea = art::background(art::Scene::Water);
    sea->name = "clickArea";
    addChild(sea);
    addGoodBye();
    addPimmi("pimmiNormal", rt::make<PimmiNormal>());

    // The twinkle glows behind the boat.
    twinkle_ = rt::make<character::Twinkle>(kTwinkleRadius);
    addChild(twinkle_);
    pimmiBoatActivity = rt::make<PimmiBoatActivity>();
    // The boat object is made in either case because onEnter dereferences it; a gift not yet
    // clicked just leaves it off the display list, silent, with currentBaby not naming it.
    if (GameStatics::S.GiftClicked[kGiftC] == "true") {
        pimmiBoatActivity->x = kStartX;
        pimmiBoatActivity->y = kBoatY;
        addChild(pimmiBoatActivity);
        pimmiBoatActivity->gotoAndPlay(2);
        sounds::play(SoundIds::SOUND_BOAT);
        currentBaby = "pimmiBoatActivity";
    }
    initPimmiHolder();
    auto back = art::roundButton("BtnBack", art::Icon::Back, {.colour = pal::orange, .size = 80});
    back->x = kBackX;
    back->y = kBackY;
    addChild(back);
    addCorner();
}

void WaterScreen::init() {
    // A loop already sounding is not started twice.
    if (currentBaby == "pimmiBoatActivity") sounds::play(SoundIds::SOUND_BOAT);
}

// Reached from the back button and from dropOwnHandlers.
void WaterScreen::remove() {
    frameSub_.cancel();
    pressSub_.cancel();
    tapSub_.cancel();
}

void WaterScreen::onEnter() {
    if (currentBaby == "pimmiGoodBye") {
        // The boat waits where it is while Pimmi says good-bye.
        pimmiBoatActivity->gotoAndStop(1);
        goodByeFrame();
        return;
    }
    // A true result is taken as the arrival, and what follows undoes sendOff: taps open, engine
    // off, boat back on its still frame.
    if (!crossing.frame(*pimmiBoatActivity, currentBaby == "pimmiBoatActivity")) return;
    canPick = true;
    sounds::stop(SoundIds::SOUND_BOAT);
    pimmiBoatActivity->gotoAndStop(1);
    twinkle_->flashAt(pimmiBoatActivity->x, pimmiBoatActivity->y + kWaterline - 60);
}

// The panel has first claim on a press. canPick keeps a tap during a crossing from starting
// another one.
void WaterScreen::handleDown(const std::string& name) {
    if (pannelPress(name)) return;
    if (canPick && name == "pimmi") sendOff();
}

void WaterScreen::sendOff() {
    crossing.sendOff();
    canPick = false;
    pimmiBoatActivity->gotoAndPlay(2);
    sounds::play(SoundIds::SOUND_BOAT);
    twinkle_->flashAt(pimmiBoatActivity->x, pimmiBoatActivity->y + kWaterline - 60);
}

void WaterScreen::handleClick(const std::string& name) {
    if (name != "BtnBack") return;
    GameRoot* root = GameRoot::of(this);
    sounds::play(SoundIds::SOUND_SELECTION);
    // The listeners go before the root changes screens, so no frame or press is handled here
    // during the switch.
    remove();
    if (root) root->createAchievements2();
}
