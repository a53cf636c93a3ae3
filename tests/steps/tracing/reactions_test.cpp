// What brings Pimmi's wrong-trace reaction, the dot of i and j, and leaving early.
#include "TracingFixture.h"
#include "character/HostTable.h"
#include "runtime/audio/SoundMixer.h"
#include "panel/Pannel.h"

namespace {

// Counts the plays of one asset in the whole log. Earlier cases stay in that log, so the tests
// compare the count before and after an action.
int assetPlays(rt::Context& ctx, const std::string& asset) {
    int n = 0;
    for (const auto& e : ctx.mixer().log().entries()) n += e.action == rt::SoundLogEntry::Action::Play && e.asset == asset;
    return n;
}

}  // namespace

// Adds the two moves these tests share: waiting until Pimmi rests, and a complete tap followed by
// one tick so that its effect can be seen.
class TracingReactions : public TracingTest {
protected:
    void untilResting(TracingStep& s) {
        for (int i = 0; i < 200 && s.currentBaby != "pimmiNormal"; ++i) step();
        // A failed assertion in a helper returns from the helper alone, so the calling test still
        // runs on.
        ASSERT_EQ(s.currentBaby, "pimmiNormal");
    }
    void tapAt(rt::Point p) {
        press(p);
        release(p);
        step();
    }
};

TEST_F(TracingReactions, OnlyAPressOnPimmiOrTheLetterBringsAReactionAtItsRelease) {
    for (int level : {3, 5}) {
        SCOPED_TRACE(level);
        TracingStep& s = start("ttt", level);
        rt::Ref<TracingStep> keep(&s);
        untilTracing(s);
        // The first accepted press: from now on every release is looked at.
        traceStroke(s, 1);
        // Pimmi must be at rest first: the checks below take an unchanged pimmiNormal as proof
        // that a release brought no reaction.
        untilResting(s);
        tapAt({720, 440});  // the background
        EXPECT_EQ(s.currentBaby, "pimmiNormal");
        ASSERT_TRUE(tapOn("pannelBtn"));
        // Gives the panel its opening frames before the next tap, which has to find it open.
        step(Pannel::kOpenFrame);
        EXPECT_EQ(s.currentBaby, "pimmiNormal");
        tapAt({720, 440});  // closes the panel
        step(12);
        EXPECT_EQ(s.currentBaby, "pimmiNormal");
        EXPECT_FALSE(s.pannel);
        ASSERT_TRUE(tapOn("pimmiMC"));
        EXPECT_TRUE(character::contains(character::kW9, s.currentBaby)) << s.currentBaby;
        root->createSelection();
        settle();
    }
}

TEST_F(TracingReactions, DotOfIAndJFinishesOnTheFirstTap) {
    for (const char* code : {"iii", "jjj"}) {
        SCOPED_TRACE(code);
        TracingStep& s = start(code, 5);
        rt::Ref<TracingStep> keep(&s);
        untilTracing(s);
        // Waits for rest before the stroke, so that the intro is over when the tracing begins.
        untilResting(s);
        traceStroke(s, 1);
        TraceLetterClip* l = s.letter();
        // Frame 2 is the dot's turn, and picking stays allowed because the letter still needs that
        // tap.
        ASSERT_EQ(l->currentFrame(), 2);
        EXPECT_TRUE(s.canPick);
        // Moves draw nothing while the dot is due.
        const auto pts = along(s, 1);
        // Repeats the whole first stroke as a drag. It must leave isDown false and the letter
        // waiting for its dot.
        press(pts.front());
        moveAlong(pts);
        release(pts.back());
        step();
        EXPECT_FALSE(s.isDown);
        untilResting(s);
        // Counted after the stroke and the drag, so the one extra play below can come from the dot
        // alone.
        const int pops = assetPlays(*ctx, "Appear2Sound");
        rt::DisplayObject* dot = runner->find("whiteMC");
        ASSERT_NE(dot, nullptr);
        const auto at = runner->pointOn(dot);
        ASSERT_TRUE(at);
        tapAt(*at);
        // The tap takes the letter from frame 2 to frame 4 within its single tick.
        EXPECT_EQ(l->currentFrame(), 4);
        EXPECT_EQ(s.currentBaby, "pimmiTalk33") << "at once, without the 300 ms wait";
        EXPECT_EQ(assetPlays(*ctx, "Appear2Sound"), pops + 1);
        tapAt(*at);
        // Ten ticks are about 417 ms, longer than the 300 ms wait, so a delayed second pop would
        // show up here.
        step(10);
        EXPECT_EQ(assetPlays(*ctx, "Appear2Sound"), pops + 1) << "a second tap does nothing";
        EXPECT_FALSE(character::contains(character::kW9, s.currentBaby));
        root->createSelection();
        settle();
    }
}

TEST_F(TracingReactions, LeavingInTheWaitAfterTheLastStrokeLeavesNoPopVoiceOrTimer) {
    for (int level : {3, 5}) {
        SCOPED_TRACE(level);
        TracingStep& s = start("ccc", level);
        // Keeps the step alive after the root lets go of it, because its fields are checked
        // afterwards.
        rt::Ref<TracingStep> keep(&s);
        untilTracing(s);
        traceStroke(s, 1);
        // Makes sure that the timer for the pop is pending; without it the test would pass without
        // testing anything.
        ASSERT_NE(s.myInterval, 0u);
        const int pops = assetPlays(*ctx, "Appear2Sound");
        root->onBackPressed_Game();  // the root drops the step at once
        // Thirty ticks are 1.25 seconds, well past the moment when the pop was due.
        step(30);
        EXPECT_NE(hostedTracing(), &s);
        EXPECT_TRUE(s.endGame);
        EXPECT_EQ(s.myInterval, 0u);
        EXPECT_EQ(assetPlays(*ctx, "Appear2Sound"), pops);
        EXPECT_FALSE(s.blockAchievements);
        settle();
    }
}

TEST_F(TracingReactions, HomeBeforeTheLetterComesBringsNoLetterEver) {
    TracingStep& s = start("ggg", 3, false);
    rt::Ref<TracingStep> keep(&s);
    // The start delay must still be running and the letter still be due, or leaving would come too
    // late to hold it back.
    ASSERT_LT(s.canShowCntr, TracingStep::kStartDelay);
    ASSERT_TRUE(s.canShow);
    s.pannelPress("btnHome");
    EXPECT_EQ(s.currentBaby, "pimmiGoodBye");
    for (int i = 0; i < 200 && root->GameState == "game"; ++i) {
        step();
        // The letter object exists already, so being off show means having no parent. This is
        // checked on each tick of the good-bye.
        ASSERT_EQ(s.letter()->parent(), nullptr);
    }
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_EQ(Yoppa::S.currentLevel, 1);
    EXPECT_FALSE(Yoppa::S.PIMMI_ON_SCREEN);
}

TEST_F(TracingReactions, ACodeOutsideTheAlphabetShowsNoLetterButPimmiAndThePanelWork) {
    TracingStep& s = start("a1a", 5);
    rt::Ref<TracingStep> keep(&s);
    // Sixty ticks outlast the start delay, so a letter would have come by now.
    step(60);
    EXPECT_EQ(s.letter(), nullptr);
    EXPECT_FALSE(s.canPick);
    EXPECT_FALSE(runner->find("hit1"));
    ASSERT_TRUE(tapOn("pannelBtn"));
    EXPECT_TRUE(s.pannel);
    EXPECT_FALSE(s.currentBaby.empty());
}
