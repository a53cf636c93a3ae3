/*
 * Shows a counting gate, a page for choosing the child's age and a question before a reset. The
 * gate compares presses with a random number and, after a short wait, has the Yoppa root create
 * the parents' page. That page writes the choice into the shared Yoppa::S and saves it with
 * updateSharedObject; its init() must run before it reacts to input, and removeListeners() undoes
 * that. The root also puts up and removes the reset question, so the screens do not call one
 * another.
 */
#include "parents/ParentScreens.h"

#include "art/Icons.h"
#include "runtime/display/Shape.h"
#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

// ---------------------------------------------------------------------------------------------
// Parents' gate

YPParentPopup::YPParentPopup() : PlaceholderScreen({400, 200}) {
    name = "parentPopup";
    // Drawn once per popup, so the number on the card and the one that presses are compared with
    // are the same.
    totalPopupCntr = Yoppa::randomRange(2, 4);
    addDimLayer("patch");
    // The card takes touches itself, so a tap on it is not a tap on the surround.
    addPanel(400, 232, 500, 360, art::palette::yellow)->mouseEnabled = true;
    addText("For grown-ups", 400, 66, 34);
    addText("Tap the star this many times:", 400, 116, 24, art::palette::blue);
    rt::Text* count = addText(std::to_string(totalPopupCntr), 400, 146, 56, art::palette::red);
    count->name = "tapTxt";
    addRoundButton("hitMC", art::Icon::Star, 400, 320, art::palette::orange, 140);
    addRoundButton("closeBtn", art::Icon::Close, 624, 76, art::palette::red, 64);

    tapTimer_ = rt::make<rt::Timer>(kTapWindowMs, 0, this);
    // The listener holds the popup weakly, so a tick that comes after the popup is gone finds null
    // and does nothing.
    rt::WeakRef<YPParentPopup> self(this);
    timerSub_ = tapTimer_->addEventListener(rt::TimerEvent::TIMER, [self](rt::Event&) {
        if (auto* p = self.get()) p->onTapTimer();
    }, {.owner = this});

    on("hitMC", [this] { onPopupDown(); }, On::Down);
    on("closeBtn", [this] {
        playSound(SC::SOUND_SELECTION);
        close();
    }, On::Down);
    on("patch", [this] { close(); }, On::Down);
    listen();
}

// Suppose 3 is asked and the window closes after two presses. The next press raises tapCntr to 3
// but finds tapTimeCntr at 0, so the count returns to 0 and that press is not counted; three more
// are then needed.
void YPParentPopup::onPopupDown() {
    ++tapCntr;
    playSound(SC::SOUND_TAPPARENT);
    // Only the first press of a count makes ticks matter. Nothing here stops the timer afterwards;
    // hearsTimer_ decides whether a tick is used.
    if (tapCntr == 1) {
        hearsTimer_ = true;
        if (!tapTimer_->running()) tapTimer_->start();
    }
    if (tapTimeCntr <= 0) {
        // Too late: this tap only starts the count again, with a three-tick window.
        tapCntr = 0;
        tapTimeCntr = 3;
        return;
    }
    // The right count does not open the page at once: the wait of kWaitFrames leaves room for one
    // press too many, which cancels it below.
    if (tapCntr == totalPopupCntr) {
        waitSub_.cancel();
        waitSub_ = everyFrame([this] {
            if (++canGoCntr < kWaitFrames) return;
            canGoCntr = 0;
            waitSub_.cancel();
            Yoppa* r = root();
            // The page is created only while this popup still sits directly on the root.
            if (r && parent() == r) r->createParents();
        });
    }
    if (tapCntr > totalPopupCntr) {
        waitSub_.cancel();
        canGoCntr = 0;
        close();
    }
}

// tapTimeCntr starts at 1, so the first tick ends the first window; after a late press it takes
// three. At 0 the ticks are ignored until a new count begins.
void YPParentPopup::onTapTimer() {
    if (!hearsTimer_) return;
    if (--tapTimeCntr <= 0) hearsTimer_ = false;
}

// The wait is cancelled first, so a gate that has been closed cannot open the page afterwards.
void YPParentPopup::close() {
    waitSub_.cancel();
    Yoppa::S.canClk = true;
    if (Yoppa* r = root()) r->removeParentPopup();
}

// ---------------------------------------------------------------------------------------------
// Parents' area

namespace {

struct AgeOption {
    const char* button;
    const char* age;
    const char* label;
    double x;
};
// The button name is what a click reports, the age string is what gets stored, and x places both
// the button and its tick.
constexpr AgeOption kAgeOptions[] = {
    {"opt1", "twoTOthree", "2 - 3 years", 210},
    {"opt2", "fourTOfive", "4 - 5 years", 400},
    {"opt3", "manual", "Manual", 590},
};
constexpr double kAgeRowY = 220;

}  // namespace

// Only builds the page. Input, the music fade and the tick's place wait for init().
YPParentScreen::YPParentScreen() : PlaceholderScreen({400, 240}) {
    name = "parents";
    addBackground(art::Scene::Room);
    addTitle("For grown-ups");
    addPanel(400, 250, 680, 300, art::palette::white);
    addText("Child's age", 400, 126, 30, art::palette::blue);
    for (const AgeOption& o : kAgeOptions) addButton(o.button, o.label, o.x, kAgeRowY, art::palette::green, 176, 76);
    auto tick = rt::make<rt::Shape>();
    tick->name = "ageChoice";
    art::drawIcon(tick->graphics, art::Icon::Check, 44, art::palette::lime, art::palette::ink);
    page().addChild(tick);
    addButton("gameResetBtn", "Reset progress", 400, 340, art::palette::red, 280, 76);
    addRoundButton("btnBack", art::Icon::Back, 56, 56, art::palette::orange, 80);
}

void YPParentScreen::init() {
    if (!Yoppa::S.musicOff) Yoppa::S.Sn = 50;
    Yoppa::updateSharedObject();
    x = 400;
    y = 240;
    listen();
    // The check keeps a second init() from running two fade steps in one frame.
    if (!fadeSub_.active()) fadeSub_ = everyFrame([] { fadeMusicStep(); });
    showAge();
}

void YPParentScreen::removeListeners() {
    unlisten();
    fadeSub_.cancel();
}

void YPParentScreen::saveCurrentLevel() {
    // Levels 11..19 (or a damaged value) never become a resume step.
    const int level = Yoppa::S.currentLevel;
    if (level < 1 || level > 10) return;
    // One level goes into every entry: 7 sets them all to 7, while 0 or 11 returned above and left
    // them untouched.
    Yoppa::S.CURRENT_LEVEL.fill(level);
}

// The tick is hidden first, so a stored value that matches no option shows none. For the middle
// button it lands at 478, 184, near the upper right corner.
void YPParentScreen::showAge() {
    rt::DisplayObject* tick = page().getChildByName("ageChoice");
    tick->visible = false;
    for (const AgeOption& o : kAgeOptions) {
        if (Yoppa::S.AGE_SELECTION != o.age) continue;
        tick->visible = true;
        tick->x = o.x + 78;
        tick->y = kAgeRowY - 36;
    }
}

void YPParentScreen::chooseAge(const std::string& option) {
    RootStatics& S = Yoppa::S;
    playSound(SC::SOUND_SELECTION);
    for (const AgeOption& o : kAgeOptions) {
        if (option != o.button) continue;
        S.AGE_SELECTION = o.age;
        // Choosing manual brings the parent's own switches, kept in step_off, into STEP_OFF; the
        // other ages leave STEP_OFF as it is.
        if (S.AGE_SELECTION == "manual") S.STEP_OFF = S.step_off;
        S.First_Time = true;
        Yoppa::updateSharedObject();
        showAge();
    }
}

// The root is fetched before a branch can remove this screen. Without a root nothing happens, and
// a click on a name that no branch knows still leads to the save at the end.
void YPParentScreen::handle(On when, const std::string& name) {
    Yoppa* r = root();
    if (when != On::Click || !r) return;
    if (name == "btnBack") {
        r->removeParentScreen();
        playSound(SC::SOUND_SELECTION);
    } else if (name == "gameResetBtn") {
        r->createResetInfo();
        playSound(SC::SOUND_SELECTION);
    } else if (name.starts_with("opt")) {
        chooseAge(name);
    }
    Yoppa::updateSharedObject();
}

// ---------------------------------------------------------------------------------------------
// Reset question

GameResetInfo::GameResetInfo() : PlaceholderScreen({400, 240}, 2) {
    name = "gameResetInfo";
    addDimLayer("");
    addPanel(400, 240, 520, 320, art::palette::yellow)->mouseEnabled = true;
    addText("Reset all progress?", 400, 120, 36)->name = "question";
    addText("Stars, gifts and steps start over.", 400, 172, 24, art::palette::blue)->name = "hint";
    addButton("yesBtn", "Yes", 300, 300, art::palette::red, 170, 80);
    addButton("noBtn", "No", 500, 300, art::palette::green, 170, 80);
    addText("All progress is cleared.", 400, 200, 34)->name = "done";
    addRoundButton("BtnBack", art::Icon::Close, 628, 112, art::palette::red, 64);
    poseFrame(1);

    on("yesBtn", [this] {
        playSound(SC::SOUND_SELECTION);
        if (Yoppa* r = root()) r->resetAllLevels();
        gotoAndStop(2);
    });
    auto close = [this] {
        playSound(SC::SOUND_SELECTION);
        if (Yoppa* r = root()) r->removeGameResetInfo();
    };
    on("noBtn", close);
    on("BtnBack", close);
    listen();
}

void GameResetInfo::poseFrame(int frame) {
    const bool asking = frame == 1;
    // "BtnBack" is left out, so it is the button that remains on the second frame.
    for (const char* part : {"question", "hint", "yesBtn", "noBtn"}) page().getChildByName(part)->visible = asking;
    page().getChildByName("done")->visible = !asking;
}
