/*
 * Plays whole steps and checks which letters are asked on which board sizes, then what the letter
 * code holds during the rounds and after the end. The last test skips the rounds and deals boards
 * directly through allRandomF, counting where the asked letter lands. The asked letter reaches the
 * deal through the static PHASE_OF_GAME, so that is set before each one.
 */
#include <algorithm>
#include <map>
#include <set>

#include "FindingFixture.h"
#include "progress/GameData.h"

class LetterRounds : public FindingTest {};

TEST_F(LetterRounds, EachLetterAsksItsOwnFirstThenEarlierOnesOnGrowingBoards) {
    struct Case {
        const char* code;
        int level;
        std::vector<int> boards;
        std::vector<std::string> fixed;  // the letters asked, where they are fixed
    };
    const std::vector<Case> cases = {
        {"aaa", 4, {3, 4, 5}, {"a", "a", "a"}},
        {"bbb", 7, {3, 4, 5}, {"b", "a", "b"}},
        {"ccc", 4, {3, 4, 5}, {"c"}},
        {"zzz", 7, {3, 4, 5, 6, 7, 8, 9, 10}, {"z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LetterFindingStep& s = startFinding(c.code, c.level);
        std::vector<int> boards;
        const std::vector<std::string> asked = playToCelebration(s, &boards);
        EXPECT_EQ(boards, c.boards);
        ASSERT_EQ(asked.size(), c.boards.size());
        for (std::size_t i = 0; i < c.fixed.size(); ++i) EXPECT_EQ(asked[i], c.fixed[i]) << "round " << i + 1;
        // One fixed entry means that only the first round is certain; the others are checked as a
        // set.
        if (c.fixed.size() == 1) {
            // Then distinct letters before the step's own, never its own again.
            const std::set<std::string> later(asked.begin() + 1, asked.end());
            // A set drops duplicates, so equal sizes prove that no letter came twice: "zzz" has
            // eight rounds and needs seven different later letters.
            EXPECT_EQ(later.size(), asked.size() - 1);
            for (const auto& letter : later) EXPECT_LT(letter, asked.front());
            if (std::string(c.code) == "ccc") {
                // Two rounds are left and only two letters come before "c", so both must appear,
                // in either order.
                EXPECT_EQ(later, (std::set<std::string>{"a", "b"}));
            }
        }
        EXPECT_TRUE(s._starDone) << "the last round ends in the celebration";
        EXPECT_TRUE(s.blockAchievements);
        EXPECT_FALSE(s.canHit);
        EXPECT_FALSE(s.hintMC->mouseEnabled) << "the hint takes no more presses";
        EXPECT_FALSE(s.getChildByName("pannelBtn")->mouseEnabled);
        root->createSelection();
        settle();
    }
}

TEST_F(LetterRounds, TheLetterCodeIsTheAskedOneDuringRoundsAndTheStepsOwnAfterTheEnd) {
    // With steps 1 to 3 already played, finishing step 4 leaves 5 as the next one, as checked at
    // the end.
    for (int k = 1; k <= 3; ++k) GameData::played('D', k) = "true";
    LetterFindingStep& s = startFinding("ddd", 4);
    ASSERT_TRUE(untilPick(s));
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "ddd");
    ASSERT_TRUE(tapTile(rightTile(s)));
    ASSERT_TRUE(until([&] { return s.qstnCntr == 2 && s.boardOnShow(); }));
    const std::string second = Yoppa::S.PHASE_OF_GAME;
    EXPECT_TRUE(second == "aaa" || second == "bbb" || second == "ccc") << second;
    EXPECT_EQ(s.question, second.substr(0, 1));
    playToCelebration(s);
    ASSERT_TRUE(until([&] { return finding() != &s; }, 200)) << "the celebration ends the step";
    EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, "ddd");
    EXPECT_EQ(GameData::played('D', 4), "true");
    EXPECT_EQ(Yoppa::S.currentLevel, 5) << "the next step of the letter";
}

// Over many boards: distinct letters, the asked one exactly once, on a uniformly drawn tile.
TEST_F(LetterRounds, BoardsShowDistinctLettersWithTheAskedOneOnAUniformTile) {
    LetterFindingStep& s = startFinding("zzz", 7);
    ASSERT_TRUE(untilPick(s));
    constexpr int kBoards = 1600;
    std::map<int, std::vector<int>> placeCounts;  // by board size
    for (int i = 0; i < kBoards; ++i) {
        // Runs through 3 to 10, so 1600 boards give 200 of each size.
        const int tiles = 3 + i % 8;
        const std::string asked = letterCode(i % 26);
        Yoppa::S.PHASE_OF_GAME = asked;
        rt::Ref<LetterBoard> board = makeLetterBoard(tiles);
        // Slots are numbered from the smallest board: three tiles at index 0, ten at index 7.
        s.setArray[static_cast<std::size_t>(tiles - 3)] = board;
        // The previous board goes first, so boardOnShow can only find the new one.
        if (LetterBoard* old = s.boardOnShow()) s.removeChild(old);
        s.allRandomF(board);
        ASSERT_EQ(s.boardOnShow(), board.get());
        EXPECT_EQ(s.question, asked.substr(0, 1));
        std::set<std::string> letters;
        int place = -1;
        for (int k = 0; k < tiles; ++k) {
            const std::string label = board->tiles()[static_cast<std::size_t>(k)]->currentLabel();
            letters.insert(label);
            if (label == s.question) place = k;
        }
        // As many labels as tiles means no repeats, so the place found above is the only one with
        // the asked letter.
        ASSERT_EQ(static_cast<int>(letters.size()), tiles) << "every tile a different letter";
        ASSERT_GE(place, 0);
        auto& counts = placeCounts[tiles];
        // Grows the list on the first board of a size and changes nothing later, so the counts
        // stay.
        counts.resize(static_cast<std::size_t>(tiles));
        ++counts[static_cast<std::size_t>(place)];
    }
    for (const auto& [tiles, counts] : placeCounts) {
        // Ten tiles expect 200 / 10 = 20 hits per place and accept 8 to 32; three tiles expect
        // about 67 and accept 27 to 106.
        const double expected = (kBoards / 8.0) / tiles;
        for (int n : counts) EXPECT_NEAR(n, expected, expected * 0.6) << tiles << " tiles";
    }
}
