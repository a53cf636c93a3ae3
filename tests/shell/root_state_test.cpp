/*
 * Exercises Yoppa's functions, several of which work on the statics in Yoppa::S: a test sets
 * fields there, calls the function and reads the same fields back. The statics belong to no root
 * object, so a value can outlast the root or run that set it. That is why the table test assigns
 * each field it depends on before the call. The last test ends a root and then a run, to pin which
 * statics are cleared with them and which reach the next run's store.
 */
#include <map>

#include "shell/RootFixture.h"
#include "sound/YPSoundController.h"

using RootState = FreshRun;

TEST_F(RootState, StepOffByAge) {
    struct Case {
        const char* age;
        std::array<bool, 10> before;
        int levelBefore;
        std::array<bool, 10> after;
        int levelAfter;
    };
    // True means switched off, so the empty braces give ten steps that are on.
    const std::array<bool, 10> allOn{}, allOff = filledWith<bool, 10>(true);
    const std::array<bool, 10> young{false, false, true, false, true, false, true, false, true, true};
    const std::array<bool, 10> firstTwoOff{true, true};
    // Level 12 lies past the ten steps, so a reset shows. With steps 1 and 2 off, manual moves to
    // 3, the first step still on; with all ten off there is none to move to and level 7 stays.
    const Case cases[] = {
        {"twoTOthree", allOn, 12, young, 1},
        {"fourTOfive", allOff, 12, allOn, 1},
        {"manual", firstTwoOff, 12, firstTwoOff, 3},
        {"manual", allOff, 7, allOff, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Yoppa::S.AGE_SELECTION = c.age;
        Yoppa::S.STEP_OFF = c.before;
        // A different array from STEP_OFF: index 0 is true, the rest false.
        Yoppa::S.step_off = {true};
        Yoppa::S.currentLevel = c.levelBefore;
        Yoppa::stepOffByAge();
        EXPECT_EQ(Yoppa::S.STEP_OFF, c.after);
        EXPECT_EQ(Yoppa::S.currentLevel, c.levelAfter);
        EXPECT_TRUE(Yoppa::S.step_off[0]) << "manual switches never change";
    }
}

TEST_F(RootState, RandomRangeIsUniformOverBothEnds) {
    EXPECT_EQ(Yoppa::randomRange(1, 1), 1);
    EXPECT_EQ(Yoppa::randomRange(2, 2), 2);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[Yoppa::randomRange(1, 3)];
    ASSERT_EQ(seen.size(), 3u);
    for (auto [value, count] : seen) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 3);
        // An even spread gives 1000 each with a deviation of about 26, so 120 leaves room for
        // chance. Rounding a scaled draw would give the ends about 750 and fail.
        EXPECT_NEAR(count, 1000, 120);
    }
}

TEST_F(RootState, LetterTunesCycleExceptZ) {
    using SC = YPSoundController;
    // The tunes repeat every five letters. By that cycle z, at index 25, would share a's tune, but
    // it has c's. Codes other than three equal lowercase letters give -1.
    const std::pair<const char*, int> cases[] = {
        {"aaa", SC::MUSIC_INGAME11}, {"fff", SC::MUSIC_INGAME11}, {"uuu", SC::MUSIC_INGAME11},
        {"bbb", SC::MUSIC_INGAME22}, {"vvv", SC::MUSIC_INGAME22}, {"ccc", SC::MUSIC_INGAME33},
        {"www", SC::MUSIC_INGAME33}, {"zzz", SC::MUSIC_INGAME33}, {"ddd", SC::MUSIC_INGAME44},
        {"xxx", SC::MUSIC_INGAME44}, {"eee", SC::MUSIC_INGAME55}, {"yyy", SC::MUSIC_INGAME55},
        {"", -1}, {"abc", -1}, {"AAA", -1}, {"aa", -1},
    };
    for (auto [code, tune] : cases) EXPECT_EQ(Yoppa::letterTune(code), tune) << code;
}

TEST_F(RootState, ConstructorFillsBagsAndLeavesTheFirstRunState) {
    makeRoot();
    EXPECT_EQ(Yoppa::S.giftArray.size(), 26u);
    EXPECT_EQ(Yoppa::S.giftArray.front(), "gift1");
    EXPECT_EQ(Yoppa::S.slotArray.back(), "slot5");
    EXPECT_EQ(Yoppa::S.confettieArray.size(), 7u);
    EXPECT_EQ(Yoppa::S.currentLevel, 12);
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "");
    EXPECT_EQ(root->GameState, "intro");
    Yoppa::S.GiftClicked[3] = "true";
    Yoppa::resetClickedArray();
    for (const auto& f : Yoppa::S.GiftClicked) EXPECT_EQ(f, "false");
}

TEST_F(RootState, RandomRangeStaysInsideRangesBelowZero) {
    std::map<int, int> seen;
    // Truncation toward zero would shift such a range up to -2..0, which the checks on both ends
    // catch.
    for (int i = 0; i < 600; ++i) ++seen[Yoppa::randomRange(-3, -1)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, -3);
    EXPECT_EQ(seen.rbegin()->first, -1);
}

TEST_F(RootState, StaticsNameNothingOfARootOrRunThatEnded) {
    // The sound controller goes with its root, disposed or simply dropped.
    for (bool disposed : {true, false}) {
        SCOPED_TRACE(disposed);
        makeRoot().Main();
        ASSERT_NE(Yoppa::S.soundController, nullptr);
        if (disposed) root->dispose();
        // Must come before the pointer is cleared, as it needs the root's address.
        ctx->stage().removeChild(root.get());
        root = nullptr;
        tick();
        EXPECT_EQ(Yoppa::S.soundController, nullptr);
    }

    // The root store is the current run's: after the run it is none, in the next run that run's.
    Yoppa::initSharedObject();
    Yoppa::S.STAR[0] = 4;
    endRun();
    EXPECT_FALSE(Yoppa::allGameData);
    // With no run there is no store to write to, and the call must cope with that.
    Yoppa::updateSharedObject();
    ctx = std::make_unique<rt::Context>(testing_support::testSettings(dir.path(), 1));
    EXPECT_TRUE(Yoppa::allGameData);
    // Copies the static count of 4 into the new run's store, without another initSharedObject.
    Yoppa::updateSharedObject();
    const auto star = store("eachgamedata").get("starA");
    ASSERT_TRUE(star && star->asInt());
    EXPECT_EQ(*star->asInt(), 4);
}
