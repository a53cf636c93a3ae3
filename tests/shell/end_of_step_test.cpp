/*
 * Ends steps directly through finishStep and finishStep10 on a started root, then checks the star
 * count, the star and played flags, the state the root goes to and the store writes. Progress is
 * set up in the statics behind Yoppa::S, GameData and StarData, which carry over from one case of
 * a loop to the next, so the cases set what they depend on. The fixture records the writes of the
 * whole run in order, so a test that ends several steps compares the tail of the list. After an
 * end, settle() runs out the iris before the hosted step is read.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/placeholder_fixture.h"
#include "steps/framework/EndOfStep.h"

namespace {

using Flag = ProgressFlags::Flag;

// The writes after the next step or the reward screen is built (the star went first).
const std::vector<std::string> kWriteOrder = {"eachgamedata", "levelinfogamedata"};

// The last n store writes of the run.
std::vector<std::string> lastWrites(const std::vector<std::string>& all, std::size_t n) {
    // The clamp keeps the start inside the list: with one write and n = 2 the result is that
    // single write, and the comparison fails instead of reading before the beginning.
    return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
}

std::optional<std::string> textOf(const rt::LocalStore& s, const std::string& key) {
    // A missing key and a value that is not text both give nullopt, so a comparison with "true" or
    // "false" fails on them without a dereference.
    auto v = s.get(key);
    if (!v || !v->asText()) return std::nullopt;
    return *v->asText();
}

// Marks steps 1..n of a letter played, the rest not.
void playedUpTo(char letter, int n) {
    // All ten flags are written, not just the first n, so nothing an earlier case played is left
    // over. With n = 0 the letter is wholly unplayed.
    for (int step = 1; step <= 10; ++step) GameData::played(letter, step) = step <= n ? "true" : "false";
}

}  // namespace

class EndOfStep : public StartedRoot {};

TEST_F(EndOfStep, StarIsCountedOnTheFirstCompletionOnly) {
    struct Case {
        const char* what;
        char letter;
        int step;
        int starsBefore;
        Flag starFlag;
        int starsAfter;
        bool showStarAnim;
        int starsThisRun;
    };
    // A star is counted only where the flag was "false": 4 becomes 5 on the first completion,
    // while the replay stays at 5. A full letter stays at 10 and shows no animation. A flag
    // without value grants nothing, yet the animation still shows.
    const Case cases[] = {
        {"first completion", 'M', 3, 4, "false", 5, true, 1},
        {"replayed step", 'M', 3, 5, "true", 5, true, 0},
        {"last missing star", 'B', 5, 9, "false", 10, true, 1},
        {"letter already full", 'B', 5, 10, "true", 10, false, 0},
        {"star flag without value", 'Q', 2, 3, std::nullopt, 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int place = c.letter - 'A';
        Yoppa::S.STAR[place] = c.starsBefore;
        // Reset for each case, as the expected value is what this one end adds: the replay expects
        // 0 right after a case that ended on 1.
        Yoppa::S.GET_STAR_IN_LEVEL = 0;
        StarData::star(c.letter, c.step) = c.starFlag;
        // With the steps before it played, the lowest unplayed step after the end is the one that
        // follows, so step 3 leads to step 4.
        playedUpTo(c.letter, c.step - 1);

        finishStep(*root, letterCode(place), c.step);

        EXPECT_EQ(Yoppa::S.STAR[place], c.starsAfter);
        EXPECT_EQ(Yoppa::S.SHOW_STAR_ANIM, c.showStarAnim);
        EXPECT_EQ(Yoppa::S.GET_STAR_IN_LEVEL, c.starsThisRun);
        // A flag without value has to stay that way; the others end as "true" whether or not a
        // star was counted.
        EXPECT_EQ(StarData::star(c.letter, c.step), c.starFlag ? Flag("true") : std::nullopt);
        EXPECT_EQ(GameData::played(c.letter, c.step), "true");
        EXPECT_EQ(Yoppa::S.currentLevel, c.step + 1);
        EXPECT_EQ(root->GameState, "game");
        EXPECT_EQ(lastWrites(flushes, 2), kWriteOrder);
        settle();
        EXPECT_EQ(hosted(), "step" + std::to_string(c.step + 1));
    }
}

TEST_F(EndOfStep, NextStepSkipsSwitchedOffStepsAndEndsWithTheReward) {
    Yoppa::S.AGE_SELECTION = "twoTOthree";
    // Turns the age group into the step switches. For this group steps 3, 5, 7, 9 and 10 are off,
    // which leaves the even steps up to 8.
    Yoppa::stepOffByAge();
    Yoppa::S.PHASE_OF_GAME = "ggg";
    const std::pair<int, int> road[] = {{1, 2}, {2, 4}, {4, 6}, {6, 8}};
    // No played flags are set up here: each end relies on those that the ends before it have set.
    for (auto [finished, next] : road) {
        SCOPED_TRACE(finished);
        finishStep(*root, "ggg", finished);
        EXPECT_EQ(Yoppa::S.currentLevel, next);
        settle();
        EXPECT_EQ(hosted(), "step" + std::to_string(next));
    }
    finishStep(*root, "ggg", 8);
    EXPECT_EQ(root->GameState, "reward");
    ASSERT_TRUE(root->rewardScreen);
    // The reward screen starts the letter over; these are the flags the flow writes.
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(GameData::played('G', step), "false") << step;
    EXPECT_EQ(lastWrites(flushes, 2), kWriteOrder);
    // Starting the letter over clears the played flags but not the star flags, so playing it again
    // cannot count the same stars.
    EXPECT_EQ(textOf(*GameData::levelInfoData(), "g_8played"), "false");
    EXPECT_EQ(textOf(*StarData::starInfoData(), "g_8s"), "true");
}

TEST_F(EndOfStep, StepTenAlwaysLeadsToTheRewardAndWritesAllThreeStores) {
    Yoppa::S.PHASE_OF_GAME = "mmm";
    // The arrays start at 0, so index 9 is step 10, and index 12 of STAR below is the letter M.
    Yoppa::S.STEP_OFF[9] = true;  // even switched off, and with steps still unplayed
    playedUpTo('M', 2);
    Yoppa::S.STAR[12] = 2;

    finishStep10(*root, "mmm");

    EXPECT_EQ(root->GameState, "reward");
    EXPECT_EQ(Yoppa::S.STAR[12], 3);
    EXPECT_EQ(Yoppa::S.currentLevel, 1);
    EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[12], 1);
    EXPECT_EQ(lastWrites(flushes, 2), kWriteOrder);
    EXPECT_EQ(textOf(*StarData::starInfoData(), "m_10s"), "true");
}

// A kill at any store write of a step's end must not leave the step played, or its star
// counted, without the star flag on disk: once the count and the played flag went first.
TEST_F(EndOfStep, TheStarFlagIsOnDiskBeforeAnyOtherWriteOfTheEnd) {
    struct Case {
        const char* what;
        int step;
        int playedBefore;  // steps 1..n played
    };
    const Case cases[] = {{"a step with a next one", 3, 2}, {"the last step to play", 9, 8}, {"step 10", 10, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yoppa::S.PHASE_OF_GAME = "www";
        playedUpTo('W', c.playedBefore);
        if (c.step == 9) GameData::played('W', 10) = "true";  // the reward comes next
        // Only an unset star flag makes the end grant a star, and with it a write of the star
        // store that the others can be measured against.
        StarData::star('W', c.step) = "false";
        std::vector<std::string> problems;
        int writes = 0;
        const std::string starFile = StarData::starInfoData()->path();
        const std::string key = "w_" + std::to_string(c.step) + "s";
        // Runs at each store write and reads the star file from disk at that moment, since the
        // value in memory would not show what a kill leaves behind.
        ctx->stores().setFlushObserver([&](const rt::LocalStore& s) {
            ++writes;
            if (s.name() == "starinfodata") return;
            std::ifstream in(starFile);
            // Parsing with exceptions off turns an absent or half-written file into a value that
            // is no object, which then counts as a problem.
            const auto doc = nlohmann::json::parse(in, nullptr, false);
            if (!doc.is_object() || doc.value(key, "") != "true")
                problems.push_back(s.name() + " written before the star flag");
        });
        if (c.step == 10) finishStep10(*root, "www");
        else finishStep(*root, "www", c.step);
        // Without this count the test would also pass if no store were written at all.
        EXPECT_GE(writes, 3);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        // Puts the fixture's observer back before the locals that the lambda refers to go out of
        // scope.
        recordFlushes();
        settle();
        root->createSelection();
        settle();
    }
}

TEST_F(EndOfStep, RestartNeverGrantsTheSameStarTwice) {
    Yoppa::S.PHASE_OF_GAME = "mmm";
    finishStep(*root, "mmm", 1);
    finishStep10(*root, "mmm");
    ASSERT_EQ(Yoppa::S.STAR[12], 2);
    settle();

    killAndRestart();
    EXPECT_EQ(Yoppa::S.STAR[12], 2);
    EXPECT_EQ(StarData::star('M', 1), "true");
    EXPECT_EQ(StarData::star('M', 10), "true");
    // The restart sets the statics to their start values, so the letter has to be chosen again;
    // stars and flags come from disk.
    Yoppa::S.PHASE_OF_GAME = "mmm";
    finishStep(*root, "mmm", 1);
    finishStep10(*root, "mmm");
    EXPECT_EQ(Yoppa::S.STAR[12], 2);
}

TEST_F(EndOfStep, StepsCleanUpWhatTheyLeftInTheRootState) {
    struct Case {
        int step;
        int dotGamesAdded;
        bool wordCleared;
        bool letterRestored;
    };
    // Step 1 clears the word, steps 4 and 7 put the picked letter back, step 9 raises the dot game
    // counter by one, and step 2 touches none of them.
    const Case cases[] = {{1, 0, true, false}, {4, 0, false, true}, {7, 0, false, true}, {9, 1, false, false},
                          {2, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Yoppa::S.OBJ_STR = "apple";
        Yoppa::S.ACTUAL_PHASE_OF_GAME = "ddd";  // the letter picked on the selection
        Yoppa::S.PHASE_OF_GAME = "qqq";         // the last letter a question round asked
        const int dots = Yoppa::S.dotToDot_cntr;
        playedUpTo('D', c.step - 1);
        GameData::played('D', 10) = "true";  // step 9 then leads to the reward, not into step 10
        finishStep(*root, "ddd", c.step);
        EXPECT_EQ(Yoppa::S.dotToDot_cntr - dots, c.dotGamesAdded);
        EXPECT_EQ(Yoppa::S.OBJ_STR, c.wordCleared ? "" : "apple");
        EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, c.letterRestored ? "ddd" : "qqq");
        settle();
    }
}

TEST_F(EndOfStep, BadLetterCodeEndsNothing) {
    // Rejected are an empty code, three different letters, capitals, and codes of two or four
    // letters.
    for (const char* code : {"", "abc", "AAA", "zz", "zzzz"}) {
        SCOPED_TRACE(code);
        finishStep(*root, code, 3);
        finishStep10(*root, code);
    }
    finishStep(*root, "aaa", 0);
    finishStep(*root, "aaa", 10);  // step 10 has its own end
    EXPECT_TRUE(flushes.empty());
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_FALSE(root->container);
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(GameData::played('A', step), "false");
}
