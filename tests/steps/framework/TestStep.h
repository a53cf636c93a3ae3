#pragma once
// Stand-ins for the learning steps and mini-games until their classes exist: hosts of the
// panel protocol that count their hooks, show Pimmi at rest, and end when told to.
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Tween.h"
#include "shell/Yoppa.h"
#include "character/CharacterHolder.h"
#include "steps/framework/LearningStep.h"
#include "panel/MainPannel.h"
#include "steps/framework/MiniGameStep.h"
#include "panel/PimmiGoodBye.h"
#include "steps/framework/QuestionRounds.h"

namespace test_steps {

// A named box that takes touches.
inline rt::Ref<rt::Container> box(const std::string& name, double x, double y, double w, double h) {
    auto c = rt::make<rt::Container>();
    c->name = name;
    c->x = x;
    c->y = y;
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(0x88CC88, 1);
    s->graphics.drawRect(0, 0, w, h);
    s->graphics.endFill();
    c->addChild(s);
    return c;
}

inline rt::Ref<rt::Clip> playingClip(const std::string& name, int frames = 12) {
    auto c = rt::make<rt::Clip>(frames);
    c->name = name;
    return c;
}

// The hooks a host saw, in order.
struct HookLog {
    int init = 0, down = 0, clk = 0, up = 0, move = 0, out = 0, roll = 0, enter = 0;
    int loopSounds = 0, tweenListener = 0, activate = 0, removed = 0, dropped = 0;
    std::vector<std::string> order;
    std::vector<std::string> ownPresses;
};

// What every stand-in host shows: a stage-wide "clickArea", the element "gameElement",
// the corner button, Pimmi's holder at rest and a second character clip "pimmiOther" that
// plays outside the holder.
inline void dressHost(rt::Container& host, CharacterHolder& pimmi) {
    host.addChild(box("clickArea", 0, 0, 800, 480));
    host.addChild(box("gameElement", 350, 250, 100, 100));
    pimmi.initPimmiHolder();
    pimmi.addPimmi("pimmiNormal", playingClip("pimmiNormal"));
    pimmi.addPimmi("pimmiGoodBye", rt::make<PimmiGoodBye>());
    auto other = playingClip("pimmiOther");
    other->x = 600;
    host.addChild(other);
    pimmi.addPimmi("pimmiOther", other);
    pimmi.showNormal();
    if (auto* panelHost = dynamic_cast<PannelHost*>(&host)) panelHost->addCorner();
}

inline rt::Clip* otherClip(const CharacterHolder& pimmi) { return pimmi.pimmi("pimmiOther"); }

class TestStep : public LearningStep, public CharacterHolder {
public:
    explicit TestStep(int step) : LearningStep(step, 2), CharacterHolder(static_cast<rt::Container&>(*this)) {
        name = "test" + std::to_string(step);
        stop();
    }

    HookLog log;
    bool capitalAtInit = false;
    int frameAtInit = 0;
    bool playingAtInit = true;
    // The celebration is over on the next frame: the step's end runs from its frame handler.
    bool endOnNextFrame = false;
    // Touched after the end call: the step outlives its own teardown within the handler.
    int afterEnd = 0;

    void init() override {
        ++log.init;
        log.order.push_back("init");
        capitalAtInit = Yoppa::S.GAME_IN_CAPITAL;
        frameAtInit = currentFrame();
        playingAtInit = isPlaying();
        takeLetter();
        if (profile.rule.savesResumeLevel) saveCurrentLevel();
        dressHost(*this, *this);
    }
    void onDown(rt::PointerEvent& e) override {
        ++log.down;
        if (pannelPress(e.targetName())) return;
        log.ownPresses.push_back(e.targetName());
    }
    void onClk(rt::PointerEvent&) override { ++log.clk; }
    void onUp(rt::PointerEvent&) override { ++log.up; }
    void onMove(rt::PointerEvent&) override { ++log.move; }
    void onOut(rt::PointerEvent&) override { ++log.out; }
    void onRoll(rt::PointerEvent&) override { ++log.roll; }
    void onEnter(rt::Event&) override {
        ++log.enter;
        if (goodByeFrame()) return;
        if (endOnNextFrame) {
            endOnNextFrame = false;
            celebrationOver();
            ++afterEnd;
        }
    }
    void removeLoopSounds() override {
        ++log.loopSounds;
        log.order.push_back("removeLoopSounds");
    }
    void removeAllTweenListener() override {
        ++log.tweenListener;
        log.order.push_back("removeAllTweenListener");
        LearningStep::removeAllTweenListener();
    }
    void activateBtn() override {
        ++log.activate;
        LearningStep::activateBtn();
    }
    void removePannel() override {
        ++log.removed;
        LearningStep::removePannel();
    }
};

class TestMiniGame : public MiniGameStep {
public:
    explicit TestMiniGame(int level) : MiniGameStep(level), level(level) {
        name = "testMini" + std::to_string(level);
        stop();
    }
    const int level;
    HookLog log;

    void activateBtn() override {
        ++log.activate;
        MiniGameStep::activateBtn();
    }

protected:
    void stepArt() override {
        ++log.init;
        addChild(box("clickArea", 0, 0, 800, 480));
        addChild(box("gameElement", 350, 250, 100, 100));
    }
    void stepCharacters() override {
        auto other = playingClip("pimmiOther");
        other->x = 600;
        addChild(other);
        addPimmi("pimmiOther", other);
        showNormal();
    }
    void stepDown(rt::PointerEvent& e) override { log.ownPresses.push_back(e.targetName()); }
    void stepFrame() override { ++log.enter; }
};

// A panel host that is a child of the root: the letter selection, the reward screen, the
// boat scene or a toy scene, as far as the panel protocol goes.
class TestScene : public rt::Clip, public PannelHost, public CharacterHolder {
public:
    explicit TestScene(Kind kind) : rt::Clip(1), PannelHost(*this, kind), CharacterHolder(static_cast<rt::Container&>(*this)) {
        name = "testScene";
        stop();
        dressHost(*this, *this);
        addEventListener(rt::PointerEvent::DOWN, [this](rt::Event& e) {
            ++log.down;
            if (!pannelPress(e.targetName())) log.ownPresses.push_back(e.targetName());
        }, {.owner = this});
        addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) {
            ++log.enter;
            goodByeFrame();
        }, {.owner = this});
    }
    HookLog log;
    void activateBtn() override {
        ++log.activate;
        PannelHost::activateBtn();
    }

protected:
    void dropOwnHandlers() override { ++log.dropped; }
    void goodByeEnded(bool) override {
        // The toy scene starts its closing pose without showing it.
        if (pannelKind() == Kind::Toy) currentBaby = "pimmiNormalLast";
    }
};

// A letter-finding step as far as the question rounds go: a round starts at once and a
// right tap (the element "gameElement") ends it; the board then leaves, in 1.5 s.
class FindingTestStep : public TestStep, public QuestionRounds {
public:
    explicit FindingTestStep(int step) : TestStep(step) {}
    static constexpr int kExitFrames = 36;
    bool celebrated = false;
    int exitIn = 0;

    void init() override {
        TestStep::init();
        tempPhase = Yoppa::S.PHASE_OF_GAME;
        setQstnCounter();
        allRandom();
    }
    void onDown(rt::PointerEvent& e) override {
        TestStep::onDown(e);
        if (!log.ownPresses.empty() && log.ownPresses.back() == "gameElement" && exitIn == 0 && !endGame) {
            log.ownPresses.pop_back();
            if (lastRoundAnswered()) blockAchievements = true;
            exitIn = kExitFrames;
        }
    }
    void onEnter(rt::Event& e) override {
        TestStep::onEnter(e);
        if (exitIn > 0 && --exitIn == 0) {
            switch (boardLeft(endGame)) {
                case AfterBoard::Celebrate: celebrated = true; canHit = false; break;
                case AfterBoard::NextRound: allRandom(); break;
                case AfterBoard::Nothing: break;
            }
        }
    }

private:
    void allRandom() {
        if (startRound(endGame) > 0) Yoppa::S.PHASE_OF_GAME = letterCode(qstnCntr % 26);
    }
};

}  // namespace test_steps
