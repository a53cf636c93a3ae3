/*
 * A popup with two frames that asks before progress is wiped: the first holds the question, the
 * second the confirmation. The constructor builds the parts of both frames at once and poseFrame
 * shows or hides them by name, so a renamed part must be renamed in the two lists as well. Yes has
 * the GameRoot found from this popup reset the levels and then moves to the second frame; the two
 * closing buttons ask that root to take the popup down.
 */
#include "parents/GameResetInfo.h"

#include "art/Icons.h"
#include "runtime/display/Shape.h"
#include "root/GameRoot.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

// Shown on the question frame only, and on the done frame only.
constexpr const char* kQuestionParts[] = {"question", "hint", "yesBtn", "warning"};
// "noBtn" and "BtnBack" stand in neither list, so they stay visible on both frames and the popup
// can be closed from either.
constexpr const char* kDoneParts[] = {"done", "doneTick"};

}  // namespace

GameResetInfo::GameResetInfo() : Screen(rt::Point{400, 240}, 2) {
    name = "gameResetInfo";
    addDimLayer("");
    addPanel(400, 240, 540, 330, art::palette::wall)->mouseEnabled = true;

    auto warning = rt::make<rt::Shape>();
    warning->name = "warning";
    art::drawIcon(warning->graphics, art::Icon::Star, 60, art::palette::gold, art::palette::ink);
    warning->x = 400;
    warning->y = 126;
    page().addChild(warning);
    addText("Delete all progress?", 400, 160, 36, art::palette::red)->name = "question";
    addText("Stars, gifts and steps start over.", 400, 208, 24, art::palette::ink)->name = "hint";
    addButton("yesBtn", "Yes", 300, 320, art::palette::red, 170, 80);
    addButton("noBtn", "No", 500, 320, art::palette::green, 170, 80);

    auto tick = rt::make<rt::Shape>();
    tick->name = "doneTick";
    art::drawIcon(tick->graphics, art::Icon::Check, 96, art::palette::lime, art::palette::ink);
    tick->x = 400;
    tick->y = 150;
    page().addChild(tick);
    addText("All progress deleted", 400, 214, 36, art::palette::green)->name = "done";
    addRoundButton("BtnBack", art::Icon::Close, 640, 104, art::palette::red, 64);
    // Comes after the parts are built, because poseFrame looks them up by name and uses the
    // results at once.
    poseFrame(1);

    on("yesBtn", [this] {
        sounds::play(SC::SOUND_SELECTION);
        if (GameRoot* r = GameRoot::of(this)) r->resetAllLevels();
        gotoAndStop(2);
    });
    for (const char* close : {"noBtn", "BtnBack"}) {
        on(close, [this] {
            sounds::play(SC::SOUND_SELECTION);
            if (GameRoot* r = GameRoot::of(this)) r->takeDown(GameStateValue::resetPopup);
        });
    }
    listen();
}

void GameResetInfo::poseFrame(int frame) {
    const bool asking = frame == 1;
    for (const char* part : kQuestionParts) page().getChildByName(part)->visible = asking;
    for (const char* part : kDoneParts) page().getChildByName(part)->visible = !asking;
    // After the reset the one way on is "noBtn", now centred.
    rt::DisplayObject* no = page().getChildByName("noBtn");
    // 400 is midway between the places of the two buttons, 300 and 500.
    no->x = asking ? 500 : 400;
    if (auto* label = static_cast<rt::Container*>(no)->getChildByName("label"))
        static_cast<rt::Text*>(label)->setText(asking ? "No" : "OK");
}
