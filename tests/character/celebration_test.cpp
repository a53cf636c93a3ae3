// The end-of-step celebrations: the shared bag, how each celebration ends its step, step 10's
// car, the balloons, and the tap splash.
#include <algorithm>
#include <map>
#include <set>

#include "CharacterFixture.h"
#include "art/Palette.h"
#include "character/BoardClips.h"

namespace {

using namespace chartest;
using SC = SoundIds;

// The keys SetUp puts into the bag. Seven draws gathered in a set equal this one, in any order, if
// none repeats.
const std::set<std::string> kSeven = {"confettie1", "confettie2", "confettie3", "confettie4",
                                      "confettie5", "confettie6", "confettie7"};

// Tests steer the draw through Yoppa::S.confettieArray, the bag the steps share: with one key in
// it rndmConfettie() has no other choice. Set the bag and take any log mark before celebrate(),
// because the first sounds already start in the tick it runs.
class Celebration : public CharacterTest {
protected:
    // A new step (the bag refilled as its init does) that starts its celebration in a tick.
    TestStep& celebrate(HostKind kind = HostKind::Step2) {
        // The fixture's hosts list still holds the former steps, so taking them off the stage does
        // not destroy them. Their frame handlers are switched off first, so that no old
        // celebration counts on beside the new one.
        retireHosts();
        LearningStepHost::refillConfettieArray();
        TestStep& step = makeStep(kind);
        // The call comes in the input phase and the same tick goes on to the frame phase, so the
        // returned step already has one tick of its celebration behind it.
        inTick([&] { step.rndmConfettie(); });
        return step;
    }
    // The sound log index of the id's first start since `from`, or the log's size.
    std::size_t firstPlay(int id, std::size_t from) const {
        const auto& e = ctx->mixer().log().entries();
        for (std::size_t i = from; i < e.size(); ++i)
            if (e[i].action == rt::SoundLogEntry::Action::Play && e[i].asset == findSoundAssetRow(id)->asset) return i;
        // A sound that did not start counts as later than all that did, so check with plays() that
        // both exist before comparing two positions.
        return e.size();
    }
    // Ticks until pred() holds; the number of ticks taken, or -1.
    template <class Pred>
    int ticksUntil(Pred pred, int limit = 400) {
        // Ticks before it looks, so the smallest answer is 1 even when pred() held at the call.
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (pred()) return i;
        }
        return -1;
    }
};

TEST_F(Celebration, BagShowsAllSevenOnceThenCyclesOfSixWithoutTheBalloons) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ctx->random().reseed(seed);
        // The last round for the previous seed leaves the bag empty, and a refill holds six keys
        // without confettie2. The first seven draws can match kSeven only if the full bag is put
        // back here.
        Yoppa::S.confettieArray.assign(kSeven.begin(), kSeven.end());
        std::vector<std::string> keys;
        for (int i = 0; i < 7 + 3 * 6; ++i) keys.push_back(celebrate()._str2222);
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.begin() + 7), kSeven);
        for (int cycle = 0; cycle < 3; ++cycle) {
            // Cycle 0 covers keys 7 to 12, cycle 1 keys 13 to 18 and cycle 2 keys 19 to 24. Six
            // different keys in a slice mean that none came twice before the bag was empty.
            const auto from = keys.begin() + 7 + cycle * 6;
            std::set<std::string> six(from, from + 6);
            EXPECT_EQ(six.size(), 6u);
            EXPECT_EQ(six.count("confettie2"), 0u);
        }
    }
}

// The parachute draws its praise board in every step; the flight and the car draw one only in
// the steps whose celebration says so (the plane draws its own when it stops).
TEST_F(Celebration, RidesDrawTheirBoardWhereTheStepSays) {
    struct Case {
        HostKind kind;
        bool parachute, flight, car;
    };
    const Case cases[] = {
        {HostKind::Step1, true, true, true},  {HostKind::Step2, true, false, false},
        {HostKind::Step4, true, false, false}, {HostKind::Step6, true, false, false},
        {HostKind::Step8, true, false, false}, {HostKind::Step9, true, true, true},
    };
    for (const Case& c : cases) {
        for (const auto& [key, draws] : {std::pair{"confettie5", c.parachute}, std::pair{"confettie6", c.flight},
                                         std::pair{"confettie7", c.car}}) {
            SCOPED_TRACE(std::string("step ") + std::to_string(stepNumber(c.kind)) + " " + key);
            // The refill inside celebrate() has to leave a bag that still holds a key as it is, or
            // another key could be drawn.
            Yoppa::S.confettieArray = {key};
            TestStep& step = celebrate(c.kind);
            ASSERT_EQ(step._str2222, key);
            // Only the start tick has run by now, so the board must be drawn as the ride starts.
            // Its numbers are 1 to 3; 0 in a new step means that none was drawn.
            if (draws) {
                EXPECT_GE(step.boardRndm, 1);
                EXPECT_LE(step.boardRndm, 3);
            } else {
                EXPECT_EQ(step.boardRndm, 0);
            }
        }
    }
}

TEST_F(Celebration, StepTenAlwaysTakesTheCar) {
    const std::vector<std::vector<std::string>> bags = {{"confettie3", "confettie7", "confettie1"}, {"confettie2"}};
    for (const auto& bag : bags) {
        Yoppa::S.confettieArray = bag;
        TestStep& step = celebrate(HostKind::Step10);
        EXPECT_EQ(step.currentBaby, "pimmiOnCar");
        std::vector<std::string> expected = bag;
        // Taking the car removes its own key and keeps the order of the rest: {3, 7, 1} becomes
        // {3, 1}. The bag without confettie7 stays {2}, so nothing else is drawn in its place.
        expected.erase(std::remove(expected.begin(), expected.end(), "confettie7"), expected.end());
        EXPECT_EQ(Yoppa::S.confettieArray, expected);
    }
}

TEST_F(Celebration, ALeavingStepStartsNothingAndKeepsTheBag) {
    TestStep& step = makeStep(HostKind::Step6);
    // This makes isLeaving() true. rndmConfettie() must then return before it takes a key from the
    // bag and before onCelebrationStart(), which would set canHit to false.
    step.endGame = true;
    step.rndmConfettie();
    EXPECT_EQ(Yoppa::S.confettieArray.size(), 7u);
    EXPECT_FALSE(step._starDone);
    EXPECT_TRUE(step.canHit);
    EXPECT_EQ(step.numChildren(), 1) << "only the holder";
}

TEST_F(Celebration, OverlaysEndAfterTheirFramesWhateverTheChildDoes) {
    struct Case {
        const char* key;
        int frames;
        int sound1, sound2;  // started in this order
    };
    // The frame counts belong to the step. The overlay clips run longer, for at least 37, 102 and
    // 82 frames, so the end cannot come from a clip reaching its last frame. A sound2 of -1 means
    // there is no second sound.
    const Case cases[] = {{"confettie1", 35, SC::SOUND_CROWDSOUND, SC::SOUND_PAPERCONFETTIE},
                          {"confettie2", 100, SC::SOUND_CROWD2, -1},
                          {"confettie3", 80, SC::SOUND_SPARKLING, SC::SOUND_CROWD3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Yoppa::S.confettieArray = {c.key};
        const std::size_t mark = logMark();
        const int popups = launcher->popups;
        TestStep& step = celebrate();
        EXPECT_FALSE(step.canPick);
        EXPECT_FALSE(step.canHit);
        EXPECT_EQ(plays(c.sound1, mark), 1);
        if (c.sound2 >= 0) {
            EXPECT_EQ(plays(c.sound2, mark), 1);
            EXPECT_LT(firstPlay(c.sound1, mark), firstPlay(c.sound2, mark));
        }
        EXPECT_EQ(launcher->popups, popups + 1);
        EXPECT_TRUE(step.log.clearedFor.empty()) << "overlays leave the step's art";
        EXPECT_EQ(step.currentBaby, "pimmiNormal");
        rt::DisplayObject* overlay = step.getChildAt(step.numChildren() - 1);
        // Counted from the frame after the start, wherever in its tick the step started it.
        EXPECT_EQ(ticksUntil([&] { return step.log.randomLevels > 0; }), c.frames);
        EXPECT_EQ(overlay->parent(), nullptr);
        if (c.key == std::string("confettie2")) {
            EXPECT_EQ(step._endEffect2->currentFrame(), 1);
        }
        tick(20);
        EXPECT_EQ(step.log.randomLevels, 1);
        EXPECT_FALSE(step._starDone);
    }
}

TEST_F(Celebration, ArrivalsLaughFiftyFramesThenLeaveOrStay) {
    struct Case {
        const char* key;
        const char* field;
        int crowd;
        bool leaves;
    };
    const Case cases[] = {{"confettie4", "pimmiWithPlane", SC::SOUND_CROWD4, true},
                          {"confettie5", "pimmiParachute", SC::SOUND_CROWD5, false},
                          {"confettie6", "pimmiFlying", SC::SOUND_CROWD6, true},
                          {"confettie7", "pimmiOnCar", SC::SOUND_CROWD3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Yoppa::S.confettieArray = {c.key};
        const std::size_t mark = logMark();
        // Step 9 is used because its parachute, flight and car all draw a board.
        TestStep& step = celebrate(HostKind::Step9);
        auto* clip = step.childAs<rt::Clip>(c.field);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(step.currentBaby, c.field);
        EXPECT_EQ(step.log.clearedFor, std::vector<std::string>{c.key});
        EXPECT_EQ(plays(c.crowd, mark), 1);
        // Read after the start tick, so that the one popup expected below can only come later,
        // with the board.
        const int popups = launcher->popups;
        const int laugh = ticksUntil([&] { return step.isHappy; });
        ASSERT_GT(laugh, 0);
        EXPECT_TRUE(sounding(SC::SOUND_LAUGH));
        EXPECT_EQ(launcher->popups, popups + 1) << "the board tells the launcher";
        // The plane's and the parachute's board show and say the same praise.
        if (auto* board = dynamic_cast<rt::Clip*>(clip->findPath("baby.baby2.board"))) {
            EXPECT_EQ(board->currentFrame(), step.boardRndm);
            EXPECT_EQ(plays(character::boardVoice(step.boardRndm), mark), 1);
        }
        // The wait above ended in the tick that first showed isHappy, so this counts the whole
        // length of the laugh.
        const int laughEnd = ticksUntil([&] { return !step.isHappy; });
        EXPECT_EQ(laughEnd, LearningStepHost::kLaughFrames);
        EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
        if (c.leaves) {
            EXPECT_EQ(clip->currentLabel(), "ani2");
            EXPECT_EQ(step.log.randomLevels, 0);
            const int departure = ticksUntil([&] { return step.log.randomLevels > 0; });
            // The departure runs from ani2 to the last frame, one frame a tick. The plane has 47
            // frames and ani2 on 32, which gives 15 ticks.
            EXPECT_EQ(departure, clip->totalFrames() - clip->frameOf("ani2"));
            EXPECT_EQ(step.currentBaby, "");
            EXPECT_EQ(clip->parent(), &step) << "stays until the step goes";
        } else {
            EXPECT_EQ(step.log.randomLevels, 1) << "the parachute ends the step as the laugh stops";
            EXPECT_EQ(step.currentBaby, c.field);
        }
        tick(30);
        EXPECT_EQ(step.log.randomLevels, 1);
    }
}

TEST_F(Celebration, StepTenEndsOnTheLaughOrAfterAHundredFrames) {
    Yoppa::S.confettieArray = {"confettie7"};
    TestStep& step = celebrate(HostKind::Step10);
    auto* car = step.pimmiOnCar.get();
    ASSERT_NE(car, nullptr);
    const int faded = ticksUntil([&] { return step.log.phaseComplete > 0; });
    EXPECT_EQ(faded, 1) << "the balloons fade two frames after the car starts";
    const int end = ticksUntil([&] { return step.log.finishedPhase > 0; });
    ASSERT_GT(end, 0);
    // Both waits and the start tick inside celebrate() belong to one count, hence the + 1. The
    // laugh has to end the step by the hundredth frame.
    EXPECT_LE(end + faded + 1, 100);
    EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
    EXPECT_EQ(car->currentFrame(), PimmiOnCar::kStopFrame) << "the car never leaves in step 10";
    EXPECT_EQ(step.log.randomLevels, 0);

    // Without a laugh (the board never reaches its frame) the count ends it at 100.
    Yoppa::S.confettieArray = {};
    TestStep& quiet = celebrate(HostKind::Step10);
    quiet.pimmiOnCar->stop();
    // These 99 ticks and the start tick make the 100.
    EXPECT_EQ(ticksUntil([&] { return quiet.log.finishedPhase > 0; }), 99);
}

TEST_F(Celebration, EachBalloonPopsOnceAndPopsChangeNothing) {
    Yoppa::S.confettieArray = {"confettie2"};
    TestStep& step = celebrate();
    const std::size_t mark = logMark();
    int popped = 0;
    // 99 ticks stay one short of the overlay's 100 frames, so balloons are popped up to the last
    // moment and the single tick after the loop brings the end.
    for (int t = 1; t < 100; ++t) {
        tick();
        for (int n = 1; n <= 20; ++n) {
            const std::string name = "bl" + std::to_string(n);
            auto* balloon = dynamic_cast<rt::Container*>(step._endEffect2->getChildByName(name));
            if (!balloon) continue;
            auto* body = balloon->childAs<rt::Clip>("ballon");
            // Read before the pops: a balloon popped in an earlier tick stands on frame 2 and is
            // not counted again, so popped can reach exactly 20.
            const bool whole = body->currentFrame() == 1;
            EXPECT_TRUE(step.popCelebrationBalloon(name));
            // A second pop still answers true but must start no sound, which is why 20 plays are
            // expected after many more calls.
            EXPECT_TRUE(step.popCelebrationBalloon(name));
            popped += whole ? 1 : 0;
            EXPECT_EQ(body->currentFrame(), 2);
        }
    }
    EXPECT_EQ(popped, 20);
    EXPECT_EQ(plays(SC::SOUND_BALLOONSOUND, mark), 20);
    EXPECT_EQ(step.log.randomLevels, 0);
    tick();
    EXPECT_EQ(step.log.randomLevels, 1);
    for (const char* other : {"bl0", "bl21", "bl01", "blue", "b1"}) {
        EXPECT_FALSE(LearningStepHost::isBalloonName(other)) << other;
    }
}

TEST_F(Celebration, BalloonsComeInFourWavesOfFive) {
    Yoppa::S.confettieArray = {"confettie2"};
    TestStep& step = celebrate();
    std::map<int, int> firstSeen;  // wave frame -> balloons new on it
    std::set<std::string> known;
    // Pass t sees frame t + 2, so 80 passes run to frame 81, past the last wave on 62.
    for (int t = 0; t < 80; ++t) {
        const int frame = step._endEffect2->currentFrame();
        for (const auto& c : step._endEffect2->children())
            if (known.insert(c->name).second) ++firstSeen[frame];
        tick();
    }
    EXPECT_EQ(firstSeen, (std::map<int, int>{{2, 5}, {23, 5}, {43, 5}, {62, 5}}));
    EXPECT_EQ(known.size(), 20u);
}

TEST_F(Celebration, SplashesAreTintedTopmostAndTakeThemselvesOff) {
    TestStep& step = makeStep(HostKind::Step1);
    std::set<std::uint32_t> tints;
    for (int i = 0; i < 300; ++i) {
        step.randomColors();
        const auto& t = step._color;
        // Packs the offsets as 0xRRGGBB: 255, 128 and 0 give 0xFF8000. The red multiplier must be
        // 0 so that the splash's own red does not mix into the tint.
        tints.insert((std::uint32_t(t.redOffset) << 16) | (std::uint32_t(t.greenOffset) << 8) | std::uint32_t(t.blueOffset));
        EXPECT_EQ(t.redMultiplier, 0);
    }
    EXPECT_EQ(tints, std::set<std::uint32_t>(art::kTintColours.begin(), art::kTintColours.end()));

    const std::size_t mark = logMark();
    ClickEffect* first = nullptr;
    ClickEffect* second = nullptr;
    // The splashes start on frame 2, one tick apart. When the second starts the first is on 3, so
    // four more ticks bring them to 7 and 6, and the second needs one tick more to go.
    inTick([&] { first = step.showClickEffect({100, 200}); });
    inTick([&] { second = step.showClickEffect({300, 220}); });
    EXPECT_EQ(plays(SC::SOUND_SPLASHSOUND2, mark), 2);
    EXPECT_EQ(step.getChildAt(step.numChildren() - 1), second);
    EXPECT_DOUBLE_EQ(second->x, 300);
    EXPECT_EQ(second->colorTransform, step._color);
    // The splashes take themselves off the step; these references keep them alive so that parent()
    // can still be read.
    rt::Ref<ClickEffect> keepFirst(first), keepSecond(second);
    tick(4);
    EXPECT_EQ(first->parent(), nullptr) << "gone on reaching frame 7";
    EXPECT_EQ(second->parent(), &step);
    tick();
    EXPECT_EQ(second->parent(), nullptr);
}

}  // namespace
