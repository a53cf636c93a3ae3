/*
 * Opens the corner panel over different hosts and follows each of its buttons until the root has
 * changed state. A press slides the panel in, and the next press or a working button slides it
 * out. From steps, mini-games and the boat and toy scenes, home and selection first play Pimmi's
 * good-bye, and the root is called on its last frame; the selection scene goes home at once. The
 * hosts are a real root with hosted test classes, or a test scene put straight on the root. Exits
 * leave traces in the shared Yoppa::S, which is read after the host is gone.
 */
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "sound/YPSoundController.h"
#include "panel/PimmiGoodBye.h"

using test_steps::TestMiniGame;
using test_steps::TestScene;
using test_steps::TestStep;
using Kind = PannelHost::Kind;

class Panel : public FrameworkTest {
protected:
    // Ticks until the root has left the state it is in; how many it took.
    int ticksUntilLeft(int limit = 80) {
        // The name is copied first because GameState changes under the loop. A change in the first
        // tick returns 1, and -1 means the limit passed, which fails the callers' lower bounds.
        const std::string state = root->GameState;
        for (int i = 1; i <= limit; ++i) {
            step();
            if (root->GameState != state) return i;
        }
        return -1;
    }
    // The scene is added to the root directly and the state is set by name, without the root's own
    // way into that state. The test therefore has to dispose the scene itself, and the state name
    // must be a known one.
    rt::Ref<TestScene> sceneOnRoot(Kind kind, const char* state) {
        auto scene = rt::make<TestScene>(kind);
        root->addChild(scene);
        root->setGameState(*gameStateNamed(state));
        return scene;
    }
    double effectsVolume() const { return Yoppa::S.soundController->soundTransform().volume; }
};

TEST_F(Panel, OpensAndClosesOnItsFramesCallingItsHostsHooks) {
    auto& s = startStep("bbb", 2);
    const std::size_t mark = logMark();
    ASSERT_TRUE(tapOn("pannelBtn"));
    const std::uint64_t pressed = now();
    ASSERT_TRUE(s.pannel);
    rt::Ref<Pannel> first = s.pannel;
    EXPECT_FALSE(s.pannelCanClickable);
    EXPECT_EQ(s.getChildAt(s.numChildren() - 1), first.get()) << "on top of everything";
    EXPECT_DOUBLE_EQ(first->x, 15.4);
    EXPECT_DOUBLE_EQ(first->y, 12.35);
    EXPECT_EQ(first->currentLabel(), "ani1");
    // The press's own tick already moves the clip on, so the remaining ticks are worked out from
    // the current frame instead of being a fixed number.
    step(Pannel::kOpenFrame - first->currentFrame());
    EXPECT_EQ(s.log.activate, 1);
    step(5);
    EXPECT_EQ(first->currentFrame(), Pannel::kOpenFrame) << "it stands open";

    ASSERT_TRUE(tapOn("pannelBtn"));  // a second press only closes it
    const std::uint64_t closing = now();
    EXPECT_EQ(first->currentLabel(), "ani2");
    EXPECT_EQ(s.pannel, first);
    // The closing slide ends by itself on the last frame, where the host lets go of the panel and
    // can take a new press. The limit of ten keeps a stuck panel from hanging the test.
    for (int i = 0; i < 10 && s.pannel; ++i) step();
    EXPECT_FALSE(s.pannel);
    EXPECT_EQ(first->currentFrame(), Pannel::kFrames);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(s.log.removed, 1);
    EXPECT_TRUE(s.pannelCanClickable);
    EXPECT_EQ(s.log.activate, 1);
    // Frame 2 sounds in the press; the jump to frame 10 comes before the clips move on, so
    // frame 11 sounds in the closing press's tick too.
    EXPECT_EQ(playsOf("AppearSound", mark), (std::vector<std::uint64_t>{pressed, closing}));

    ASSERT_TRUE(tapOn("pannelBtn"));
    ASSERT_TRUE(s.pannel);
    // The first panel is still held here, so its address cannot be used again and the comparison
    // really tells two panels apart.
    EXPECT_NE(s.pannel, first) << "a new panel after the old one closed";
}

TEST_F(Panel, HomeWhileThePanelSlidesInReversesItAndStartsTheGoodBye) {
    auto& s = startStep("ccc", 3);
    ASSERT_TRUE(tapOn("pannelBtn"));
    // Four ticks leave the panel short of its open frame, which the check below makes sure of.
    // Home then jumps it from the opening to the closing part, so the open frame and its activate
    // call are passed over.
    step(4);
    rt::Ref<Pannel> p = s.pannel;
    ASSERT_EQ(p->currentLabel(), "ani1");
    ASSERT_LT(p->currentFrame(), Pannel::kOpenFrame);
    ASSERT_TRUE(tapOn("btnHome"));
    EXPECT_EQ(p->currentLabel(), "ani2");
    EXPECT_TRUE(s.homeClicked);
    EXPECT_EQ(s.currentBaby, "pimmiGoodBye");
    for (int i = 0; i < 10 && s.pannel; ++i) step();
    EXPECT_FALSE(s.pannel);
    EXPECT_EQ(s.log.activate, 0) << "frame 9 was skipped";
}

TEST_F(Panel, ExitsEndInTheRootCallOnTheGoodByesLastFrame) {
    enum class Host { Step, MiniGame, Boat, Toy };
    struct Case {
        const char* what;
        Host host;
        bool home;
        const char* state;
        bool othersParked;
    };
    // Home stops the host's other clip on frame 1 everywhere, while selection does so only in a
    // step. In the other hosts that clip is left alone when selection is pressed.
    const Case cases[] = {
        {"step home", Host::Step, true, "menu", true},
        {"step selection", Host::Step, false, "selection", true},
        {"mini-game home", Host::MiniGame, true, "menu", true},
        {"mini-game selection", Host::MiniGame, false, "selection", false},
        {"boat home", Host::Boat, true, "menu", true},
        {"boat selection", Host::Boat, false, "selection", false},
        {"toy home", Host::Toy, true, "menu", true},
        {"toy selection", Host::Toy, false, "selection", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PannelHost* host = nullptr;
        CharacterHolder* pimmi = nullptr;
        rt::Ref<TestScene> scene;
        rt::Ref<rt::Clip> toyClip;
        rt::Ref<rt::Clip> keep;  // the host outlives its teardown for the checks below
        switch (c.host) {
            case Host::Step: {
                auto& s = startStep("eee", 5);
                keep = &s;
                host = &s;
                pimmi = &s;
                break;
            }
            case Host::MiniGame: {
                auto& g = startMiniGame(13);
                keep = &g;
                host = &g;
                pimmi = &g;
                break;
            }
            case Host::Boat:
            case Host::Toy:
                // The root gets its welcome first and the scene is laid over it. Steps and
                // mini-games do not need this, as the root builds their host itself.
                root->createWelcome();
                scene = sceneOnRoot(c.host == Host::Boat ? Kind::Boat : Kind::Toy, "water");
                host = scene.get();
                pimmi = scene.get();
                toyClip = test_steps::playingClip("toyClip");
                scene->addChild(toyClip);
                Yoppa::S.currentPim = toyClip;
                break;
        }
        openPanel(*host);
        // Both clips are held because the exit empties the host, and the good-bye's frame is read
        // after that.
        rt::Ref<rt::Clip> bye(pimmi->pimmi("pimmiGoodBye"));
        rt::Ref<rt::Clip> other(test_steps::otherClip(*pimmi));
        const int selections = Yoppa::S.SelectionCntr;
        const std::string state = root->GameState;

        ASSERT_TRUE(tapOn(c.home ? "btnHome" : "btnSelection"));
        EXPECT_EQ(c.home ? host->homeClicked : host->selectionClicked, true);
        EXPECT_TRUE(host->endGame);
        // Only a step keeps canPick after the press; the mini-game and both scenes give it up at
        // once, although endGame is set for all of them.
        EXPECT_EQ(host->canPick, c.host == Host::Step);
        EXPECT_EQ(pimmi->currentBaby, "pimmiGoodBye");
        EXPECT_EQ(!other->isPlaying() && other->currentFrame() == 1, c.othersParked);
        if (c.host == Host::Toy) {
            EXPECT_FALSE(toyClip->isPlaying()) << "the scene's current clip parks on both buttons";
            EXPECT_TRUE(Yoppa::S.transitionIsPlaying);
        }
        EXPECT_EQ(root->GameState, state) << "the root waits for the good-bye";

        const int ticks = ticksUntilLeft();
        // The good-bye starts with the press, so some of its frames may have run before the
        // counting begins; the bound leaves room for three. A root call made at the press itself
        // would fail here.
        EXPECT_GE(ticks, PimmiGoodBye::kFrames - 3);
        EXPECT_EQ(bye->currentFrame(), bye->totalFrames()) << "left on the good-bye's last frame";
        EXPECT_EQ(root->GameState, c.state);
        EXPECT_EQ(pimmi->currentBaby, c.host == Host::Toy ? "pimmiNormalLast" : "pimmiNormal");
        if (scene) {
            EXPECT_EQ(scene->log.dropped, 1);
        }
        const rt::DisplayObject* welcome = root->welcome.get();
        // Five more ticks give a repeated root call time to show. From a count of 2, one opening
        // gives (2 + 1) % 3 = 0, and a second one would give 1.
        step(5);
        // The selection counts its openings round its three tunes.
        EXPECT_EQ(Yoppa::S.SelectionCntr, c.home ? selections : (selections + 1) % 3) << "the root is called once";
        if (c.home) {
            EXPECT_EQ(root->welcome.get(), welcome);
        }
        if (scene) scene->dispose();
        // currentPim is shared by all cases, so it is emptied before the next host starts;
        // otherwise the toy clip of this case would stay reachable.
        Yoppa::S.currentPim = nullptr;
    }
}

TEST_F(Panel, AfterLeavingPressesReachNeitherThePanelNorTheGame) {
    auto& s = startStep("fff", 2);
    openPanel(s);
    ASSERT_TRUE(tapOn("btnSelection"));
    // The panel has to be gone first, or the taps below could act on it instead of on the step.
    for (int i = 0; i < 10 && s.pannel; ++i) step();
    ASSERT_TRUE(tapOn("gameElement"));
    ASSERT_TRUE(tapOn("pannelBtn"));
    EXPECT_TRUE(s.log.ownPresses.empty());
    EXPECT_FALSE(s.pannel);
    EXPECT_EQ(s.currentBaby, "pimmiGoodBye");
}

TEST_F(Panel, StepGiftButtonOpensTheShowcaseOverTheMutedStep) {
    auto& s = startStep("hhh", 4);
    openPanel(s);
    ASSERT_TRUE(tapOn("achievementsBtn"));
    EXPECT_EQ(root->GameState, "achievements");
    EXPECT_EQ(s.pannel->currentLabel(), "ani2") << "the press closed the panel";
    EXPECT_DOUBLE_EQ(effectsVolume(), 0);
    EXPECT_FALSE(Yoppa::S.showGiftOnPos);
    EXPECT_EQ(hostedStep(), &s);
    root->removeAchievements();
    EXPECT_EQ(root->GameState, "game");
    EXPECT_DOUBLE_EQ(effectsVolume(), 0.8);

    // Once the step's last task is solved the gift button does nothing.
    for (int i = 0; i < 10 && s.pannel; ++i) step();
    // The wait above matters: a press on a panel that is still there would only close it. The
    // block is then set before opening, and the unchanged volume shows that the button did not
    // even mute the step.
    s.blockAchievements = true;
    openPanel(s);
    ASSERT_TRUE(tapOn("achievementsBtn"));
    EXPECT_EQ(root->GameState, "game");
    EXPECT_DOUBLE_EQ(effectsVolume(), 0.8);
}

TEST_F(Panel, MiniGameGiftButtonEndsTheGame) {
    auto& g = startMiniGame(14);
    // The root drops the game when the gift button is pressed, so the test needs its own reference
    // to look at the emptied object.
    rt::Ref<TestMiniGame> held(&g);
    openPanel(g);
    ASSERT_TRUE(tapOn("achievementsBtn"));
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_FALSE(root->container);
    EXPECT_FALSE(held->canPick);
    EXPECT_EQ(held->numChildren(), 0);
}

TEST_F(Panel, OnceTheCelebrationStartedTheCornerButtonOpensNoPanel) {
    auto& s = startStep("jjj", 6);
    openPanel(s);
    // This comes after the panel is opened, since with canHit off the corner button would open
    // none. The tap on home then counts only as a press that closes the panel.
    s.canHit = false;
    ASSERT_TRUE(tapOn("btnHome"));
    EXPECT_FALSE(s.homeClicked);
    EXPECT_EQ(s.pannel->currentLabel(), "ani2") << "a press still closes an open panel";
    for (int i = 0; i < 10 && s.pannel; ++i) step();
    ASSERT_TRUE(tapOn("pannelBtn"));
    EXPECT_FALSE(s.pannel);
}

TEST_F(Panel, SelectionHomeLeavesAtOnceAndItsSelectionButtonDoesNothing) {
    auto scene = sceneOnRoot(Kind::Selection, "selection");
    openPanel(*scene);
    rt::Ref<Pannel> p = scene->pannel;
    EXPECT_DOUBLE_EQ(p->button("btnSelection")->alpha, 0.3);
    EXPECT_DOUBLE_EQ(p->button("achievementsBtn")->alpha, 1);
    ASSERT_TRUE(tapOn("btnSelection"));
    // If the press had closed the panel, it would have left its open frame within these three
    // ticks. The dimmed button thus swallows the tap instead of passing it on as a closing press.
    step(3);
    EXPECT_EQ(p->currentFrame(), Pannel::kOpenFrame) << "the panel stays open";
    EXPECT_EQ(root->GameState, "selection");
    ASSERT_TRUE(tapOn("btnHome"));
    EXPECT_EQ(root->GameState, "menu") << "no good-bye here";
    EXPECT_EQ(scene->currentBaby, "pimmiNormal");
    EXPECT_EQ(scene->log.dropped, 1);
    scene->dispose();

    // While the age question shows, the gift button is dimmed and deaf.
    auto asking = sceneOnRoot(Kind::Selection, "agePopup");
    openPanel(*asking);
    auto* gift = asking->pannel->button("achievementsBtn");
    EXPECT_DOUBLE_EQ(gift->alpha, 0.3);
    EXPECT_FALSE(gift->mouseEnabled);
    // The tap is not required to land, because the button takes no pointer events; only the
    // unchanged state counts.
    runner->tap("achievementsBtn");
    step();
    EXPECT_EQ(root->GameState, "agePopup");
    asking->dispose();
}

TEST_F(Panel, SelectionPanelButtonsAreDeafWhileItSlidesIn) {
    auto scene = sceneOnRoot(Kind::Selection, "selection");
    ASSERT_TRUE(tapOn("pannelBtn"));
    // This differs from a step, where home can be pressed during the slide and reverses it.
    EXPECT_FALSE(scene->pannel->button("btnHome")->mouseEnabled);
    step(Pannel::kOpenFrame - scene->pannel->currentFrame());
    EXPECT_TRUE(scene->pannel->button("btnHome")->mouseEnabled) << "enabled when it stands open";
    scene->dispose();
}

TEST_F(Panel, RewardPanelOnlyOpensAndCloses) {
    auto scene = sceneOnRoot(Kind::Reward, "reward");
    openPanel(*scene);
    rt::Ref<Pannel> p = scene->pannel;
    for (const char* name : {"btnHome", "btnSelection", "achievementsBtn"}) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(p->button(name)->alpha, 0.3);
        // All three buttons are dimmed, but only the gift button is deaf. Home and selection still
        // receive the tap and do nothing with it, so the panel stays open, while a tap elsewhere
        // closes it.
        EXPECT_EQ(p->button(name)->mouseEnabled, std::string(name) != "achievementsBtn");
    }
    for (const char* name : {"btnHome", "btnSelection"}) {
        ASSERT_TRUE(tapOn(name));
        EXPECT_EQ(p->currentFrame(), Pannel::kOpenFrame);
        EXPECT_EQ(root->GameState, "reward");
    }
    ASSERT_TRUE(tapOn("gameElement"));
    EXPECT_EQ(p->currentLabel(), "ani2");
    scene->dispose();
}

TEST_F(Panel, StepsLeaveWithTheirStarFlagLevelAndLetter) {
    for (int n = 1; n <= 10; ++n) {
        for (bool home : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (home ? " home" : " selection"));
            Yoppa::S.STAR[10] = 4;
            auto& s = startStep("kkk", n);
            // The question rounds of steps 4 and 7 leave the asked letter in PHASE_OF_GAME.
            Yoppa::S.PHASE_OF_GAME = "bbb";
            openPanel(s);
            // The flag is cleared after the panel is open, so whatever is found later was set by
            // the button or by the end of the good-bye. Step 1 sets it at the press and only for
            // selection.
            Yoppa::S.SHOW_STAR_ANIM = false;
            ASSERT_TRUE(tapOn(home ? "btnHome" : "btnSelection"));
            EXPECT_EQ(Yoppa::S.SHOW_STAR_ANIM, n == 1 && !home) << "step 1 at the press";
            // Steps 4 and 7 put their own letter back at the press; the others leave the changed
            // one alone.
            EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, n == 4 || n == 7 ? "kkk" : "bbb");
            ASSERT_GT(ticksUntilLeft(), 0);
            EXPECT_EQ(Yoppa::S.SHOW_STAR_ANIM, !home) << "the others when the good-bye ends";
            // Steps 2, 3, 5, 6, 9 and 10 leave with the level set to 1, while 1, 4, 7 and 8 keep
            // their own number. Leaving step 8 gives 8, and leaving step 9 gives 1.
            const bool levelOne = n == 2 || n == 3 || n == 5 || n == 6 || n == 9 || n == 10;
            EXPECT_EQ(Yoppa::S.currentLevel, levelOne ? 1 : n);
        }
    }
}
