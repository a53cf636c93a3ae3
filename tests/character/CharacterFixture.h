#pragma once
// Hosts of Pimmi's clips in the tree the game builds (launcher, root, level host, step),
// on a headless stage with the real sound controller, driven tick by tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "steps/framework/LearningStepHost.h"
#include "character/PimmiHost.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/time/Ticker.h"
#include "root/GameHost.h"
#include "shell/Yoppa.h"
#include "steps/framework/StepProfile.h"
#include "sound/SoundAssetTable.h"
#include "sound/YPSoundController.h"
#include "support/Driver.h"

namespace chartest {

using character::Family;

// The hosts the tests build: the ten steps by their profiles and the rabbit game.
enum class HostKind { Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Rabbit };
// 1..10 for the steps, 15 (its level) for the rabbit game.
constexpr int stepNumber(HostKind k) { return k == HostKind::Rabbit ? 15 : static_cast<int>(k) + 1; }
inline const StepProfile& profileOf(HostKind k) { return *stepProfile(stepNumber(k)); }

class FakeLauncher : public rt::Clip, public GameHost {
public:
    void loadGame() override {}
    void trackScreen(const std::string&) override {}
    void closeGame(bool) override {}
    void showPopup() override { ++popups; }
    int popups = 0;
};

// What a host's own code does around the contract, reduced to what the tests look at.
struct HostLog {
    std::vector<std::pair<Family, std::string>> ended;
    int randomLevels = 0, finishedPhase = 0, phaseComplete = 0, displayTxt = 0, celebrationStarts = 0;
    std::vector<std::string> clearedFor;
};

// A learning step: its frame handler runs the prompter, the end tests and the celebration.
class TestStep : public rt::Clip, public LearningStepHost {
public:
    explicit TestStep(HostKind kind)
        : rt::Clip(1), LearningStepHost(*this, profileOf(kind).pimmi, profileOf(kind).host), kind_(kind) {
        name = "step";
        sub_ = addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) { onEnter(); });
    }
    void onEnter() {
        if (!runFrames) return;
        if (!isWaitingH) BabyReaction();
        pimmiEndTests();
        celebrationOnEnter();
    }
    void displayTxt() override { ++log.displayTxt; }
    HostKind hostKind() const { return kind_; }

    bool endGame = false, canPick = true, canHit = true, runFrames = true;
    HostLog log;

protected:
    bool isLeaving() const override { return endGame; }
    void onCelebrationStart() override {
        canPick = canHit = false;
        ++log.celebrationStarts;
    }
    void clearPlayArt(const std::string& key) override { log.clearedFor.push_back(key); }
    void celebrationEnded() override { ++(hostKind() == HostKind::Step10 ? log.finishedPhase : log.randomLevels); }
    void celebrationFadeOut() override { ++log.phaseComplete; }
    void pimmiClipEnded(Family f, const std::string& field) override { log.ended.emplace_back(f, field); }

private:
    HostKind kind_;
    rt::Subscription sub_;
};

// The whack-a-rabbit game: a host that is no learning step.
class TestRabbit : public rt::Clip, public PimmiHost {
public:
    TestRabbit() : rt::Clip(1), PimmiHost(*this, miniGameProfile(stepNumber(HostKind::Rabbit))->pimmi) {
        name = "rabbit";
        sub_ = addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) {
            if (!isWaitingH) BabyReaction();
            pimmiEndTests();
        });
    }

private:
    rt::Subscription sub_;
};

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Yoppa::S = RootStatics{};
        for (int i = 1; i <= 7; ++i) Yoppa::S.confettieArray.push_back("confettie" + std::to_string(i));
        ctx = std::make_unique<rt::Context>(testing_support::testSettings(dir.path(), seed()));
        controller = std::make_unique<YPSoundController>();
        Yoppa::S.soundController = controller.get();
        launcher = rt::make<FakeLauncher>();
        launcher->name = "launcher";
        ctx->stage().addChild(launcher);
        auto root = rt::make<rt::Clip>(1);
        root->name = "root";
        launcher->addChild(root);
        host = rt::make<rt::Clip>(1);
        host->name = "container";
        root->addChild(host);
    }
    void TearDown() override {
        Yoppa::S.soundController = nullptr;
        hosts.clear();
        launcher = nullptr;
        host = nullptr;
        controller.reset();
        ctx.reset();
        Yoppa::S = RootStatics{};
    }
    virtual std::uint64_t seed() const { return 1; }

    // A host on the level host, built in a tick as a step's init is: holder made, families
    // kept (with stand-ins for the steps' own clips), PimmiNormal shown. Its clips advance
    // from the next tick; the idle count starts from 0 there.
    template <class T = TestStep, class... Args>
    T& makeHost(Args&&... args) {
        rt::Ref<T> s;
        inTick([&] {
            s = rt::make<T>(std::forward<Args>(args)...);
            host->addChild(s);
            s->initPimmiHolder();
            s->addPimmiFamilies();
            addStandIns(*s);
            s->showNormal();
        });
        s->waitingTimeH = 0;
        hosts.push_back(s);
        return *s;
    }
    TestStep& makeStep(HostKind kind) { return makeHost<TestStep>(kind); }
    // Takes every host off and stops their frame handlers, as a teardown does.
    void retireHosts() {
        for (auto& h : hosts)
            if (auto* s = dynamic_cast<TestStep*>(h.get())) s->runFrames = false;
        host->removeChildren();
    }

    // The steps' own clips of the family lists (PimmiTrace, PimmiTalk16, ...) belong to the
    // steps; short parked clips stand in for them.
    static void addStandIns(PimmiHost& h) {
        const auto& row = h.hostRow();
        for (character::Names list : {row.idle, row.wrong, row.praise})
            for (auto field : list)
                if (!h.pimmi(field)) {
                    auto c = rt::make<rt::Clip>(kStandInFrames);
                    c->addFrameScript(1, [c = c.get()] { c->stop(); });
                    h.addPimmi(std::string(field), c);
                }
    }
    static constexpr int kStandInFrames = 24;

    // One display frame each; the mixer plays on as long, so that voices end and free
    // their channels as on a device.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ctx->ticker().tick();
            ctx->mixer().advanceSilently(1000.0 / ctx->ticker().frameRate());
        }
    }
    // Runs fn in the input phase of the next tick, as a touch handler runs, and that tick.
    void inTick(std::function<void()> fn) {
        auto id = std::make_shared<std::uint64_t>(0);
        *id = ctx->ticker().addInputPump([this, fn = std::move(fn), id] {
            ctx->ticker().removeInputPump(*id);
            fn();
        });
        tick();
    }

    // How many times the id's recording started since `from` (an index into the sound log).
    int plays(int id, std::size_t from = 0) const {
        const SoundAssetRow* row = findSoundAssetRow(id);
        if (!row) return 0;
        const auto& e = ctx->mixer().log().entries();
        int n = 0;
        for (std::size_t i = from; i < e.size(); ++i)
            n += e[i].action == rt::SoundLogEntry::Action::Play && e[i].asset == row->asset;
        return n;
    }
    bool sounding(int id) const { return controller->sounds[id] && controller->sounds[id]->isSounding(); }
    std::size_t logMark() const { return ctx->mixer().log().entries().size(); }

    testing_support::TempDir dir;
    std::unique_ptr<rt::Context> ctx;
    std::unique_ptr<YPSoundController> controller;
    rt::Ref<FakeLauncher> launcher;
    rt::Ref<rt::Clip> host;  // the level host: the step is its child
    std::vector<rt::Ref<rt::Clip>> hosts;
};

}  // namespace chartest
