// A learning step built on the framework's LearningStep: what the celebration does to the
// step's own fields and art by default.
#include "CharacterFixture.h"
#include "steps/framework/CharacterStep.h"
#include "panel/Pannel.h"

#include <string>

namespace {

using namespace chartest;
using SC = SoundIds;

// Adds only the two named parts that the celebration looks up on a step, so what the tests see
// comes from CharacterStep's defaults.
class FrameworkStep : public CharacterStep {
public:
    explicit FrameworkStep(int step) : CharacterStep(step) {
        for (const char* part : {"pannelBtn", "hintMC"}) {
            auto c = rt::make<rt::Clip>(1);
            c->name = part;
            addChild(c);
        }
    }
};

class FrameworkHost : public CharacterTest {};

// With endGame set the call must change nothing: picking stays open and the list keeps its seven
// names, so no celebration was drawn from it.
TEST_F(FrameworkHost, LeavingStepStartsNoCelebration) {
    auto& step = makeHost<FrameworkStep>(2);
    step.endGame = true;
    step.rndmConfettie();
    EXPECT_FALSE(step._canConfetti);
    EXPECT_TRUE(step.canPick);
    EXPECT_EQ(Yoppa::S.confettieArray.size(), 7u);
}

// Step 8 is the control. It loses canPick and canHit like steps 4 and 7, but its panel button and
// hint stay live and the hint keeps full alpha.
TEST_F(FrameworkHost, FindingStepsSilenceThePanelButtonAndFadeTheHint) {
    for (int n : {4, 7, 8}) {
        SCOPED_TRACE(n);
        // Set again on each pass, so the draw always has just this one name to give.
        Yoppa::S.confettieArray = {"confettie3"};
        auto& step = makeHost<FrameworkStep>(n);
        inTick([&] { step.rndmConfettie(); });
        EXPECT_FALSE(step.canPick);
        EXPECT_FALSE(step.canHit);
        const bool finding = n != 8;
        EXPECT_EQ(step.getChildByName("pannelBtn")->mouseEnabled, !finding);
        rt::DisplayObject* hint = step.getChildByName("hintMC");
        EXPECT_EQ(hint->mouseEnabled, !finding);
        // Mouse input on the hint goes at once, but its alpha needs these ticks to reach 0.
        tick(12);
        EXPECT_DOUBLE_EQ(hint->alpha, finding ? 0.0 : 1.0);
        host->removeChildren();
    }
}

TEST_F(FrameworkHost, StepTenStopsTheEffectsAndTakesTheHintOff) {
    auto& step = makeHost<FrameworkStep>(10);
    // Started before the mark, so it is a sound for the celebration to stop and is not among the
    // plays counted later.
    controller->playSound(SC::SOUND_BALLOONSOUND);
    const std::size_t mark = logMark();
    inTick([&] { step.rndmConfettie(); });
    EXPECT_TRUE(step.blockAchievements);
    EXPECT_FALSE(sounding(SC::SOUND_BALLOONSOUND));
    EXPECT_EQ(plays(SC::SOUND_BALLOONRIGHT, mark), 1);
    EXPECT_EQ(plays(SC::SOUND_CROWD3, mark), 1);
    EXPECT_EQ(step.getChildByName("hintMC"), nullptr);
    EXPECT_FALSE(step.getChildByName("pannelBtn")->mouseEnabled);
    EXPECT_EQ(step.currentBaby, "pimmiOnCar");
}

// In these rows a splash needs canHit set and homeClicked clear, and endGame makes no difference
// to step 1. What canPick does depends on the step: steps 1, 6 and 8 splash with it false, step 7
// splashes with it true, and step 4 with it false does not.
TEST_F(FrameworkHost, SplashGatesFollowTheStep) {
    struct Case {
        int step;
        bool endGame, canPick, canHit, home;
        bool splash;
    };
    const Case cases[] = {
        {1, false, false, true, false, true},  {1, true, false, true, false, true},
        {1, false, true, false, false, false}, {2, false, true, true, true, false},
        {3, true, true, true, false, false},   {10, true, true, true, false, false},
        {8, false, false, true, false, true},  {4, false, false, true, false, false},
        {7, false, true, true, false, true},   {6, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto& step = makeHost<FrameworkStep>(c.step);
        step.endGame = c.endGame;
        step.canPick = c.canPick;
        step.canHit = c.canHit;
        step.homeClicked = c.home;
        const std::size_t mark = logMark();
        // A null result means no splash, and the sound has to agree with it: one play or none.
        ClickEffect* splash = step.clickAreaTouched({200, 300});
        EXPECT_EQ(splash != nullptr, c.splash);
        EXPECT_EQ(plays(SC::SOUND_SPLASHSOUND2, mark), c.splash ? 1 : 0);
        host->removeChildren();
    }
}

// The panel head hands balloon presses over ahead of its canHit test, which the
// celebration has cleared.
TEST_F(FrameworkHost, BalloonPressesPopThroughThePanelHead) {
    auto& step = makeHost<FrameworkStep>(5);
    Yoppa::S.confettieArray = {"confettie2"};
    step._str2222 = LearningStepHost::drawConfettieKey();  // steps 3 and 5 draw it first
    inTick([&] { step.rndmConfettie(); });
    // Without this the test would prove little: the press has to get through while canHit is
    // false.
    ASSERT_FALSE(step.canHit);
    auto* body = dynamic_cast<rt::Clip*>(step._endEffect2->findPath("bl10.ballon"));
    ASSERT_NE(body, nullptr);
    const std::size_t mark = logMark();
    EXPECT_TRUE(step.pannelPress("bl10"));
    // The second press is still reported as handled, yet the balloon stays on frame 2 and its
    // sound is not played again.
    EXPECT_TRUE(step.pannelPress("bl10"));
    EXPECT_EQ(body->currentFrame(), 2);
    EXPECT_EQ(plays(SC::SOUND_BALLOONSOUND, mark), 1);
}

// Any press closes an open panel, a balloon's too, whichever of the two the step handles first.
TEST_F(FrameworkHost, ABalloonPressClosesAnOpenPanelAndPops) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        auto& step = makeHost<FrameworkStep>(n);
        // The panel is opened before the celebration starts, while the step still accepts presses,
        // and is given 12 ticks to open.
        inTick([&] { step.pannelPress("pannelBtn"); });
        tick(12);
        ASSERT_TRUE(step.pannel);
        ASSERT_EQ(step.pannel->currentLabel(), Pannel::kOpeningLabel);
        Yoppa::S.confettieArray = {"confettie2"};
        step._str2222 = LearningStepHost::drawConfettieKey();
        inTick([&] { step.rndmConfettie(); });
        ASSERT_FALSE(step.canHit);
        auto* body = dynamic_cast<rt::Clip*>(step._endEffect2->findPath("bl10.ballon"));
        ASSERT_NE(body, nullptr);
        const std::size_t mark = logMark();
        // One press does two jobs in the same tick: the balloon goes to frame 2 with one sound,
        // and the panel switches to its closing label.
        inTick([&] { EXPECT_TRUE(step.pannelPress("bl10")); });
        EXPECT_EQ(body->currentFrame(), 2);
        EXPECT_EQ(plays(SC::SOUND_BALLOONSOUND, mark), 1);
        // The panel object outlives the press, since it has its closing frames to play. Only after
        // the next 12 ticks may the pointer be empty, and that must happen although the
        // celebration is still on.
        ASSERT_TRUE(step.pannel);
        EXPECT_EQ(step.pannel->currentLabel(), Pannel::kClosingLabel);
        tick(12);
        EXPECT_FALSE(step.pannel) << "the panel has shut during the celebration";
        retireHosts();
    }
}

}  // namespace
