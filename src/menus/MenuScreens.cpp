/*
 * Runs the welcome, letter selection and instruction screens. Constructors build the fixed parts,
 * init resets what changes, starts listening and sets up frame callbacks, and remove or
 * removeListeners ends both. Taps reach the root, which switches screens, while choices and
 * progress travel through the shared state Yoppa::S. Taps are held back by flags: ready_ and
 * canClk on the welcome screen, canClick_ and First_Time on the selection screen.
 */
#include "menus/MenuScreens.h"

#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Shapes.h"
#include "progress/GameData.h"
#include "runtime/display/Shape.h"
#include "runtime/time/Tween.h"
#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

constexpr int kLetters = 26;

// Where the letter buttons sit: rows of seven, the last row of five centred.
rt::Point letterSlot(int letter) {
    // Letter 0 lands at (100, 140). Letter 25 is in row 3, column 4 of a row of five, so x = 400 +
    // (4 - 2) * 100 = 600 and y = 140 + 3 * 92 = 416.
    const int row = letter / 7, col = letter % 7;
    const int inRow = row < 3 ? 7 : kLetters - 21;
    return {400 + (col - (inRow - 1) / 2.0) * 100, 140 + row * 92.0};
}

// The voices form two runs, A to D counted from SOUND_A and E to Z from SOUND_E, so the constants
// inside a run must stay consecutive. Letter 4 gives SOUND_E itself.
int letterVoice(int letter) { return letter < 4 ? SC::SOUND_A + letter : SC::SOUND_E + (letter - 4); }

// The three answers of the age question, by button.
struct AgeAnswer {
    const char* button;
    const char* age;
    const char* label;
};
// handle compares a tapped name with the button field and passes the age field to answerAge, so a
// new answer needs just a new row here.
constexpr AgeAnswer kAgeAnswers[] = {
    {"btnOption1", "twoTOthree", "2 - 3 years"},
    {"btnOption2", "fourTOfive", "4 - 5 years"},
    {"btnOption3", "manual", "Grown-ups choose"},
};

rt::Ref<rt::Container> letterButton(int letter) {
    // The modulo starts the rainbow again when there are more letters than colours.
    const art::Rgb colour = art::kRainbow[letter % art::kRainbow.size()];
    auto b = rt::make<rt::Container>();
    b->name = std::string("btn_") + char('A' + letter);
    // The plate, text and star take no touches, so a tap anywhere on the button reports its "btn_"
    // name.
    b->mouseChildren = false;
    b->buttonMode = true;
    auto plate = rt::make<rt::Shape>();
    art::drawButtonPlate(plate->graphics, colour, 84, 84, 26);
    b->addChild(plate);
    auto glyph = rt::make<rt::Text>(std::string(1, char('A' + letter)) + char('a' + letter), 34, art::palette::white);
    glyph->bold = true;
    glyph->align = rt::TextAlign::Center;
    glyph->outlineWidth = 3;
    glyph->outlineColor = art::darker(colour, 0.45);
    glyph->restyle();
    glyph->y = -38;
    b->addChild(glyph);
    auto star = art::star(11);
    star->x = -12;
    star->y = 24;
    b->addChild(star);
    // The star count is turned into text here and does not follow later changes; buildLetters
    // makes new buttons to show new counts.
    auto count = rt::make<rt::Text>(std::to_string(Yoppa::S.STAR[letter]), 20, art::palette::white);
    count->name = "stars";
    count->bold = true;
    count->outlineWidth = 2.5;
    count->outlineColor = art::palette::ink;
    count->restyle();
    count->x = 2;
    count->y = 11;
    b->addChild(count);
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Welcome

YPWelcome::YPWelcome() {
    name = "welcome";
    addBackground(art::Scene::Meadow);
    addText("Letter Friends", 400, 40, 64);
    auto pimmi = art::pimmi(art::Pose::Wave);
    pimmi->x = 140;
    pimmi->y = 462;
    pimmi->scaleX = pimmi->scaleY = 0.9;
    page().addChild(pimmi);
    addRoundButton("BtnPlay", art::Icon::Play, 400, 280, art::palette::green, 150);
    addRoundButton("BtnInstruction", art::Icon::Question, 620, 410, art::palette::sky);
    addRoundButton("BtnParents", art::Icon::Padlock, 722, 410, art::palette::violet);

    on("BtnPlay", [this] {
        if (!canAct()) return;
        root()->createSelection();
        playSound(SC::SOUND_SELECTION);
        playSound(SC::SOUND_STEP1VERYFIRSTSOUND);
    });
    on("BtnInstruction", [this] {
        if (!canAct()) return;
        // Clearing canClk makes canAct refuse further taps while the instructions are open; their
        // back button sets it again.
        Yoppa::S.canClk = false;
        root()->createInstruction();
        playSound(SC::SOUND_SELECTION);
    });
    on("BtnParents", [this] {
        if (!canAct()) return;
        Yoppa::S.canClk = false;
        root()->createParentPopup();
        playSound(SC::SOUND_SELECTION);
    });
}

void YPWelcome::init() {
    ready_ = false;
    rt::DisplayObject* play = page().getChildByName("BtnPlay");
    // The play button starts at scale 0 and the side buttons at y 560, the same values from which
    // the tweens in showButtons begin, so nothing jumps when they start.
    play->scaleX = play->scaleY = 0;
    for (const char* side : {"BtnInstruction", "BtnParents"}) page().getChildByName(side)->y = 560;
    listen();
    // Cancelling first keeps a repeated init from leaving two entry timers running.
    entrySub_.cancel();
    entrySub_ = afterFrames(15, [this] { showButtons(); });
}

void YPWelcome::showButtons() {
    using rt::TweenProp;
    // Both side buttons move for the same time, so the variable keeps just the last tween, and its
    // end stands for both.
    rt::Ref<rt::Tween> slide;
    for (const char* side : {"BtnInstruction", "BtnParents"})
        slide = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(page().getChildByName(side)), TweenProp::Y,
                                    rt::ease::Back::easeOut, 560, 410, kEntrySeconds);
    // The callbacks run later, when the screen may be gone, so they hold a weak reference and test
    // it first.
    rt::WeakRef<YPWelcome> self(this);
    // Then the play button pops in, and from then on the buttons act.
    slide->addEventListener(rt::TweenEvent::MOTION_FINISH, [self](rt::Event&) {
        YPWelcome* w = self.get();
        // remove() stops the listening, so a slide that ends after the screen was left does not
        // start the pop.
        if (!w || !w->listening()) return;
        rt::Ref<rt::DisplayObject> play(w->page().getChildByName("BtnPlay"));
        rt::make<rt::Tween>(play, TweenProp::ScaleX, rt::ease::Back::easeOut, 0, 1, kEntrySeconds);
        auto pop = rt::make<rt::Tween>(play, TweenProp::ScaleY, rt::ease::Back::easeOut, 0, 1, kEntrySeconds);
        pop->addEventListener(rt::TweenEvent::MOTION_FINISH, [self](rt::Event&) {
            // The buttons become active here, when the play button has its full size. Until then
            // canAct returns false.
            if (auto* w2 = self.get(); w2 && w2->listening()) w2->ready_ = true;
        }, {.owner = w});
    }, {.owner = this});
}

// Three things must hold: the entry has finished, no popup has claimed the clicks through canClk,
// and the screen is attached to a root.
bool YPWelcome::canAct() const { return ready_ && Yoppa::S.canClk && root(); }

void YPWelcome::remove() {
    unlisten();
    entrySub_.cancel();
    ready_ = false;
}

// ---------------------------------------------------------------------------------------------
// Letter selection

YPSelectionScreen::YPSelectionScreen() {
    name = "selection";
    addBackground(art::Scene::Meadow);
    addTitle("Pick a letter!");
    addRoundButton("btnHome", art::Icon::House, 52, 52, art::palette::orange, 76);
    addRoundButton("achievementsBtn", art::Icon::Gift, 748, 52, art::palette::pink, 76);
}

void YPSelectionScreen::buildLetters() {
    // Removing the old container lets init call this again without stacking a second set of
    // letters.
    if (auto* old = page().getChildByName("letters")) page().removeChild(old);
    auto letters = rt::make<rt::Container>();
    letters->name = "letters";
    for (int l = 0; l < kLetters; ++l) {
        auto b = letterButton(l);
        const rt::Point p = letterSlot(l);
        b->x = p.x;
        b->y = p.y;
        letters->addChild(b);
    }
    // Index 1 puts the letters just in front of the background, which was added first, and behind
    // the title and the round buttons.
    page().addChildAt(letters, 1);
}

void YPSelectionScreen::init() {
    // A question left open from an earlier visit is taken off, so the screen starts clean.
    for (const char* part : {"agePopup", "ScreenAlpha"})
        if (auto* old = page().getChildByName(part)) page().removeChild(old);
    buildLetters();
    canClick_ = true;
    framesOpen_ = 0;
    listen();
    frameSub_.cancel();
    frameSub_ = everyFrame([this] {
        // First_Time is true once the question has been answered, as answerAge sets it; the
        // callback then ends without asking.
        if (Yoppa::S.First_Time) {
            frameSub_.cancel();
            return;
        }
        // The question waits for the screen to be on the root (the iris may still play).
        if (++framesOpen_ < 15 || !root()) return;
        // The callback is cancelled before the popup is built, so the question appears once per
        // visit.
        frameSub_.cancel();
        showAgeQuestion();
    });
    Yoppa::updateSharedObject();
}

void YPSelectionScreen::remove() {
    unlisten();
    frameSub_.cancel();
}

void YPSelectionScreen::showAgeQuestion() {
    addDimLayer("ScreenAlpha");
    auto popup = rt::make<rt::Container>();
    popup->name = "agePopup";
    popup->x = 400;
    popup->y = 240;
    page().addChild(popup);
    // Built in the popup's own coordinates: its centre is (0, 0).
    auto card = addPanel(0, 0, 560, 360, art::palette::yellow);
    popup->addChild(rt::Ref<rt::DisplayObject>(card));
    auto question = addText("How old is your child?", 0, -150, 36);
    popup->addChild(rt::Ref<rt::DisplayObject>(question));
    // The buttons lie at -52, 44 and 140, with 16 units between them.
    double by = -52;
    for (const AgeAnswer& a : kAgeAnswers) {
        auto b = addButton(a.button, a.label, 0, by, art::palette::green, 340, 80);
        popup->addChild(rt::Ref<rt::DisplayObject>(b));
        by += 96;
    }
    // The root's GameState names the popup while it is open; answerAge sets it back to
    // "selection".
    if (Yoppa* r = root()) r->GameState = "agePopup";
}

void YPSelectionScreen::answerAge(const std::string& age) {
    RootStatics& S = Yoppa::S;
    S.AGE_SELECTION = age;
    if (auto* popup = page().getChildByName("agePopup")) page().removeChild(popup);
    if (auto* dim = page().getChildByName("ScreenAlpha")) page().removeChild(dim);
    if (Yoppa* r = root()) r->GameState = "selection";
    Yoppa::stepOffByAge();
    // From here on handle lets letters start and init no longer asks. The save follows, so that it
    // includes both this flag and the chosen age.
    S.First_Time = true;
    Yoppa::updateSharedObject();
}

int YPSelectionScreen::startStep(int letter) {
    if (letter < 0 || letter >= kLetters) return Yoppa::S.currentLevel;
    const char code = char('A' + letter);
    // Picks the first step that is switched on and not yet played. With steps 1 and 2 played, 3
    // switched off and 4 unplayed, the result is 4.
    for (int step = 1; step <= 10; ++step) {
        if (!Yoppa::S.STEP_OFF[step - 1] && GameData::played(code, step) == "false") return step;
    }
    // With no such step left, the letter's stored level is used.
    return Yoppa::S.CURRENT_LEVEL[letter];
}

void YPSelectionScreen::pickLetter(int letter) {
    Yoppa* r = root();
    if (!r || letter < 0 || letter >= kLetters) return;
    RootStatics& S = Yoppa::S;
    S.PHASE_OF_GAME = letterCode(letter);
    playSound(letterVoice(letter));
    S.currentLevel = S.CURRENT_LEVEL[letter];
    // Blocks a second tap from starting another letter while this one is being set up.
    canClick_ = false;
    S.GET_STAR_IN_LEVEL = 0;
    S.ACTUAL_PHASE_OF_GAME = S.PHASE_OF_GAME;
    // Stops the listening and the frame callback before the game starts, so the age question
    // cannot open over it.
    remove();
    S.TEMP_PHASE_OF_GAME = S.PHASE_OF_GAME;
    S.currentLevel = startStep(letter);
    // Both saves come before startGame, so the chosen letter and step are in the shared state by
    // then.
    Yoppa::updateSharedObject();
    GameData::updateLevelInfoSharedObject();
    r->startGame();
}

void YPSelectionScreen::handle(On when, const std::string& name) {
    if (when != On::Click || !canClick_ || !root()) return;
    // Answer buttons are tested first and return at once, so a tap on one does not reach the
    // letter or navigation branches.
    for (const AgeAnswer& a : kAgeAnswers) {
        if (name == a.button) {
            answerAge(a.age);
            return;
        }
    }
    Yoppa::updateSharedObject();
    // The length test comes first, which keeps name[4] within the text. "btn_C" gives index 2,
    // while "btnHome" fails on its length.
    if (name.size() == 5 && name.starts_with("btn_") && name[4] >= 'A' && name[4] <= 'Z') {
        // No letter starts before the age question has been answered.
        if (Yoppa::S.First_Time) pickLetter(name[4] - 'A');
    } else if (name == "btnHome") {
        root()->createWelcome();
    } else if (name == "achievementsBtn") {
        Yoppa::S.showGiftOnPos = false;
        root()->createAchievements();
    }
}

// ---------------------------------------------------------------------------------------------
// Instructions

YPInstructions::YPInstructions() {
    name = "instructions";
    addBackground(art::Scene::Room);
    addTitle("How to play");
    addPanel(400, 270, 640, 300, art::palette::white);
    const char* lines[] = {
        "Tap Play, then pick a letter.",
        "Meet it, build it, trace it and find it.",
        "Each step you finish gives the letter a star.",
        "Finish a letter to win a gift!",
    };
    // The four lines stand at 150, 212, 274 and 336, all within the panel, which spans 120 to 420
    // around its centre.
    double ty = 150;
    for (const char* line : lines) {
        addText(line, 400, ty, 28, art::palette::blue);
        ty += 62;
    }
    addRoundButton("BtnBack", art::Icon::Back, 56, 56, art::palette::orange, 80);
    on("BtnBack", [this] {
        // The root is fetched before the screen is taken off, and the listeners go first so that a
        // second tap on the way out does nothing.
        Yoppa* r = root();
        removeListeners();
        // Gives the clicks back to the welcome screen, which cleared this flag when it opened the
        // instructions.
        Yoppa::S.canClk = true;
        if (r) r->removeInstructionScreen();
        playSound(SC::SOUND_SELECTION);
    });
}

void YPInstructions::init() {
    // With the music switched off Sn keeps its value, but fadeMusicStep still runs every frame
    // until removeListeners.
    if (!Yoppa::S.musicOff) Yoppa::S.Sn = 50;
    listen();
    fadeSub_.cancel();
    fadeSub_ = everyFrame([] { fadeMusicStep(); });
}

void YPInstructions::removeListeners() {
    unlisten();
    fadeSub_.cancel();
}
