#include "steps/framework/PlaceholderSteps.h"

#include <algorithm>
#include <string>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Labels.h"
#include "art/Letters.h"
#include "art/Pictures.h"
#include "runtime/display/Text.h"
#include "steps/framework/CharacterStep.h"
#include "steps/framework/LevelTable.h"
#include "steps/framework/GoodByeHolder.h"
#include "steps/framework/MainPannel.h"
#include "steps/framework/MiniGameStep.h"
#include "steps/framework/PimmiGoodBye.h"
#include "shell/Yoppa.h"

namespace {

// Pimmi at rest, blinking now and then; frame 1 parks it.
class RestingPimmi : public rt::Clip {
public:
    static constexpr int kFrames = 48;
    RestingPimmi() : rt::Clip(kFrames) {
        name = "pimmiNormal";
        pimmi_ = add(art::pimmi());
        // Whenever the clip reaches frame 1 it halts there until something plays it again.
        addFrameScript(1, [this] { stop(); });
        stop();
    }

protected:
    void poseFrame(int frame) override {
        // The eyes close for three frames of the 48, 40 to 42. A pose asked for before the art is
        // added is skipped.
        if (pimmi_) pimmi_->setPose(frame >= 40 && frame <= 42 ? art::Pose::Blink : art::Pose::Normal);
    }

private:
    art::Pimmi* pimmi_ = nullptr;
};

rt::Ref<rt::Text> label(std::string text, double x, double y, double size) {
    auto t = art::label(std::move(text), size);
    t->x = x;
    t->y = y;
    return t;
}

// The scene of a stand-in host: its background (the splash area), title and subtitle.
void dressScene(rt::Container& host, art::Scene scene, const std::string& title, const std::string& subtitle) {
    auto background = art::background(scene);
    // Touches are told apart by target name; this one lets a learning step answer a tap on the
    // background with a splash.
    background->name = "clickArea";
    host.addChild(background);
    host.addChild(label(title, 400, 18, 46));
    host.addChild(label(subtitle, 400, 78, 28));
}

void addCorner(rt::Container& host) {
    auto corner = rt::make<MainPannel>();
    corner->x = 10;
    corner->y = 8;
    host.addChild(corner);
}

// What a stand-in mini-game shows: the scene, the corner button and Pimmi's holder with
// her resting and good-bye clips.
void dress(rt::Container& host, GoodByeHolder& pimmi, art::Scene scene, const std::string& title,
           const std::string& subtitle) {
    dressScene(host, scene, title, subtitle);

    auto holder = rt::make<rt::Clip>(1);
    holder->name = "pimmiMC";
    holder->stop();
    holder->x = 98.8;
    holder->y = 448;
    holder->scaleX = holder->scaleY = 0.8;
    pimmi.pimmiMC = holder;
    host.addChild(holder);
    // Only the holder is added to the host here; the two clips are left to showClip, called once
    // both are in the array.
    pimmi.pimmiNormal = rt::make<RestingPimmi>();
    pimmi.pimmiGoodBye = rt::make<PimmiGoodBye>();
    pimmi.pimmiArray = {pimmi.pimmiNormal, pimmi.pimmiGoodBye};
    pimmi.showClip("pimmiNormal");

    addCorner(host);
}

// Pimmi at rest and prompting, the letter in both forms and "Done!", which celebrates as a
// real step does when its play is over.
class PlaceholderStep : public CharacterStep {
public:
    // Two frames are needed because level 8's row sets secondFrame, which has the new step moved
    // to frame 2 and stopped there.
    explicit PlaceholderStep(int step) : CharacterStep(step, 2) {
        name = "step" + std::to_string(step);
        stop();
    }

    void init() override {
        takeLetter();
        // Step 10 is the one whose profile rule sets savesResumeLevel.
        if (stepNumber == 10) saveCurrentLevel();
        // With the bag filled here, the draw in onClk has a key to give instead of an empty
        // string.
        refillConfettieArray();
        dressScene(*this, art::Scene::Meadow, "Step " + std::to_string(stepNumber), levelRow(stepNumber)->title);
        const int place = letterIndex(currentPhase100);
        // A negative place means there is no letter, and the scene goes on without the two shapes.
        // Place 2 gives "C" and "c".
        if (place >= 0) {
            const std::string capital(1, static_cast<char>('A' + place));
            const std::string small(1, static_cast<char>('a' + place));
            auto big = art::letterShape(capital, 190);
            big->name = "capitalLetter";
            big->x = 310;
            big->y = 250;
            addChild(big);
            auto little = art::letterShape(small, 190, {.colour = art::palette::blue});
            little->name = "smallLetter";
            little->x = 555;
            little->y = 262;
            addChild(little);
        }
        auto done = art::labelButton("btnDone", "Done!", art::palette::green, 220, 80);
        done->x = 430;
        done->y = 424;
        addChild(done);
        // Pimmi comes after the letters and the button, so she stands above them.
        initCharacters();
        showNormal();
        // No introduction to wait for: Pimmi prompts an idle child from the start.
        isWaitingH = false;
        waitingTimeH = 0;
        addCorner(*this);
        raisePannel();
    }

    void onClk(rt::PointerEvent& e) override {
        // The celebration's start clears canHit, so a second click on "Done!" does not start
        // another one.
        if (e.targetName() != "btnDone" || endGame || !canHit) return;
        if (!hostRow().praise.empty()) randomExpressions();
        // These two steps have drawsKeyFirst in their host rule: the celebration reads its key
        // from _str2222, so the draw must come before rndmConfettie().
        if (stepNumber == 3 || stepNumber == 5) _str2222 = drawConfettieKey();
        rndmConfettie();
    }

protected:
    void clearPlayArt(const std::string& key) override {
        (void)key;
        // The letters were not added if the phase had none, so each part is looked up and removed
        // only when found.
        for (const char* part : {"capitalLetter", "smallLetter", "btnDone"})
            if (rt::DisplayObject* o = getChildByName(part)) removeChild(o);
    }
};

class PlaceholderMiniGame : public MiniGameStep {
public:
    explicit PlaceholderMiniGame(int level) : level_(level) {
        name = "miniGame" + std::to_string(level);
        stop();
    }

    void init() override {
        const LevelRow& row = *levelRow(level_);
        dress(*this, *this, art::Scene::Room, row.title, "Mini game");
        auto pic = art::picture(row.picture, 220);
        // The shift is added to the position the picture already has, which keeps any offset set
        // by art::picture.
        pic->x += 430;
        pic->y += 270;
        addChild(pic);
        raisePannel();
    }

    void onDown(rt::PointerEvent& e) override { pannelPress(e.targetName()); }
    void onEnter(rt::Event&) override { goodByeFrame(); }

private:
    int level_;
};

}  // namespace

rt::Ref<YPStep> makePlaceholderStep(int level) {
    if (level >= 1 && level <= 10) return rt::make<PlaceholderStep>(level);
    // Past the steps, only 11 to 19 have a row, so 0 or 20 falls through to null.
    if (levelRow(level)) return rt::make<PlaceholderMiniGame>(level);
    return nullptr;
}
