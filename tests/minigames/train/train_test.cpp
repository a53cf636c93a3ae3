// The train game: drops on the outlines, the pulse, the sparkle and the departure.
#include <gtest/gtest.h>

#include <string>

#include "minigames/MiniGameFixture.h"
#include "minigames/train/YPMiniStep_Train.h"
#include "minigames/train/TrainClips.h"
#include "runtime/events/PointerInput.h"
#include "sound/SoundIds.h"

namespace {

// Shared setup for the train tests. start() sets game, and fillAlpha() and the tests that use game
// directly depend on it, so call start() first. A second start() in the same test points game at a
// new game, so nothing read from the earlier one carries over.
class TrainGame : public MiniGameTest {
protected:
    YPMiniStep_Train& start() {
        game = &startGame<YPMiniStep_Train>(YPMiniStep_Train::kLevel);
        // The parts only begin to grow on the 20th frame and have no size before that, so a press
        // any earlier would find nothing to pick up. 30 ticks cover the wait and the growth.
        step(30);  // the parts have grown
        return *game;
    }
    rt::DisplayObject* find(const std::string& path) { return runner->find(path); }
    rt::Clip* clip(const std::string& path) { return dynamic_cast<rt::Clip*>(find(path)); }
    // The fill of a place of the train; it is transparent, so not on show for a path.
    double fillAlpha(const std::string& outline) {
        // The fill is reached through the display tree, because a lookup by path would miss it
        // while it is transparent. A missing outline or fill gives -1, which matches neither the 0
        // nor the 1 the tests expect, so a renamed child fails instead of passing as an empty
        // place.
        auto* place = game->childAs<rt::Container>(outline);
        rt::DisplayObject* fill = place ? place->getChildByName("objMC") : nullptr;
        return fill ? fill->alpha : -1;
    }
    void drop(const std::string& part, const std::string& over) {
        press(part);
        moveTo(over);
        release(over);
    }
    // Places a part and waits out its pulse.
    void place(const std::string& part) {
        // Each outline is named after its part, so "engine" goes to "alpha_engine". The pulse
        // lasts 24 ticks and no part can be picked up while it runs; without the 26 ticks, the
        // next press in a row of placements would be ignored.
        drop(part, "alpha_" + part);
        step(26);
    }
    YPMiniStep_Train* game = nullptr;
};

// Each row starts a new game, drags one part and checks the state at three points: while it is
// held, after the release, and then by hit or miss. The two front wheels have separate outlines
// and are not interchangeable, which is why "frontwheel" over "alpha_frontwheel1" counts as a
// miss.
TEST_F(TrainGame, APartLandsOnlyOnItsOwnOutline) {
    const struct {
        const char* part;
        const char* over;
        bool hit;
        double rotation;  // after a miss
    } cases[] = {
        {"engine", "alpha_smoke", false, 11.2},      // another part's outline
        {"driver", "compartment", false, -14},       // another part in the tray
        {"compartment", "bg", false, 10.5},          // the screen's own background
        {"frontwheel", "alpha_frontwheel1", false, 0},
        {"smoke", "pimmiMC", false, 7.2},
        {"engine", "alpha_engine", true, 0},
        {"frontwheel1", "alpha_frontwheel1", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " over " + c.over);
        start();
        rt::Ref<rt::DisplayObject> part(find(c.part));  // a placed part leaves the screen
        ASSERT_TRUE(part);
        // The place in the tray is read before the press, since a miss must bring the part back to
        // exactly this point.
        const double x = part->x, y = part->y;
        const auto mark = logMark();
        press(c.part);
        // Picking up straightens the part, enlarges it and takes off its shadow. The back button
        // is disabled for as long as the part is held.
        EXPECT_EQ(game->dragObject(), part.get());
        EXPECT_DOUBLE_EQ(part->scaleX, YPMiniStep_Train::kDragScale);
        EXPECT_EQ(part->rotation, 0);
        EXPECT_TRUE(part->filters.empty());
        EXPECT_FALSE(find("BtnBack")->mouseEnabled);
        moveTo(c.over);
        release(c.over);
        EXPECT_EQ(game->dragObject(), nullptr);
        EXPECT_TRUE(find("BtnBack")->mouseEnabled);
        // Exactly one of the two sounds plays for each release, counted from the mark so that
        // sounds from the start of the game don't matter.
        EXPECT_EQ(playsOf(SoundIds::SOUND_PLACINGSOUND, mark), c.hit ? 1 : 0);
        EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark), c.hit ? 0 : 1);
        EXPECT_EQ(game->droppingCntr, c.hit ? 1 : 0);
        const std::string outline = std::string("alpha_") + c.part;
        EXPECT_EQ(fillAlpha(outline), c.hit ? 1 : 0);
        if (c.hit) {
            EXPECT_FALSE(part->parent());
            EXPECT_FALSE(find(outline)->mouseEnabled);
            // A hit starts the pulse, which blocks picking until it ends. A miss has no pulse.
            EXPECT_FALSE(game->canPick);
        } else {
            // A miss undoes everything the press changed: the engine, for instance, was turned
            // from 11.2 to 0 and must be back at 11.2 with its shadow on.
            EXPECT_EQ(part->parent(), game);
            EXPECT_DOUBLE_EQ(part->x, x);
            EXPECT_DOUBLE_EQ(part->y, y);
            EXPECT_DOUBLE_EQ(part->scaleX, 1);
            EXPECT_DOUBLE_EQ(part->rotation, c.rotation);
            ASSERT_EQ(part->filters.size(), 1u);
            EXPECT_EQ(std::get<rt::DropShadowFilter>(part->filters[0]), YPMiniStep_Train::kShadow);
            EXPECT_TRUE(part->mouseEnabled);
        }
    }
}

// The edge is tested to the pixel: at x = 780 the engine is still held, and at 781 it goes back
// without a release.
TEST_F(TrainGame, LeavingTheAreaSendsThePartBackAtOnce) {
    start();
    rt::DisplayObject* engine = find("engine");
    const double x = engine->x, y = engine->y;
    press("engine");
    runner->move({780, 200}), step();
    EXPECT_EQ(game->dragObject(), engine);
    // Marked between the two moves, so the one drop sound must come from crossing the edge.
    const auto mark = logMark();
    runner->move({781, 200}), step();
    EXPECT_EQ(game->dragObject(), nullptr);
    EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark), 1);
    EXPECT_DOUBLE_EQ(engine->x, x);
    EXPECT_DOUBLE_EQ(engine->y, y);
    EXPECT_DOUBLE_EQ(engine->rotation, 11.2);
    // Over its outline without lifting the finger: nothing follows, the release drops nothing.
    moveTo("alpha_engine");
    release("alpha_engine");
    EXPECT_EQ(game->droppingCntr, 0);
    EXPECT_DOUBLE_EQ(engine->x, x);
}

// Placing a front wheel also fills the matching back wheel, which has no part of its own in the
// tray. The second back wheel is checked in each row to show that the pairing isn't mixed up.
TEST_F(TrainGame, AFrontWheelLightsAndPulsesItsBackWheel) {
    const struct {
        const char* wheel;
        const char* back;
        const char* other;
    } cases[] = {
        {"frontwheel", "alpha_backwheel", "alpha_backwheel1"},
        {"frontwheel1", "alpha_backwheel1", "alpha_backwheel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheel);
        start();
        const auto mark = logMark();
        drop(c.wheel, std::string("alpha_") + c.wheel);
        EXPECT_EQ(fillAlpha(c.back), 1);
        EXPECT_EQ(fillAlpha(c.other), 0);
        step(11);  // near the peak: both grow together
        EXPECT_GT(find(c.back)->scaleX, 1.3);
        EXPECT_DOUBLE_EQ(find(c.back)->scaleX, find(std::string("alpha_") + c.wheel)->scaleX);
        EXPECT_DOUBLE_EQ(find(c.other)->scaleX, 1);
        // During the pulse no part can be picked and the back button is dead.
        press("engine");
        EXPECT_EQ(game->dragObject(), nullptr);
        release("engine");
        // A true result from tapOn only says that the tap was made. That the button did nothing
        // shows in the next line, where the same game is still hosted.
        EXPECT_TRUE(tapOn("BtnBack"));
        EXPECT_EQ(hosted(), game->name);
        step(14);
        EXPECT_DOUBLE_EQ(find(c.back)->scaleX, 1);
        EXPECT_TRUE(game->canPick);
        EXPECT_EQ(playsOf(SoundIds::SOUND_APPEAR1, mark), 2) << "one for each peak";
        // The point is taken once and used for both press and release, so the engine is let go
        // where it was picked up, away from its outline, and goes back to the tray.
        const rt::Point engine = at("engine");
        runner->press(engine), step();
        EXPECT_TRUE(game->dragObject());
        runner->release(engine), step();
    }
}

TEST_F(TrainGame, NoPartCanBeTouchedInTheFirstTwentyFrames) {
    // The level is started by hand because start() would run past the frames this test looks at.
    Yoppa::S.currentLevel = YPMiniStep_Train::kLevel;
    root->startLevel2();
    auto* fresh = dynamic_cast<YPMiniStep_Train*>(root->container->step());
    ASSERT_TRUE(fresh);
    // The engine is probed at its tray position from the parts table, since at scale 0 it has no
    // area in which a point could be found.
    const rt::Point engineAt{YPMiniStep_Train::kParts[1].trayX, YPMiniStep_Train::kParts[1].trayY};
    while (fresh->startFrames < 19) step();
    EXPECT_EQ(fresh->getChildByName("engine")->scaleX, 0);
    EXPECT_NE(ctx->pointer().targetAt(engineAt)->name, "engine");
    const auto mark = logMark();
    step();  // the 20th frame: the parts grow
    EXPECT_EQ(playsOf(SoundIds::SOUND_APPEAR2, mark), 1);
    settle();
    step(12);
    EXPECT_EQ(ctx->pointer().targetAt(engineAt)->name, "engine");
}

TEST_F(TrainGame, TheSixthPartSparklesOnceThenTheTrainLeavesForTheShowcase) {
    start();
    const auto mark = logMark();
    // Five parts are placed with their pulses waited out. The sixth is only dropped, so that the
    // ticks of its pulse can be counted below.
    for (const char* part : {"driver", "engine", "smoke", "frontwheel", "compartment"}) place(part);
    auto* effects = game->childAs<StarGlow>("effects");  // hidden at rest
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->currentFrame(), 1);
    drop("frontwheel1", "alpha_frontwheel1");
    // The sparkle waits for the pulse's end (1 s) and shows at its place.
    int ticks = 0;
    while (effects->currentFrame() == 1 && ticks < 40) step(), ++ticks;
    EXPECT_EQ(ticks, 24);
    EXPECT_EQ(effects->currentFrame(), 2);
    EXPECT_EQ(effects->x, YPMiniStep_Train::kSparkleX);
    EXPECT_EQ(effects->y, YPMiniStep_Train::kSparkleY);
    // Frames 2 to 12 show; the tick that shows 13 starts the departure and the sparkle rests.
    for (int f = 3; f <= 12; ++f) {
        step();
        ASSERT_EQ(effects->currentFrame(), f);
        ASSERT_FALSE(find("Train"));
    }
    step();
    EXPECT_EQ(effects->currentFrame(), 1);
    auto* trainClip = dynamic_cast<train::Train*>(find("Train"));
    ASSERT_TRUE(trainClip);
    EXPECT_EQ(trainClip->currentFrame(), 2);
    EXPECT_EQ(trainClip->x, train::Train::kX);
    EXPECT_EQ(trainClip->y, train::Train::kY);
    EXPECT_EQ(game->getChildIndex(effects), game->numChildren() - 1);
    EXPECT_EQ(playsOf(SoundIds::SOUND_SPARK, mark), 1);
    EXPECT_EQ(playsOf(SoundIds::SOUND_TRAINANIM, mark), 1);
    EXPECT_EQ(playsOf(SoundIds::SOUND_ENGINEANIM, mark), 1);
    // The outlines of the six parts are gone once the train clip takes over, while the three
    // places without a part in the tray stay.
    for (const auto& p : YPMiniStep_Train::kParts) EXPECT_FALSE(find("alpha_" + std::string(p.name))) << p.name;
    for (const char* stays : {"alpha_backwheel", "alpha_backwheel1", "alpha_centerrod"}) EXPECT_TRUE(find(stays)) << stays;
    // No input needed: the showcase comes on the tick the train reaches frame 33, once.
    int frames = 0;
    while (root->GameState == "miniGames" && frames < 60) {
        // The clip moves one frame a tick. It starts on frame 2, so with 33 frames the last check
        // here sees frame 32 and the 31st step reaches 33 and changes the state. The clip is not
        // read after that.
        ASSERT_EQ(trainClip->currentFrame(), 2 + frames);
        int trains = 0;
        for (const auto& c : game->children()) trains += c->name == "Train";
        ASSERT_EQ(trains, 1);
        step(), ++frames;
    }
    EXPECT_EQ(frames, train::Train::kFrames - 2);
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_EQ(hosted(), "");
}

// Leaving cancels what is still to come: the pulse's second half, the train's call for the showcase.
TEST_F(TrainGame, TheBackKeyMidPulseOrMidDepartureLeavesNothingRunning) {
    start();
    drop("engine", "alpha_engine");
    // Four ticks are well before the peak, so no appear sound has played for this pulse yet. The
    // 40 ticks after leaving are longer than the whole pulse, so a surviving one would be heard.
    step(4);
    root->onBackPressed_Game(), step();
    ASSERT_EQ(root->GameState, "achievements2");
    auto mark = logMark();
    step(40);
    EXPECT_EQ(playsOf(SoundIds::SOUND_APPEAR1, mark), 0);

    start();
    for (const auto& p : YPMiniStep_Train::kParts) place(std::string(p.name));
    // Counted from the last drop, the sparkle starts at tick 24 and the train at tick 35. place()
    // has used 26 ticks, so 14 more lead to tick 40, with the train on its way but far from its
    // last frame.
    step(14);
    ASSERT_TRUE(find("Train"));
    root->onBackPressed_Game(), step();
    ASSERT_EQ(root->GameState, "achievements2");
    mark = logMark();
    step(40);
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_EQ(playsOf(SoundIds::SOUND_TRAINANIM, mark), 0);
}

}  // namespace
