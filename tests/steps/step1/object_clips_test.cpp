// The scripted object clips in both of their hosts: passes, counted sounds, callbacks,
// effects stopped and the frame they end on.
#include <string>

#include "Step1Fixture.h"
#include "runtime/display/Stage.h"
#include "character/ResultClips.h"
#include "sound/Sounds.h"
#include "steps/objects/ObjectClips.h"
#include "steps/objects/Step1Words.h"
#include "steps/step6/YPStep6.h"

using objects::ClipRow;
using objects::End;

namespace {

// The frame a clip rests on once it has ended.
int endFrame(const ClipRow& r, bool inStep1) {
    // Clips that count passes or time park on frame 1, except PlayOn, which runs on to its tail. A
    // OneShot parks or stays on the last frame of its pass, and its row says which separately for
    // step 1 and step 6.
    switch (r.end) {
        case End::Limit:
        case End::WallClock: return 1;
        case End::PlayOn: return r.tail;
        case End::StopOnly: return r.passEnd;
        case End::OneShot: return (inStep1 ? r.parks1 : r.parks6) ? 1 : r.passEnd;
    }
    // Frames count from 1, so 0 matches no clip and an End without a case above fails the
    // comparison.
    return 0;
}

}  // namespace

class ObjectClips : public Step1Test {
protected:
    struct Run {
        int replays = 0;      // plays again from frame 2 or "ani1"
        int callbacks = 0;    // afterObjAnimation
        bool gatesOnly = false;  // the gates opened without the hint (the wall clocks)
        int finalFrame = 0;
        // Sound log position when the play began; counts taken from it leave out what was logged
        // before.
        std::size_t mark = 0;
    };

    // Step 1 with the clip as the object on show in its reel's holder.
    rt::Ref<YPStep1> step1Host(const rt::Ref<rt::Clip>& clip) {
        auto s = rt::make<YPStep1>();
        // The flow tests see the celebration once objectsArray is empty. One word is left here so
        // that the end of the clip is an ordinary one.
        s->objectsArray = {"more"};
        s->reel = makeLetterReel(0);
        s->addChild(s->reel);
        rt::Clip* holder = s->reel->holder();
        // The reel's own contents go first, so that the clip under test is the only child called
        // objMC in the holder.
        holder->removeChildren();
        clip->name = "objMC";
        holder->addChild(clip);
        ctx->stage().addChild(s);
        return s;
    }

    // In step 6 the clip sits in a shadow clip directly under the step, without a reel. The shadow
    // has a single frame and is stopped, so only the clip's own timeline moves.
    rt::Ref<YPStep6> step6Host(const rt::Ref<rt::Clip>& clip) {
        auto s = rt::make<YPStep6>();
        auto shadow = rt::make<rt::Clip>(1);
        shadow->stop();
        s->addChild(shadow);
        clip->name = "objMC";
        shadow->addChild(clip);
        ctx->stage().addChild(s);
        return s;
    }

    Run play(rt::Clip& clip, YPStep1* s1, int limit = 700) {
        Run run;
        run.mark = logMark();
        // Playing starts at frame 2 because frame 1 is where clips park.
        clip.gotoAndPlay(2);
        int last = clip.currentFrame();
        // The limit ends the loop for a clip that never stops; the callers then see a wrong final
        // frame or replay count.
        for (int i = 0; i < limit && clip.isPlaying(); ++i) {
            step();
            const int f = clip.currentFrame();
            // A jump back counts as a replay unless it lands on frame 1: from 6 to 2 is another
            // pass, from 6 to 1 is the clip parking.
            if (f < last && f > 1) ++run.replays;
            last = f;
            if (s1 && s1->canPick) {
                ++run.callbacks;
                run.gatesOnly = !s1->showSwipeHand;
                // Both gates are closed again after each report, so a clip that reports twice is
                // counted twice instead of leaving canPick open from the first time.
                s1->canPick = false;
                s1->showSwipeHand = false;
            }
        }
        run.finalFrame = clip.currentFrame();
        return run;
    }
};

TEST_F(ObjectClips, EveryScriptedClipInStep1) {
    for (const ClipRow& r : objects::kClipRows) {
        SCOPED_TRACE(std::string(r.className));
        auto clip = objects::makeObjectClipOfClass(r.className);
        ASSERT_TRUE(clip);
        auto s = step1Host(clip);
        const int effect = objects::effectSound(r.word);
        // Started before play takes its mark, so the count below covers only what the clip does to
        // the effect.
        if (effect >= 0) sounds::play(effect);  // as the step starts it with the clip
        const Run run = play(*clip, s.get());
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(run.finalFrame, endFrame(r, true));
        const bool counts = r.end == End::Limit || r.end == End::PlayOn || r.end == End::WallClock;
        // The first pass is not a replay, so a limit of 4 passes gives 3 replays. Clips that do
        // not count passes must give none.
        EXPECT_EQ(run.replays, counts ? r.limit1 - 1 : 0);
        EXPECT_EQ(run.callbacks, r.end == End::StopOnly ? 0 : 1);
        EXPECT_EQ(run.gatesOnly, r.end == End::WallClock);
        // The word's looping effect, which the step started, is stopped by the clip.
        if (const SoundAssetRow* a = findSoundAssetRow(effect); a && a->loop && r.stopAtEnd[0] == effect) {
            EXPECT_GE(count(effect, run.mark, true), 1) << "stops " << a->asset;
        }
        s->dispose();
    }
}

TEST_F(ObjectClips, EveryClipWithAStep6SideInStep6) {
    int n = 0;
    for (const ClipRow& r : objects::kClipRows) {
        if (!objects::hasStep6Side(r)) continue;
        ++n;
        SCOPED_TRACE(std::string(r.className));
        auto clip = objects::makeObjectClipOfClass(r.className, ResultClip::kPictureSize);
        auto s = step6Host(clip);
        const Run run = play(*clip, nullptr);
        EXPECT_EQ(run.finalFrame, endFrame(r, false));
        const bool counts = r.end == End::Limit || r.end == End::PlayOn || r.end == End::WallClock;
        EXPECT_EQ(run.replays, counts ? r.limit6 - 1 : 0);
        for (const objects::SoundCue& c : r.sounds) {
            // Only cues with both of these fields at 0 are expected in each run; the test of
            // counted sounds below gives exact numbers for some of the others.
            if (c.id >= 0 && c.on[0] == 0 && c.whenPassesDone == 0) {
                EXPECT_GE(count(c.id, run.mark), 1) << asset(c.id);
            }
        }
        s->dispose();
    }
    // The sum is 47. It catches a row that gains or loses its step 6 side, which the loop alone
    // would pass over in silence.
    EXPECT_EQ(n, 45 - 2 + 3 + 1) << "the shared clips but dolphin and dinosaur; ring, tulip and xray; zenia";
}

TEST_F(ObjectClips, CountedSoundsAndLimitsThatDifferByStep) {
    struct Case {
        const char* cls;
        int sound;
        int plays1, plays6;
    };
    const Case cases[] = {
        {"mc_joker_1505", SoundIds::SOUND_CLOWNANIM, 2, -1},      // passes 1 and 3 of 4
        {"FireEngine_1_1623", SoundIds::SOUND_BUSHORN, 2, -1},    // passes 1 and 4 of 6
        {"eagle_1_1742", SoundIds::SOUND_EAGLEANIM, 1, -1},       // pass 3 of 5
        {"car_1_947", SoundIds::SOUND_BUSHORN, 2, 2},             // passes 1 and 6 of 10
        {"van_1_1152", SoundIds::SOUND_BUSHORN, 2, 2},            // passes 1 and 4 of 6
        {"jay_1_880", SoundIds::SOUND_JAYANIM, 1, 1},             // the third time through frame 11
        {"violin_1157", SoundIds::SOUND_VIOLINANIM, 1, 1},
        {"Vulture_1_1851", SoundIds::SOUND_VULTUREANIM, 4, -1},   // frame 6 of three passes, frame 9 of the third
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        auto clip = objects::makeObjectClipOfClass(c.cls);
        auto s = step1Host(clip);
        const Run run = play(*clip, s.get());
        EXPECT_EQ(count(c.sound, run.mark), c.plays1);
        s->dispose();
        // -1 marks a clip that is not run in step 6. Where it is run, a new clip and a new host
        // are built, so no count carries over from the step 1 run.
        if (c.plays6 < 0) continue;
        auto clip6 = objects::makeObjectClipOfClass(c.cls, ResultClip::kPictureSize);
        auto s6 = step6Host(clip6);
        const Run run6 = play(*clip6, nullptr);
        EXPECT_EQ(count(c.sound, run6.mark), c.plays6);
        s6->dispose();
    }
}

TEST_F(ObjectClips, DogAndDrumShareTheirCounterInStep6) {
    auto s = rt::make<YPStep6>();
    ctx->stage().addChild(s);
    rt::Ref<rt::Clip> clips[2];
    const char* names[2] = {"Dog1_1139", "drum_1_170"};
    for (int i = 0; i < 2; ++i) {
        auto shadow = rt::make<rt::Clip>(1);
        shadow->stop();
        s->addChild(shadow);
        clips[i] = objects::makeObjectClipOfClass(names[i], ResultClip::kPictureSize);
        shadow->addChild(clips[i]);
    }
    // The dog makes two passes, one of them a replay, and leaves the step's counter at 2. The
    // drum's first pass raises it to 3, already past the limit, so the drum goes on to its end
    // without a replay.
    const Run dog = play(*clips[0], nullptr);
    EXPECT_EQ(dog.replays, 1);
    EXPECT_EQ(dog.finalFrame, 1);
    const Run drum = play(*clips[1], nullptr);
    EXPECT_EQ(drum.replays, 0) << "the dog's passes already reached the limit";
    EXPECT_EQ(drum.finalFrame, 51);
    EXPECT_EQ(s->loopCntL1, 3) << "the drum does not reset the count in step 6";
    s->dispose();
}

TEST_F(ObjectClips, ClipsWithoutAStep6CounterEachCountTheirOwnPasses) {
    // A step-6 side with no counter of the step's: each clip keeps its own count, in every
    // step and every run.
    static constexpr ClipRow kRow{.className = "counterless", .word = "dog", .end = End::Limit, .passEnd = 6,
                                  .limit6 = 3, .step6 = true};
    // Two clips in each of two runs tell the possible mistakes apart. With a count shared by the
    // clips, the second would start at 3 and replay 0 times instead of 2; with one that outlives
    // the step, the second run would fail.
    for (int run = 0; run < 2; ++run) {
        auto s = rt::make<YPStep6>();
        ctx->stage().addChild(s);
        rt::Ref<rt::Clip> clips[2];
        for (auto& clip : clips) {
            auto shadow = rt::make<rt::Clip>(1);
            shadow->stop();
            s->addChild(shadow);
            clip = rt::make<objects::ObjectClip>(kRow, ResultClip::kPictureSize);
            shadow->addChild(clip);
        }
        for (auto& clip : clips) {
            const Run r = play(*clip, nullptr);
            EXPECT_EQ(r.replays, kRow.limit6 - 1) << "run " << run;
            EXPECT_EQ(r.finalFrame, 1);
        }
        s->dispose();
    }
}

TEST_F(ObjectClips, OutsideAHostAClipIsSilentAndHaltsAtItsFirstStop) {
    auto clip = objects::makeObjectClipOfClass("rocket_1_1931");
    auto holder = rt::make<rt::Container>();
    holder->addChild(clip);
    ctx->stage().addChild(holder);
    const std::size_t mark = logMark();
    clip->gotoAndPlay(2);
    // Frame 6 is four frames after frame 2, so 20 frames leave ample time to show that the clip
    // does not start again.
    step(20);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_EQ(ctx->mixer().log().entries().size(), mark);
    holder->dispose();
}

TEST_F(ObjectClips, AClipThatIsNoLongerTheObjectOnShowReportsNothing) {
    auto clip = objects::makeObjectClipOfClass("star_2_1912");
    auto s = step1Host(clip);
    clip->gotoAndPlay(2);
    step(5);
    // The next word comes: the holder shows another clip.
    auto other = objects::makeObjectClipOfClass("sun2_1916");
    other->name = "objMC";
    // The new clip bears the same name and goes in at index 0, ahead of the old one, which stays
    // in the holder and keeps its timeline. The old clip therefore has to find out for itself that
    // it is no longer on show.
    s->reel->holder()->addChildAt(other, 0);
    // Zeroed after the swap, so the passes of the first five frames do not blur the check that the
    // count stays untouched.
    s->loopCntA = 0;
    step(40);
    EXPECT_EQ(s->loopCntA, 0);
    EXPECT_FALSE(s->canPick);
    s->dispose();
}

TEST_F(ObjectClips, AReelTurnsItsHolderOnlyToAWordItCarries) {
    auto s = rt::make<YPStep1>();
    s->reel = makeLetterReel(22);  // W
    s->addChild(s->reel);
    ctx->stage().addChild(s);
    rt::Clip* holder = s->reel->holder();
    step();  // the new reel parks on its frame 1
    // The word is set before play, because the reel reads it on the way to its stop to choose the
    // label of its holder.
    Yoppa::S.OBJ_STR = "wheel";
    s->reel->play();
    step(7);
    EXPECT_EQ(s->reel->currentFrame(), 8);
    EXPECT_FALSE(s->reel->isPlaying());
    EXPECT_EQ(holder->currentLabel(), "wheel");
    EXPECT_EQ(s->currentBaby, "") << "sayPimmi asks for PimmiTalk2, which this bare step does not keep";
    Yoppa::S.OBJ_STR = "apple";  // not a word of W
    s->reel->play();
    // The second segment runs from frame 8 to 15 whether or not the word is known; only the
    // turning of the holder depends on it.
    step(7);
    EXPECT_EQ(s->reel->currentFrame(), 15);
    EXPECT_EQ(holder->currentLabel(), "wheel");
    s->dispose();
}

TEST_F(ObjectClips, EveryReelRunsOneSegmentPerPlayAndShutsTheGiftsForItsLastObject) {
    for (int l = 0; l < 26; ++l) {
        SCOPED_TRACE(std::string(1, static_cast<char>('A' + l)));
        auto s = rt::make<YPStep1>();
        s->reel = makeLetterReel(l);
        s->addChild(s->reel);
        ctx->stage().addChild(s);
        // One frame lets the new reel park on frame 1, from which the length of the first segment
        // is counted.
        step();
        const auto words = objects::wordsOf(l);
        const step1::ReelFrames f = step1::reelFrames(l);
        for (std::size_t k = 0; k < words.size(); ++k) {
            Yoppa::S.OBJ_STR = std::string(words[k]);
            s->isWaitingH = false;  // sayPimmi sets it
            s->reel->play();
            int frames = 0;
            // isWaitingH turning true marks the moment at which the reel asks Pimmi to speak. The
            // cap of 20 keeps a reel that never gets there from hanging the test.
            while (!s->isWaitingH && frames < 20) {
                step();
                ++frames;
            }
            EXPECT_EQ(s->reel->currentFrame(), f.stop[k]);
            // A segment is as long as the distance from the previous stop, or from frame 1 for the
            // first. For W, with stops at 8 and 15, both segments take 7 frames.
            EXPECT_EQ(frames, f.stop[k] - (k == 0 ? 1 : f.stop[k - 1])) << "segment " << k + 1;
            EXPECT_EQ(s->reel->holder()->currentLabel(), words[k]);
            // Index 10 is K, the one letter whose last segment leaves the gifts open.
            EXPECT_EQ(s->blockAchievements, k + 1 == words.size() && l != 10) << "segment " << k + 1;
        }
        s->dispose();
    }
}
