// The piece table and the trays and targets drawn from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/RootFixture.h"
#include "steps/step2/PieceTable.h"
#include "steps/step2/PuzzleArt.h"

using namespace step2;

namespace {

// Bounds of area k in the target's own coordinates. An area that does not exist gives an empty
// rectangle, which callers can test for instead of a null pointer.
rt::Rect areaBounds(const Together& t, int k) {
    const rt::DisplayObject* a = t.getChildByName(step2::areaName(k));
    return a ? a->getBounds(&t) : rt::Rect::empty();
}

}  // namespace

TEST(PieceTable, CountsFormsAndScales) {
    int pieces = 0, capitals = 0;
    for (const PieceRow& row : kPieceTable) {
        pieces += row.pieces;
        capitals += row.capital;
        EXPECT_GE(row.pieces, 4) << row.letter;
        EXPECT_LE(row.pieces, 8) << row.letter;
        for (int k = 1; k <= row.pieces; ++k) {
            // Capital pieces are dragged at scale 5, except B's at 4.5; small pieces keep scale 1.
            const double expected = !row.isCapital(k) ? 1 : row.letter == 'B' ? 4.5 : 5;
            EXPECT_EQ(dragScale(row, k), expected) << row.letter << k;
        }
    }
    EXPECT_EQ(pieces, 138);
    EXPECT_EQ(capitals, 73);
    EXPECT_EQ(pieces - capitals, 65);
    // The forms of a few rows the table singles out.
    EXPECT_EQ(pieceRow(19)->capital, 2);  // T
    EXPECT_EQ(pieceRow(19)->small(), 3);
    EXPECT_EQ(pieceRow(16)->pieces, 8);  // Q
    EXPECT_EQ(pieceRow(4)->capital, 4);  // E
    // An index on either side of the 26 rows gives null, so callers with an unchecked index must
    // test the result.
    EXPECT_EQ(pieceRow(26), nullptr);
    EXPECT_EQ(pieceRow(-1), nullptr);
}

TEST(PieceTable, PieceNames) {
    // Pieces are numbered from 1 to 8, which leaves 0 free to mean "not a piece". The bad names
    // cover both ends of the range, a second digit, other prefixes and a capital P.
    EXPECT_EQ(pieceNumber("p1"), 1);
    EXPECT_EQ(pieceNumber("p8"), 8);
    for (const char* bad : {"p0", "p9", "p10", "hit1", "", "P1", "b1"}) EXPECT_EQ(pieceNumber(bad), 0) << bad;
}

TEST(PieceTable, AFitsOnlyItsOwnAreaOnItsLooseFrame) {
    const PieceRow& a = kPieceTable[0];
    for (int k = 1; k <= a.pieces; ++k)
        for (int area = 1; area <= a.pieces; ++area) {
            // The callback answers whether the release point lies in area n, so here the point is
            // in exactly one area. The third argument is the piece's current frame, and 1 means it
            // is still loose.
            const FitResult r = fitTest(a, k, 1, [&](int n) { return n == area; });
            EXPECT_EQ(r.fit != Fit::None, k == area) << k << " over " << area;
            if (k == area) {
                // A's pieces 1 to 3 are capital and the rest small.
                EXPECT_EQ(r.fit, k <= 3 ? Fit::Capital : Fit::Small);
            }
        }
    // A point inside every area at once still takes only the piece's own.
    EXPECT_EQ(fitTest(a, 2, 1, [](int) { return true; }).area, 2);
    // On frame 2 the piece is already placed, so it fits nowhere, even with the point inside every
    // area.
    EXPECT_EQ(fitTest(a, 2, 2, [](int) { return true; }).fit, Fit::None);
}

TEST(PieceTable, EBarsTakeTheFirstFreeBarAreaAndTheFrameFollowsIt) {
    const PieceRow& e = kPieceTable[4];
    // E's pieces 1, 3 and 4 are interchangeable bars. Their areas are tried in the order 1, 4, 3,
    // not by number: a point in both 4 and 3 gives area 4.
    for (int bar : {1, 3, 4}) {
        const FitResult both = fitTest(e, bar, 1, [](int n) { return n == 1 || n == 4; });
        EXPECT_EQ(both.area, 1);
        EXPECT_EQ(both.bar, 1);
        const FitResult later = fitTest(e, bar, 1, [](int n) { return n == 4 || n == 3; });
        EXPECT_EQ(later.area, 4);
        // bar is the place in that search order, so area 1 gives 1, area 4 gives 2 and area 3
        // gives 3.
        EXPECT_EQ(later.bar, 2);
        EXPECT_EQ(fitTest(e, bar, 1, [](int n) { return n == 3; }).bar, 3);
        EXPECT_EQ(fitTest(e, bar, 1, [](int n) { return n == 2; }).fit, Fit::None);
    }
    // Piece 2 is capital but not a shared bar, so it takes its own area and never a bar's.
    EXPECT_EQ(fitTest(e, 2, 1, [](int n) { return n == 1 || n == 2; }).area, 2);
    EXPECT_EQ(fitTest(e, 2, 1, [](int n) { return n == 1; }).fit, Fit::None);
    EXPECT_EQ(fitTest(e, 5, 1, [](int n) { return n == 5; }).fit, Fit::Small);
    // The placed frame is bar plus one, frame 1 being the loose piece. Frame 3 thus means bar 2,
    // which is area 4.
    EXPECT_EQ(barAreaOfFrame(2), 1);
    EXPECT_EQ(barAreaOfFrame(3), 4);
    EXPECT_EQ(barAreaOfFrame(4), 3);
}

class PuzzleArtTest : public FreshRun {};

// Every tray holds its pieces and its plate; every target its outlines and one area per
// piece, whose centre lies in no other area and on the piece's own drawing's place.
TEST_F(PuzzleArtTest, TraysAndTargetsOfEveryLetter) {
    for (int i = 0; i < 26; ++i) {
        const PieceRow& row = kPieceTable[static_cast<std::size_t>(i)];
        auto tray = makeBrokenPart(i);
        auto target = makeTogether(i);
        ASSERT_TRUE(tray && target);
        EXPECT_EQ(tray->numChildren(), row.pieces + 1) << row.letter;
        ASSERT_NE(target->getChildByName("b1"), nullptr);
        ASSERT_NE(target->getChildByName("b2"), nullptr);
        for (const char* b : {"b1", "b2"})
            EXPECT_EQ(target->childAs<rt::Clip>(b)->numChildren(), 1) << row.letter << b;
        // No area may exist past the last piece, or a release could land on one that no piece
        // owns.
        EXPECT_EQ(target->getChildByName(step2::areaName(row.pieces + 1)), nullptr);
        for (int k = 1; k <= row.pieces; ++k) {
            const std::string name = step2::pieceName(k);
            auto* piece = tray->childAs<PuzzlePiece>(name);
            ASSERT_NE(piece, nullptr) << row.letter << name;
            EXPECT_EQ(piece->currentFrame(), 1);
            // A shared bar has its loose frame and one for each of the three bar places; other
            // pieces have loose and placed.
            EXPECT_EQ(piece->totalFrames(), isSharedBar(row, k) ? 4 : 2);
            const rt::Rect area = areaBounds(*target, k);
            ASSERT_FALSE(area.isEmpty()) << row.letter << k;
            const rt::Point centre{area.x + area.width / 2, area.y + area.height / 2};
            // Areas may overlap at their edges, but no centre may lie in a second area, or a
            // release there would be ambiguous.
            for (int j = 1; j <= row.pieces; ++j)
                if (j != k) {
                    EXPECT_FALSE(areaBounds(*target, j).contains(centre.x, centre.y)) << row.letter << k << j;
                }
            // The placed drawing lies inside its area, in the target's coordinates.
            piece->gotoAndStop(2);
            // Capital pieces belong in the outline b1 and small ones in b2.
            auto* outline = target->childAs<rt::Clip>(row.isCapital(k) ? "b1" : "b2");
            outline->addChild(rt::Ref<rt::DisplayObject>(piece));
            // The position and scale the piece had in the tray would shift and resize the drawing.
            // The placed frames are drawn to sit right at the outline's origin, unscaled.
            piece->x = piece->y = 0;
            piece->scaleX = piece->scaleY = 1;
            const rt::Rect placed = piece->getBounds(target.get());
            EXPECT_GT(placed.width, 4) << row.letter << k;
            // A shared bar on frame 2 is drawn at area 1 whatever its number, so p3 and p4 would
            // miss their own areas. The next test checks the bars frame by frame.
            if (!isSharedBar(row, k)) {
                EXPECT_TRUE(area.contains(placed.x + placed.width / 2, placed.y + placed.height / 2)) << row.letter << k;
            }
        }
    }
}

TEST_F(PuzzleArtTest, EBarsDrawAtTheThreeBarPlaces) {
    auto tray = makeBrokenPart(4);
    auto target = makeTogether(4);
    // One bar is enough to show all three places, as its frame alone decides where it is drawn.
    auto* bar = tray->childAs<PuzzlePiece>("p3");
    auto* b1 = target->childAs<rt::Clip>("b1");
    b1->addChild(rt::Ref<rt::DisplayObject>(bar));
    bar->x = bar->y = 0;
    bar->scaleX = bar->scaleY = 1;
    for (int frame = 2; frame <= 4; ++frame) {
        bar->gotoAndStop(frame);
        const rt::Rect drawn = bar->getBounds(target.get());
        // Ties the drawing to the fit table: frames 2, 3 and 4 must land in areas 1, 4 and 3.
        const rt::Rect area = areaBounds(*target, barAreaOfFrame(frame));
        EXPECT_TRUE(area.contains(drawn.x + drawn.width / 2, drawn.y + drawn.height / 2)) << frame;
    }
}

// A release at the centre of any area fits only the piece of that area (E's bars: any bar
// area), over the real targets of all 26 letters.
TEST_F(PuzzleArtTest, AReleaseFitsOnlyThePieceOfItsArea) {
    for (int i = 0; i < 26; ++i) {
        const PieceRow& row = kPieceTable[static_cast<std::size_t>(i)];
        auto target = makeTogether(i);
        for (int j = 1; j <= row.pieces; ++j) {
            const rt::Rect at = areaBounds(*target, j);
            const rt::Point p{at.x + at.width / 2, at.y + at.height / 2};
            // Asks the real target instead of a made-up answer, so overlapping areas would show up
            // as wrong fits.
            auto inside = [&](int n) { return areaBounds(*target, n).contains(p.x, p.y); };
            for (int k = 1; k <= row.pieces; ++k) {
                // Any of E's bars may go to any bar area: p3 released over area 4 fits there.
                const bool bars = isSharedBar(row, k) && (j == 1 || j == 3 || j == 4);
                const FitResult r = fitTest(row, k, 1, inside);
                EXPECT_EQ(r.fit != Fit::None, k == j || bars) << row.letter << " p" << k << " over hit" << j;
                if (r.fit != Fit::None) {
                    // The result names the area under the release, not the piece's number, so p3
                    // over area 4 reports 4.
                    EXPECT_EQ(r.area, j);
                    EXPECT_EQ(r.fit, row.isCapital(k) ? Fit::Capital : Fit::Small);
                }
            }
        }
    }
}
