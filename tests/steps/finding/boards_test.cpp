/*
 * Checks the letter boards in two ways. The first test works on numbers alone: it takes tile
 * places and scales from static functions and builds no board. The others make the real clips,
 * walk through their frames or labels and look at what each one holds. The boards come from
 * makeLetterBoard, which gives an empty reference for a tile count it does not serve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "steps/finding/FindingSteps.h"
#include "steps/finding/LetterBoards.h"
#include "shell/RootFixture.h"

class LetterBoardClips : public FreshRun {};

// Every layout of every board: grown tiles inside the free field (clear of Pimmi on the left,
// the corner button and the hint above), at least 80 px on screen, apart from each other.
TEST(LetterBoards, GrownTilesStayInTheFieldApartAndBigEnough) {
    for (int tiles = LetterBoard::kMinTiles; tiles <= LetterBoard::kMaxTiles; ++tiles) {
        const double size = FindingTile::kSize * LetterBoard::standingScale(tiles);
        // The right tile of a large board ends half a size larger.
        const double largest = tiles <= 6 ? size : FindingTile::kSize * 2.5;
        EXPECT_GE(size, 80) << tiles;
        for (int frame = 1; frame <= 3; ++frame) {
            SCOPED_TRACE(testing::Message() << tiles << " tiles, frame " << frame);
            for (int i = 0; i < tiles; ++i) {
                const rt::Point p = LetterBoard::tilePlace(tiles, frame, i);
                const double x = LetterBoard::kX + p.x, y = LetterBoard::kY + p.y;
                EXPECT_GE(x - largest / 2, 200);
                EXPECT_LE(x + largest / 2, 780);
                EXPECT_GE(y - largest / 2, 96);
                EXPECT_LE(y + largest / 2, 460);
                for (int j = 0; j < i; ++j) {
                    const rt::Point q = LetterBoard::tilePlace(tiles, frame, j);
                    // Centres must be half of each tile apart plus a gap of 6. One of the pair is
                    // taken at its largest, since either may be the right tile that grows.
                    EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), (size + largest) / 2 + 6) << i << " and " << j;
                }
            }
        }
    }
}

TEST_F(LetterBoardClips, EveryFrameHoldsTheSameTilesAndTheDeafTick) {
    for (int tiles = 3; tiles <= 10; ++tiles) {
        rt::Ref<LetterBoard> board = makeLetterBoard(tiles);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->name, "set" + std::to_string(tiles));
        EXPECT_EQ(board->className(), "Set" + std::to_string(tiles));
        for (int frame = 1; frame <= 3; ++frame) {
            board->gotoAndStop(frame);
            for (int i = 1; i <= tiles; ++i) ASSERT_TRUE(board->tile(LetterBoard::tileName(i))) << frame;
            // Tile names count from 1, so the one after the last must be missing. This shows that
            // no frame holds a spare tile.
            EXPECT_FALSE(board->tile(LetterBoard::tileName(tiles + 1)));
            ASSERT_TRUE(board->tick());
            // The tick must not take presses meant for the tiles, and it starts out invisible.
            EXPECT_FALSE(board->tick()->mouseEnabled);
            EXPECT_EQ(board->tick()->alpha, 0);
        }
    }
    // Just below and just above the range of 3 to 10.
    EXPECT_FALSE(makeLetterBoard(2));
    EXPECT_FALSE(makeLetterBoard(11));
}

TEST_F(LetterBoardClips, ATileShowsEachLetterInBothFormsAndTakesPressesWhole) {
    rt::Ref<FindingTile> made = rt::make<FindingTile>();
    FindingTile& tile = *made;
    // With its children deaf, a press on the letter arrives as a press on the tile itself.
    EXPECT_FALSE(tile.mouseChildren);
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string label(1, c);
        tile.gotoAndStop(label);
        EXPECT_EQ(tile.currentLabel(), label);
        // Asked for again after every jump, because each label must have its own letter clip in
        // place, stopped and with two frames.
        ASSERT_TRUE(tile.mc());
        EXPECT_EQ(tile.mc()->totalFrames(), 2);
        EXPECT_FALSE(tile.mc()->isPlaying());
    }
}
