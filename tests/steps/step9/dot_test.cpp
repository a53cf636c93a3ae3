/*
 * Checks the data behind the dot-to-dot drawings and then plays the step itself. The plain tests
 * read the drawing and dot tables and compare them with the board's limits and with expected rows.
 * The drawing tests build pictures and labels without hosting a step, and compare them with the
 * same dot coordinates. The step tests run the real root: a level code goes into the shared
 * Yoppa::S state, the level is started, ticks run until the dots take taps, and taps then drive
 * the drawing's frames. Because that state is read by the step, a test sets the counter it needs
 * before starting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "progress/StarData.h"
#include "runtime/display/Bitmap.h"
#include "steps/step9/DotPictures.h"
#include "steps/step9/LineDrawing.h"
#include "support/TempDir.h"
#include "shell/placeholder_fixture.h"
#include "steps/framework/YPContainer.h"
#include "steps/step9/DotLayout.h"
#include "steps/step9/DotTables.h"
#include "steps/step9/YPStep9.h"

namespace {

class DotStep : public StartedRoot {
protected:
    // Both phase fields get the code and the level is set before startLevel runs. The cast is
    // checked with EXPECT, which does not stop the test, so a wrong step would still be
    // dereferenced on return.
    YPStep9& start(const std::string& code) {
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = 9;
        root->startLevel();
        settle();
        auto* s = dynamic_cast<YPStep9*>(root->container->step());
        EXPECT_TRUE(s);
        return *s;
    }
    // Runs until the dots take taps.
    YPStep9& startJoining(const std::string& code) {
        YPStep9& s = start(code);
        // The wait is capped at 120 ticks, so a step that never opens for taps fails the check
        // below instead of hanging the run.
        for (int i = 0; i < 120 && !s.canPick; ++i) step();
        EXPECT_TRUE(s.canPick);
        return s;
    }
    // Counts over the whole mixer log, not since the last tap. A test that plays the same sound
    // more than once has to compare with a count taken earlier.
    int plays(const std::string& asset) const {
        int n = 0;
        for (const auto& e : ctx->mixer().log().entries())
            n += e.action == rt::SoundLogEntry::Action::Play && e.asset == asset;
        return n;
    }
};

TEST(DotLayouts, EveryDrawingHasItsDotsOnTheBoardAndApart) {
    for (const step9::DrawingRow& row : step9::kDrawings) {
        SCOPED_TRACE("LineDrawing" + std::to_string(row.number));
        const auto dots = step9::dotsOf(row.number);
        // Fatal on purpose: the loop below indexes dots by row.dots, so a shorter list must end
        // the test first.
        ASSERT_EQ(static_cast<int>(dots.size()), row.dots);
        for (int k = 0; k < row.dots; ++k) {
            const step9::DotRow& d = dots[static_cast<std::size_t>(k)];
            // A drawing's dots carry consecutive letters from firstDot on. With 'F' and 13 dots, k
            // runs from 0 to 12 and the letters from F to R.
            EXPECT_EQ(d.letter, row.firstDot + k);
            // Dot coordinates are relative to the layout origin, so the origin is added before
            // comparing with the board's edges. The whole hit circle has to fit, not just its
            // centre.
            const double x = step9::kOriginX + d.x, y = step9::kOriginY + d.y;
            EXPECT_GE(x - step9::kDotHitRadius, step9::kBoardLeft);
            EXPECT_LE(x + step9::kDotHitRadius, step9::kBoardRight);
            EXPECT_GE(y - step9::kDotHitRadius, step9::kBoardTop);
            EXPECT_LE(y + step9::kDotHitRadius, step9::kBoardBottom);
            // Starting at k + 1 compares each pair once and never a dot with itself. The gap is
            // measured between centres.
            for (int j = k + 1; j < row.dots; ++j) {
                const step9::DotRow& e = dots[static_cast<std::size_t>(j)];
                EXPECT_GE(std::hypot(d.x - e.x, d.y - e.y), step9::kMinGap) << d.letter << e.letter;
            }
        }
    }
}

class DotDrawings : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    rt::Context ctx{testing_support::testSettings(dir.path())};
};

// The picture's outer outline: its opaque pixels next to the outside (holes do not count),
// about the picture's centre.
std::vector<rt::Point> pictureOutline(const step9::DrawingRow& row) {
    // The picture is drawn with its origin in the middle of a 640 by 640 bitmap, at 320,320.
    // Subtracting half the box at the end turns pixel positions back into offsets from that
    // origin.
    constexpr int kBox = 640;
    auto pic = step9::dotPicture(row.word, step9::pictureSizeOf(row.number));
    auto bmp = rt::make<rt::BitmapData>(kBox, kBox);
    bmp->draw(*pic, rt::Matrix::translation(kBox / 2.0, kBox / 2.0));
    // The top byte of the pixel is its alpha, so faint edge pixels of 60 or less out of 255 count
    // as outside.
    const auto solid = [&](int x, int y) { return (bmp->getPixel32(x, y) >> 24) > 60; };
    std::vector<char> outside(kBox * kBox, 0);
    // Flood fill from the top left corner over non-solid pixels. Holes inside the picture are not
    // reached and so add no edge. If the corner itself were solid, nothing would be marked and the
    // outline would come back empty. An explicit stack avoids recursion over as many as 409,600
    // pixels.
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % kBox, y = i / kBox;
        // A pixel can be pushed by several neighbours before it is handled, so the repeat is
        // dropped here, when it is popped.
        if (outside[static_cast<std::size_t>(i)] || solid(x, y)) continue;
        outside[static_cast<std::size_t>(i)] = 1;
        // The column checks keep the fill from wrapping: at x = 0, i - 1 would be the last pixel
        // of the row above.
        if (x > 0) stack.push_back(i - 1);
        if (x < kBox - 1) stack.push_back(i + 1);
        if (y > 0) stack.push_back(i - kBox);
        if (y < kBox - 1) stack.push_back(i + kBox);
    }
    std::vector<rt::Point> edge;
    // The outermost rows and columns are left out so that all four neighbours of a tested pixel
    // exist.
    for (int y = 1; y < kBox - 1; ++y)
        for (int x = 1; x < kBox - 1; ++x)
            if (solid(x, y) && (outside[static_cast<std::size_t>(y * kBox + x - 1)] || outside[static_cast<std::size_t>(y * kBox + x + 1)] ||
                                outside[static_cast<std::size_t>((y - 1) * kBox + x)] || outside[static_cast<std::size_t>((y + 1) * kBox + x)]))
                edge.push_back({x - kBox / 2.0, y - kBox / 2.0});
    return edge;
}

// Distance from p to the nearest point of the segment, not of the endless line. For a = (0,0) and
// b = (10,0), p = (5,3) gives t = 0.5 and distance 3, while p = (13,4) gives t = 1.3, clamped to
// 1, and distance 5 from b. When a and b coincide, t stays 0, which avoids a division by zero and
// measures to a.
double toSegment(rt::Point p, rt::Point a, rt::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

TEST_F(DotDrawings, TheJoinedDotsFollowThePicturesOutline) {
    // The outline is fitted to the box of the dots, for pictures whose dots are spread wider
    // than the picture; a line along the convex hull leaves the concave parts far away.
    constexpr double kNear = 24, kShare = 0.7;
    for (const step9::DrawingRow& row : step9::kDrawings) {
        const auto dots = step9::dotsOf(row.number);
        ASSERT_FALSE(dots.empty());
        // The dots count from the layout origin and the outline from the picture's centre.
        // Subtracting the offset between the two puts both in the same coordinates.
        std::vector<rt::Point> line;
        for (const step9::DotRow& d : dots)
            line.push_back({d.x - (step9::kPictureX - step9::kOriginX), d.y - (step9::kPictureY - step9::kOriginY)});
        const std::vector<rt::Point> edge = pictureOutline(row);
        ASSERT_FALSE(edge.empty()) << row.word;
        const auto box = [](const std::vector<rt::Point>& pts) {
            rt::Rect r = rt::Rect::empty();
            for (const rt::Point& p : pts) r = r.united({p.x, p.y, 0, 0});
            return r;
        };
        const rt::Rect from = box(edge), to = box(line);
        int near = 0;
        for (rt::Point p : edge) {
            // Each axis is scaled on its own from the outline's box to the dots' box. If the
            // outline spans -100 to 100 and the dots -150 to 150, an edge point at x = 50 lands on
            // -150 + 150 * 300 / 200 = 75.
            const rt::Point q{to.x + (p.x - from.x) * to.width / from.width, to.y + (p.y - from.y) * to.height / from.height};
            double d = 1e9;
            // The index wraps round, so the line from the last dot back to the first belongs to
            // the shape as well.
            for (std::size_t i = 0; i < line.size(); ++i) d = std::min(d, toSegment(q, line[i], line[(i + 1) % line.size()]));
            near += d <= kNear;
        }
        // At least 70 percent of the edge pixels must lie within 24 pixels of the joined line,
        // which leaves room for details the dots cut across.
        EXPECT_GE(near, kShare * static_cast<double>(edge.size())) << row.word;
    }
}

TEST_F(DotDrawings, LabelsStandWholeOnTheBoard) {
    const rt::Rect board{step9::kBoardLeft, step9::kBoardTop, step9::kBoardRight - step9::kBoardLeft,
                         step9::kBoardBottom - step9::kBoardTop};
    for (const step9::DrawingRow& row : step9::kDrawings) {
        rt::Ref<LineDrawing> drawing = makeLineDrawing(row.number);
        ASSERT_TRUE(drawing);
        // The drawing has no parent here, so it is given the layout origin by hand to make the
        // label bounds comparable with the board.
        drawing->x = step9::kOriginX;
        drawing->y = step9::kOriginY;
        // Capital and small labels are both measured, whichever layer the drawing would show.
        for (const char* layer : {"cLetters", "sLetters"}) {
            auto* labels = dynamic_cast<rt::Container*>(drawing->getChildByName(layer));
            ASSERT_TRUE(labels) << layer;
            for (int i = 0; i < labels->numChildren(); ++i) {
                const rt::Rect b = labels->getChildAt(i)->getBounds(nullptr);
                // For upright rectangles, holding two opposite corners means holding the whole
                // label.
                EXPECT_TRUE(board.contains(b.left(), b.top()) && board.contains(b.right(), b.bottom()))
                    << row.word << " " << layer << " label " << i << " at " << b.x << "," << b.y;
            }
        }
    }
}

TEST(DotTables, LettersPickTheirDrawings) {
    const struct {
        const char* code;
        int drawing;
        const char* word;
        char first;
        int dots;
    } rows[] = {{"aaa", 18, "aeroplane", 'A', 12}, {"fff", 9, "frog", 'F', 13}, {"ooo", 30, "ostrich", 'D', 14},
                {"rrr", 31, "rocket", 'A', 11},    {"ttt", 22, "tomato", 'O', 8}, {"mmm", 28, "mobile", 'M', 6},
                {"abc", 1, "umbrella", 'B', 11}};
    for (const auto& r : rows) {
        // drawingForCode gives an index into kDrawings, which is not the drawing's number: the
        // number is read from the row found there. The first dot need not match the code's letter
        // either, as "ooo" starts at D.
        const step9::DrawingRow& d = step9::kDrawings[static_cast<std::size_t>(step9::drawingForCode(r.code))];
        EXPECT_EQ(d.number, r.drawing) << r.code;
        EXPECT_EQ(d.word, r.word) << r.code;
        EXPECT_EQ(d.firstDot, r.first) << r.code;
        EXPECT_EQ(d.dots, r.dots) << r.code;
    }
    // Rows without a letter hold 0, so the sum counts just the drawings that belong to a letter.
    int letters = 0;
    for (const step9::DrawingRow& d : step9::kDrawings) letters += d.letter != 0;
    EXPECT_EQ(letters, 26);
}

TEST_F(DotStep, DotsJoinInOrderAndTheDrawingTurnsIntoItsPicture) {
    YPStep9& s = startJoining("ddd");
    LineDrawing* d = s.drawingOnShow();
    ASSERT_TRUE(d);
    // Frame 2 shows the dots with nothing joined, and each join moves on one frame. Nine dots, D
    // to L, therefore end on frame 11.
    EXPECT_EQ(d->currentFrame(), 2);
    EXPECT_EQ(Yoppa::S.soundStr, "duck");
    ASSERT_EQ(s.hitArray.size(), 9u);
    // A later dot: a wrong clip while Pimmi rests; the drawing stays.
    for (int i = 0; i < 80 && s.currentBaby != "pimmiNormal"; ++i) step();
    ASSERT_TRUE(tapOn("hitF"));
    EXPECT_EQ(d->currentFrame(), 2);
    EXPECT_NE(s.currentBaby, "pimmiNormal");
    // Two quick taps on the expected dot join it once.
    ASSERT_TRUE(tapOn("hitD"));
    // The first tap has already moved the expected dot on to E, so the second must neither join
    // nor bring up a wrong clip.
    ASSERT_TRUE(tapOn("hitD"));
    EXPECT_EQ(d->currentFrame(), 3);
    EXPECT_EQ(s.currentBaby, "pimmiShort");
    for (char c = 'E'; c <= 'L'; ++c) ASSERT_TRUE(tapOn(std::string("hit") + c));
    EXPECT_EQ(d->currentFrame(), 9 + 2);
    EXPECT_TRUE(s.hitArray.empty());
    EXPECT_TRUE(s.blockAchievements);
    // The last line hands over to the splash, the reveal, then Pimmi names the duck.
    for (int i = 0; i < 120 && s.currentBaby != "pimmiTalk6"; ++i) step();
    EXPECT_EQ(s.currentBaby, "pimmiTalk6");
    EXPECT_EQ(d->currentFrame(), d->pictureFrame());
    EXPECT_EQ(d->alpha, 1);
    EXPECT_FALSE(s.mmcc) << "the reveal copy is gone";
    EXPECT_EQ(plays("DuckSound"), 1);
    // The picture plays its passes, then the celebration and the next step or the reward.
    const int dots = Yoppa::S.dotToDot_cntr;
    // The loop ends once the root hosts another step or none, or after 400 ticks. From then on s
    // is only compared by address, and the checks below read shared state instead.
    for (int i = 0; i < 400 && root->container && root->container->step() == &s; ++i) step();
    EXPECT_EQ(Yoppa::S.dotToDot_cntr, dots + 1);
    EXPECT_EQ(StarData::star('D', 9), "true");
}

TEST_F(DotStep, NothingJoinsDuringTheFadeIn) {
    YPStep9& s = start("sss");
    for (int i = 0; i < 40 && !s.drawingOnShow(); ++i) step();
    ASSERT_TRUE(s.drawingOnShow());
    // The drawing is already on show but the step does not yet accept picks, so the expected first
    // dot must leave all six dots waiting and the frame at 1.
    step(2);
    ASSERT_TRUE(tapOn("hitS"));
    EXPECT_EQ(s.hitArray.size(), 6u);
    EXPECT_EQ(s.drawingOnShow()->currentFrame(), 1);
}

TEST_F(DotStep, EveryThirdFinishedGameShowsSmallLetters) {
    const struct {
        int counter;
        bool capital;
        const char* voice;
    } cases[] = {{1, true, "QSound"}, {2, true, "QSound"}, {3, false, "PhonicQ"}, {4, true, "QSound"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        // Set before the start, since this count decides the letter form for the game about to
        // begin: 3 gives small letters, while 1, 2 and 4 give capitals.
        Yoppa::S.dotToDot_cntr = c.counter;
        YPStep9& s = startJoining("qqq");
        EXPECT_EQ(Yoppa::S.dotToDot_capital, c.capital);
        LineDrawing* d = s.drawingOnShow();
        EXPECT_EQ(d->getChildByName("cLetters")->visible, c.capital);
        EXPECT_EQ(d->getChildByName("sLetters")->visible, !c.capital);
        // QSound is expected in three of the four cases and the log runs on between them, so only
        // the increase by one is meaningful.
        const int before = plays(c.voice);
        ASSERT_TRUE(tapOn("hitQ"));
        EXPECT_EQ(plays(c.voice), before + 1);
        // Leaves the game so that the next case starts a fresh step with its own counter.
        root->onBackPressed_Game();
        settle();
    }
}

// Contact sheet of the 34 drawings, finished and as dots, written when asked.
TEST_F(DotStep, Sheets) {
    // Ordinary runs skip this test, as it writes images and checks nothing about them.
    const char* dir = std::getenv("DOT_SHEETS_DIR");
    if (!dir) GTEST_SKIP() << "set DOT_SHEETS_DIR to write the contact sheet";
    YPStep9& s = start("aaa");
    step(40);
    // The step's own drawing is taken off, or it would appear in the shots together with each
    // drawing added below.
    if (LineDrawing* own = s.drawingOnShow()) s.removeChild(own);
    for (const step9::DrawingRow& row : step9::kDrawings) {
        auto d = makeLineDrawing(row.number);
        d->x = step9::kOriginX;
        d->y = step9::kOriginY;
        s.addChild(d);
        // Each drawing is shot twice, first on the unjoined dots of frame 2 and then on its
        // picture frame, with a tick after each jump before the shot is taken.
        d->gotoAndStop(2);
        step();
        runner->shot(std::string(dir) + "/drawing" + std::to_string(row.number) + "-dots.png");
        d->gotoAndStop(d->pictureFrame());
        step();
        runner->shot(std::string(dir) + "/drawing" + std::to_string(row.number) + "-picture.png");
        s.removeChild(d.get());
    }
}

}  // namespace
