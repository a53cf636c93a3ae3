// The start of a tracing step: 20 frames, Pimmi's slide on the letter's first step, the
// letter's fade-in, and the idle prompts switched on by the first of the intro's end and
// the fade-in's end.
#include "TracingFixture.h"

TEST_F(TracingTest, LetterComesOnFrame20AfterPimmisSlideWhenSheIsNotYetThere) {
    for (bool onScreen : {true, false}) {
        SCOPED_TRACE(onScreen);
        Yoppa::S.PHASE_OF_GAME = "mmm";
        Yoppa::S.currentLevel = 3;
        Yoppa::S.PIMMI_ON_SCREEN = onScreen;
        root->startGame();
        TracingStep* s = hostedTracing();
        ASSERT_NE(s, nullptr);
        rt::Ref<TracingStep> keep(s);
        EXPECT_EQ(s->currentBaby, "pimmiTrace1");
        EXPECT_EQ(s->pimmiMC->x == 98.8, onScreen);
        int frames = 0;
        for (; frames < 40 && s->canShow; ++frames) {
            EXPECT_FALSE(s->letter()->parent());
            step();
        }
        EXPECT_EQ(frames, 20);
        EXPECT_TRUE(Yoppa::S.PIMMI_ON_SCREEN) << "set at the start of the slide";
        EXPECT_EQ(s->letter()->parent() == s, onScreen);
        if (!onScreen) {
            EXPECT_LT(s->pimmiMC->x, 98.8);
            step(8);  // 0.3 s
            EXPECT_DOUBLE_EQ(s->pimmiMC->x, 98.8);
            EXPECT_EQ(s->letter()->parent(), s);
        }
        // The idle prompts wait for the intro's end or the fade-in's end, whichever comes first.
        for (int i = 0; i < 40 && s->isWaitingH; ++i) {
            EXPECT_TRUE(s->currentBaby == "pimmiTrace1" && !s->canPick);
            step();
        }
        EXPECT_FALSE(s->isWaitingH);
        settle();
        root->createSelection();
        settle();
    }
}
