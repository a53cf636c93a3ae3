// The tracing clips: the arrows' loops, the start disc under an arrow, the letters' frames,
// and PimmiTalk33's voice.
#include "TracingFixture.h"
#include "character/TraceVoiceClips.h"
#include "sound/SoundIds.h"

// A new arrow must stay on frame 1 although ticks pass, and must let touches through, because it
// lies over the place where a stroke starts.
TEST_F(TracingTest, ArrowsParkTakeNoTouchesAndLoopFromTheirLoopFrameToFrame2) {
    for (const auto& kind : TraceArrow::kinds()) {
        SCOPED_TRACE(std::string(kind.className));
        auto arrow = rt::make<TraceArrow>(kind, std::vector<rt::Point>{{0, 0}, {100, 0}}, 1.0);
        ctx->stage().addChild(arrow);
        step(3);
        EXPECT_EQ(arrow->currentFrame(), 1);
        EXPECT_FALSE(arrow->isPlaying());
        EXPECT_FALSE(arrow->mouseEnabled);
        EXPECT_FALSE(arrow->mouseChildren);
        arrow->gotoAndPlay(2);
        int highest = 0, back = 0;
        // Twice the loop frame is enough ticks for a full round. With a loop frame of 30, the
        // arrow shows frames 2 to 29, a round of 28 ticks, and 60 ticks complete two of them.
        for (int i = 0; i < 2 * kind.loopFrame; ++i) {
            const int before = arrow->currentFrame();
            step();
            highest = std::max(highest, arrow->currentFrame());
            // Counts only a direct jump from the frame before the loop frame to frame 2. Seeing
            // the loop frame itself would mean the arrow lost a tick there.
            if (arrow->currentFrame() == 2 && before == kind.loopFrame - 1) ++back;
        }
        EXPECT_EQ(highest, kind.loopFrame - 1) << "the loop frame sends it back at once";
        EXPECT_GE(back, 1);
        arrow->dispose();
    }
    EXPECT_EQ(TraceArrow::kinds().size(), 14u);
}

TEST_F(TracingTest, APressOnTheArrowOverTheStartBeginsTheStroke) {
    TracingStep& s = start("lll", 3);
    // Holds the step for the whole test, so the reference s stays valid whatever the root does
    // with it.
    rt::Ref<TracingStep> keep(&s);
    untilTracing(s);
    auto* arrow = s.letter()->childAs<rt::Clip>("arrow");
    ASSERT_NE(arrow, nullptr);
    arrow->gotoAndStop(2);  // where it sets out: on the start disc
    const rt::Point start = along(s, 1).front();
    // Makes sure the arrow really covers the start point, otherwise the press below would prove
    // nothing.
    ASSERT_TRUE(arrow->getBounds(nullptr).contains(start.x, start.y));
    press(start);
    step();
    EXPECT_TRUE(s.isDown);
    EXPECT_EQ(s.str, "hit1");
}

TEST_F(TracingTest, LettersEndOnTheFinishedFrameAndMasksFollowTheirFrames) {
    for (auto form : {tracing::Form::Capital, tracing::Form::Small}) {
        for (int place = 0; place < 26; ++place) {
            auto letterRef = rt::make<TraceLetterClip>(form, place);
            auto maskRef = rt::make<TraceLetterMask>(form, place);
            TraceLetterClip& letter = *letterRef;
            TraceLetterMask& mask = *maskRef;
            const auto& r = letter.rules();
            SCOPED_TRACE(letter.className());
            // One frame per stroke plus the finished one, so two strokes give 3 frames. Letters
            // with a dot have 4.
            EXPECT_EQ(letter.totalFrames(), r.dot ? 4 : r.strokes + 1);
            EXPECT_EQ(mask.totalFrames(), letter.totalFrames());
            EXPECT_EQ(letter.currentFrame(), 1);
            EXPECT_FALSE(letter.isPlaying());
            // Stroke frames hold hit1 .. hitM, hit8 as a no-go area only where the letter has one.
            EXPECT_TRUE(letter.getChildByName("hit1"));
            EXPECT_TRUE(letter.getChildByName("hit" + std::to_string(r.checkpoints)));
            // With seven checkpoints the next name is hit8, which may exist as a no-go area, so
            // that case is left to the check on hit8 below.
            if (r.checkpoints != 7) {
                EXPECT_FALSE(letter.getChildByName("hit" + std::to_string(r.checkpoints + 1)));
            }
            // hit8 has two meanings: the eighth of ten checkpoints, or the no-go area of a letter
            // that has one.
            EXPECT_EQ(letter.getChildByName("hit8") != nullptr, r.checkpoints == 10 || r.noGo);
            EXPECT_TRUE(letter.getChildByName("arrow"));
            letter.gotoAndStop(letter.totalFrames());
            EXPECT_FALSE(letter.getChildByName("hit1")) << "the finished letter takes no strokes";
            if (r.dot) {
                letter.gotoAndStop(2);
                EXPECT_TRUE(letter.getChildByName("whiteMC"));
            }
        }
    }
}

TEST_F(TracingTest, Talk33SaysTheSecondPhonicRecordingByPlace) {
    // Places count from 1 here, so S is 19. The values 0 and 27 lie just outside the alphabet and
    // must give no voice, reported as -1.
    const std::pair<int, int> cases[] = {{0, -1}, {1, SoundIds::SOUND_PHONICAA}, {19, SoundIds::SOUND_PHONICSS},
                                         {26, SoundIds::SOUND_PHONICZZ}, {27, -1}};
    for (auto [place, voice] : cases) {
        SCOPED_TRACE(place);
        // Set before the clip plays, because frame 2 picks the recording from it at once, without
        // a tick in between.
        Yoppa::S.alphabetsCntr = place;
        auto talk = rt::make<PimmiTalk33>();
        ctx->stage().addChild(talk);
        talk->gotoAndPlay(2);
        EXPECT_EQ(talk->lastVoice(), voice);
        talk->dispose();
    }
}
