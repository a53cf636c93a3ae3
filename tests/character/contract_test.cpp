// The character contract in every kind of host: the idle prompt, which clips a reaction may
// replace, the praise that cuts a voice, and where and how a clip's end brings Pimmi back.
#include <array>
#include <optional>
#include <set>

#include "CharacterFixture.h"
#include "character/HostTable.h"
#include "character/ReactionClips.h"

namespace {

using namespace chartest;
using character::contains;
using SC = SoundIds;

// The explicit size must match the list: a kind left out would still compile and leave a
// value-initialised element at the end, while one too many fails to compile.
constexpr std::array<HostKind, 11> kAllHosts = {HostKind::Step1, HostKind::Step2, HostKind::Step3, HostKind::Step4,
                                                HostKind::Step5, HostKind::Step6, HostKind::Step7, HostKind::Step8,
                                                HostKind::Step9, HostKind::Step10, HostKind::Rabbit};

class Contract : public CharacterTest {
protected:
    // The rabbit is built from its own host type, so it branches off before makeStep. Tests that
    // loop over kinds empty the stage with host->removeChildren() at the end of a pass, so the
    // next host is ticked alone.
    PimmiHost& makeAny(HostKind kind) {
        if (kind == HostKind::Rabbit) return makeHost<TestRabbit>();
        return makeStep(kind);
    }
};

// Counted frames 1 to 200 leave her at rest. Frame 201 shows a clip from the host's idle list and
// the count already reads 1 again, because that frame opens the next round. Whether the prompter
// then pauses is the host's promptHoldsIdle setting, which isWaitingH must mirror.
TEST_F(Contract, IdlePromptComesOnThe201stCountedFrameInEveryHost) {
    for (HostKind kind : kAllHosts) {
        SCOPED_TRACE(stepNumber(kind));
        PimmiHost& h = makeAny(kind);
        // Frames are counted only while isWaitingH is false, so it is cleared before the first
        // tick.
        h.isWaitingH = false;
        tick(200);
        EXPECT_EQ(h.currentBaby, "pimmiNormal");
        EXPECT_EQ(h.waitingTimeH, 200);
        tick();
        EXPECT_TRUE(contains(h.hostRow().idle, h.currentBaby)) << h.currentBaby;
        EXPECT_EQ(h.waitingTimeH, 1);
        EXPECT_EQ(h.isWaitingH, h.hostRow().promptHoldsIdle);
        EXPECT_EQ(h.current()->currentFrame(), 2);
        host->removeChildren();
    }
}

// Reaching the threshold during another clip uses up that round: the count drops to 1 with no
// prompt. showNormal() must leave the count alone, since 1 plus 199 ticks makes 200 and the next
// tick prompts. Had it gone back to 0, that last tick would only reach 200 and she would still be
// at rest.
TEST_F(Contract, IdleCountRestartsWhenThresholdPassesAwayFromRest) {
    TestStep& step = makeStep(HostKind::Step1);
    step.addPimmi("PimmiTalk2");
    step.isWaitingH = false;
    step.showPimmi("pimmiTalk2");
    tick(201);
    EXPECT_EQ(step.currentBaby, "pimmiTalk2") << "no prompt while she talks";
    EXPECT_EQ(step.waitingTimeH, 1);
    step.showNormal();
    tick(199);
    EXPECT_EQ(step.currentBaby, "pimmiNormal");
    tick();
    EXPECT_NE(step.currentBaby, "pimmiNormal");
}

// 450 ticks are more than two full rounds of 200, so a count that ran at all would have shown
// itself, either in waitingTimeH or as a clip added to the empty container.
TEST_F(Contract, NoClipNamedMeansNoPromptAndNoCount) {
    TestStep& step = makeStep(HostKind::Step2);
    step.pimmiMC->removeChildren();
    step.currentBaby = "";
    step.isWaitingH = false;
    tick(450);
    EXPECT_EQ(step.waitingTimeH, 0);
    EXPECT_EQ(step.pimmiMC->numChildren(), 0);
}

// Overlay celebrations leave Pimmi at rest with the prompter running; no "Come on!" over them.
TEST_F(Contract, NoPromptWhileAnOverlayCelebrates) {
    TestStep& step = makeStep(HostKind::Step1);
    step.isWaitingH = false;
    // Starting at 150, an unguarded count would pass 200 roughly 51 frames on, well inside the 100
    // frames of the overlay.
    step.waitingTimeH = 150;
    // With a single name in the list the draw can only give this overlay.
    Yoppa::S.confettieArray = {"confettie2"};
    inTick([&] { step.rndmConfettie(); });  // its 100 frames follow this one
    tick(99);
    EXPECT_EQ(step.currentBaby, "pimmiNormal");
    // The level moves on with the overlay's 100th frame: still nothing after 99 ticks, exactly one
    // call after the next.
    EXPECT_EQ(step.log.randomLevels, 0);
    tick();
    EXPECT_EQ(step.log.randomLevels, 1);
}

// Both the clip on show and isWaitingH can refuse a wrong clip, and hosts differ in which they
// heed. Step 2 over pimmiNormal is shown with the flag clear and refused with it set, whereas
// steps 3, 5 and 10 have rows that are shown with it set. A refusal must return false and leave
// the old clip in place.
TEST_F(Contract, WrongClipReplacesOnlyTheHostsRestingClips) {
    struct Case {
        HostKind kind;
        const char* onShow;
        bool waiting;
        bool shown;
    };
    const Case cases[] = {
        {HostKind::Step1, "pimmiNormal", false, false},  // step 1 has no wrong draw
        {HostKind::Step2, "pimmiNormal", false, true},   {HostKind::Step2, "pimmiComeOn", false, true},
        {HostKind::Step2, "pimmiWaiting", false, true},  {HostKind::Step2, "pimmiNormal", true, false},
        {HostKind::Step2, "pimmiNo", false, false},      {HostKind::Step3, "pimmiComeOn", true, true},
        {HostKind::Step3, "pimmiAwesome", false, false}, {HostKind::Step3, "pimmiTrace", false, false},
        {HostKind::Step4, "pimmiComeOn", false, false},  {HostKind::Step4, "pimmiWaiting", false, true},
        {HostKind::Step4, "pimmiNormal", true, false},   {HostKind::Step7, "pimmiComeOn", true, false},
        {HostKind::Step7, "pimmiPerfect", false, false}, {HostKind::Step5, "pimmiWaiting", true, true},
        {HostKind::Step6, "pimmiTalk16", false, false},  {HostKind::Step6, "pimmiComeOn", true, false},
        {HostKind::Step6, "pimmiAwesome", false, false}, {HostKind::Step8, "pimmiMatch", false, false},
        {HostKind::Step8, "pimmiWaiting", false, true},  {HostKind::Step8, "", false, false},
        {HostKind::Step9, "pimmiConnect", false, false}, {HostKind::Step9, "pimmiComeOn", false, true},
        {HostKind::Step10, "pimmiComeOn", true, true},   {HostKind::Step10, "pimmiPress3", false, false},
        {HostKind::Rabbit, "pimmiNormal", false, true},  {HostKind::Rabbit, "pimmiWaiting", false, false},
        {HostKind::Rabbit, "pimmiComeOn", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(stepNumber(c.kind)) + " over '" + c.onShow + "'");
        PimmiHost& h = makeAny(c.kind);
        // An empty name stands for a host with nothing on show, which is set up by hand because
        // there is no clip to pass to showPimmi.
        if (*c.onShow) {
            ASSERT_TRUE(h.showPimmi(c.onShow));
        } else {
            h.pimmiMC->removeChildren();
            h.currentBaby = "";
        }
        // Set after showPimmi so that the row's value holds at the call, whatever showing a clip
        // does to the flag.
        h.isWaitingH = c.waiting;
        EXPECT_EQ(h.pimmiNegativeExpression(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(contains(h.hostRow().wrong, h.currentBaby)) << h.currentBaby;
        } else {
            EXPECT_EQ(h.currentBaby, c.onShow);
        }
        // Reads as (onShow not empty, or shown) ? 1 : 0. A wrong clip takes the place of the old
        // one and is never stacked on it; only the refused row with an empty name ends with no
        // child.
        EXPECT_EQ(h.pimmiMC->numChildren(), *c.onShow || c.shown ? 1 : 0);
        host->removeChildren();
    }
}

// Where the voice is cut, the spark sound plays once, the prompter is paused and the wrong clip is
// parked. In the other hosts the wrong voice keeps sounding under the praise and no spark is
// heard.
TEST_F(Contract, PraiseReplacesAWrongClipAndCutsItsVoiceOnlyInTheFindingSteps) {
    const std::pair<HostKind, bool> cases[] = {{HostKind::Step4, true},
                                               {HostKind::Step7, true},
                                               {HostKind::Step3, false},
                                               {HostKind::Step6, false},
                                               {HostKind::Rabbit, false}};
    for (auto [kind, cuts] : cases) {
        SCOPED_TRACE(stepNumber(kind));
        PimmiHost& h = makeAny(kind);
        h.isWaitingH = false;
        const std::size_t mark = logMark();
        h.showPimmi("pimmiWrong");
        tick(3);
        ASSERT_TRUE(sounding(SC::SOUND_PIMMIWRONG));
        // Any non-zero count will do: it makes the reset to 0 by the praise visible.
        h.waitingTimeH = 77;
        ASSERT_TRUE(h.randomExpressions());
        EXPECT_TRUE(contains(h.hostRow().praise, h.currentBaby)) << h.currentBaby;
        EXPECT_EQ(h.current()->currentFrame(), 2);
        EXPECT_EQ(sounding(SC::SOUND_PIMMIWRONG), !cuts);
        EXPECT_EQ(plays(SC::SOUND_SPARK, mark), cuts ? 1 : 0);
        if (cuts) {
            EXPECT_TRUE(h.isWaitingH);
            EXPECT_EQ(h.waitingTimeH, 0);
            EXPECT_EQ(h.pimmi("pimmiWrong")->currentFrame(), 1) << "parked with the others";
        } else if (kind != HostKind::Rabbit) {
            EXPECT_FALSE(h.isWaitingH);
            EXPECT_EQ(h.waitingTimeH, 0);
        }
        host->removeChildren();
    }
}

// Shown from frame 2, the clip stands on frame 4 after two ticks when praise replaces it. The ten
// further ticks would carry it past frame 5 if it were still playing, so silence proves that it
// was stopped and not just hidden.
TEST_F(Contract, NoInterruptedBeforeItsFifthFrameNeverSpeaks) {
    TestStep& step = makeStep(HostKind::Step4);
    const std::size_t mark = logMark();
    step.showPimmi("pimmiNo");
    tick(2);
    step.randomExpressions();
    tick(10);
    EXPECT_EQ(plays(SC::SOUND_PIMMINO, mark), 0);
}

TEST_F(Contract, AClipsEndBringsPimmiBackAsTheHostTableSays) {
    struct Case {
        HostKind kind;
        const char* clip;
        bool waiting;                     // isWaitingH while the clip plays
        const char* after;                // currentBaby once it has ended
        bool waitingAfter;
        // Empty means that the step's log must hold no follow-up at all.
        std::optional<Family> followUp;   // the host's own follow-up, if it ran
    };
    const Case cases[] = {
        {HostKind::Step2, "pimmiNo", false, "pimmiNormal", false, Family::Wrong},
        // The prompter keeps step 2's wrong end test: paused, the clip plays on and parks.
        {HostKind::Step2, "pimmiNo", true, "pimmiNo", true, std::nullopt},
        {HostKind::Step10, "pimmiNo", true, "pimmiNormal", false, Family::Wrong},
        {HostKind::Step4, "pimmiComeOn", true, "pimmiComeOn", true, Family::Idle},
        {HostKind::Step7, "pimmiWaiting", true, "pimmiNormal", false, Family::Idle},
        {HostKind::Step4, "pimmiNo", true, "pimmiNormal", true, Family::Wrong},
        {HostKind::Step4, "pimmiPerfect", true, "pimmiNormal", true, Family::Praise},
        {HostKind::Step3, "pimmiAwesome", true, "pimmiNormal", true, Family::Praise},
        {HostKind::Step6, "pimmiTalk16", false, "pimmiNormal", false, Family::Idle},
        {HostKind::Step9, "pimmiWaiting", false, "pimmiNormal", false, Family::Idle},
        {HostKind::Rabbit, "pimmiPerfect", false, "pimmiNormal", false, Family::Praise},
        {HostKind::Rabbit, "pimmiNo", false, "pimmiNormal", false, Family::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(stepNumber(c.kind)) + " " + c.clip);
        PimmiHost& h = makeAny(c.kind);
        ASSERT_TRUE(h.showPimmi(c.clip));
        // Written after showPimmi, so the clip plays to its end under the row's value.
        h.isWaitingH = c.waiting;
        // Kept from before the ticks, because current() no longer gives this clip once pimmiNormal
        // is back.
        rt::Clip* clip = h.current();
        // Shown from frame 2, it reaches its last frame after total - 2 ticks; one more
        // lets a clip that nobody took back play on to frame 1.
        tick(clip->totalFrames() - 2);
        tick();
        EXPECT_EQ(h.currentBaby, c.after);
        EXPECT_EQ(h.isWaitingH, c.waitingAfter);
        // Frame 1 and stopped holds for both outcomes: a clip taken back by its host and one that
        // played on past its last frame.
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->isPlaying());
        if (std::string(c.after) == "pimmiNormal") {
            // The extra tick after her return is counted, giving 1; with the prompter paused the
            // count stays at 0.
            EXPECT_EQ(h.waitingTimeH, c.waitingAfter ? 0 : 1);
            EXPECT_EQ(h.pimmiMC->getChildAt(0), h.pimmi("pimmiNormal"));
        }
        // A host view that is not a TestStep gives null here and skips the log check.
        if (auto* step = dynamic_cast<TestStep*>(&h.hostView())) {
            // Must be an ASSERT, since ended[0] below would read past the end of an empty log.
            ASSERT_EQ(step->log.ended.size(), c.followUp ? 1u : 0u);
            if (c.followUp) {
                EXPECT_EQ(step->log.ended[0], std::make_pair(*c.followUp, std::string(c.clip)));
            }
        }
        host->removeChildren();
    }
}

// The clip off show is put on frame 5 by hand, so a parkAll() that went through the whole of
// pimmiArray would be caught by its return to frame 1.
TEST_F(Contract, ParkAllStopsOnlyTheClipsOnShow) {
    TestStep& step = makeStep(HostKind::Step8);
    step.showPimmi("pimmiOops");
    tick(4);
    rt::Clip* other = step.pimmi("pimmiWrong");
    other->gotoAndStop(5);  // kept but not on the step
    step.parkAll();
    EXPECT_EQ(step.pimmi("pimmiOops")->currentFrame(), 1);
    EXPECT_FALSE(step.pimmi("pimmiOops")->isPlaying());
    EXPECT_EQ(other->currentFrame(), 5);
}

// The sum of the list lengths plus one must equal the size of pimmiArray. A clip named in two
// lists but kept once would make the sum too large, so a change to the lists has to keep them
// disjoint.
TEST_F(Contract, HostsKeepOneInstanceOfEveryClipOfTheirLists) {
    for (HostKind kind : kAllHosts) {
        SCOPED_TRACE(stepNumber(kind));
        PimmiHost& h = makeAny(kind);
        const auto& row = h.hostRow();
        std::size_t expected = 1;  // PimmiNormal
        for (character::Names list : {row.idle, row.wrong, row.praise}) {
            expected += list.size();
            for (auto field : list) EXPECT_NE(h.pimmi(field), nullptr) << field;
        }
        // Lists share no clip: one instance each.
        EXPECT_EQ(h.pimmiArray.size(), expected);
        for (auto& clip : h.pimmiArray) EXPECT_DOUBLE_EQ(clip->scaleX, row.clipScale);
        host->removeChildren();
    }
}

TEST_F(Contract, PickersDrawEveryPositionOfTheList) {
    // Draws are independent and cover the list: P21 then the four of steps 4 and 7.
    std::set<std::string_view> seen;
    // The set drops repeats, so its size matches the list only if the draws reached each position
    // and the list names no clip twice. With 25 names, 2000 even draws give about 80 hits a name,
    // which makes a miss by chance negligible.
    for (int i = 0; i < 2000; ++i) seen.insert(PimmiHost::pick(character::kPraise4and7));
    EXPECT_EQ(seen.size(), character::kPraise4and7.size());
    EXPECT_EQ(character::kPraise4and7.size(), 25u);
    EXPECT_EQ(character::kPraise3.size(), 24u);
    // Pins the order as well as the contents: inserting a name earlier in the list would shift
    // this one.
    EXPECT_EQ(character::kPraise3[21], "pimmiYouAreTracing");
    for (auto f : character::kPraise6) EXPECT_TRUE(contains(character::kP21, f)) << f;
}

}  // namespace
