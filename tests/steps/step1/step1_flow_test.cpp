// Step 1 played as a child would, under the real root: the letters, every object of a
// letter, taps on the object, the shake, the hint and the celebration's hand-over.
#include <string>

#include "Step1Fixture.h"
#include "steps/framework/LearningStepHost.h"
#include "steps/objects/ObjectClips.h"
#include "steps/objects/Step1Words.h"

class Step1Flow : public Step1Test {
protected:
    // Frames from init until the letters have bounced and every gate is open.
    int untilLettersReady(YPStep1& s) {
        // Two pairs of gates open separately, so all four are awaited. When they stay shut the
        // result is 301, which the callers' check against 300 turns into a failure.
        return stepUntil([&] { return s.canPick && s.canSwipe && s.canPick2 && s.canSwipe2; }, 300);
    }
    bool advance(YPStep1& s) {
        // A tap counts as an advance only if exactly one word was taken from the list. It returns
        // false when the button was not hit, when the gates ignored the press, and when no word
        // was left.
        const std::size_t left = s.objectsArray.size();
        if (!tapOn("btnNext")) return false;
        return s.objectsArray.size() + 1 == left;
    }
    // Frames until the object gates and the voice gates are open again after an advance.
    int untilObjectReady(YPStep1& s) {
        // After the last word the celebration starts and the gates need not open again, so
        // _canConfetti ends the wait as well.
        return stepUntil([&] { return (s.canPick && s.canSwipe && s.canSwipe2) || s._canConfetti; }, 800);
    }
};

TEST_F(Step1Flow, LettersPopInAfterTwentyFramesAndTakeTapsOnceTheyHaveBounced) {
    YPStep1& s = startStep1("mmm");
    // The step is replaced when it ends or the root changes screen. This reference keeps it valid
    // for the checks that follow, here and in the other tests.
    rt::Ref<YPStep1> keep(&s);
    EXPECT_FALSE(s._allCapital->parent());
    step(YPStep1::kOpeningFrames);
    ASSERT_EQ(s._allCapital->parent(), &s);
    EXPECT_EQ(s._allCapital->currentLabel(), "m");
    EXPECT_EQ(s._allSmall->currentLabel(), "m");

    const std::size_t mark = logMark();
    tapOn("_allCapital");  // during the pop-in: nothing
    EXPECT_EQ(count(SoundIds::SOUND_PROM, mark), 0);
    const int ready = untilLettersReady(s);
    ASSERT_LT(ready, 300);
    // The mark was taken before the early tap, so a single play also shows that the tap added
    // none.
    EXPECT_EQ(count(SoundIds::SOUND_PROM, mark), 1) << "said once when the letters have grown";
    EXPECT_DOUBLE_EQ(s._allCapital->scaleX, 5);
    EXPECT_DOUBLE_EQ(s._allSmall->scaleY, 1.5);

    // The hint comes 90 frames after the bounce; a tap on a letter takes it off.
    step(YPStep1::kHintFrames);
    ASSERT_TRUE(s.swipeHand);
    EXPECT_EQ(s.swipeHand->parent(), &s);
    // The hand lies over the step, and a hand that took the mouse would catch the tap meant for
    // the letter below it.
    EXPECT_FALSE(s.swipeHand->mouseEnabled);
    ASSERT_TRUE(tapOn("_allSmall"));
    EXPECT_NE(s.swipeHand->parent(), &s);
    EXPECT_FALSE(s.canPick);
    EXPECT_EQ(s.currentBaby, "pimmiTalk8");
    // One play from the pop-in and one from this tap.
    EXPECT_EQ(count(SoundIds::SOUND_PROM, mark), 2);
    EXPECT_LT(untilLettersReady(s), 300);
}

TEST_F(Step1Flow, EveryWordOfEveryLetterIsShownOnceAndGivesTheInputBack) {
    for (int l = 0; l < 26; ++l) {
        const std::string code(3, static_cast<char>('a' + l));
        SCOPED_TRACE(code);
        // A single entry fixes which celebration is drawn, so the letters do not differ in how
        // long their ending takes.
        Yoppa::S.confettieArray = {"confettie1"};
        YPStep1& s = startStep1(code);
        rt::Ref<YPStep1> keep(&s);
        ASSERT_LT(untilLettersReady(s), 300);
        // A set drops repeats: if a word came twice, its size would stay below the number of
        // advances.
        std::set<std::string> shown;
        const std::size_t words = objects::wordsOf(l).size();
        for (std::size_t w = 0; w < words; ++w) {
            ASSERT_TRUE(advance(s));
            shown.insert(Yoppa::S.OBJ_STR);
            EXPECT_EQ(Yoppa::S.soundStr, Yoppa::S.OBJ_STR);
            ASSERT_LT(untilObjectReady(s), 800) << Yoppa::S.OBJ_STR << " never gave the input back";
        }
        EXPECT_EQ(shown.size(), words);
        EXPECT_TRUE(s.objectsArray.empty());
        step();
        EXPECT_TRUE(s._canConfetti);
        EXPECT_EQ(s.blockAchievements, l != 10) << "K's reel never reaches its block frame";
        // The loop leaves as soon as another step is hosted or none is. 200 frames are ample, as
        // the first celebration takes 35.
        for (int i = 0; i < 200 && hostedStep1() == &s; ++i) step();
        EXPECT_NE(hostedStep1(), &s) << "handed over";
        EXPECT_EQ(Yoppa::S.OBJ_STR, "");
        settle();
        root->createSelection();
        settle();
    }
}

TEST_F(Step1Flow, TheReelNamesItsObjectSevenFramesAfterThePlay) {
    for (const char* code : {"ccc", "ddd"}) {
        SCOPED_TRACE(code);
        YPStep1& s = startStep1(code);
        rt::Ref<YPStep1> keep(&s);
        ASSERT_LT(untilLettersReady(s), 300);
        // The press is only queued here and arrives with the first step of the loop below, so the
        // frames can be counted from the press itself.
        ASSERT_TRUE(runner->tap("btnNext"));
        int frames = 0;
        while (s.currentBaby != "pimmiTalk2" && frames < 20) {
            step();
            ++frames;
        }
        // The press arrives in the first tick; the reel moves on in it and in each after.
        EXPECT_EQ(frames, std::string(code) == "ddd" ? 8 : 7);
        const int set = std::string(code) == "ddd" ? 4 : 3;
        // C stops at 3 + 5 = 8, seven frames after frame 1, and D at 4 + 5 = 9, eight frames after
        // it, which matches the counts above.
        EXPECT_EQ(s.reel->currentFrame(), set + 5);
        EXPECT_EQ(s.reel->holder()->currentLabel(), Yoppa::S.OBJ_STR);
        root->createSelection();
        settle();
    }
}

TEST_F(Step1Flow, TapsOnTheObjectReplayOrOnlyShakeAndTheShakeReturnsExactly) {
    struct Case {
        const char* code;
        const char* word;
        const char* other;
        bool replays, shakes;
    };
    const Case cases[] = {
        {"aaa", "apple", "ant", true, true},   // shakes and replays
        {"jjj", "juice", "jam", false, true},  // a tap only shakes
        {"mmm", "mango", "mouse", false, true},
        {"ddd", "duck", "dog", true, false},   // replays, no shake
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        YPStep1& s = startStep1(c.code);
        rt::Ref<YPStep1> keep(&s);
        ASSERT_LT(untilLettersReady(s), 300);
        // Draws are random: advance until the word comes, with a word left after it.
        s.objectsArray = {c.word, c.other};
        ASSERT_TRUE(tapOn("btnNext"));
        for (int i = 0; i < 20 && Yoppa::S.OBJ_STR != c.word; ++i) {
            // Keeps a word in the list behind the wanted one. If "ant" is drawn from apple and
            // ant, only apple is left, and adding "ant" again restores the pair. Without it the
            // wanted word could be the last, and the celebration would begin.
            s.objectsArray.push_back(c.other);
            ASSERT_LT(untilObjectReady(s), 800);
            ASSERT_TRUE(tapOn("btnNext"));
        }
        ASSERT_EQ(Yoppa::S.OBJ_STR, c.word);
        // The object may shake when it arrives, so the resting position below is read once the
        // gates are open.
        ASSERT_LT(stepUntil([&] { return s.canPick && s.canPick2; }, 800), 800);
        const double x = s.currentMC->x, y = s.currentMC->y;

        rt::Clip* obj = s.objectClip();
        ASSERT_TRUE(obj);
        const int before = obj->currentFrame();
        // The reel is named after its capital letter, so "aaa" gives AObjects.oneMC.objMC.
        const std::string path = std::string(1, static_cast<char>(c.code[0] - 'a' + 'A')) + "Objects.oneMC.objMC";
        ASSERT_TRUE(tapOn(path));
        EXPECT_EQ(s.currentBaby, "pimmiTalk22");
        EXPECT_FALSE(s.canPick);
        EXPECT_EQ(s.shaking(), c.shakes);
        if (c.replays) {
            EXPECT_TRUE(obj->isPlaying());
        } else {
            // A tap that only shakes must leave the object's timeline where it was.
            EXPECT_EQ(obj->currentFrame(), before);
        }
        // The offset on each axis stays from 0 up to, but not including, 5. The loop is bounded by
        // kShakeFrames, so a shake that lasts longer fails the check after it.
        for (int i = 0; i < YPStep1::kShakeFrames && s.shaking(); ++i) {
            EXPECT_GE(s.currentMC->x, x);
            EXPECT_LT(s.currentMC->x, x + 5);
            EXPECT_GE(s.currentMC->y, y);
            EXPECT_LT(s.currentMC->y, y + 5);
            step();
        }
        EXPECT_FALSE(s.shaking());
        // Compared exactly: the reel has to be set back to its stored position, since adding and
        // subtracting random offsets could leave a rounding error.
        EXPECT_EQ(s.currentMC->x, x);
        EXPECT_EQ(s.currentMC->y, y);
        root->createSelection();
        settle();
    }
}

TEST_F(Step1Flow, CelebrationsOneToThreeKeepTheReelAndTheWordFourToSevenTakeThemOff) {
    for (int k = 1; k <= 7; ++k) {
        const std::string key = "confettie" + std::to_string(k);
        SCOPED_TRACE(key);
        Yoppa::S.confettieArray = {key};
        YPStep1& s = startStep1("www");
        rt::Ref<YPStep1> keep(&s);
        ASSERT_LT(untilLettersReady(s), 300);
        // Three advances use up the words of W, which is what brings on the celebration.
        for (int w = 0; w < 3; ++w) {
            ASSERT_TRUE(advance(s));
            ASSERT_LT(untilObjectReady(s), 800);
        }
        ASSERT_LT(stepUntil([&] { return s._canConfetti; }, 2), 2);
        EXPECT_EQ(s._str2222, key);
        EXPECT_FALSE(s.canHit);
        // The same rule decides for the reel, the current object and the word's text, so the three
        // are either all kept or all taken off.
        const bool keeps = k <= 3;
        EXPECT_EQ(s.reel->parent() == &s, keeps);
        EXPECT_EQ(static_cast<bool>(s.currentMC), keeps);
        EXPECT_EQ(static_cast<bool>(s._objTxt), keeps);
        // The overlays last 35, 100 and 80 frames from the next pass on; the flights end with
        // their own clips.
        int frames = 0;
        // 400 frames bound the longer celebrations, whose length is not checked; a step that is
        // never handed over fails the check below.
        while (hostedStep1() == &s && frames < 400) {
            step();
            ++frames;
        }
        EXPECT_NE(hostedStep1(), &s);
        if (k <= 3) {
            EXPECT_EQ(frames, k == 1 ? 35 : k == 2 ? 100 : 80);
        }
        settle();
        root->createSelection();
        settle();
    }
}

TEST_F(Step1Flow, StarAsTheLastWordCelebratesOnceThoughItReportsTwice) {
    // Two entries make a second draw visible: one celebration leaves 1, a second would change the
    // size or the key.
    Yoppa::S.confettieArray = {"confettie1", "confettie3"};
    YPStep1& s = startStep1("sss");
    rt::Ref<YPStep1> keep(&s);
    ASSERT_LT(untilLettersReady(s), 300);
    // With a single word in the list the draw is certain, and star is also the last object.
    s.objectsArray = {"star"};
    ASSERT_TRUE(tapOn("btnNext"));
    EXPECT_EQ(Yoppa::S.OBJ_STR, "star");
    ASSERT_LT(stepUntil([&] { return s._canConfetti; }, 400), 400);
    const std::string first = s._str2222;
    // Time for the second report to arrive while the celebration is running.
    step(60);
    EXPECT_EQ(s._str2222, first);
    EXPECT_EQ(Yoppa::S.confettieArray.size(), 1u) << "one celebration drawn";
}

TEST_F(Step1Flow, HomeDuringTheOpeningWaitLeavesBeforeTheLettersCome) {
    Yoppa::S.PHASE_OF_GAME = "bbb";
    Yoppa::S.currentLevel = 1;
    root->startGame();
    // Few enough frames for the opening wait to be still running. settle is not called, as it
    // could run past the moment under test.
    step(5);
    YPStep1* s = hostedStep1();
    ASSERT_TRUE(s);
    rt::Ref<YPStep1> keep(s);
    EXPECT_TRUE(s->pannelPress("btnHome"));
    EXPECT_TRUE(s->endGame);
    EXPECT_FALSE(s->canSwipe);
    EXPECT_EQ(s->currentBaby, "pimmiGoodBye");
    // The loop runs until the menu appears and checks on each frame that the pending opening does
    // not bring the letters in after all.
    for (int i = 0; i < 200 && root->GameState == "game"; ++i) {
        EXPECT_FALSE(s->_allCapital->parent());
        step();
    }
    EXPECT_EQ(root->GameState, "menu");
}

TEST_F(Step1Flow, SwipesTurnOnlyLeftAndOnlyWhileTheGatesAreOpen) {
    YPStep1& s = startStep1("ppp");
    rt::Ref<YPStep1> keep(&s);
    ASSERT_LT(untilLettersReady(s), 300);
    const std::size_t words = s.objectsArray.size();
    runner->swipe(+1);
    step();
    EXPECT_EQ(s.objectsArray.size(), words) << "a right swipe only takes the hint off";
    runner->swipe(-1);
    step();
    EXPECT_EQ(s.objectsArray.size(), words - 1);
    runner->swipe(-1);  // Pimmi still names the object
    step();
    EXPECT_EQ(s.objectsArray.size(), words - 1);
    // The gates are allowed to open again before the next swipe, so the game state is the one
    // thing left that can hold it back. Once the state returns to game, the same swipe takes a
    // word.
    root->setGameState(GameStateValue::achievements);
    ASSERT_LT(untilObjectReady(s), 800);
    runner->swipe(-1);
    step();
    EXPECT_EQ(s.objectsArray.size(), words - 1) << "the gift showcase covers the step";
    root->setGameState(GameStateValue::game);
    runner->swipe(-1);
    step();
    EXPECT_EQ(s.objectsArray.size(), words - 2);
}

TEST_F(Step1Flow, AnIdleChildIsPromptedOnThe201stFrameButNotWhilePimmiTalks) {
    YPStep1& s = startStep1("ooo");
    rt::Ref<YPStep1> keep(&s);
    ASSERT_LT(untilLettersReady(s), 300);
    // Either of two prompts may come, so both are accepted. The count starts at the frame on which
    // the gates have opened.
    const int frames = stepUntil([&] { return s.currentBaby == "pimmiComeOn" || s.currentBaby == "pimmiWaiting"; }, 400);
    EXPECT_EQ(frames, 201);
    // From an advance until the object gives the input back the count is off.
    ASSERT_LT(stepUntil([&] { return s.currentBaby == "pimmiNormal"; }, 100), 100);
    ASSERT_TRUE(advance(s));
    EXPECT_LT(stepUntil([&] { return !s.isWaitingH; }, 800), 800);
    EXPECT_EQ(s.currentBaby, "pimmiNormal") << "no prompt came while Pimmi named the object";
}

TEST_F(Step1Flow, TeardownDuringAShakeLeavesNothingRunning) {
    YPStep1& s = startStep1("aaa");
    rt::Ref<YPStep1> keep(&s);
    ASSERT_LT(untilLettersReady(s), 300);
    s.objectsArray = {"apple", "ant"};
    ASSERT_TRUE(tapOn("btnNext"));
    for (int i = 0; i < 20 && Yoppa::S.OBJ_STR != "apple"; ++i) {
        s.objectsArray.push_back("ant");
        ASSERT_LT(untilObjectReady(s), 800);
        ASSERT_TRUE(tapOn("btnNext"));
    }
    // The object shakes on arrival, without a tap, so waiting for it is enough to catch the step
    // in the middle of a shake.
    ASSERT_LT(stepUntil([&] { return s.shaking(); }, 200), 200);
    // Held apart from the step, whose own reference to the reel may be gone after the teardown.
    rt::Ref<LetterReel> reel = s.currentMC;
    root->createWelcome();
    EXPECT_FALSE(s.shaking());
    EXPECT_TRUE(s.endGame);
    // Read after the teardown: the reel may stop anywhere within its shake, but from here on it
    // must not move.
    const double x = reel->x, y = reel->y;
    const std::size_t mark = logMark();
    step(60);
    EXPECT_EQ(reel->x, x);
    EXPECT_EQ(reel->y, y);
    // The log names assets and not sound ids, so the id is turned into its asset for the
    // comparison. Sounds from before the teardown are left out.
    for (const auto& e : std::vector(ctx->mixer().log().entries().begin() + static_cast<std::ptrdiff_t>(mark),
                                     ctx->mixer().log().entries().end()))
        EXPECT_NE(e.asset, asset(SoundIds::SOUND_SWIPE));
    EXPECT_EQ(root->GameState, "menu");
}

TEST_F(Step1Flow, ABadLetterCodeBuildsNoReelAndNoWords) {
    // In a debug build the block has to die with a message containing "letter code", and it runs
    // in a separate process. With NDEBUG set it simply runs here, so the checks inside then show
    // that the step has no reel and no words.
    EXPECT_DEBUG_DEATH(
        {
            auto s = rt::make<YPStep1>();
            Yoppa::S.PHASE_OF_GAME = "abc";
            s->init();
            EXPECT_FALSE(s->reel);
            EXPECT_TRUE(s->objectsArray.empty());
            s->dispose();
        },
        "letter code");
}
