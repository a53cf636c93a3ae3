#include "minigames/YPMiniStep_Helicopter.h"

#include <algorithm>
#include <cmath>

#include "art/Backgrounds.h"
#include "art/Paint.h"
#include "art/Shapes.h"
#include "character/CharacterArt.h"
#include "character/PimmiPoseClip.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "steps/framework/LevelTable.h"
#include "sound/Sounds.h"

namespace pal = art::palette;
using art::darker;
using art::lighter;
using character::PoseEdit;

namespace {

const LevelRegistry::Entry kEntry(YPMiniStep_HelicopterScreen::kLevel,
                                  [] { return rt::make<YPMiniStep_HelicopterScreen>(); });

constexpr art::Rgb kBody = 0xFFC93C;
constexpr double kPimmiScale = 0.5;
// Pimmi sits in the front of the cabin behind the big window.
constexpr double kSeatX = -22, kSeatY = 52;
constexpr double kTwinkleRadius = 130;
constexpr double kRotorLength = 2.3, kRotorY = -96;
constexpr double kTailX = 236, kTailY = -34;

// Behind Pimmi: the tail boom and fin, the rotor mast, the cabin with its bright window.
rt::Ref<rt::Shape> cabinBack() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::puffyOutlined(g, kBody, {60, -40, 190, 36});
    g.moveTo(60, -40);
    g.lineTo(232, -26);
    g.cubicCurveTo(244, -24, 244, -10, 232, -8);
    g.lineTo(60, 6);
    g.closePath();
    g.endFill();
    art::puffyOutlined(g, pal::red, {206, -82, 44, 74}, 4);
    g.moveTo(210, -24);
    g.lineTo(222, -78);
    g.cubicCurveTo(232, -88, 248, -84, 246, -70);
    g.lineTo(240, -14);
    g.closePath();
    g.endFill();
    g.lineStyle(10, darker(pal::grey, 0.3));
    g.moveTo(0, -70);
    g.lineTo(0, kRotorY);
    g.noLine();
    art::puffyOutlined(g, kBody, {-100, -82, 200, 150}, 5);
    g.drawEllipse(-100, -82, 200, 150);
    g.endFill();
    // The window: a clear blue pane over the front half.
    art::outlineFor(g, pal::sky, 3, 0.4);
    art::verticalFill(g, lighter(pal::sky, 0.55), lighter(pal::sky, 0.2), -70, 10);
    g.moveTo(-94, 14);
    g.cubicCurveTo(-100, -40, -66, -74, -10, -74);
    g.cubicCurveTo(36, -74, 52, -50, 54, -20);
    g.lineTo(54, 14);
    g.closePath();
    g.endFill();
    return s;
}

// In front of Pimmi's legs: the lower cabin with a star, the skids, a shine on the window.
rt::Ref<rt::Shape> cabinFront() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    g.lineStyle(8, darker(pal::grey, 0.3));
    for (double x : {-50.0, 40.0}) {
        g.moveTo(x, 50);
        g.lineTo(x - 8, 84);
    }
    g.noLine();
    art::puffyOutlined(g, darker(pal::grey, 0.15), {-120, 78, 220, 16}, 3);
    g.drawRoundRect(-120, 78, 220, 14, 14);
    g.endFill();
    art::puffyOutlined(g, kBody, {-100, 8, 200, 62}, 5);
    g.moveTo(-98, 12);
    g.lineTo(98, 12);
    g.cubicCurveTo(100, 36, 70, 66, 0, 68);
    g.cubicCurveTo(-70, 66, -104, 40, -98, 12);
    g.closePath();
    g.endFill();
    g.noLine();
    g.beginFill(pal::white, 0.45);
    g.drawEllipse(-66, -60, 30, 14);
    g.endFill();
    art::drawStar(g, 44, 38, 16, true, pal::red);
    g.beginFill(darker(kBody, 0.3));
    g.drawRoundRect(-60, 26, 56, 8, 8);
    g.endFill();
    return s;
}

}  // namespace

PimmiHelicopterActivity::PimmiHelicopterActivity()
    : RideClip(kFrames, cabinBack(), cabinFront(), {{kSeatX, kSeatY}, kPimmiScale},
               waving(kFrames, PoseEdit(art::Pose::Happy).arms(30, 30).props(art::Props::None), 30)) {
    name = "pimmiHelicopterActivity";
    // The main rotor seen from the side: the propeller laid flat, its blades along x.
    auto rotor = character::propeller();
    rotor->mouseEnabled = false;
    rotor->y = kRotorY;
    rotor->rotation = 90;
    rotor_ = rotor.get();
    body().addChild(rotor);
    auto tail = character::propeller();
    tail->mouseEnabled = false;
    tail->x = kTailX;
    tail->y = kTailY;
    tail->scaleX = tail->scaleY = 0.55;
    tailRotor_ = tail.get();
    body().addChild(tail);
    poseFrame(1);
}

void PimmiHelicopterActivity::poseFrame(int frame) {
    RideClip::poseFrame(frame);
    const double t = frame == 1 ? 0 : double(frame - 2) / (kFrames - 1);
    // Blades flicker as they turn towards and away from the viewer.
    rotor_->scaleY = kRotorLength * std::max(0.12, std::abs(std::cos(t * 3 * M_PI)));
    rotor_->scaleX = 0.8;
    tailRotor_->rotation = -360 * 2 * t;
    body().y = frame == 1 ? 0 : 4 * std::sin(2 * M_PI * t);
    body().rotation = frame == 1 ? 0 : -4 + 1.5 * std::sin(2 * M_PI * t);
}

// ---------------------------------------------------------------------------------------------

YPMiniStep_HelicopterScreen::YPMiniStep_HelicopterScreen() : MiniGameStep(kLevel) {
    name = "helicopterGame";
    stop();
}

void YPMiniStep_HelicopterScreen::stepArt() {
    auto sky = art::background(art::Scene::Sky);
    sky->name = "clickArea";
    addChild(sky);
    // The twinkle glows behind the helicopter.
    twinkle_ = rt::make<character::Twinkle>(kTwinkleRadius);
    addChild(twinkle_);
    pimmiHelicopterActivity = rt::make<PimmiHelicopterActivity>();
    pimmiHelicopterActivity->x = kStartX;
    pimmiHelicopterActivity->y = kY;
    addChild(pimmiHelicopterActivity);
    pimmiHelicopterActivity->gotoAndPlay(2);
    sounds::play(SoundIds::SOUND_HELICOPTERANIM);
}

// Pimmi flies the helicopter: the holder stays empty until the good-bye.
void YPMiniStep_HelicopterScreen::stepCharacters() { currentBaby = "pimmiHelicopterActivity"; }

void YPMiniStep_HelicopterScreen::stepDown(rt::PointerEvent& e) {
    if (!canPick || e.targetName() != "pimmi") return;
    crossing.sendOff();
    canPick = false;
    twinkle_->flashAt(pimmiHelicopterActivity->x, pimmiHelicopterActivity->y);
}

void YPMiniStep_HelicopterScreen::stepFrame() {
    if (currentBaby == "pimmiGoodBye") {
        // The helicopter waits where it is while Pimmi says good-bye.
        pimmiHelicopterActivity->gotoAndStop(1);
        return;
    }
    if (!crossing.frame(*pimmiHelicopterActivity, currentBaby == "pimmiHelicopterActivity")) return;
    canPick = true;
    twinkle_->flashAt(pimmiHelicopterActivity->x, pimmiHelicopterActivity->y);
}
