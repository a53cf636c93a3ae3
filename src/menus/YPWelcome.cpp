/*
 * Draws the title screen and runs its entrance as a chain of callbacks. init() hides Play and
 * counts frames through onEnter(); after the delay playVeryFirstAnim() slides the side controls
 * in, the end of the music toggle's slide calls onSlideEnd() to pop Play up, and the end of the
 * pop calls onPopEnd(). Only that last step clears isTransPlaying, so a break in the chain leaves
 * handle() dropping taps. The steps find the controls by the instance names that buildArt() sets.
 */
#include "menus/YPWelcome.h"

#include <string_view>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Letters.h"
#include "art/Shapes.h"
#include "menus/PlayButton.h"
#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/system/App.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"
#include "sound/YPSoundSymbol.h"

using SC = YPSoundController;

namespace {

// The side controls: their rows in the right-hand column and how long each takes to slide in.
struct SideControl {
    std::string_view name;
    double y;
    double slideSeconds;
};
// Each name is used twice, to build the control and to find it again for its slide. The music
// toggle must keep the largest slideSeconds, because the end of its tween starts the Play pop.
constexpr SideControl kSideControls[] = {
    {"BtnParents", 410, 0.3},
    {"BtnInstruction", 318, 0.5},
    {"musicBtn", 226, 0.7},
};

// "Letter Friends" in rainbow letters that bob along a baseline.
rt::Ref<rt::Container> titleArt() {
    constexpr std::string_view kTitle = "Letter Friends";
    constexpr double kSize = 60, kGap = 3, kSpace = 24;
    auto title = rt::make<rt::Container>();
    title->mouseChildren = false;
    title->mouseEnabled = false;
    double x = 0;
    // Counts letters, not characters: the space skips the increment, so colour, height and tilt
    // keep alternating across the gap. The F follows six letters, so it gets 6, stands at y 0 and
    // tilts by -4.
    int colour = 0;
    for (char c : kTitle) {
        if (c == ' ') {
            x += kSpace;
            continue;
        }
        const art::GlyphOutline outline = art::glyphOutline(std::string(1, c), kSize, art::GlyphAnchor::Baseline);
        auto letter = rt::make<rt::Shape>();
        art::letterGraphics(letter->graphics, outline,
                            {.colour = art::kRainbow[static_cast<std::size_t>(colour) % art::kRainbow.size()],
                             .outlineWidth = 4});
        // Puts the left edge of the ink at x, whatever margin the glyph has: with ink.x 5 and x 40
        // the shape goes to 35.
        letter->x = x - outline.ink.x;
        letter->y = colour % 2 == 0 ? 0 : -5;
        letter->rotation = colour % 2 == 0 ? -4 : 4;
        title->addChild(letter);
        x += outline.ink.width + kGap;
        ++colour;
    }
    // By now x holds the width of the whole run, so moving each letter left by half of it centres
    // the title on its own x.
    for (const auto& child : title->children()) child->x -= x / 2;
    return title;
}

}  // namespace

YPWelcome::YPWelcome() : Screen("welcome") {
    buildArt();
    on("BtnPlay", [this] {
        if (GameRoot* r = GameRoot::of(this)) {
            r->createSelection();
            sounds::play(SC::SOUND_SELECTION);
            sounds::play(SC::SOUND_STEP1VERYFIRSTSOUND);
        }
    });
    on("BtnInstruction", [this] {
        if (GameRoot* r = GameRoot::of(this)) {
            // Closed before the popup goes up, so handle() drops further taps on this screen;
            // nothing in this class opens it again.
            GameStatics::S.canClk = false;
            r->putUp(GameStateValue::inst);
            sounds::play(SC::SOUND_SELECTION);
        }
    });
    on("BtnParents", [this] {
        if (GameRoot* r = GameRoot::of(this)) {
            GameStatics::S.canClk = false;
            r->putUp(GameStateValue::parentPopup);
            sounds::play(SC::SOUND_SELECTION);
        }
    });
}

void YPWelcome::buildArt() {
    addChild(art::background(art::Scene::Meadow));

    auto title = titleArt();
    title->x = 372;
    title->y = 96;
    addChild(title);

    auto pimmi = art::pimmi(art::Pose::Wave);
    pimmi->x = 150;
    pimmi->y = 458;
    pimmi->scaleX = pimmi->scaleY = 0.95;
    addChild(pimmi);

    auto play = rt::make<PlayButton>();
    play->name = "BtnPlay";
    play->x = 420;
    play->y = 300;
    addChild(play);

    // The column stands at the stage's right edge: its buttons are drawn in from it.
    constexpr double kInset = -6;
    const art::ButtonLook instructions{.colour = art::palette::sky, .size = 66, .offsetX = kInset};
    const art::ButtonLook parents{.colour = art::palette::violet, .size = 66, .offsetX = kInset};
    // Each control is parked at kSideStartX, ready to slide in. A table name that matches neither
    // button becomes a music toggle.
    for (const SideControl& c : kSideControls) {
        rt::Ref<rt::DisplayObject> control;
        if (c.name == "BtnInstruction") control = art::roundButton(std::string(c.name), art::Icon::Question, instructions);
        else if (c.name == "BtnParents") control = art::roundButton(std::string(c.name), art::Icon::Padlock, parents);
        else {
            auto music = rt::make<YPSoundSymbol>();
            music->setArtOffset(kInset, 0);
            control = music;
        }
        control->name = std::string(c.name);
        control->x = kSideStartX;
        control->y = c.y;
        addChild(control);
    }
}

void YPWelcome::init() {
    // Scaled to nothing rather than made invisible, since onSlideEnd() grows the same scale from 0
    // to 1.
    if (auto* play = getChildByName("BtnPlay")) play->scaleX = play->scaleY = 0;
    listen();
    if (!frameSub_.active()) frameSub_ = everyFrame([this] { onEnter(); });
}

void YPWelcome::remove() {
    unlisten();
    frameSub_.cancel();
}

void YPWelcome::onEnter() {
    if (!canShow) return;
    // Calls 1 to 14 return here and the 15th goes on; clearing canShow then keeps later frames
    // from starting the entrance again.
    if (++canCntr < kEntranceDelay) return;
    canShow = false;
    canCntr = 0;
    playVeryFirstAnim();
}

void YPWelcome::playVeryFirstAnim() {
    sounds::play(SC::SOUND_APPEAR2);
    for (const SideControl& c : kSideControls) {
        rt::Ref<rt::DisplayObject> control(getChildByName(c.name));
        if (!control) continue;
        auto slide = rt::make<rt::Tween>(control, rt::TweenProp::X, rt::ease::Strong::easeOut, control->x, kColumnX,
                                         c.slideSeconds);
        // Only the longest slide, the music toggle's, is awaited.
        if (c.name == "musicBtn") myScaleTween = slide;
    }
    // With no tween to wait for, Play stays at scale 0 and taps stay closed.
    if (!myScaleTween) return;
    listen(*myScaleTween, rt::TweenEvent::MOTION_FINISH, &YPWelcome::onSlideEnd);
}

void YPWelcome::onSlideEnd() {
    sounds::play(SC::SOUND_APPEAR1);
    rt::Ref<rt::DisplayObject> play(getChildByName("BtnPlay"));
    if (!play) return;
    rt::make<rt::Tween>(play, rt::TweenProp::ScaleX, rt::ease::Elastic::easeOut, 0, 1, 0.5);
    // Both axes share easing and duration, so waiting for ScaleY covers ScaleX too.
    myScaleTween = rt::make<rt::Tween>(play, rt::TweenProp::ScaleY, rt::ease::Elastic::easeOut, 0, 1, 0.5);
    listen(*myScaleTween, rt::TweenEvent::MOTION_FINISH, &YPWelcome::onPopEnd);
}

void YPWelcome::onPopEnd() {
    if (auto* play = childAs<rt::Clip>("BtnPlay")) play->gotoAndPlay(PlayButton::kPulseStart);
    isTransPlaying = false;
    rt::ctx().app().reclaimMemory();
}

void YPWelcome::handle(On when, const std::string& name) {
    if (!GameStatics::S.canClk || isTransPlaying) return;
    Screen::handle(when, name);
}
