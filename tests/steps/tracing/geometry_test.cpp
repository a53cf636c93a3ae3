// Every stroke of the 52 letters can be traced along its centre line from its start disc.
#include "TracingFixture.h"

// Walks each letter's strokes in order and checks that each completed stroke moves the letter on
// by one frame. The codes run from aaa to zzz, once for each form.
TEST_F(TracingTest, EveryStrokeOfEveryLetterCanBeTraced) {
    for (int level : {3, 5}) {
        for (int place = 0; place < 26; ++place) {
            const std::string code(3, static_cast<char>('a' + place));
            SCOPED_TRACE(std::to_string(level) + " " + code);
            TracingStep& s = start(code, level);
            rt::Ref<TracingStep> keep(&s);
            untilTracing(s);
            TraceLetterClip* l = s.letter();
            ASSERT_NE(l, nullptr);
            const auto& r = l->rules();
            const int traced = static_cast<int>(tracing::letterArt(s.form, place).strokes.size());
            for (int k = 1; k <= traced; ++k) {
                SCOPED_TRACE(k);
                ASSERT_EQ(l->currentFrame(), k);
                // The first stroke's path must stay clear of the no-go area, otherwise a correct
                // trace would run into it.
                if (r.noGo && k == 1) {
                    const auto* noGo = l->getChildByName("hit8");
                    ASSERT_NE(noGo, nullptr);
                    for (auto p : along(s, k)) ASSERT_FALSE(noGo->getBounds(nullptr).contains(p.x, p.y)) << p.x << "," << p.y;
                }
                const std::string before = s.currentBaby;
                traceStroke(s, k);
                EXPECT_EQ(l->currentFrame(), k + 1) << "stroke " << k << " not completed";
                // Goes on with the next letter. Another round would fail the frame assertion at
                // its top, which ends the whole test.
                if (l->currentFrame() != k + 1) break;
            }
            if (r.dot) {
                EXPECT_EQ(l->currentFrame(), 2);
            } else {
                EXPECT_EQ(l->currentFrame(), r.strokes + 1);
                EXPECT_FALSE(s.canPick);
            }
            root->createSelection();
            settle();
        }
    }
}
