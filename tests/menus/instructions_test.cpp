/*
 * Drives the instruction screen and several secondary screens inside a started root, frame by
 * frame. The first tests open the instructions through the root, step the runner and compare the
 * stored level Yoppa::S.Sn with the volume the sound controller really applies. The later ones
 * build a screen by hand, call init, add it to the root and tap its parts by name. Clicks are read
 * from the mixer's log, and the shared state in Yoppa::S is set beforehand wherever a test must
 * see it change.
 */
#include <cmath>
#include <string>

#include "menus/ScrollMC.h"
#include "menus/YPCreditScreen.h"
#include "menus/YPInstructions.h"
#include "menus/YPPauseScreen.h"
#include "menus/YPSettingScreen.h"
#include "menus/YPTutorial.h"
#include "ui/touchlist/controls/TouchList.h"
#include "runtime/system/App.h"
#include "runtime/system/Services.h"
#include "shell/placeholder_fixture.h"
#include "sound/ToggleArt.h"
#include "sound/YPSoundController.h"

class Instructions : public StartedRoot {
protected:
    // A failed ASSERT in here returns from this helper only; the calling test carries on.
    void open() {
        root->createInstruction();
        ASSERT_EQ(root->GameState, "inst");
        ASSERT_TRUE(root->instructions);
    }
    // The reference is good only while the instruction screen exists, so fetch it again after each
    // opening.
    TouchList& list() const { return *root->instructions->touchList; }
    // The music level in percent, as the sound controller applies it.
    double musicLevel() const { return std::round(Yoppa::S.soundController->musicTransform().volume * 100); }
    // Counts over the whole log of the run, so callers compare the values before and after an
    // action. Each matching entry adds a bool, that is 0 or 1.
    int clicks() const {
        int n = 0;
        for (const auto& e : ctx->mixer().log().entries())
            n += e.action == rt::SoundLogEntry::Action::Play && e.asset == "SelectionSound";
        return n;
    }
    // A stage point inside the list window, `down` px below its top.
    static rt::Point inList(double down) { return {YPInstructions::kListX + 300, YPInstructions::kListY + down}; }
};

TEST_F(Instructions, ShowTheArtAtTheTopOfAScrollingListAndFadeTheMusicOut) {
    open();
    TouchList& l = list();
    ASSERT_EQ(l.list->numChildren(), 1);
    EXPECT_NE(dynamic_cast<ScrollMC*>(l.list->getChildAt(0)), nullptr);
    EXPECT_EQ(l.position(), 0);
    EXPECT_EQ(l.listWidth, 670);
    EXPECT_EQ(l.listHeight, 365);
    EXPECT_GT(l.scrollListHeight(), 2 * 365) << "the art is taller than the window, so it scrolls";
    EXPECT_EQ(Yoppa::S.Sn, 50);

    step();
    EXPECT_EQ(Yoppa::S.Sn, 49);
    EXPECT_EQ(musicLevel(), 49);
    // One frame has already taken the level from 50 to 49, so 49 more bring it to 0. The 20 frames
    // after that show that it stays there.
    step(49);
    EXPECT_EQ(Yoppa::S.Sn, 0) << "50 frames from 50 to 0";
    step(20);
    EXPECT_EQ(Yoppa::S.Sn, 0);
    EXPECT_EQ(musicLevel(), 0);

    // Dragged up and let go below the list, over the back button: the art moves, the drag
    // ends and the back button is not tapped.
    runner->press(inList(300));
    // These two moves carry the pointer from 300 to 100 px below the list's top, 200 px upwards,
    // before it leaves for the back button.
    runner->move(inList(200));
    runner->move(inList(100));
    runner->move({54, 48});
    runner->release({54, 48});
    step();
    // The position goes negative as the art moves up.
    EXPECT_LT(l.position(), -200);
    EXPECT_FALSE(l.pressed());
    EXPECT_EQ(root->GameState, "inst");
    step(60);
    // The lowest resting position is the window height minus the content height; art 800 px tall,
    // for example, could go no further than 365 - 800 = -435.
    EXPECT_GE(l.position(), 365 - l.scrollListHeight()) << "it settles within the art";
}

TEST_F(Instructions, TheFadeLeavesSwitchedOffMusicAloneAndStopsAtZero) {
    Yoppa::S.musicOff = true;
    // A value other than the usual starting 50, so that a reset on opening would show as well as a
    // fade.
    Yoppa::S.Sn = 37;
    Yoppa::S.soundController->setMusicVolume(0);
    open();
    step(60);
    EXPECT_EQ(Yoppa::S.Sn, 37) << "music off: Sn keeps its value";
    EXPECT_EQ(musicLevel(), 0);
    root->removeInstructionScreen();

    Yoppa::S.musicOff = false;
    open();
    // Set after opening, so that nothing done on opening can replace it. The level goes 2.5, 1.5,
    // 0.5, and the next full step would reach -0.5, so it has to be cut off at 0.
    Yoppa::S.Sn = 2.5;  // a level that is not a whole number
    step(6);
    EXPECT_EQ(Yoppa::S.Sn, 0) << "the fade ends at 0, never below";
    EXPECT_EQ(musicLevel(), 0);
}

TEST_F(Instructions, TheFadePausesInTheBackgroundAndGoesOnFromItsLevel) {
    open();
    step(10);
    ASSERT_EQ(Yoppa::S.Sn, 40);
    runner->deactivate();
    // Going to the background silences the applied volume but leaves Sn alone; Sn is what the
    // music returns to.
    EXPECT_EQ(musicLevel(), 0);
    step(5);
    EXPECT_EQ(Yoppa::S.Sn, 40);
    runner->activate();
    // Checked before any frame runs, so the activation itself must restore the volume.
    EXPECT_EQ(musicLevel(), 40) << "back to the level the fade had reached";
    step();
    EXPECT_EQ(Yoppa::S.Sn, 39);
}

TEST_F(Instructions, BackButtonAndBackKeyReturnToTheWelcome) {
    struct Case {
        const char* what;
        bool button;
        int clicks;
    };
    for (const Case& c : {Case{"the back button", true, 1}, Case{"the back key in \"inst\"", false, 0}}) {
        SCOPED_TRACE(c.what);
        open();
        // Scrolled away from the top, so the position of 0 after reopening means something.
        list().setPosition(-300);
        // Switched off here so that leaving the screen has to switch it on again.
        Yoppa::S.canClk = false;
        // Thirty frames of fading pull the music well below 50, which makes the return to 50 below
        // a real change.
        step(30);
        // A weak reference does not keep the list alive, so it expires only once every owner has
        // let go. It is checked one frame after the screen closes.
        rt::WeakRef<TouchList> shown(root->instructions->touchList);
        const int before = clicks();
        if (c.button) {
            ASSERT_TRUE(tapOn("BtnBack"));
        } else {
            root->onBackPressed_Game();  // as the launcher hands the key on
        }
        EXPECT_EQ(root->GameState, "menu");
        EXPECT_FALSE(root->instructions);
        EXPECT_TRUE(root->welcome);
        EXPECT_TRUE(Yoppa::S.canClk);
        EXPECT_EQ(musicLevel(), 50) << "the welcome music comes back";
        EXPECT_EQ(clicks() - before, c.clicks);
        step();
        EXPECT_TRUE(shown.expired()) << "the list went with its screen";

        open();
        EXPECT_EQ(list().position(), 0) << "each opening starts at the top";
        root->removeInstructionScreen();
        awaitWelcome();
    }
}

// ---- The secondary screens, which nothing in the game shows: built and tried on their own.

TEST_F(Instructions, SettingsOpenTheCreditsOnTopAndTheCreditsGoBackToThem) {
    auto settings = rt::make<YPSettingScreen>();
    settings->init();
    root->addChild(settings);
    // Kept for the end of the test: opening and closing these screens must leave the root's state
    // as it was.
    const std::string state = root->GameState;

    ASSERT_TRUE(tapOn("BtnCredit"));
    ASSERT_TRUE(runner->find("credits"));
    // The last child is drawn on top, so this proves that the credits cover the settings.
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1)->name, "credits");
    for (const char* link : {"ourURL", "btnMKSUrl", "btnPRXUrl"}) ASSERT_TRUE(tapOn(link));
    auto* browser = dynamic_cast<rt::RecordingBrowser*>(&ctx->browser());
    ASSERT_TRUE(browser);
    EXPECT_TRUE(browser->opened.empty()) << "the credits' link areas do nothing";
    ASSERT_TRUE(runner->find("credits"));

    const int before = clicks();
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_FALSE(runner->find("credits"));
    EXPECT_TRUE(runner->find("settings")) << "the settings stay beneath";
    EXPECT_EQ(clicks() - before, 1);

    ASSERT_TRUE(tapOn("BtnFacebook"));
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_EQ(browser->opened[0], YPSettingScreen::socialPage());

    Yoppa::S.canClk = false;
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_FALSE(runner->find("settings"));
    EXPECT_TRUE(Yoppa::S.canClk);
    EXPECT_EQ(root->GameState, state);
}

TEST_F(Instructions, TheTutorialsStartButtonClicksOnceAndEndsItsInput) {
    auto tutorial = rt::make<YPTutorial>();
    // Hidden first, so that init has to be what shows the pointer again.
    ctx->app().setPointerVisible(false);
    tutorial->init();
    EXPECT_TRUE(ctx->app().pointerVisible());
    root->addChild(tutorial);
    const int before = clicks();
    // All three taps find the button, but only the first may make a sound.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapOn("btnStart"));
    EXPECT_EQ(clicks() - before, 1);
    EXPECT_TRUE(runner->find("tutorial")) << "it stays until the root takes it away";
}

TEST_F(Instructions, ThePauseScreenSwitchesMusicAndEffects) {
    auto pause = rt::make<YPPauseScreen>();
    pause->init();
    root->addChild(pause);
    auto* music = pause->childAs<rt::Clip>("soundBn");
    ASSERT_TRUE(music);
    struct Case {
        const char* part;
        bool musicOff, soundOff;
        int musicFrame;
        double musicLevel, effectsLevel;
    };
    // The rows run in order on one screen, and each starts from the switches the row before left.
    // s1 and s2 turn the music off and on, s3 and s4 do the same for the effects, and the last two
    // parts change nothing.
    const Case cases[] = {
        {"s1", true, false, ToggleArt::kOffFrame, 0, 80},
        {"s3", true, true, ToggleArt::kOffFrame, 0, 0},
        {"s2", false, true, ToggleArt::kOnFrame, 50, 0},
        {"s4", false, false, ToggleArt::kOnFrame, 50, 100},
        {"btnClose", false, false, ToggleArt::kOnFrame, 50, 100},
        {"BtnHome", false, false, ToggleArt::kOnFrame, 50, 100},
    };
    // Starts the effects at 80 instead of 100, so the first row shows that the music switch leaves
    // them alone and the s4 row shows that switching on gives 100, not the earlier level.
    Yoppa::S.soundController->setSoundVolume(80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_TRUE(tapOn(c.part));
        EXPECT_EQ(Yoppa::S.musicOff, c.musicOff);
        EXPECT_EQ(Yoppa::S.soundOff, c.soundOff);
        EXPECT_EQ(music->currentFrame(), c.musicFrame);
        EXPECT_EQ(musicLevel(), c.musicLevel);
        EXPECT_EQ(std::round(Yoppa::S.soundController->soundTransform().volume * 100), c.effectsLevel);
        EXPECT_EQ(root->GameState, "menu");
        EXPECT_TRUE(runner->find("pause"));
    }
}
