/*
 * Builds the class registered for the level in Yoppa::S.currentLevel inside a YPContainer, sends
 * it frame and pointer events, and takes it down again. The smaller tests make a host by hand,
 * call init, and end it with removeListeners and then dispose; the larger ones let the root build
 * and drop it. Level, letter and capital setting reach the host through the shared Yoppa::S, so
 * they have to be written before the host is built. The hosted test classes count their hook
 * calls, and the checks compare those counts before and after an event or a teardown.
 */
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "runtime/time/Easing.h"
#include "support/LogCapture.h"
#include "support/StandInSteps.h"

using test_steps::TestMiniGame;
using test_steps::TestStep;

namespace {

// Every timeline clip in a tree.
void collectClips(rt::DisplayObject& o, std::vector<rt::Ref<rt::Clip>>& out) {
    // The list holds counted references, so a clip can still be asked whether it plays after a
    // teardown has taken it out of the tree.
    if (auto* clip = dynamic_cast<rt::Clip*>(&o)) out.emplace_back(clip);
    // A clip can have children of its own, so the walk goes on below it; the teardown test hides
    // one clip under another this way.
    if (auto* c = dynamic_cast<rt::Container*>(&o))
        for (const auto& child : c->children()) collectClips(*child, out);
}

}  // namespace

class LevelHost : public FrameworkTest {};

TEST_F(LevelHost, BuildsTheLevelsClassWithItsCapitalSettingAndFrame) {
    struct Case {
        int level;
        bool capitalBefore;
        bool capitalAtInit;
        int frameAtInit;
    };
    // Levels 5 and 7 switch capitals off, and 8 switches them on and starts on frame 2. Levels 1,
    // 6, 11 and 19 keep what they find, which is why 6 appears with both values.
    const Case cases[] = {
        {5, true, false, 1}, {7, true, false, 1}, {8, false, true, 2},
        {6, false, false, 1},  // keeps what the level before left
        {6, true, true, 1},    {1, false, false, 1}, {11, false, false, 1}, {19, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Yoppa::S.GAME_IN_CAPITAL = c.capitalBefore;
        Yoppa::S.currentLevel = c.level;
        auto host = rt::make<YPContainer>();
        host->init();
        ASSERT_TRUE(host->step());
        EXPECT_EQ(host->step()->parent(), host.get());
        EXPECT_EQ(host->numChildren(), 1);
        // Levels 1 to 10 are learning steps and the higher ones mini-games. The two kinds have
        // separate test classes, so the cast already proves which kind was built.
        if (c.level <= 10) {
            auto* step = dynamic_cast<TestStep*>(host->step());
            ASSERT_TRUE(step);
            EXPECT_EQ(step->stepNumber, c.level);
            EXPECT_EQ(step->log.init, 1);
            EXPECT_EQ(step->capitalAtInit, c.capitalAtInit);
            EXPECT_EQ(step->frameAtInit, c.frameAtInit);
            EXPECT_FALSE(step->playingAtInit);
        } else {
            auto* game = dynamic_cast<TestMiniGame*>(host->step());
            ASSERT_TRUE(game);
            EXPECT_EQ(game->level, c.level);
            EXPECT_EQ(game->log.init, 1);
        }
        // The setting stays in the shared state after init and is what a later level such as 6
        // would inherit, so it is checked here as well as inside the step.
        EXPECT_EQ(Yoppa::S.GAME_IN_CAPITAL, c.capitalAtInit);
        host->removeListeners();
        host->dispose();
    }
}

// 0 and 20 lie directly outside the levels 1 to 19; -3 and 100 lie far outside. The tick and the
// teardown calls run on a host without a step, so they also show that each of them copes with
// having nothing to forward to.
TEST_F(LevelHost, LevelOutsideTheTableBuildsAndForwardsNothing) {
    for (int level : {0, 20, -3, 100}) {
        SCOPED_TRACE(level);
        Yoppa::S.currentLevel = level;
        auto host = rt::make<YPContainer>();
        host->init();
        EXPECT_FALSE(host->step());
        EXPECT_EQ(host->numChildren(), 0);
        EXPECT_FALSE(host->hasEventListener(rt::events::ENTER_FRAME));
        step();
        host->removeAllTweenListener();
        host->removeListeners();
        host->dispose();
    }
}

TEST_F(LevelHost, ALevelWithoutItsClassBuildsNothingAndSaysSo) {
    for (int level : {3, 14}) {
        SCOPED_TRACE(level);
        LevelRegistry::set(level, {});  // the fixture's TearDown puts its factory back
        Yoppa::S.currentLevel = level;
        auto host = rt::make<YPContainer>();
        // The capture starts right before init, so the single error line expected below has to
        // come from the build itself. One step level and one mini-game level are tried, and the
        // line must name the level number.
        testing_support::LogCapture errors(rt::LogLevel::Error);
        host->init();
        EXPECT_FALSE(host->step()) << "no stand-in in the game";
        EXPECT_EQ(host->numChildren(), 0);
        EXPECT_FALSE(host->hasEventListener(rt::events::ENTER_FRAME));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("level " + std::to_string(level)), std::string::npos) << errors.lines[0];
        host->removeListeners();
        host->dispose();
    }
}

TEST_F(LevelHost, ForwardsEachEventKindOnceToTheSameNamedHook) {
    Yoppa::S.currentLevel = 3;
    auto host = rt::make<YPContainer>();
    host->init();
    ctx->stage().addChild(host);
    auto& s = *dynamic_cast<TestStep*>(host->step());
    auto* element = s.getChildByName("gameElement");
    ASSERT_TRUE(element);

    // Each event type is paired with a pointer to the log counter it should raise, so one loop can
    // check the matching counter and add up all the others.
    const std::pair<std::string_view, int test_steps::HookLog::*> kinds[] = {
        {rt::PointerEvent::DOWN, &test_steps::HookLog::down}, {rt::PointerEvent::CLICK, &test_steps::HookLog::clk},
        {rt::PointerEvent::UP, &test_steps::HookLog::up},     {rt::PointerEvent::MOVE, &test_steps::HookLog::move},
        {rt::PointerEvent::OUT, &test_steps::HookLog::out},   {rt::PointerEvent::ROLL_OUT, &test_steps::HookLog::roll},
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // A second registration adds nothing: each kind still reaches the step once.
        if (round == 2) host->addListeners();
        const int enters = s.log.enter;
        step();
        EXPECT_EQ(s.log.enter, enters + 1);
        for (auto [type, count] : kinds) {
            SCOPED_TRACE(type);
            // A full copy of the log is needed from before the dispatch. Afterwards the matching
            // counter must be one higher and the sum of the other five unchanged, so an event that
            // lands in a second hook fails too.
            const test_steps::HookLog before = s.log;
            // Roll-out is sent to the host itself; the others bubble up from the element.
            rt::PointerEvent e(type, {400, 300}, false, type != rt::PointerEvent::ROLL_OUT);
            (type == rt::PointerEvent::ROLL_OUT ? static_cast<rt::DisplayObject*>(host.get()) : element)->dispatchEvent(e);
            EXPECT_EQ(s.log.*count, before.*count + 1);
            int others = 0, othersBefore = 0;
            for (auto [t, c] : kinds) {
                if (t == type) continue;
                others += s.log.*c;
                othersBefore += before.*c;
            }
            EXPECT_EQ(others, othersBefore);
        }
    }
    host->removeListeners();
    host->dispose();
}

TEST_F(LevelHost, ForwardsEvenWhenTheHostHasOtherListenersOfTheKind) {
    Yoppa::S.currentLevel = 3;
    auto host = rt::make<YPContainer>();
    int own = 0;
    // Both foreign listeners are added before init. A host that only asked whether the kind
    // already has a listener would then skip adding its own, and the step would miss the events.
    host->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { ++own; });
    host->addEventListener(rt::PointerEvent::ROLL_OUT, [&](rt::Event&) { ++own; });
    host->init();
    ctx->stage().addChild(host);
    rt::Ref<TestStep> held(dynamic_cast<TestStep*>(host->step()));
    ASSERT_TRUE(held);
    auto& s = *held;
    const test_steps::HookLog before = s.log;
    step();
    rt::PointerEvent e(rt::PointerEvent::ROLL_OUT, {400, 300}, false, false);
    host->dispatchEvent(e);
    EXPECT_EQ(s.log.enter, before.enter + 1);
    EXPECT_EQ(s.log.roll, before.roll + 1);
    // One tick and one roll-out make 2. After removeListeners another tick raises only the foreign
    // count, to 3, while the step's count stays where it was.
    EXPECT_EQ(own, 2) << "the other listeners stay";
    host->removeListeners();
    step();
    EXPECT_EQ(s.log.enter, before.enter + 1) << "only the host's own handlers go";
    EXPECT_EQ(own, 3);
    host->dispose();
}

TEST_F(LevelHost, StepRunsItsFramesDuringTheIrisAndTakesTouchesAfterIt) {
    Yoppa::S.PHASE_OF_GAME = "kkk";
    Yoppa::S.currentLevel = 2;
    root->startLevel();
    ASSERT_TRUE(root->container);
    auto& s = *hostedStep();
    EXPECT_FALSE(GameRoot::of(&s)) << "not attached before the iris ends";
    // The step gets one frame call per tick although no root is found above it yet, so code in its
    // frame handler cannot rely on GameRoot::of during the iris.
    step(3);
    EXPECT_EQ(s.log.enter, 3);
    // This tap hits the stage while the iris still runs and must not reach the step. The same kind
    // of press counts once settle has let the iris finish and the host hangs on the root.
    runner->tap(rt::Point{400, 300});
    step();
    EXPECT_EQ(s.log.down, 0);
    settle();
    EXPECT_EQ(root->container->parent(), root.get());
    EXPECT_EQ(GameRoot::of(&s), root.get());
    ASSERT_TRUE(tapOn("gameElement"));
    EXPECT_EQ(s.log.down, 1);
    EXPECT_EQ(s.log.ownPresses, std::vector<std::string>{"gameElement"});
}

TEST_F(LevelHost, TeardownStopsAndEmptiesTheStepSoNothingOfItRunsAgain) {
    auto& s = startStep("ddd", 6);
    rt::Ref<TestStep> held(&s);
    // Clips at any depth, also below plain containers, a tween, a stage listener and a
    // frame listener of the step's tree.
    auto plain = rt::make<rt::Container>();
    // The nesting is plain, outer, middle, inner, so a teardown that looked only at direct
    // children, or stopped at the first clip it found, would leave inner playing.
    auto outer = test_steps::playingClip("outer");
    auto middle = rt::make<rt::Container>();
    auto inner = test_steps::playingClip("inner");
    middle->addChild(inner);
    outer->addChild(middle);
    plain->addChild(outer);
    s.addChild(plain);
    auto* element = s.getChildByName("gameElement");
    rt::Ref<rt::Tween> tween = rt::make<rt::Tween>(rt::Ref<rt::DisplayObject>(element), rt::TweenProp::Alpha,
                                                   rt::Easing{}, 1.0, 0.0, 2.0);
    int pings = 0, frames = 0;
    // This listener sits on the stage, outside the step's tree, and is tied to the step only by
    // its owner. Emptying the tree alone would not remove it.
    ctx->stage().addEventListener("ping", [&](rt::Event&) { ++pings; }, {.owner = &s});
    element->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { ++frames; }, {.owner = element});
    step(2);
    // The clips have to be gathered before the teardown, because the step has no children left
    // afterwards.
    std::vector<rt::Ref<rt::Clip>> clips;
    collectClips(s, clips);
    const int enters = s.log.enter;
    const double alpha = element->alpha;
    rt::Ref<rt::DisplayObject> keptElement(element);

    root->createSelection();  // the back key's way out of a step: no good-bye

    EXPECT_FALSE(root->container);
    // The whole order is compared, so an extra hook call, a missing one or a swap of the two
    // cleanup calls fails.
    EXPECT_EQ(s.log.order, (std::vector<std::string>{"init", "removeAllTweenListener", "removeLoopSounds"}));
    EXPECT_TRUE(s.endGame);
    EXPECT_EQ(s.numChildren(), 0);
    EXPECT_FALSE(s.parent());
    for (const auto& clip : clips) EXPECT_FALSE(clip->isPlaying()) << clip->name;
    // The count is read after the teardown, so frames that ran before it do not matter. Five more
    // ticks and a ping must then leave the frame count, the pings and the tweened alpha as they
    // are.
    const int framesThen = frames;
    rt::Event ping("ping");
    step(5);
    ctx->stage().dispatchEvent(ping);
    EXPECT_EQ(s.log.enter, enters);
    EXPECT_EQ(frames, framesThen);
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(keptElement->alpha, alpha) << "its tween ended with it";
    for (const auto& clip : clips) EXPECT_EQ(clip->isPlaying(), false);
}

TEST_F(LevelHost, StepTornDownInsideItsOwnFrameHandlerStaysValidUntilItReturns) {
    // Each end builds the next host from within the finishing step's onEnter; the old step
    // goes on in its handler afterwards (AddressSanitizer watches this).
    auto* s = &startStep("ggg", 1);
    // A weak reference does not keep the old step alive, so finding it empty after the tick proves
    // that nothing else still holds the step.
    rt::WeakRef<TestStep> previous;
    for (int next : {2, 3, 4}) {
        SCOPED_TRACE(next);
        previous = s;
        s->endOnNextFrame = true;
        step();
        ASSERT_TRUE(hostedStep());
        EXPECT_EQ(hostedStep()->stepNumber, next);
        EXPECT_FALSE(previous) << "released once its tick was over";
        s = hostedStep();
        settle();
    }
    // A second end of the same step object does nothing once it is off the root.
    rt::Ref<TestStep> last(s);
    // The strong reference above keeps this finished step alive past its tick, so that
    // randomLevels can be called on it late. The hosted step number must not move on a second
    // time.
    s->endOnNextFrame = true;
    step();
    EXPECT_EQ(last->afterEnd, 1);
    const int nowHosted = hostedStep()->stepNumber;
    last->randomLevels();
    EXPECT_EQ(hostedStep()->stepNumber, nowHosted);
}

TEST_F(LevelHost, GiftShowcaseOverARunningStepLeavesHostAndStepInPlace) {
    auto& s = startStep("ppp", 3);
    YPContainer* host = root->container.get();
    const int enters = s.log.enter;
    root->createAchievements();
    EXPECT_EQ(root->GameState, "achievements");
    step(10);
    EXPECT_EQ(s.log.enter, enters + 10) << "the step keeps running beneath";
    root->removeAchievements();
    EXPECT_EQ(root->GameState, "game");
    // The same host and step objects are expected, not equal new ones: the showcase lies over the
    // step and does not rebuild it.
    EXPECT_EQ(root->container.get(), host);
    EXPECT_EQ(hostedStep(), &s);
    EXPECT_EQ(host->numChildren(), 1);
}

TEST_F(LevelHost, StandInsKeepTheRoadPlayableUntilTheLevelsClassExists) {
    testing_support::useStandInSteps();
    Yoppa::S.PHASE_OF_GAME = "www";
    Yoppa::S.currentLevel = 10;
    root->startLevel();
    settle();
    EXPECT_EQ(hosted(), "step10");
    EXPECT_EQ(*store("eachgamedata").get("levelW")->asInt(), 10) << "step 10 records the resume step at its start";
    ASSERT_TRUE(tapOn("btnDone"));
    // The car celebration runs before the reward screen.
    for (int i = 0; i < 1200 && root->GameState == "game"; ++i) step();
    EXPECT_EQ(root->GameState, "reward");
    // The letter w has place 22 when a is 0, so the star and the level count of "www" are found at
    // index 22.
    EXPECT_EQ(Yoppa::S.STAR[22], 1);
    EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[22], 1);

    Yoppa::S.currentLevel = 17;
    // Mini-games are started through startLevel2 and put the root in the state "miniGames". Their
    // gift button leaves the game, so the container is gone at the end, unlike after a step's
    // showcase.
    root->startLevel2();
    settle();
    EXPECT_EQ(hosted(), "miniGame17");
    EXPECT_EQ(root->GameState, "miniGames");
    ASSERT_TRUE(tapOn("pannelBtn"));
    step(8);
    ASSERT_TRUE(tapOn("achievementsBtn"));
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_FALSE(root->container);
}
