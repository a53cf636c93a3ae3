// The welcome screen: its entrance, its three buttons behind the click gate, the music toggle.
#include "menus/MenuFixture.h"
#include "menus/PlayButton.h"

class Welcome : public MenuTest {
protected:
    // The screen is looked up on each call and dereferenced unchecked, so createWelcome() must
    // have run first; part() likewise needs a name that exists on the screen.
    YPWelcome& w() { return *root->welcome; }
    rt::DisplayObject& part(const char* name) { return *w().getChildByName(name); }
};

TEST_F(Welcome, EntranceSlidesTheSideControlsInThenPopsPlay) {
    root->createWelcome();
    const char* side[] = {"BtnParents", "BtnInstruction", "musicBtn"};
    // The rows are recorded before the entrance moves anything, so the check at the end can show
    // that the slide changes x and leaves y alone.
    std::vector<double> ys;
    for (const char* s : side) ys.push_back(part(s).y);
    EXPECT_EQ(part("BtnPlay").scaleX, 0);

    struct Checkpoint {
        int tick;  // ticks since createWelcome
        bool slideStarted, popStarted, ready;
    };
    // The rows agree with 24 ticks a second: the slide starts at 15, its 0.7 s is 16.8 ticks, so
    // it lands on the 17th, at 32; the pop's 0.5 s is 12 ticks more, which gives 44.
    const Checkpoint timeline[] = {
        {14, false, false, false},
        {15, true, false, false},   // the 15th frame after init
        {31, true, false, false},   // the music toggle's 0.7 s slide is still on its way
        {32, true, true, false},
        {43, true, true, false},    // the pop takes 0.5 s
        {44, true, true, true},
    };
    // Taken once before the loop, so the counts below are running totals: a sound that played a
    // second time at a later checkpoint would read 2 and fail.
    const std::size_t m = mark();
    int at = 0;
    for (const Checkpoint& c : timeline) {
        SCOPED_TRACE(c.tick);
        // Checkpoints are absolute ticks, so the step is the difference: 14, 1, 16, 1, 11 and 1.
        step(c.tick - at);
        at = c.tick;
        EXPECT_EQ(plays(SC::SOUND_APPEAR2, m), c.slideStarted ? 1 : 0);
        EXPECT_EQ(plays(SC::SOUND_APPEAR1, m), c.popStarted ? 1 : 0);
        EXPECT_EQ(part("musicBtn").x == 766.25, c.popStarted);
        EXPECT_EQ(part("BtnPlay").scaleY == 1, c.ready);
        EXPECT_EQ(w().isTransPlaying, !c.ready);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(part(side[i]).x, 766.25) << side[i];
        EXPECT_EQ(part(side[i]).y, ys[i]) << side[i] << " keeps its row";
    }
    auto& play = dynamic_cast<rt::Clip&>(part("BtnPlay"));
    EXPECT_EQ(play.scaleX, 1);
    // Two full lengths would carry the playhead past the end. Still playing, and at kPulseStart or
    // later, means the clip loops back to the pulse and not to its opening frames.
    step(PlayButton::kFrames * 2);
    EXPECT_TRUE(play.isPlaying()) << "the pulse loops";
    EXPECT_GE(play.currentFrame(), PlayButton::kPulseStart);
}

TEST_F(Welcome, ButtonsActOnlyAfterTheEntranceAndWhileTheGateIsOpen) {
    struct Case {
        const char* button;
        int ticks;        // after createWelcome
        bool gateOpen;    // the root's canClk
        const char* state;
        bool gateAfter;
    };
    const Case cases[] = {
        {"BtnInstruction", 20, true, "menu", true},  // during the slide
        {"BtnParents", 25, true, "menu", true},
        {"BtnPlay", 38, true, "menu", true},  // during the pop
        {"BtnPlay", 45, false, "menu", false},
        {"BtnPlay", 45, true, "selection", true},
        {"BtnInstruction", 45, true, "inst", false},
        {"BtnParents", 45, true, "parentPopup", false},
    };
    for (const Case& c : cases) {
        const std::string button = c.button;
        SCOPED_TRACE(button + " after " + std::to_string(c.ticks));
        root->createWelcome();
        step(c.ticks);
        // Set after the steps and right before the tap, so that the entrance cannot change the
        // value the tap meets.
        Yoppa::S.canClk = c.gateOpen;
        const std::size_t m = mark();
        // A tap anywhere on the Play button's art counts as Play.
        EXPECT_TRUE(runner->tap(button == "BtnPlay" ? "BtnPlay.face" : button));
        step();
        EXPECT_EQ(root->GameState, c.state);
        EXPECT_EQ(Yoppa::S.canClk, c.gateAfter);
        // A state still at "menu" means the tap was ignored, so the selection sound must not have
        // played either.
        const bool acted = std::string(c.state) != "menu";
        EXPECT_EQ(plays(SC::SOUND_SELECTION, m), acted ? 1 : 0);
        EXPECT_EQ(plays(SC::SOUND_STEP1VERYFIRSTSOUND, m), std::string(c.state) == "selection" ? 1 : 0);
        // Rows end on different screens. Whatever the tap opened is removed and the gate reopened,
        // since the "inst" and "parentPopup" rows leave it closed and the next row starts from a
        // fresh welcome.
        if (root->parentPopup) root->takeDown(GameStateValue::parentPopup);
        if (root->instructions) root->removeInstructionScreen();
        settle();
        Yoppa::S.canClk = true;
    }
}

TEST_F(Welcome, MusicToggleWorksDuringTheEntranceAndWithTheGateClosed) {
    root->createWelcome();
    step(25);  // sliding in
    ASSERT_TRUE(root->welcome->isTransPlaying);
    Yoppa::S.canClk = false;
    ASSERT_TRUE(tapOn("musicBtn.s1"));
    EXPECT_TRUE(Yoppa::S.musicOff);
    EXPECT_EQ(Yoppa::S.soundController->musicTransform().volume, 0);
    ASSERT_TRUE(tapOn("musicBtn.s2"));
    EXPECT_FALSE(Yoppa::S.musicOff);
    EXPECT_EQ(root->GameState, "menu") << "the welcome itself ignores the toggle";
}

TEST_F(Welcome, ClosingTheParentsGateLeavesTheSameScreenReadyAtOnce) {
    YPWelcome* before = root->welcome.get();
    ASSERT_TRUE(tapOn("BtnParents"));
    ASSERT_EQ(root->GameState, "parentPopup");
    runner->tap(rt::Point{20, 460});  // beside the gate's card: it closes
    step();
    ASSERT_EQ(root->GameState, "menu");
    EXPECT_EQ(root->welcome.get(), before);
    EXPECT_FALSE(before->isTransPlaying) << "no second entrance";
    ASSERT_TRUE(tapOn("BtnInstruction"));
    EXPECT_EQ(root->GameState, "inst");
}

TEST_F(Welcome, EveryShowingPlaysTheEntranceAgain) {
    ASSERT_TRUE(tapOn("BtnPlay"));
    settle();
    root->createWelcome();
    EXPECT_TRUE(w().isTransPlaying);
    EXPECT_EQ(part("BtnPlay").scaleX, 0);
    // 880 is the starting point to the right of the resting 766.25, so the button has its whole
    // 113.75 slide ahead of it again.
    EXPECT_EQ(part("BtnInstruction").x, 880);
    awaitWelcome();
    EXPECT_FALSE(w().isTransPlaying);
}
