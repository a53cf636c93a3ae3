// Frame counts and scripted frames of Pimmi's clips, played from their start tick by tick
// where their hosts put them; and the voices they choose.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "CharacterFixture.h"
#include "character/BoardClips.h"
#include "character/CharacterClips.h"
#include "character/ClickEffect.h"
#include "character/EndEffects.h"
#include "character/PimmiActor.h"
#include "character/PimmiFlying.h"
#include "character/PimmiOnCar.h"
#include "character/PimmiParachute.h"
#include "character/PimmiWithPlane.h"
#include "character/ReactionClips.h"
#include "character/StepTalkClips.h"
#include "character/TalkClips.h"
#include "character/TraceVoiceClips.h"
#include "character/Voices.h"

namespace {

using namespace chartest;
using SC = SoundIds;

// Where a clip is played from: where its host puts it.
enum class Mount {
    Holder,      // in the step's holder pimmiMC: the step is its second ancestor
    OnStep,      // a direct child of the step
    OnPlain,     // a direct child of a plain clip, no host above
    UnderThree,  // three levels below the step (a plane's or parachute's board)
    UnderFour,   // four levels below the step (the car's board)
};

// Where ids has several entries the clip draws one of them, so plays are summed over all of them
// and the sum must be 1.
struct Voice {
    int frame;
    std::vector<int> ids;  // exactly one of them plays on that frame
};

// What play() needs to run a clip and what the test then checks. Zero switches a check off: frames
// 0 leaves the exact length open, restsOn 0 the resting frame, and an ani2 starting with 0 the
// label.
struct ClipRow {
    const char* name;
    std::function<rt::Ref<rt::Clip>()> make;
    Mount mount;
    int frames;                 // 0: at least minFrames
    int minFrames;
    int startFrame;             // 2: the host starts it; 1: it plays from its creation
    std::vector<Voice> voices;  // and no other frame plays any of these ids
    std::vector<int> stops;     // frames on which its own scripts leave it standing
    int restsOn;                // the frame it finally rests on
    std::pair<int, int> ani2{0, 0};  // "ani2" within [first, second]
    bool silent = false;             // no host above: none of its voices plays
};

// Gives a factory and not a clip, because play() creates the clip inside the tick in which it
// mounts and starts it, long after the table is built.
template <class T>
std::function<rt::Ref<rt::Clip>()> make() {
    return [] { return rt::Ref<rt::Clip>(rt::make<T>()); };
}

// The lambda keeps the bare pointer, so the name must outlive the row.
std::function<rt::Ref<rt::Clip>()> byName(const char* className) {
    return [className] { return character::makeCharacterClip(className); };
}

std::vector<ClipRow> clipTable() {
    std::vector<ClipRow> rows;
    for (const auto& r : character::reactionRows()) {
        // PimmiWaiting is parked by a script on its last frame, so its stop is seen there. The
        // other reactions run past their end, wrap to frame 1 and are stopped there. Either way
        // the clip rests on frame 1.
        const bool waiting = r.className == std::string_view("PimmiWaiting");
        const int frames = character::motionFrames(r.motion);
        rows.push_back({r.className.data(), byName(r.className.data()), Mount::Holder, frames, 0, 2,
                        {{r.voiceFrame, std::vector<int>(r.voices.begin(), r.voices.end())}},
                        {waiting ? frames : 1}, 1});
    }
    // The letter and word voices in these rows depend on the statics the test sets: place 19 as a
    // capital gives SOUND_S, and the key xmasTree gives SOUND_XFORXMASTREE. Change them together.
    rows.push_back({"PimmiTalk", make<PimmiTalk>(), Mount::Holder, 0, 20, 2, {{2, {SC::SOUND_S}}}, {1}, 1});
    rows.push_back({"PimmiTalk2", make<PimmiTalk2>(), Mount::Holder, 0, 36, 2, {{2, {SC::SOUND_XFORXMASTREE}}}, {1}, 1});
    rows.push_back({"PimmiJoin", make<PimmiJoin>(), Mount::Holder, PimmiJoin::kFrames, 0, 2, {{2, {SC::SOUND_JOINSOUND}}},
                    {1}, 1});
    rows.push_back({"PimmiTalk12", make<PimmiTalk12>(), Mount::Holder, PimmiTalk12::kFrames, 0, 2,
                    {{2, {SC::SOUND_YOUHAVEFIXED}}}, {1}, 1});
    rows.push_back({"PimmiTalk13", make<PimmiTalk13>(), Mount::Holder, PimmiTalk13::kFrames, 0, 2,
                    {{2, {SC::SOUND_YOUHAVEFORMED, SC::SOUND_AHALETTERISFORMED}}}, {1}, 1});
    rows.push_back({"PimmiTalk14", make<PimmiTalk14>(), Mount::Holder, PimmiTalk14::kFrames, 0, 2,
                    {{2, {SC::SOUND_PHONICS}}}, {1}, 1});
    rows.push_back({"PimmiTalk16", make<PimmiTalk16>(), Mount::Holder, PimmiTalk16::kFrames, 0, 2,
                    {{2, {SC::SOUND_RESPECTIVESHADOW}}}, {1}, 1});
    rows.push_back({"PimmiTrace1", make<PimmiTrace1>(), Mount::Holder, PimmiTrace1::kFrames, 0, 2,
                    {{2, {SC::SOUND_TRACE1SOUND}}}, {1}, 1});
    rows.push_back({"PimmiTalk33", make<PimmiTalk33>(), Mount::Holder, 0, 18, 2, {{2, {SC::SOUND_PHONICSS}}}, {1}, 1});
    for (const auto& [name, voice, frames] : {std::tuple{"PimmiTrace", SC::SOUND_TRACESOUND, 30},
                                              std::tuple{"PimmiSlowDown", SC::SOUND_SLOWDOWN, 30},
                                              std::tuple{"PimmiYouAreTracing", SC::SOUND_YOUARETRACING, 36},
                                              std::tuple{"PimmiLearnt", SC::SOUND_YOUHAVELEARNT, 36},
                                              std::tuple{"PimmiVeryWellTrace", SC::SOUND_VERYWELLTRACED, 36}})
        rows.push_back({name, byName(name), Mount::Holder, frames, 0, 2, {{2, {voice}}}, {1}, 1});
    rows.push_back({"ClickEffect", make<ClickEffect>(), Mount::OnStep, 7, 0, 2, {{2, {SC::SOUND_SPLASHSOUND2}}}, {7}, 7});
    // The plane stands on 31 until it is sent on, which play() does here in place of the step. The
    // departure then begins at ani2 on 32 and ends on 47.
    rows.push_back({"PimmiWithPlane", make<PimmiWithPlane>(), Mount::OnStep, 47, 0, 2,
                    {{14, {SC::SOUND_GLIDER1}}, {32, {SC::SOUND_GLIDER1}}}, {31, 47}, 47, {32, 32}});
    // Without a host above, the clip must keep its frames and stops and lose only its voices.
    rows.push_back({"PimmiWithPlane, no host", make<PimmiWithPlane>(), Mount::OnPlain, 47, 0, 2,
                    {{14, {SC::SOUND_GLIDER1}}, {32, {SC::SOUND_GLIDER1}}}, {31, 47}, 47, {32, 32}, true});
    rows.push_back({"PimmiOnCar, no host", make<PimmiOnCar>(), Mount::OnPlain, 52, 0, 2,
                    {{2, {SC::SOUND_CARENTRY}}, {30, {SC::SOUND_AMAZING}}}, {30, 52}, 52, {31, 32}, true});
    rows.push_back({"PimmiParachute", make<PimmiParachute>(), Mount::OnStep, 35, 0, 2, {}, {35}, 35});
    rows.push_back({"PimmiFlying", make<PimmiFlying>(), Mount::OnStep, 42, 0, 2,
                    {{2, {SC::SOUND_GLIDER1}}, {24, {SC::SOUND_GLIDER2}}}, {22, 42}, 42, {23, 24}});
    rows.push_back({"PimmiOnCar", make<PimmiOnCar>(), Mount::OnStep, 52, 0, 2,
                    {{2, {SC::SOUND_CARENTRY}}, {30, {SC::SOUND_AMAZING}}, {32, {SC::SOUND_CARENTRY}}}, {30, 52}, 52,
                    {31, 32}});
    // The praise follows the step's boardRndm. The test sets it to 2, and SOUND_BRILLIANT is the
    // voice expected for that number.
    rows.push_back({"PimmiPlaneBoard", make<PimmiPlaneBoard>(), Mount::UnderThree, 32, 0, 2,
                    {{6, {SC::SOUND_BRILLIANT}}, {32, {SC::SOUND_LAUGH}}}, {32}, 32});
    rows.push_back({"PimmiParachuteBoard", make<PimmiParachuteBoard>(), Mount::UnderThree, 28, 0, 1,
                    {{3, {SC::SOUND_BRILLIANT}}, {28, {SC::SOUND_LAUGH}}}, {28}, 28});
    rows.push_back({"BOY1copy1_1005", make<FlyingBoard>(), Mount::UnderThree, 35, 0, 2,
                    {{4, {SC::SOUND_FABULOUS}}, {35, {SC::SOUND_LAUGH}}}, {35}, 35});
    rows.push_back({"PimmiCarBoard", make<PimmiCarBoard>(), Mount::UnderFour, 17, 0, 1, {{17, {SC::SOUND_LAUGH}}},
                    {17}, 17});
    rows.push_back({"ballonanime_002q_1010", make<FloatingBalloon>(), Mount::OnStep, 70, 0, 1, {}, {70}, 70});
    // The overlays have no scripts; they outlast the 35, 100 and 80 frames the step counts.
    rows.push_back({"EndEffect", make<EndEffect>(), Mount::OnStep, 0, 37, 2, {}, {}, 0});
    rows.push_back({"EndEffect2", make<EndEffect2>(), Mount::OnStep, 0, 102, 2, {}, {}, 0});
    rows.push_back({"EndEffect3", make<EndEffect3>(), Mount::OnStep, 0, 82, 2, {}, {}, 0});
    return rows;
}

// play() runs one table row: it mounts and starts the clip in a tick, then files the sounds and
// stops of the following ticks under the frame the clip had entered. The later tests mostly show
// clips through showPimmi() and check which voice was chosen and when the clip ends.
class Clips : public CharacterTest {
protected:
    struct Run {
        std::map<int, std::vector<std::string>> played;  // entered frame -> recordings started
        std::set<int> stops;
        std::vector<int> entered;
        int restsOn = 0;
    };

    // Plays the clip from its start to its end, resuming it after each stop of its own.
    Run play(TestStep& step, const ClipRow& row, rt::Ref<rt::Clip>& clip) {
        Run run;
        std::size_t mark = logMark();
        // mark moves on from call to call, so a log entry is filed under one frame and not counted
        // twice.
        auto collect = [&](int frame) {
            const auto& e = ctx->mixer().log().entries();
            for (; mark < e.size(); ++mark)
                if (e[mark].action == rt::SoundLogEntry::Action::Play) run.played[frame].push_back(e[mark].asset);
        };
        // The frame is noted at ENTER_FRAME, because its script may still move the playhead:
        // PimmiWaiting enters its last frame and stands on 1 when the tick is over. The listener
        // sits on the step, so it also goes on after ClickEffect has taken itself off.
        int seen = 0;
        auto listener = step.addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { seen = clip->currentFrame(); });
        inTick([&] {
            clip = row.make();
            mount(step, row.mount, clip);
            // Started only once it is mounted, because a voice on frame 2 needs a host above the
            // clip; outside the tree it would stay silent like the rows without a host.
            if (row.startFrame == 2) clip->gotoAndPlay(2);
        });
        collect(row.startFrame);
        run.entered.push_back(row.startFrame);
        const int last = clip->totalFrames();
        // The limit ends the run of a clip that never comes to rest.
        for (int guard = 0; guard < 400; ++guard) {
            tick();
            collect(seen);
            run.entered.push_back(seen);
            if (!clip->isPlaying()) {
                run.stops.insert(seen);
                // A stop on the last frame, or with the clip parked on 1, is the end. A stop in
                // between is a pause: the car stops on 30, is resumed here and ends on 52.
                if (seen >= last || clip->currentFrame() == 1) break;
                clip->play();
            } else if (row.stops.empty() && seen >= last) {
                break;
            }
        }
        // The handler refers to locals of this function, so it must be gone before they are.
        listener.cancel();
        run.restsOn = clip->currentFrame();
        return run;
    }

    void mount(TestStep& step, Mount m, const rt::Ref<rt::Clip>& clip) {
        // Puts that many blank clips between the step and the clip: chain(2) builds step, blank,
        // blank, clip, which is three levels below the step.
        auto chain = [&](int levels) {
            rt::Container* at = &step;
            for (int i = 0; i < levels; ++i) {
                auto c = rt::make<rt::Clip>(1);
                at->addChild(c);
                at = c.get();
            }
            at->addChild(clip);
        };
        switch (m) {
            case Mount::Holder:
                step.pimmiMC->removeChildren();
                step.pimmiMC->addChild(clip);
                break;
            case Mount::OnStep: step.addChild(clip); break;
            case Mount::OnPlain: chain(1); break;
            case Mount::UnderThree: chain(2); break;
            case Mount::UnderFour: chain(3); break;
        }
        if (m == Mount::OnPlain) {
            // Take the plain clip off the step so that no host is above it.
            auto* plain = step.getChildAt(step.numChildren() - 1);
            // keep holds the clip while it has no parent. On the level host it stays in the
            // running tree, but the step is now its sibling and not its ancestor.
            auto keep = step.removeChild(plain);
            host->addChild(keep);
        }
    }
};

TEST_F(Clips, FrameCountsAndScriptedFramesAsTheirHostsPlayThem) {
    Yoppa::S.alphabetsCntr = 19;
    Yoppa::S.GAME_IN_CAPITAL = true;
    Yoppa::S.soundStr = "xmasTree";
    for (const ClipRow& row : clipTable()) {
        SCOPED_TRACE(row.name);
        TestStep& step = makeStep(HostKind::Step1);
        // With its frame handler idle the step does not prompt, end clips or celebrate, so the
        // stops and voices measured come from the clip's own scripts.
        step.runFrames = false;
        step.boardRndm = 2;
        rt::Ref<rt::Clip> clip;
        const Run run = play(step, row, clip);
        if (row.frames) {
            EXPECT_EQ(clip->totalFrames(), row.frames);
        }
        EXPECT_GE(clip->totalFrames(), row.minFrames);
        if (row.restsOn) {
            EXPECT_EQ(run.restsOn, row.restsOn);
        }
        EXPECT_EQ(run.stops, std::set<int>(row.stops.begin(), row.stops.end()));
        // Each voice on its frame, and none of the clip's voices on any other frame.
        std::set<std::string> own;
        // The log holds recordings and not ids, so voices are compared by asset. One recording may
        // belong to two frames, like SOUND_GLIDER1 on 14 and 32 of the plane, so the frame is
        // checked as well.
        for (const Voice& v : row.voices)
            for (int id : v.ids) own.insert(std::string(findSoundAssetRow(id)->asset));
        for (const auto& [frame, assets] : run.played) {
            const Voice* expected = nullptr;
            for (const Voice& v : row.voices)
                if (v.frame == frame) expected = &v;
            int ownPlays = 0;
            for (const auto& a : assets) ownPlays += own.count(a) ? 1 : 0;
            // A frame with no listed voice must play none of the clip's recordings, and in a
            // silent row no frame may. Recordings that are not in the row are ignored.
            if (!expected || row.silent) {
                EXPECT_EQ(ownPlays, 0) << "frame " << frame;
            }
        }
        for (const Voice& v : row.voices) {
            if (row.silent) continue;
            int n = 0;
            auto it = run.played.find(v.frame);
            if (it != run.played.end())
                for (const auto& a : it->second)
                    for (int id : v.ids) n += a == findSoundAssetRow(id)->asset ? 1 : 0;
            // PimmiTalk13 may say either of its two lines: one of them gives 1, both on the same
            // frame would give 2, and neither gives 0.
            EXPECT_EQ(n, 1) << "voice on frame " << v.frame;
        }
        if (row.ani2.first) {
            const int at = clip->frameOf("ani2");
            EXPECT_GE(at, row.ani2.first);
            EXPECT_LE(at, row.ani2.second);
        }
        if (std::string(row.name) == "ClickEffect") {
            EXPECT_EQ(clip->parent(), nullptr) << "takes itself off";
        }
        if (std::string(row.name) == "PimmiTalk2") {
            EXPECT_EQ(step.log.displayTxt, 1);
        }
        // The step and its sounds go before the next row, so that nothing of this clip runs on
        // into it.
        host->removeChildren();
        controller->stopAllSoundEffects();
    }
}

// The host sees PimmiWaiting's last frame before that frame's script parks it.
TEST_F(Clips, WaitingSpeaksOnlyInALearningStepAndEndsOnFrame29) {
    for (bool learning : {true, false}) {
        SCOPED_TRACE(learning ? "step" : "rabbit");
        PimmiHost& h = learning ? static_cast<PimmiHost&>(makeStep(HostKind::Step1)) : makeHost<TestRabbit>();
        // While this is false the host's frame handler calls BabyReaction(), so the prompter runs
        // beside the clip.
        h.isWaitingH = false;
        const std::size_t mark = logMark();
        h.showPimmi("pimmiWaiting");
        EXPECT_EQ(plays(SC::SOUND_PIMMIWAITING, mark), learning ? 1 : 0);
        // The clip starts on frame 2, so kFrames - 2 ticks enter its last frame: 27 ticks for 29
        // frames.
        tick(PimmiWaiting::kFrames - 2);
        // The host's end test must act in this very tick. If the script parked the clip first, the
        // host would find frame 1 and miss the end.
        EXPECT_EQ(h.currentBaby, "pimmiNormal");
        EXPECT_FALSE(h.isWaitingH);
        EXPECT_EQ(h.pimmi("pimmiWaiting")->currentFrame(), 1);
        host->removeChildren();
    }
}

TEST_F(Clips, MultiVoiceClipsDrawAfreshAtEveryShowing) {
    struct Case {
        const char* field;
        std::vector<int> voices;
    };
    const Case cases[] = {
        {"pimmiFantastic",
         {SC::SOUND_FANTASTICSOUND, SC::SOUND_THATWASAWESOME, SC::SOUND_EXCELLENT, SC::SOUND_THATSCORRECT,
          SC::SOUND_THATSGREAT, SC::SOUND_THATSIT}},
        {"pimmiNoItsWrong", {SC::SOUND_NOITSWRONG, SC::SOUND_THATSNOTRIGHT, SC::SOUND_WHOOPSTHATSWRONG}},
        {"pimmiYouHaveDoneIt", {SC::SOUND_YOUHAVEDONEIT, SC::SOUND_YESTHATSRIGHT}},
    };
    TestStep& step = makeStep(HostKind::Step3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::set<int> heard;
        bool repeated = false;
        int previous = -1;
        // With up to six voices, 120 even draws make it all but certain that each is heard. No
        // tick is needed in between, because the voice is drawn inside showPimmi().
        for (int i = 0; i < 120; ++i) {
            step.showPimmi(c.field);
            const int v = static_cast<ReactionClip*>(step.current())->lastVoice();
            // One voice twice in a row is enough, since a draw that avoids the previous voice
            // could never give it. The starting -1 matches no voice.
            repeated |= v == previous;
            previous = v;
            heard.insert(v);
            step.current()->gotoAndStop(1);  // parked again, as at the clip's end
        }
        EXPECT_EQ(heard, std::set<int>(c.voices.begin(), c.voices.end()));
        EXPECT_TRUE(repeated) << "draws are independent";
    }
}

// A new move shows its first pose at once, also while the actor stands on frame 1.
TEST_F(Clips, ActorTakesANewMovesPoseAtOnce) {
    auto actor = rt::make<PimmiActor>(PimmiActor::Move::Wave);
    for (auto move : {PimmiActor::Move::Cheer, PimmiActor::Move::Laugh}) {
        actor->setMove(move);
        // No tick has run, so a pose refreshed only on a change of frame would still be that of
        // the earlier move.
        ASSERT_EQ(actor->currentFrame(), 1);
        const art::PoseSpec want = character::poseAt(actor->performance(), 1).pose;
        const art::PoseSpec& shown = actor->pimmi().pose();
        EXPECT_EQ(shown.armL, want.armL);
        EXPECT_EQ(shown.armR, want.armR);
        EXPECT_EQ(shown.headTilt, want.headTilt);
    }
}

TEST_F(Clips, TalkSaysTheLetterByPlaceAndForm) {
    struct Case {
        int place;
        bool capital;
        int voice;  // -1: silent
    };
    // Places run from 1 to 26; 0 and 27 lie just outside and say nothing. One place has a voice
    // for each form: 19 gives SOUND_S as a capital and SOUND_PHONICS as a small letter.
    const Case cases[] = {{0, true, -1},          {27, false, -1},         {1, true, SC::SOUND_A},
                          {1, false, SC::SOUND_PHONICA}, {19, true, SC::SOUND_S}, {19, false, SC::SOUND_PHONICS},
                          {26, true, SC::SOUND_Z}, {26, false, SC::SOUND_PHONICZ}};
    TestStep& step = makeStep(HostKind::Step2);
    step.addPimmi("PimmiTalk");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + (c.capital ? " capital" : " small"));
        Yoppa::S.alphabetsCntr = c.place;
        Yoppa::S.GAME_IN_CAPITAL = c.capital;
        const std::size_t mark = logMark();
        step.showPimmi("pimmiTalk");
        EXPECT_EQ(static_cast<PimmiTalk*>(step.current())->lastVoice(), c.voice);
        if (c.voice >= 0) {
            EXPECT_EQ(plays(c.voice, mark), 1);
        } else {
            EXPECT_EQ(logMark(), mark) << "silent";
        }
        // Changing the statics while it plays changes nothing.
        Yoppa::S.alphabetsCntr = 5;
        tick(3);
        EXPECT_EQ(static_cast<PimmiTalk*>(step.current())->lastVoice(), c.voice);
    }
}

// The puzzle's "letter is formed" line is drawn afresh at every showing; its letter sound
// says nothing for a place outside 1..26 and still plays to its last frame.
TEST_F(Clips, PuzzleTalkDrawsItsLineAndSoundsTheLetterByPlace) {
    TestStep& step = makeStep(HostKind::Step2);
    inTick([&] {
        step.addPimmi("PimmiTalk13");
        step.addPimmi("PimmiTalk14");
    });
    std::set<int> lines;
    // If both lines are equally likely, 40 showings practically never miss one of them.
    for (int i = 0; i < 40; ++i) {
        step.showPimmi("pimmiTalk13");
        lines.insert(static_cast<PimmiTalk13*>(step.current())->rndmVO);
        step.current()->gotoAndStop(1);
    }
    EXPECT_EQ(lines, (std::set<int>{1, 2}));
    for (int place : {0, 27}) {
        Yoppa::S.alphabetsCntr = place;
        const std::size_t mark = logMark();
        step.showPimmi("pimmiTalk14");
        EXPECT_EQ(static_cast<PimmiTalk14*>(step.current())->lastVoice(), -1);
        EXPECT_EQ(logMark(), mark) << "silent";
        // A clip without a voice must still run from frame 2 to its last frame, or a host waiting
        // for its end would wait for ever.
        tick(PimmiTalk14::kFrames - 2);
        EXPECT_TRUE(step.hasEnded("pimmiTalk14")) << place;
        step.current()->gotoAndStop(1);
    }
}

TEST_F(Clips, WordVoicesFollowTheKeyExactly) {
    // Keys match letter by letter, case included: xmasTree has a voice and xmastree has none,
    // clawn has one and clown has none. A key without a voice gives -1.
    const std::pair<const char*, int> cases[] = {
        {"apple", SC::SOUND_AFORAPPLE},       {"fireEngine", SC::SOUND_FFORFIREENGINE},
        {"xmasTree", SC::SOUND_XFORXMASTREE}, {"xmastree", -1},
        {"clawn", SC::SOUND_CFORCLOWN},       {"gorrilla", SC::SOUND_GFORGORILLA},
        {"rabbit", SC::SOUND_RFORRABIT},      {"iquana", SC::SOUND_IFORIQUANA},
        {"clown", -1},                        {"", -1},
    };
    for (auto [key, id] : cases) EXPECT_EQ(character::wordVoice(key), id) << key;
    // 154 keys, each with its own voice, first letters in alphabetical order.
    std::set<int> ids;
    char letter = 'a';
    for (const auto& w : character::kWordVoices) {
        ids.insert(w.id);
        // letter is the first letter of the previous key, so the next key may repeat it or move
        // on: b after a passes, a after b fails.
        EXPECT_GE(w.key[0], letter) << w.key;
        letter = w.key[0];
        EXPECT_NE(findSoundAssetRow(w.id), nullptr) << w.key;
    }
    // Equal ids collapse in the set, so a voice shared by two keys would lower the count.
    EXPECT_EQ(ids.size(), 154u);
}

TEST_F(Clips, WordTalkShowsTheWordOnlyInStepOne) {
    for (HostKind kind : {HostKind::Step1, HostKind::Step6}) {
        TestStep& step = makeStep(kind);
        inTick([&] { step.addPimmi("PimmiTalk2"); });
        Yoppa::S.soundStr = "ant";
        const std::size_t mark = logMark();
        step.showPimmi("pimmiTalk2");
        EXPECT_EQ(plays(SC::SOUND_AFORANT, mark), 1);
        // The clip was shown on frame 2, so these ticks leave it one frame before kTextFrame,
        // where no text may appear yet. The next tick enters kTextFrame.
        tick(PimmiTalk2::kTextFrame - 3);
        EXPECT_EQ(step.log.displayTxt, 0);
        tick();
        EXPECT_EQ(step.log.displayTxt, kind == HostKind::Step1 ? 1 : 0);
        host->removeChildren();
    }
}

}  // namespace
