/*
 * Builds the sliding board with its buttons and drives it by frame scripts. The clip parks on
 * frame 1 until its owner starts it, halts again when open, and closes only when the owner plays
 * the closing label. Scripts reach the owner by casting the parent to PannelHost, so the panel
 * must already be a child of its host when it starts, or sound and hooks are skipped. The slide
 * moves the inner holder, which leaves the clip's own x free for the host to set.
 */
#include "panel/Pannel.h"

#include <cmath>

#include "art/Buttons.h"
#include "art/Paint.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "panel/PannelHost.h"
#include "sound/Sounds.h"

namespace {

constexpr double kBoardWidth = 312;
constexpr double kBoardHeight = 108;
constexpr double kButtonSize = 84;
// Far enough left to be off the stage from the panel's place at x 15.4.
constexpr double kHidden = kBoardWidth + 40;

struct ButtonRow {
    const char* name;
    art::Icon icon;
    art::Rgb colour;
};
constexpr ButtonRow kButtons[] = {
    {"btnHome", art::Icon::House, art::palette::orange},
    {"btnSelection", art::Icon::LetterGrid, art::palette::sky},
    {"achievementsBtn", art::Icon::Gift, art::palette::pink},
};

rt::Ref<rt::Shape> board() {
    auto shape = rt::make<rt::Shape>();
    shape->name = "pannelBoard";
    // The board takes the touches between the buttons, so nothing beneath it gets them.
    shape->mouseEnabled = true;
    rt::Graphics& g = shape->graphics;
    g.beginFill(art::palette::ink, 0.22);
    g.drawRoundRect(5, 9, kBoardWidth, kBoardHeight, 54);
    g.endFill();
    const art::Rgb wood = art::lighter(art::palette::wood, 0.45);
    art::outlineFor(g, wood, 5);
    art::puffyFill(g, wood, {0, 0, kBoardWidth, kBoardHeight});
    g.drawRoundRect(0, 0, kBoardWidth, kBoardHeight, 54);
    g.endFill();
    g.noLine();
    // A lighter inset so the buttons sit in a tray.
    g.beginFill(art::palette::white, 0.35);
    g.drawRoundRect(8, 8, kBoardWidth - 16, kBoardHeight - 16, 44);
    g.endFill();
    return shape;
}

// Horizontal place of the board on a frame: eases in over frames 2-9, out over 10-17.
double slideOffset(int frame) {
    // The remaining share runs from 1 on frame 1 to 0 on frame 9; squaring it makes the board slow
    // down as it arrives. Frame 5 gives 0.5, so the offset is -352 * 0.25 = -88.
    if (frame <= Pannel::kOpenFrame) {
        const double left = 1.0 - (frame - 1) / double(Pannel::kOpenFrame - 1);
        return -kHidden * left * left;
    }
    // The same curve reversed: the board gathers speed and is fully hidden at -352 on frame 17.
    const double gone = (frame - Pannel::kOpenFrame) / double(Pannel::kFrames - Pannel::kOpenFrame);
    return -kHidden * gone * gone;
}

}  // namespace

Pannel::Pannel() : rt::Clip(kFrames) {
    name = "pannel";
    auto holder = rt::make<rt::Container>();
    holder->name = "pannel2";
    holder->addChild(board());
    // Equal gaps at both edges and between the buttons: (312 - 252) / 4 = 15, so the centres fall
    // at 57, 156 and 255.
    const double gap = (kBoardWidth - 3 * kButtonSize) / 4;
    double cx = gap + kButtonSize / 2;
    for (const ButtonRow& row : kButtons) {
        auto b = art::roundButton(row.name, row.icon, {.colour = row.colour, .size = kButtonSize});
        b->x = cx;
        b->y = kBoardHeight / 2;
        holder->addChild(b);
        cx += kButtonSize + gap;
    }
    pannel2_ = add(holder);

    addLabel(2, std::string(kOpeningLabel));
    addLabel(kClosingFrame, std::string(kClosingLabel));
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { soundIfHosted(); });
    addFrameScript(kOpenFrame, [this] {
        stop();
        if (auto* host = dynamic_cast<PannelHost*>(parent())) host->activateBtn();
    });
    addFrameScript(11, [this] { soundIfHosted(); });
    addFrameScript(kFrames, [this] {
        // Stops before the hook, since removePannel disposes of this panel; nothing here touches
        // it afterwards.
        stop();
        if (auto* host = dynamic_cast<PannelHost*>(parent())) host->removePannel();
    });
    stop();
    poseFrame(1);
}

void Pannel::soundIfHosted() const {
    if (dynamic_cast<PannelHost*>(parent())) sounds::play(SoundIds::SOUND_APPEARSOUND);
}

void Pannel::poseFrame(int frame) {
    if (pannel2_) pannel2_->x = slideOffset(frame);
}

rt::Container* Pannel::button(std::string_view buttonName) const {
    return dynamic_cast<rt::Container*>(pannel2_->getChildByName(buttonName));
}

void Pannel::setButtonsEnabled(bool on) {
    // The gift button is left out on purpose of this list's effect: once dimButton has disabled
    // it, opening or closing the panel does not enable it again.
    for (const char* n : {"btnHome", "btnSelection"}) {
        if (auto* b = button(n)) b->mouseEnabled = on;
    }
}

void Pannel::dimButton(std::string_view buttonName, bool disable) {
    auto* b = button(buttonName);
    if (!b) return;
    // Nothing here restores the alpha; a dimmed button stays so for the life of this panel, and
    // each opening makes a new one.
    b->alpha = PannelHost::kDimAlpha;
    if (disable) b->mouseEnabled = false;
}
