// The stroke engine, the same cases for the capital (step 3) and the small letter (step 5).
#include <optional>

#include "TracingFixture.h"
#include "character/HostTable.h"
#include "runtime/backend/headless/Frame.h"
#include "runtime/display/Bitmap.h"

namespace {

int reached(const TracingStep& s) { return static_cast<int>(std::count(s.hit.begin(), s.hit.end(), true)); }

// Matches the current clip against a table of clips, so the tests do not depend on which of them
// was picked.
bool wrongOnShow(const TracingStep& s) { return character::contains(character::kW9, s.currentBaby); }

// The line draws something visible.
bool lineShows(const TracingStep& s) {
    // A shape can remain after a wipe, so its existence is not enough. At least one line style
    // with a width above 0 must be among its drawing commands.
    if (!s.myShape) return false;
    for (const auto& c : s.myShape->graphics.commands())
        if (const auto* l = std::get_if<rt::Graphics::SetLine>(&c); l && l->style.width > 0) return true;
    return false;
}

}  // namespace

class TracingEngine : public TracingTest, public ::testing::WithParamInterface<int> {
protected:
    // Small and capital l: one stroke of seven checkpoints.
    TracingStep& startL() {
        TracingStep& s = start("lll", GetParam());
        // Keeps the step alive in the fixture while the test uses the plain reference.
        keep_ = &s;
        untilTracing(s);
        untilResting(s);
        return s;
    }
    // Waits for the resting clip, so that a wrong clip seen later can only come from the strokes
    // made by the test.
    void untilResting(TracingStep& s) {
        for (int i = 0; i < 200 && s.currentBaby != "pimmiNormal"; ++i) step();
        ASSERT_EQ(s.currentBaby, "pimmiNormal");
    }
    // Stage bounds of checkpoint k on the letter's current frame, or an empty rectangle when that
    // frame has no such child.
    rt::Rect area(TracingStep& s, int k) {
        const auto* o = s.letter()->getChildByName("hit" + std::to_string(k));
        return o ? o->getBounds(nullptr) : rt::Rect::empty();
    }
    // The first point along the stroke inside checkpoint k and outside every earlier one.
    rt::Point firstOnlyIn(TracingStep& s, int k) {
        // Neighbouring checkpoints may overlap. A point that also lay in an earlier one could be
        // taken as that one, so such points are passed over.
        for (auto p : along(s, 1)) {
            bool earlier = false;
            for (int j = 1; j < k; ++j) earlier = earlier || area(s, j).contains(p.x, p.y);
            if (!earlier && area(s, k).contains(p.x, p.y)) return p;
        }
        // This failure does not stop the test, so the caller goes on with the point 0,0.
        ADD_FAILURE() << "no point only in hit" << k;
        return {};
    }

    rt::Ref<TracingStep> keep_;
};

// The parameter is the level handed to start, and the generated name tells the two forms apart in
// the results.
INSTANTIATE_TEST_SUITE_P(BothForms, TracingEngine, ::testing::Values(3, 5),
                         [](const auto& info) { return info.param == 3 ? "Capital" : "Small"; });

TEST_P(TracingEngine, SkippingACheckpointWipesGoingBackDoesNot) {
    TracingStep& s = startL();
    const auto pts = along(s, 1);
    // From the start straight into hit4.
    press(pts.front());
    move(pts.front());
    // hit2 and hit3 have not been reached, so arriving in hit4 counts as a skip and clears hit1 as
    // well.
    move(firstOnlyIn(s, 4));
    step();
    EXPECT_EQ(reached(s), 0) << "wiped";
    EXPECT_FALSE(lineShows(s));
    EXPECT_TRUE(wrongOnShow(s)) << s.currentBaby;
    // Only one tick has passed since the wipe, so a count above 1 would mean the idle time had
    // carried on from before.
    EXPECT_LE(s.waitingTimeH, 1) << "the wipe set the idle count back";

    // The same press on, along the stroke and back over what it reached.
    moveAlong(along(s, 1, 0, 0.5));
    moveAlong(along(s, 1, 0.1, 0.2));
    step();
    EXPECT_GE(reached(s), 3) << "going back keeps what was reached";
    release(pts.front());
    step();
}

TEST_P(TracingEngine, ReleaseKeepsTheCheckpointsAndTheNextPressGoesOn) {
    TracingStep& s = startL();
    const auto pts = along(s, 1);
    press(pts.front());
    moveAlong(along(s, 1, 0, 0.6));
    // Equal start and end values give a single point, the place where the finger is lifted.
    release(along(s, 1, 0.6, 0.6).front());
    step();
    const int kept = reached(s);
    EXPECT_GE(kept, 4);
    EXPECT_TRUE(wrongOnShow(s)) << "a lift before the end asks for a reaction";
    EXPECT_FALSE(s.isDown);

    // On again from the start, straight to where the finger was lifted.
    press(pts.front());
    move(pts.front());
    // Jumping from the start to 0.6 of the length is no skip this time, since the checkpoints in
    // between were kept from the first press.
    moveAlong(along(s, 1, 0.6, 1));
    step();
    EXPECT_EQ(s.letter()->currentFrame(), 2) << "the stroke is completed";
}

TEST_P(TracingEngine, AfterAWipeTheSamePressStillCompletesUnseen) {
    TracingStep& s = startL();
    const auto pts = along(s, 1);
    // Remembers the log's length so that only sounds played after this point are searched below.
    const std::size_t mark = ctx->mixer().log().entries().size();
    press(pts.front());
    moveAlong(along(s, 1, 0, 0.3));
    // A point far off the letter wipes the stroke but does not end the press.
    move({790, 470});
    step();
    EXPECT_EQ(reached(s), 0);
    EXPECT_TRUE(s.isDown);
    moveAlong(pts);
    step();
    // The checkpoints count again after the wipe although no line is drawn until another press, so
    // the stroke completes unseen.
    EXPECT_FALSE(lineShows(s));
    EXPECT_EQ(s.letter()->currentFrame(), 2);
    bool placed = false;
    const auto& log = ctx->mixer().log().entries();
    for (std::size_t i = mark; i < log.size(); ++i) placed = placed || log[i].asset == "PlacingSound";
    EXPECT_TRUE(placed) << "the stroke sound";
}

TEST_P(TracingEngine, LastCheckpointCompletesWithTheFingerDownAndItsReleaseIsQuiet) {
    TracingStep& s = startL();
    traceStroke(s, 1, false);
    EXPECT_EQ(s.letter()->currentFrame(), 2);
    // Completion does not wait for the release. Until the finger lifts, done stays set and further
    // picks are refused.
    EXPECT_TRUE(s.isDown);
    EXPECT_TRUE(s.done);
    EXPECT_FALSE(s.canPick);
    const auto pts = along(s, 1);
    moveAlong(along(s, 1, 0.5, 1));
    release(pts.back());
    step();
    // The release clears done. Without that mark it would be taken as a lift before the end and
    // bring up a reaction.
    EXPECT_FALSE(s.done);
    EXPECT_EQ(s.currentBaby, "pimmiNormal") << "no reaction";
}

TEST_P(TracingEngine, PressesInTheFadeInOrAfterTheLastStrokeDoNothing) {
    TracingStep& s = start("lll", GetParam());
    keep_ = &s;
    // Waits just until the letter has been added to a parent, which is early enough for the fade
    // to be still running.
    for (int i = 0; i < 60 && !s.letter()->parent(); ++i) step();
    ASSERT_FALSE(s.canPick) << "still fading in";
    const std::string before = s.currentBaby;
    const auto pts = along(s, 1);
    press(pts.front());
    moveAlong(pts);
    release(pts.back());
    step();
    EXPECT_FALSE(s.isDown);
    EXPECT_EQ(s.letter()->currentFrame(), 1);
    EXPECT_EQ(s.currentBaby, before) << "no accepted press: its release asks for nothing";

    untilTracing(s);
    traceStroke(s, 1);
    ASSERT_EQ(s.letter()->currentFrame(), 2);
    // The only stroke of this letter is finished, so a press on its old start must not be
    // accepted.
    press(pts.front());
    step();
    EXPECT_FALSE(s.isDown);
}

TEST_P(TracingEngine, TheWhiteLineShowsOnlyInsideTheMaskAndGoesWithAWipe) {
    TracingStep& s = startL();
    const auto pts = along(s, 1, 0, 0.5);
    const auto& art = tracing::letterArt(s.form, s.letter()->letterPlace());
    const double stem = art.stem * tracing::formScale(s.form);
    // Beside the stem, outside the letter but still inside the checkpoints' corridor.
    const rt::Point mid = pts[pts.size() / 2];
    // The stem is upright, so moving sideways leaves it. Its edge is half a stem from the centre
    // line: a stem of 40 pixels ends at 20, and this point lies at 30.
    const rt::Point beside{mid.x + stem * 0.75, mid.y};
    press(pts.front());
    moveAlong(pts);
    move(beside);
    move(mid);
    step();
    // The line must still exist here, or the dark pixel beside the stem could come from a wipe and
    // not from the mask.
    ASSERT_TRUE(lineShows(s)) << "no wipe";
    // White means red, green and blue each above 240, which allows for slight blending. Alpha is
    // ignored.
    auto white = [](std::uint32_t argb) { return (argb & 0xFF) > 0xF0 && ((argb >> 8) & 0xFF) > 0xF0 && ((argb >> 16) & 0xFF) > 0xF0; };
    auto frame = rt::renderFrame(ctx->stage());
    const rt::Point inside = pts[pts.size() / 3];
    EXPECT_TRUE(white(frame->getPixel32(static_cast<int>(inside.x), static_cast<int>(inside.y))));
    EXPECT_FALSE(white(frame->getPixel32(static_cast<int>(beside.x), static_cast<int>(beside.y))));

    move({790, 470});
    step();
    frame = rt::renderFrame(ctx->stage());
    EXPECT_FALSE(white(frame->getPixel32(static_cast<int>(inside.x), static_cast<int>(inside.y))));
}

// The no-go area inside the counter wipes the stroke even where it lies in a checkpoint.
TEST_F(TracingTest, NoGoAreaWipesEvenInsideACheckpoint) {
    struct Case {
        const char* code;
        int level;
    };
    for (const Case c : {Case{"ooo", 3}, Case{"qqq", 3}, Case{"aaa", 5}, Case{"ooo", 5}, Case{"qqq", 5}}) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.level));
        TracingStep& s = start(c.code, c.level);
        rt::Ref<TracingStep> keep(&s);
        untilTracing(s);
        TraceLetterClip* l = s.letter();
        // Stopping at 0.85 of the stroke reaches at least five checkpoints without completing it,
        // so there is progress to lose.
        const auto pts = along(s, 1, 0, 0.85);
        press(pts.front());
        moveAlong(pts);
        step();
        ASSERT_GE(std::count(s.hit.begin(), s.hit.end(), true), 5);
        // A point of hit8 inside a checkpoint whose predecessor is reached.
        const rt::Rect noGo = l->getChildByName("hit8")->getBounds(nullptr);
        // Scans hit8 in steps of 2 pixels for a point that also lies in a checkpoint k whose
        // predecessor is reached. hit counts from 0, so for k = 5 the entry hit[3] stands for
        // hit4. Moving there would be allowed by the order of the checkpoints, which leaves the
        // no-go area as the only cause of a wipe.
        std::optional<rt::Point> target;
        for (double y = noGo.y; y <= noGo.bottom() && !target; y += 2)
            for (double x = noGo.x; x <= noGo.right() && !target; x += 2)
                for (int k = 2; k <= 7 && !target; ++k)
                    if (s.hit[static_cast<std::size_t>(k - 2)] &&
                        l->getChildByName("hit" + std::to_string(k))->getBounds(nullptr).contains(x, y))
                        target = rt::Point{x, y};
        ASSERT_TRUE(target) << "hit8 overlaps no reached checkpoint";
        move(*target);
        step();
        EXPECT_EQ(std::count(s.hit.begin(), s.hit.end(), true), 0);
        EXPECT_EQ(l->currentFrame(), 1);
        // The press is ended and the selection brought back before the next case, so no finger or
        // letter carries over.
        release(*target);
        step();
        root->createSelection();
        settle();
    }
}
