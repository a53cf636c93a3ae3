/*
 * Plays the toy scenes that open from the showcase: the scenes that run by themselves, the toy
 * phone, the alien and the football. Each test opens a gift through the fixture's open(), which
 * sets that gift's tapped flag before the root builds the screen, and then moves on with taps and
 * ticks. Many counts below rely on tapOn() taking one tick itself, whereas runner->tap() needs a
 * step() after it. Clips are looked up by field name, and sounds are counted in the mixer's log
 * from a mark taken beforehand.
 */
#include <string>

#include "ToyFixture.h"
#include "rewards/toys/SceneTable.h"
#include "sound/SoundIds.h"

using SC = SoundIds;

namespace {

struct SceneCase {
    char gift;
    const char* field;
    int ticksToRest;  // from the start at frame 2: the first run, the replays, the tail
    int startSound;   // loops under the scene; 0 for none
    int passSound;    // a sound of the scene's own and how often it plays; 0 for none
    int passPlays;
    const char* rest;   // the resting clip's field
    const char* palm1;  // the resting pose's hand labels ("" for none)
    const char* palm2;
};

// Ticks: candy 2..35, twice 6..35 (its "ani1"), 36..44; the rocker (24 frames) counts at
// frame 15 and rests at the fourth count; the car (25 frames) drives 2..25 three times.
const SceneCase kScenes[] = {
    {'B', "pimmiCandyActivity", 33 + 29 + 29 + 9, 0, SC::SOUND_SLURP, 3, "pimmiNormalActivity", "candy", "blank"},
    {'E', "pimmiPhoneActivity", 72, 0, 0, 0, "pimmiNormalActivity", "phone", "blank"},
    {'F', "pimmiRockerActivity", 13 + 3 * 24, 0, SC::SOUND_ROCKER, 1, "pimmiRockerNormal", "", ""},
    {'I', "pimmiCupcakeActivity", 91, 0, SC::SOUND_SLURP, 2, "pimmiNormalActivity", "blank", "blank"},
    {'K', "pimmiRatleActivity", 13 + 5 * 20, SC::SOUND_RATTLE, 0, 0, "pimmiNormalActivity", "ratle", "blank"},
    {'L', "pimmiRing", 11 + 7 * 18, SC::SOUND_PIMMIRING, 0, 0, "pimmiNormalActivity", "ring", "blank"},
    {'N', "pimmiEatingCotton", 32 + 40, 0, SC::SOUND_SLURP, 2, "pimmiNormalActivity", "cottonCandy", "blank"},
    {'O', "pimmiShakers", 19 + 3 * 24, SC::SOUND_SHAKERS, 0, 0, "pimmiNormalActivity", "ratle2", "ratle22"},
    {'Q', "pimmiRibbon", 46 + 2 * 38 + 11, 0, SC::SOUND_RIBBON, 3, "pimmiNormalActivity", "ribbon", "blank"},
    {'R', "pimmiTeddyActivity", 11 + 4 * 20, SC::SOUND_TOYTEDDY, 0, 0, "pimmiNormalActivity", "teddy", "blank"},
    {'T', "pimmiJuiceActivity", 83, 0, SC::SOUND_DRINK, 1, "pimmiNormalActivity", "blank", "blank"},
    {'X', "pimmiCarActivity", 3 * 23, 0, SC::SOUND_TOYHORN, 2, "pimmiCarActivity", "", ""},
    {'Y', "pimmiDrumActivity", 34 + 2 * 16 + 11, 0, SC::SOUND_DRUM, 1, "pimmiNormalActivity", "drum", "blank"},
};

// A clip made between two ticks first moves on in the second.
constexpr int kFirstTick = 1;

}  // namespace

TEST_F(ToyScreenTest, EachToySceneRunsItsPassesAndRestsWithItsToy) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.gift);
        // Taken before the screen opens, because the start sound is played while it is being
        // built.
        const std::size_t mark = logMark();
        ActivityScreen& s = open(c.gift);
        EXPECT_EQ(root->GameState, "activity");
        EXPECT_TRUE(Yoppa::S.fromActivity);
        EXPECT_EQ(s.currentBaby, c.field);
        rt::Clip* scene = s.field(c.field);
        ASSERT_TRUE(scene);
        EXPECT_EQ(Yoppa::S.currentPim.lock().get(), scene);
        if (c.startSound) {
            EXPECT_EQ(playsOf(c.startSound, mark), 1);
        }

        // Stops one tick short of the rest. For the candy, 33 + 29 + 29 + 9 = 100 ticks plus the
        // first one make 101; this steps 100 and the single step below is the last.
        step(kFirstTick + c.ticksToRest - 1);
        EXPECT_TRUE(s.onScreen(c.field)) << "still playing, frame " << scene->currentFrame();
        // The car has no separate resting pose: its scene and its rest are the same field, so it
        // is on screen throughout.
        if (c.gift != 'X') {
            EXPECT_FALSE(s.onScreen(c.rest));
        }
        if (c.startSound) {
            EXPECT_TRUE(sounding(c.startSound));
        }
        step();
        ASSERT_TRUE(s.onScreen(c.rest)) << "frame " << scene->currentFrame();
        EXPECT_EQ(s.loopCntH, 0);
        EXPECT_EQ(s.currentBaby, c.field) << "keeps the scene's name";
        if (c.startSound) {
            EXPECT_FALSE(sounding(c.startSound)) << "cut by the resting pose";
        }
        if (c.passSound) {
            EXPECT_EQ(playsOf(c.passSound, mark), c.passPlays);
            EXPECT_FALSE(sounding(c.passSound));
        }
        if (c.gift == 'X') {
            EXPECT_EQ(scene->currentFrame(), 1) << "the car parks and stays";
            EXPECT_FALSE(scene->isPlaying());
        } else {
            EXPECT_FALSE(s.onScreen(c.field));
        }
        // Only a PimmiNormalActivity has its hand labels compared; for a resting clip of another
        // class the cast gives null and the block is skipped.
        if (auto* pose = dynamic_cast<PimmiNormalActivity*>(s.field(c.rest))) {
            EXPECT_EQ(pose->palm1->currentLabel(), c.palm1);
            EXPECT_EQ(pose->palm2->currentLabel(), c.palm2);
            EXPECT_TRUE(pose->isPlaying());
        }
        step(60);
        EXPECT_TRUE(s.onScreen(c.rest)) << "rests until tapped";
        // Leaves the scene so that the next open() finds no activity screen and builds a new one.
        root->createAchievements2();
        step();
    }
}

// Covers the three ways a scene can rest: in the common pose, in a pose of its own, and parked on
// its own first frame. In each a tap must restart the scene.
TEST_F(ToyScreenTest, ATapOnRestingPimmiPlaysTheSceneAgainButNotWhileItPlays) {
    ActivityScreen& s = open('K');
    // The rattle needs 13 + 5 * 20 = 113 ticks, so after 20 it is well inside its run.
    step(20);
    rt::Clip* first = s.field("pimmiRatleActivity");
    const int frame = first->currentFrame();
    ASSERT_TRUE(tapOn("pimmi"));
    EXPECT_EQ(s.field("pimmiRatleActivity"), first) << "no restart while the scene plays";
    // The tap itself takes one tick, so a scene left alone is exactly one frame further; a
    // restarted one would not be.
    EXPECT_EQ(first->currentFrame(), frame + 1);
    step(200);
    ASSERT_TRUE(s.onScreen("pimmiNormalActivity"));
    const std::size_t mark = logMark();
    ASSERT_TRUE(tapOn("pimmi"));
    EXPECT_FALSE(s.field("pimmiNormalActivity"));
    ASSERT_TRUE(s.onScreen("pimmiRatleActivity"));
    EXPECT_NE(s.field("pimmiRatleActivity"), first) << "a new clip";
    EXPECT_EQ(playsOf(SC::SOUND_RATTLE, mark), 1) << "with its start sound";
    EXPECT_EQ(s.currentBaby, "pimmiRatleActivity");

    // The rocking horse rests as its own pose, which a tap replays too.
    root->createAchievements2();
    ActivityScreen& horse = open('F');
    // More than the 13 + 3 * 24 = 85 ticks the rocker needs to come to rest.
    step(120);
    ASSERT_TRUE(horse.onScreen("pimmiRockerNormal"));
    ASSERT_TRUE(tapOn("pimmi"));
    EXPECT_TRUE(horse.onScreen("pimmiRockerActivity"));
    EXPECT_FALSE(horse.onScreen("pimmiRockerNormal"));
    EXPECT_TRUE(sounding(SC::SOUND_ROCKER));

    // The car restarts only while it stands on frame 1, and honks again.
    root->createAchievements2();
    ActivityScreen& car = open('X');
    rt::Clip* c = car.field("pimmiCarActivity");
    step(5);
    const int driving = c->currentFrame();
    ASSERT_TRUE(tapOn("pimmi"));
    EXPECT_EQ(c->currentFrame(), driving + 1) << "driving: the tap does nothing";
    // With the 5 ticks and the tap before, this passes the 3 * 23 = 69 ticks of the drive, so the
    // car is parked again.
    step(80);
    ASSERT_EQ(c->currentFrame(), 1);
    const std::size_t honk = logMark();
    ASSERT_TRUE(tapOn("pimmi"));
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(playsOf(SC::SOUND_TOYHORN, honk), 1);
}

TEST_F(ToyScreenTest, BackButtonRestartsTheWelcomeTuneWhileTheBackKeyKeepsTheScenesTune) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "BtnBack" : "back key");
        // The welcome tune goes first so that MUSIC_INGAME66 is the one sounding when the scene
        // opens.
        sounds::playMusic(SC::MUSIC_WELCOME);
        sounds::playMusic(SC::MUSIC_INGAME66);  // as the showcase switches it for the candy
        ActivityScreen& s = open('B');
        step(10);
        // A weak reference, so that the test does not keep the clip alive itself; the checks on it
        // below run only if something else still holds it.
        rt::WeakRef<rt::Clip> scene(s.field("pimmiCandyActivity"));
        const std::size_t mark = logMark();
        if (button) {
            ASSERT_TRUE(tapOn("BtnBack"));
        } else {
            root->onBackPressed_Game();
            // tapOn() includes a tick and the direct call does not, so this gives both ways out
            // the same time.
            step();
        }
        EXPECT_EQ(root->GameState, "achievements2");
        EXPECT_FALSE(root->activityScreen);
        EXPECT_EQ(musicSounding(SC::MUSIC_WELCOME), button);
        EXPECT_EQ(musicSounding(SC::MUSIC_INGAME66), !button);
        EXPECT_EQ(musicPlays(SC::MUSIC_WELCOME, mark) > 0, button) << "from its start";
        // The button parks the scene's clips; the back key only stops the one in currentPim.
        if (auto clip = scene.lock()) {
            EXPECT_FALSE(clip->isPlaying());
            EXPECT_EQ(clip->currentFrame() == 1, button);
        }
        // Moves on to another screen so that the second round does not start from the showcase the
        // first one ended on.
        root->createWelcome();
        step();
    }
}

TEST_F(ToyScreenTest, GiftButtonOfThePanelLeadsToTheShowcaseAndHomeWaitsForTheGoodBye) {
    ActivityScreen& s = open('R');
    step(5);
    openPanel(s);
    ASSERT_TRUE(tapOn("achievementsBtn"));
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_TRUE(musicSounding(SC::MUSIC_WELCOME));
    EXPECT_FALSE(sounding(SC::SOUND_TOYTEDDY));

    // Reached from the showcase, so the root builds a new screen here and `s` must not be used any
    // more.
    ActivityScreen& again = open('R');
    step(5);
    openPanel(again);
    ASSERT_TRUE(tapOn("btnHome"));
    EXPECT_TRUE(again.homeClicked);
    EXPECT_EQ(again.currentBaby, "pimmiGoodBye");
    EXPECT_TRUE(Yoppa::S.transitionIsPlaying);
    ASSERT_TRUE(tapOn("BtnBack"));
    root->onBackPressed_Game();
    step();
    EXPECT_EQ(root->GameState, "activity") << "the button and the back key wait";
    // Waits for the good-bye to finish and the root to drop the screen; the limit of 80 ticks
    // keeps a hanging transition from looping forever.
    for (int i = 0; i < 80 && root->activityScreen; ++i) step();
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_FALSE(Yoppa::S.transitionIsPlaying);
}

// ---------------------------------------------------------------------------------------------
// The toy phone

TEST_F(ToyScreenTest, PhoneRingsFiveTonesInTurnAndIgnoresItsKeysWhileItShakes) {
    ActivityScreen& s = open('H');
    EXPECT_TRUE(s.mobileAct);
    // Six presses for five tones: the sixth must come round to the first again.
    const int rings[] = {SC::SOUND_Ring1, SC::SOUND_Ring2, SC::SOUND_Ring3, SC::SOUND_Ring4, SC::SOUND_Ring5,
                         SC::SOUND_Ring1};
    // Read before the first shake, as the place the phone has to return to exactly each time.
    const rt::Point home{s.mobile->x, s.mobile->y};
    for (int ring : rings) {
        const std::size_t mark = logMark();
        ASSERT_TRUE(tapOn("btn13"));
        EXPECT_EQ(playsOf(ring, mark), 1);
        EXPECT_TRUE(sounding(ring)) << "at once";
        EXPECT_FALSE(s.canPick);
        ASSERT_TRUE(tapOn("btn5"));
        ASSERT_TRUE(tapOn("btn13"));
        EXPECT_EQ(playsOf(SC::SOUND_5, mark), 0) << "keys ignored while ringing";
        EXPECT_EQ(s.mobile->allNumber->currentLabel(), "blank");
        // The shake counts from the tick of the tap; two taps have been ignored since.
        step(ActivityScreen::kShakeFrames - 4);
        // The three taps took one tick each, so 3 + (kShakeFrames - 4) leaves the shake one tick
        // before its end.
        EXPECT_TRUE(sounding(ring));
        step();
        EXPECT_FALSE(sounding(ring)) << "ends as the phone is back";
        EXPECT_EQ(s.mobile->x, home.x);
        EXPECT_EQ(s.mobile->y, home.y);
        EXPECT_TRUE(s.canPick);
    }
    // With the shake over, the digit that was ignored above sounds and shows again.
    const std::size_t mark = logMark();
    ASSERT_TRUE(tapOn("btn5"));
    EXPECT_EQ(playsOf(SC::SOUND_5, mark), 1);
    EXPECT_EQ(s.mobile->allNumber->currentLabel(), "btn5");
}

TEST_F(ToyScreenTest, RhymeKeysPlayFourRhymesInTurnEachWithItsPictureTime) {
    ActivityScreen& s = open('H');
    struct Rhyme {
        const char* key;
        int sound;
        int pictureFrames;
    };
    // Both keys share one sequence: which key is pressed does not matter, only how many rhymes
    // came before. The fifth press returns to the first rhyme.
    const Rhyme rhymes[] = {{"btn10", SC::SOUND_RYMES1, 200}, {"btn12", SC::SOUND_RYMES2, 550},
                            {"btn10", SC::SOUND_RYMES3, 360}, {"btn12", SC::SOUND_RYMES4, 200},
                            {"btn12", SC::SOUND_RYMES1, 200}};
    rt::Clip& display = *s.mobile->allNumber;
    for (const Rhyme& r : rhymes) {
        SCOPED_TRACE(r.pictureFrames);
        const std::size_t mark = logMark();
        ASSERT_TRUE(tapOn(r.key));
        EXPECT_EQ(playsOf(r.sound, mark), 1);
        EXPECT_EQ(display.currentLabel(), "music");
        // The tap is the first tick of the picture: for 200 frames, 1 + 198 = 199 still shows
        // "music", and the next step blanks it.
        step(r.pictureFrames - 2);
        EXPECT_EQ(display.currentLabel(), "music");
        step();
        EXPECT_EQ(display.currentLabel(), "blank");
    }
    // A rhyme key during a rhyme starts the next one and counts its picture from 0.
    ASSERT_TRUE(tapOn("btn10"));  // rhyme 2
    // Rhyme 2 keeps its picture for 550 frames, so 300 ticks later it is still on and the next key
    // interrupts it.
    step(300);
    const std::size_t mark = logMark();
    ASSERT_TRUE(tapOn("btn10"));  // rhyme 3
    EXPECT_FALSE(sounding(SC::SOUND_RYMES2));
    EXPECT_EQ(playsOf(SC::SOUND_RYMES3, mark), 1);
    // 1 + 358 = 359 of rhyme 3's 360 frames. Had the count gone on from rhyme 2's 300 ticks, the
    // picture would have gone long before.
    step(358);
    EXPECT_EQ(display.currentLabel(), "music");
    step();
    EXPECT_EQ(display.currentLabel(), "blank");
    // A digit stops the rhyme and shows itself.
    ASSERT_TRUE(tapOn("btn12"));
    ASSERT_TRUE(tapOn("btn0"));
    EXPECT_FALSE(sounding(SC::SOUND_RYMES4));
    EXPECT_EQ(display.currentLabel(), "btn0");
}

// ---------------------------------------------------------------------------------------------
// The alien and the football

TEST_F(ToyScreenTest, PimmiAnswersEachAlienAnimationWithTheMatchingOne) {
    ActivityScreen& s = open('G');
    EXPECT_EQ(s.currentBaby, "pimmiNormal");
    EXPECT_TRUE(s.userHand);
    // Indexed by the animation's number, 1 to 3; slot 0 stays unused.
    int seen[4] = {};
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(tapOn("alienMC")) << round;
        EXPECT_FALSE(s.userHand) << "the hand goes with the first tap";
        // The number is the last character of the field name: "alien2" gives 2, and Pimmi's answer
        // is then "pimmi2".
        const int k = s.currentAlien.back() - '0';
        ASSERT_TRUE(k >= 1 && k <= 3) << s.currentAlien;
        ++seen[k];
        EXPECT_TRUE(s.onScreen(s.currentAlien));
        EXPECT_TRUE(s.onScreen("pimmiLookAt"));
        EXPECT_FALSE(s.onScreen("alienNormal")) << "nothing to tap while it performs";
        const std::string answer = "pimmi" + std::to_string(k);
        // Ticks until the alien is done and the answer appears; the assertion after the loop tells
        // that from running out of ticks.
        for (int i = 0; i < 80 && !s.onScreen(answer); ++i) step();
        ASSERT_TRUE(s.onScreen(answer));
        EXPECT_EQ(s.currentAlien, "alienNormal");
        EXPECT_FALSE(s.onScreen("pimmiLookAt"));
        for (int other = 1; other <= 3; ++other)
            if (other != k) {
                EXPECT_FALSE(s.onScreen("pimmi" + std::to_string(other)));
            }
        EXPECT_EQ(Yoppa::S.currentPim.lock().get(), s.field(answer));
        // A tap on the resting alien during the answer does nothing: it takes no touches.
        EXPECT_FALSE(runner->pointOn(runner->find("alienMC")));
        // Tapped by position, since the alien cannot be found by touch now; neither the answer nor
        // the alien may change.
        runner->tap(rt::Point{245, 330});
        step();
        EXPECT_TRUE(s.onScreen(answer));
        EXPECT_EQ(s.currentAlien, "alienNormal");
        for (int i = 0; i < 80 && s.onScreen(answer); ++i) step();
        EXPECT_TRUE(s.onScreen("pimmiNormal"));
        EXPECT_EQ(s.loopCntH, 0);
    }
    // The product is above 0 only if each of the three came up at least once.
    EXPECT_GT(seen[1] * seen[2] * seen[3], 0) << "all three drawn in twelve taps";
    EXPECT_FALSE(s.userHand) << "the hand never comes back";
}

TEST_F(ToyScreenTest, AlienTwoBouncesTwiceAndSoundsOnce) {
    // The animation is drawn at random, so the scene is opened again until number 2 comes up;
    // twenty rounds without it count as a failure.
    for (int round = 0; round < 20; ++round) {
        ActivityScreen& s = open('G');
        const std::size_t mark = logMark();
        ASSERT_TRUE(tapOn("alienMC"));
        if (s.currentAlien != "alien2") continue;
        rt::Clip* alien = s.field("alien2");
        // Frames 2..17, then "ani1" (8) to 17 again and on to 23.
        step(15 + 9 + 5);
        // From frame 2, 15 ticks reach 17 and jump to 8, 9 more reach 17 again, and 5 more reach
        // 22. The next tick arrives at 23, where the alien goes off and Pimmi answers.
        EXPECT_TRUE(s.onScreen("alien2"));
        step();
        EXPECT_FALSE(s.onScreen("alien2"));
        EXPECT_TRUE(s.onScreen("pimmi2"));
        // The clip is parked on frame 1 as it leaves the screen.
        EXPECT_EQ(alien->currentFrame(), 1);
        EXPECT_EQ(playsOf(SC::SOUND_ALIENANIM2, mark), 1);
        EXPECT_EQ(s.loopCntH, 0);
        return;
    }
    FAIL() << "alien 2 never drawn";
}

TEST_F(ToyScreenTest, BallReturnsAfterEachWayOfPlayingIt) {
    ActivityScreen& s = open('W');
    EXPECT_TRUE(s.onScreen("football"));
    EXPECT_TRUE(s.onScreen("pimmiFootballNormal"));
    EXPECT_TRUE(s.userHand);
    int seen[4] = {};
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(tapOn("football")) << round;
        EXPECT_FALSE(s.userHand);
        EXPECT_FALSE(s.field("football")) << "no ball to tap while it plays";
        // As with the alien, the last character of the name tells which of the three ways of
        // playing was drawn.
        const int k = s.currentBaby.back() - '0';
        ASSERT_TRUE(k >= 1 && k <= 3) << s.currentBaby;
        ++seen[k];
        rt::Clip* play = s.field(s.currentBaby);
        ASSERT_TRUE(play);
        const int last = play->totalFrames();
        EXPECT_EQ(last, k == 1 ? 31 : 45);
        // The tap's own tick has the clip at frame 2, so for 31 frames 2 + 28 = 30, one short of
        // the end. The step below reaches the last frame and brings the ball back in the same
        // tick.
        step(last - 3);
        EXPECT_FALSE(s.field("football"));
        step();
        EXPECT_TRUE(s.onScreen("football"));
        EXPECT_TRUE(s.onScreen("pimmiFootballNormal"));
        EXPECT_EQ(s.currentBaby, "pimmiFootballNormal");
    }
    EXPECT_GT(seen[1] * seen[2] * seen[3], 0);
    EXPECT_FALSE(s.userHand);
}

TEST_F(ToyScreenTest, WithoutATappedGiftOnlyTheArtShowsAndTheBackButtonStillLeads) {
    // Clears all the tapped flags and builds the screen directly, because open() would set one.
    Yoppa::resetClickedArray();
    root->createActivityScreen();
    ASSERT_TRUE(root->activityScreen);
    ActivityScreen& s = *root->activityScreen;
    EXPECT_EQ(s.currentBaby, "");
    for (const char* f : {"pimmiCandyActivity", "pimmiNormal", "football", "pimmiFootballNormal"})
        EXPECT_FALSE(s.onScreen(f)) << f;
    // The phone's keys are not there either, since no toy was chosen.
    EXPECT_FALSE(runner->find("btn13"));
    step(5);
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "achievements2");
}

TEST_F(ToyScreenTest, HomeDuringARingLeavesThePhoneWhereTheShakePutIt) {
    ActivityScreen& s = open('H');
    ASSERT_TRUE(tapOn("btn13"));
    openPanel(s);
    ASSERT_TRUE(tapOn("btnHome"));
    // Read after the home press, when the phone may stand anywhere within the shake; the checks
    // below want it to stay there.
    const rt::Point held{s.mobile->x, s.mobile->y};
    const int shaken = s.loopCntV;
    // Shows that the ring was cut short and had not simply run out while the panel opened.
    EXPECT_LT(shaken, ActivityScreen::kShakeFrames);
    step(20);
    EXPECT_EQ(s.loopCntV, shaken);
    EXPECT_EQ(s.mobile->x, held.x);
    EXPECT_EQ(s.mobile->y, held.y);
    // The end of the shake is what gives the keys back, and here it never comes, so canPick stays
    // false until the screen goes.
    EXPECT_FALSE(s.canPick);
    ASSERT_TRUE(tapOn("btn5"));
    EXPECT_EQ(s.mobile->allNumber->currentLabel(), "blank") << "keys stay dead";
    for (int i = 0; i < 80 && root->activityScreen; ++i) step();
    EXPECT_EQ(root->GameState, "menu");
}
