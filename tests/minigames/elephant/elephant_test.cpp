// The elephant jigsaw: the break after the start delay, the drop of each piece on its own
// image's bounding box, the finished elephant's zoom and sparkle, and the way out.
#include <gtest/gtest.h>

#include "minigames/MiniGameFixture.h"
#include "minigames/elephant/YPMiniStep_Elephant.h"
#include "sound/SoundIds.h"

namespace {

using elephant::kPieces;
using elephant::Piece;

// Looks a piece up by its tray name. An unknown name records a failure and yields the first piece,
// so the returned reference stays valid and the test can run on to its end.
const Piece& piece(std::string_view tray) {
    for (const Piece& p : kPieces)
        if (p.tray == tray) return p;
    ADD_FAILURE() << tray;
    return kPieces[0];
}

class ElephantJigsaw : public MiniGameTest {
protected:
    // The game on "joinpart", its pieces in the tray.
    YPMiniStep_Elephant& startJigsaw() {
        game = &startGame<YPMiniStep_Elephant>(YPMiniStep_Elephant::kLevel);
        // The wait is capped at 60 ticks, so a game that never reaches "joinpart" fails the check
        // below and does not hang the run.
        for (int i = 0; i < 60 && game->elephantClip->currentLabel() != "joinpart"; ++i) step();
        EXPECT_EQ(game->elephantClip->currentLabel(), "joinpart");
        return *game;
    }
    // A piece is three objects: the tray piece and the target image live inside elephantClip,
    // while the proxy that follows the pointer is a child of the game itself. All three lookups
    // need `game` to be set.
    rt::DisplayObject* tray(const Piece& p) const { return game->elephantClip->getChildByName(p.tray); }
    rt::DisplayObject* image(const Piece& p) const { return game->elephantClip->getChildByName(p.image); }
    rt::DisplayObject* proxy(const Piece& p) const { return game->getChildByName(p.proxy); }
    // The box is used directly as pointer coordinates by dragTo(). It is also needed while the
    // image is still hidden, because an image shows only once its piece is placed.
    rt::Rect imageBox(const Piece& p) const { return image(p)->getBounds(nullptr); }
    static rt::Point middle(const rt::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    // Presses the tray piece, slides to `to` and lets go there.
    void dragTo(const Piece& p, rt::Point to) {
        // Each pointer action is followed by one tick, so a whole drag takes four. The halfway
        // move makes it a slide and not a single jump. A failed ASSERT here leaves only this
        // helper, and the calling test carries on.
        auto from = runner->pointOn(tray(p));
        ASSERT_TRUE(from) << p.tray;
        runner->press(*from), step();
        // The press lands on the tray piece, but what is dragged is its proxy.
        ASSERT_EQ(game->dragObject(), proxy(p)) << p.tray;
        runner->move({(from->x + to.x) / 2, (from->y + to.y) / 2}), step();
        runner->move(to), step();
        runner->release(to), step();
    }
    void place(const Piece& p) { dragTo(p, middle(imageBox(p))); }

    // Not owned. Each start sets it anew, so a pointer from an earlier round must not be used
    // after the game has been left.
    YPMiniStep_Elephant* game = nullptr;
};

TEST_F(ElephantJigsaw, BreaksApartOnTheFifteenthFrameIntoTheTrayWithTheImagesHidden) {
    game = &startGame<YPMiniStep_Elephant>(YPMiniStep_Elephant::kLevel);
    EXPECT_EQ(game->elephantClip->currentLabel(), "breakAnim");
    auto* breaking = game->elephantClip->childAs<rt::Clip>("elephant");
    ASSERT_TRUE(breaking);
    while (game->startFrames < 14) step();
    EXPECT_EQ(breaking->currentFrame(), 1) << "whole for 14 frames";
    // This is the 15th tick, on which the break starts to play from frame 1; the six ticks after
    // it bring it to frame 7, where the outer clip has moved on to the join frame and stopped.
    step();
    EXPECT_TRUE(breaking->isPlaying());
    step(6);
    EXPECT_EQ(game->elephantClip->currentFrame(), elephant::ElephantJigsaw::kJoinFrame) << "at the break's frame 7";
    EXPECT_FALSE(game->elephantClip->isPlaying());
    for (const Piece& p : kPieces) {
        ASSERT_TRUE(tray(p) && image(p)) << p.tray;
        EXPECT_TRUE(tray(p)->visible);
        EXPECT_FALSE(image(p)->visible);
        EXPECT_FALSE(proxy(p)->visible) << "proxies wait out of sight";
    }
}

TEST_F(ElephantJigsaw, APieceFitsOnlyInsideItsOwnImagesBoundingBox) {
    // The boxes are read through lambdas because the table is built before any game exists; each
    // `at` is called only after startJigsaw() has run for its row.
    const auto headBox = [this] { return imageBox(piece("elephanthead")); };
    const struct {
        const char* title;
        std::string_view piece;
        std::function<rt::Point()> at;
        bool fits;
        // Defaulted, so that just the row about the covered head has to set it.
        bool earFirst = false;
    } cases[] = {
        {"the head on its place", "elephanthead", [&] { return middle(headBox()); }, true},
        // The placed ear lies over the head's box there.
        {"the head under the placed ear", "elephanthead",
         [&] { return rt::Point{headBox().right() - 4, headBox().y + 30}; }, true, true},
        {"the head on its box's corner", "elephanthead",
         [&] { return rt::Point{headBox().right(), headBox().bottom()}; }, true},
        {"the head just past its box", "elephanthead",
         [&] { return rt::Point{headBox().x - 1, middle(headBox()).y}; }, false},
        {"the leg on the back half's place", "elephantleg",
         [&] { return middle(imageBox(piece("elephantbodyp2"))); }, false},
        {"the ear on the meadow", "elephantsmall", [] { return rt::Point{640, 60}; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        startJigsaw();
        const Piece& p = piece(c.piece);
        // With the ear placed first the count starts at 1, and a fitting head must take it to 2.
        const int before = c.earFirst ? 1 : 0;
        if (c.earFirst) place(piece("elephantsmall"));
        ASSERT_EQ(game->jigsawCount, before);
        // Marked after the ear is down, so its placing sound is not counted as the head's.
        const auto mark = logMark();
        dragTo(p, c.at());
        EXPECT_EQ(game->dragObject(), nullptr);
        EXPECT_EQ(game->jigsawCount, before + (c.fits ? 1 : 0));
        EXPECT_EQ(image(p)->visible, c.fits);
        EXPECT_EQ(tray(p)->visible, !c.fits) << "a placed piece stays out of the tray";
        // The proxy is parked at a different x for a hit and for a miss, so its position tells the
        // two endings apart.
        EXPECT_EQ(proxy(p)->x, c.fits ? YPMiniStep_Elephant::kPlacedProxyX : YPMiniStep_Elephant::kMissedProxyX);
        EXPECT_EQ(playsOf(SoundIds::SOUND_PLACINGSOUND, mark), c.fits ? 1 : 0);
        EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark), c.fits ? 0 : 1);
        EXPECT_EQ(game->targetObject != nullptr, c.fits) << "kept after a hit, forgotten after a miss";
        if (!c.fits) {
            const auto again = runner->pointOn(tray(p));
            ASSERT_TRUE(again) << "the piece can be taken again";
            runner->press(*again), step();
            EXPECT_EQ(game->dragObject(), proxy(p));
            // Let go again before leaving, so the row does not end in the middle of a drag.
            runner->release(*again), step();
        }
        // Leaving by the back key lets the next row open a new game with no piece placed.
        root->onBackPressed_Game(), step();
    }
}

TEST_F(ElephantJigsaw, LeavingTheDragAreaGivesThePieceBackWhileTheFingerIsDown) {
    startJigsaw();
    const Piece& p = piece("elephantbodyp2");
    const auto from = runner->pointOn(tray(p));
    ASSERT_TRUE(from);
    runner->press(*from), step();
    // The bottom edge belongs to the drag area: y 470 keeps the drag going, and 471, one step
    // further, ends it. x stays the same, so only y can be the cause.
    runner->move({from->x, 470}), step();
    EXPECT_EQ(game->dragObject(), proxy(p)) << "470 is inside";
    const auto mark = logMark();
    runner->move({from->x, 471}), step();
    EXPECT_EQ(game->dragObject(), nullptr);
    EXPECT_TRUE(tray(p)->visible);
    EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark), 1);
    // The pointer goes on to the middle of this piece's own image, where a live drag would count
    // as a hit. A count of 0 therefore shows that the drag really ended at the edge.
    runner->move(middle(imageBox(p))), step();
    runner->release(middle(imageBox(p))), step();
    EXPECT_EQ(game->jigsawCount, 0) << "no new drag without a new press";
}

TEST_F(ElephantJigsaw, TheFifthPieceShowsTheFinishedElephantWhichZoomsSparklesAndStays) {
    startJigsaw();
    for (const Piece& p : kPieces) {
        // Compared by address to stop before the last entry, whose placing is the event under
        // test.
        if (&p == &kPieces.back()) break;
        place(p);  // one after another, without a pause
    }
    EXPECT_EQ(game->jigsawCount, 4);
    const auto mark = logMark();
    place(kPieces.back());
    // The fifth piece does not leave the count at 5: finishing the jigsaw sets it back to 0.
    EXPECT_EQ(game->jigsawCount, 0);
    EXPECT_EQ(game->elephantClip->currentLabel(), "elephantAnim");
    EXPECT_FALSE(game->elephantClip->isPlaying());
    EXPECT_EQ(playsOf(SoundIds::SOUND_ELEPHANTANIM, mark), 1);
    // The release was the last tick; the zoom started in it.
    step(11);
    EXPECT_LT(game->elephantClip->scaleX, YPMiniStep_Elephant::kZoomPeak);
    step();
    EXPECT_DOUBLE_EQ(game->elephantClip->scaleX, YPMiniStep_Elephant::kZoomPeak);
    EXPECT_DOUBLE_EQ(game->elephantClip->scaleY, YPMiniStep_Elephant::kZoomPeak);
    EXPECT_FALSE(game->effects->isPlaying());
    step(12);
    EXPECT_DOUBLE_EQ(game->elephantClip->scaleX, elephant::kRestScale);
    EXPECT_DOUBLE_EQ(game->elephantClip->scaleY, elephant::kRestScale);
    EXPECT_TRUE(game->effects->isPlaying());
    EXPECT_EQ(game->effects->x, YPMiniStep_Elephant::kSparkleAt.x);
    EXPECT_EQ(game->effects->y, YPMiniStep_Elephant::kSparkleAt.y);
    step(2);
    EXPECT_EQ(playsOf(SoundIds::SOUND_SPARK, mark), 1);
    // A long wait with nothing touched: the finished elephant stays on show until the back button
    // is tapped.
    step(100);
    EXPECT_EQ(root->GameState, "miniGames") << "no end of its own";
    EXPECT_EQ(game->elephantClip->currentLabel(), "elephantAnim");
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "achievements2");
}

}  // namespace
