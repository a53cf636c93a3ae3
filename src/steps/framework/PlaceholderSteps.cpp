#include "steps/framework/PlaceholderSteps.h"

#include <algorithm>
#include <string>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Letters.h"
#include "art/Pictures.h"
#include "runtime/display/Text.h"
#include "steps/framework/LearningStep.h"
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
        addFrameScript(1, [this] { stop(); });
        stop();
    }

protected:
    void poseFrame(int frame) override {
        if (pimmi_) pimmi_->setPose(frame >= 40 && frame <= 42 ? art::Pose::Blink : art::Pose::Normal);
    }

private:
    art::Pimmi* pimmi_ = nullptr;
};

rt::Ref<rt::Text> label(std::string text, double x, double y, double size) {
    auto t = rt::make<rt::Text>(std::move(text), size, art::palette::white);
    t->bold = true;
    t->align = rt::TextAlign::Center;
    t->outlineWidth = std::max(2.0, size * 0.09);
    t->outlineColor = art::darker(art::palette::blue, 0.5);
    t->restyle();
    t->x = x;
    t->y = y;
    return t;
}

// What every stand-in host shows: the scene, its title, the corner button and Pimmi's
// holder with her resting and good-bye clips.
void dress(rt::Container& host, GoodByeHolder& pimmi, art::Scene scene, const std::string& title,
           const std::string& subtitle) {
    auto background = art::background(scene);
    background->name = "clickArea";
    host.addChild(background);
    host.addChild(label(title, 400, 18, 46));
    host.addChild(label(subtitle, 400, 78, 28));

    auto holder = rt::make<rt::Clip>(1);
    holder->name = "pimmiMC";
    holder->stop();
    holder->x = 98.8;
    holder->y = 448;
    holder->scaleX = holder->scaleY = 0.8;
    pimmi.pimmiMC = holder;
    host.addChild(holder);
    pimmi.pimmiNormal = rt::make<RestingPimmi>();
    pimmi.pimmiGoodBye = rt::make<PimmiGoodBye>();
    pimmi.pimmiArray = {pimmi.pimmiNormal, pimmi.pimmiGoodBye};
    pimmi.showClip("pimmiNormal");

    auto corner = rt::make<MainPannel>();
    corner->x = 10;
    corner->y = 8;
    host.addChild(corner);
}

class PlaceholderStep : public LearningStep, public GoodByeHolder {
public:
    explicit PlaceholderStep(int step) : LearningStep(step, 2) {
        name = "step" + std::to_string(step);
        stop();
    }

    void init() override {
        takeLetter();
        if (stepNumber == 10) saveCurrentLevel();
        dress(*this, *this, art::Scene::Meadow, "Step " + std::to_string(stepNumber), levelRow(stepNumber)->title);
        const int place = letterIndex(currentPhase100);
        if (place >= 0) {
            const std::string capital(1, static_cast<char>('A' + place));
            const std::string small(1, static_cast<char>('a' + place));
            auto big = art::letterShape(capital, 190);
            big->x = 310;
            big->y = 250;
            addChild(big);
            auto little = art::letterShape(small, 190, {.colour = art::palette::blue});
            little->x = 555;
            little->y = 262;
            addChild(little);
        }
        auto done = art::labelButton("btnDone", "Done!", art::palette::green, 220, 80);
        done->x = 430;
        done->y = 424;
        addChild(done);
        raisePannel();
    }

    void onDown(rt::PointerEvent& e) override { pannelPress(e.targetName()); }

    void onClk(rt::PointerEvent& e) override {
        if (e.targetName() != "btnDone" || endGame || !canHit) return;
        // As when a celebration starts: the panel's buttons answer no more.
        canHit = false;
        blockAchievements = true;
        if (stepNumber == 10) {
            finishedPhase();
        } else {
            randomLevels();
        }
    }

    void onEnter(rt::Event&) override { goodByeFrame(); }

protected:
    void parkCharacters() override { parkClips(*this); }
    void showCharacter(std::string_view field) override { showClip(field); }
    bool characterAtEnd(std::string_view field) const override { return clipAtEnd(field); }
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
    if (levelRow(level)) return rt::make<PlaceholderMiniGame>(level);
    return nullptr;
}
