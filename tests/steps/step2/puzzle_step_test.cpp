// The letter puzzle played as a child would: picking, dropping, placing, Pimmi's
// reactions, the finished letter and the way out.
#include <algorithm>
#include <set>
#include <string>

#include "Step2Fixture.h"
#include "character/ReactionClips.h"
#include "character/StepTalkClips.h"
#include "character/TalkClips.h"
#include "character/Voices.h"
#include "progress/GameData.h"
#include "progress/StarData.h"

namespace {

constexpr int kFlightTicks = 10;  // 0.4 s at 24 frames a second

bool isWrongClip(const std::string& field) { return character::contains(character::kW7, field); }

}  // namespace

// Every letter: each piece follows the finger at its drag scale, goes into its outline on
// its own area, and each form is voiced once its last piece is in.
TEST_F(Step2Test, EveryLetterIsBuiltPieceByPiece) {
    for (int i = 0; i < 26; ++i) {
        const std::string code = letterCode(i);
        YPStep2& s = start(code);
        untilReady(s);
        const step2::PieceRow& row = *s.row();
        ASSERT_EQ(s.mc5->numChildren(), row.pieces + 1);
        Yoppa::S.alphabetsCntr = 0;
        for (int k = 1; k <= row.pieces; ++k) {
            rt::Clip* p = piece(s, k);
            press(pieceAt(s, k));
            ASSERT_EQ(s.dragObject.get(), p) << code << k;
            EXPECT_DOUBLE_EQ(p->scaleX, step2::dragScale(row, k)) << code << k;
            move(areaAt(s, k));
            // The tray draws the dragged piece above the others.
            EXPECT_EQ(s.mc5->getChildIndex(p), s.mc5->numChildren() - 1);
            release(areaAt(s, k));
            EXPECT_EQ(s.dragObject, nullptr);
            EXPECT_EQ(p->parent(), s.mc6->getChildByName(row.isCapital(k) ? "b1" : "b2")) << code << k;
            EXPECT_DOUBLE_EQ(p->scaleX, 1);
            EXPECT_FALSE(p->mouseEnabled);
            if (k == row.capital) {
                EXPECT_EQ(Yoppa::S.alphabetsCntr, i + 1);
                EXPECT_TRUE(Yoppa::S.GAME_IN_CAPITAL);
                EXPECT_EQ(dynamic_cast<PimmiTalk*>(s.pimmi("pimmiTalk"))->lastVoice(),
                          character::letterVoice(i + 1, true)) << code;
            }
        }
        EXPECT_EQ(dynamic_cast<PimmiTalk14*>(s.pimmi("pimmiTalk14"))->lastVoice(), character::letterVoice(i + 1, false))
            << code;
        EXPECT_EQ(s._pieceDroppingCntr, row.capital);
        EXPECT_EQ(s._pieceDroppingCntr2, row.small());
        EXPECT_EQ(s.mc5->numChildren(), 1);
        EXPECT_TRUE(s._done1);
        EXPECT_EQ(s.currentBaby, "pimmiTalk13") << code;
        root->createSelection();
        settle();
    }
}

TEST_F(Step2Test, ABarOfEGoesToTheFirstFreeBarPlace) {
    YPStep2& s = start("eee");
    untilReady(s);
    const rt::Rect both = [&] {
        const rt::Rect a = areaBounds(s, 1), b = areaBounds(s, 4);
        const double top = std::max(a.y, b.y), bottom = std::min(a.bottom(), b.bottom());
        return rt::Rect{a.x + 20, top, 10, bottom - top};
    }();
    ASSERT_GT(both.height, 0) << "hit1 and hit4 overlap";
    const rt::Point p = centre(both);
    // The bottom bar first, at the point both top places share: the top place, frame 2.
    drag(s, 3, p);
    EXPECT_EQ(piece(s, 3), nullptr);
    auto* b1 = s.mc6->childAs<rt::Clip>("b1");
    auto* bottomBar = b1->childAs<rt::Clip>("p3");
    ASSERT_NE(bottomBar, nullptr);
    EXPECT_EQ(bottomBar->currentFrame(), 2);
    EXPECT_EQ(s.mc6->getChildByName("hit1")->x, YPStep2::kUsedAreaX);
    EXPECT_FALSE(s._h1 || s._h2 || s._h3);
    // The same point again: the middle place, frame 3.
    drag(s, 1, p);
    EXPECT_EQ(b1->childAs<rt::Clip>("p1")->currentFrame(), 3);
    // Where a used area was is nowhere now: the last bar flies home.
    drag(s, 4, p);
    EXPECT_EQ(s.dragObject.get(), piece(s, 4));
    step(kFlightTicks);
    EXPECT_EQ(s.dragObject, nullptr);
    drag(s, 4, areaAt(s, 3));
    EXPECT_EQ(b1->childAs<rt::Clip>("p4")->currentFrame(), 4);
    for (int used : {1, 3, 4}) EXPECT_EQ(s.mc6->getChildByName(step2::areaName(used))->x, YPStep2::kUsedAreaX);
    EXPECT_EQ(s._pieceDroppingCntr, 3);
    drag(s, 2, areaAt(s, 2));
    EXPECT_EQ(s._pieceDroppingCntr, 4);
    EXPECT_EQ(s.currentBaby, "pimmiTalk");
}

// A tap on a loose piece: it jumps to its drag scale, flies home in 0.4 s, gets its tray
// scale back there and Pimmi reacts; a touch during the flight picks nothing.
TEST_F(Step2Test, ATappedPieceFliesHomeAndPimmiShakesHerHead) {
    YPStep2& s = start("aaa");
    untilReady(s);
    rt::Clip* p = piece(s, 4);
    const rt::Point home{p->x, p->y};
    const double trayScale = p->scaleX;
    const rt::Point at = pieceAt(s, 4);
    press(at);
    EXPECT_DOUBLE_EQ(p->scaleX, 1);
    release(at);
    EXPECT_TRUE(isWrongClip(s.currentBaby)) << s.currentBaby;
    EXPECT_TRUE(s.t1->isPlaying());
    // The second touch during the flight.
    press(pieceAt(s, 1));
    EXPECT_EQ(s.dragObject.get(), p);
    EXPECT_NE(piece(s, 1)->scaleX, 5);
    release(pieceAt(s, 1));
    step(kFlightTicks - 3);
    EXPECT_TRUE(s.t1->isPlaying());
    step();
    EXPECT_FALSE(s.t1->isPlaying());
    EXPECT_EQ(s.dragObject, nullptr);
    EXPECT_EQ(s.targetObject.get(), p);
    EXPECT_DOUBLE_EQ(p->x, home.x);
    EXPECT_DOUBLE_EQ(p->y, home.y);
    EXPECT_DOUBLE_EQ(p->scaleX, trayScale);
    EXPECT_TRUE(p->mouseEnabled);
    EXPECT_EQ(p->currentFrame(), 1);
}

TEST_F(Step2Test, WrongDropsReactOnlyFromRestAfterTheInstruction) {
    YPStep2& s = start("ccc");
    untilReady(s);
    const std::size_t mark = logMark();
    // Before the instruction has ended, no reaction.
    s.isWaitingH = true;
    drag(s, 1, areaAt(s, 2));
    EXPECT_EQ(s.currentBaby, "pimmiNormal");
    step(kFlightTicks);
    s.isWaitingH = false;
    drag(s, 1, areaAt(s, 2));
    const std::string first = s.currentBaby;
    ASSERT_TRUE(isWrongClip(first));
    rt::Clip* clip = s.current();
    step(kFlightTicks);
    const int frame = clip->currentFrame();
    // Not over another reaction: the clip plays on.
    drag(s, 1, areaAt(s, 3));
    EXPECT_EQ(s.currentBaby, first);
    EXPECT_EQ(clip->currentFrame(), frame + 3);
    step(kFlightTicks);
    // A placement cuts it short, with the placing sound.
    drag(s, 1, areaAt(s, 1));
    EXPECT_EQ(s.currentBaby, "pimmiNormal");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(playsOf("PlacingSound", mark).size(), 1u);
}

TEST_F(Step2Test, TheSevenWrongClipsAreDrawnAndEndBackAtRest) {
    YPStep2& s = start("ooo");
    untilReady(s);
    std::set<std::string> seen;
    for (int i = 0; i < 40 && seen.size() < 7; ++i) {
        drag(s, 1, areaAt(s, 2));
        const std::string shown = s.currentBaby;
        ASSERT_TRUE(isWrongClip(shown)) << shown;
        seen.insert(shown);
        for (int f = 0; f < 120 && s.currentBaby != "pimmiNormal"; ++f) step();
        ASSERT_EQ(s.currentBaby, "pimmiNormal") << shown << " never ended";
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(Step2Test, TheTargetComesOnThe20thFrameAndTheTraySecondLater) {
    YPStep2& s = start("kkk");
    ASSERT_TRUE(s.canShow);
    ASSERT_LT(s.canShowCntr, YPStep2::kShowDelay - 1);
    step(YPStep2::kShowDelay - 1 - s.canShowCntr);
    EXPECT_EQ(s.mc6->parent(), nullptr);
    const std::size_t mark = logMark();
    step();
    EXPECT_EQ(s.mc6->parent(), s.container1.get());
    EXPECT_EQ(s.currentBaby, "pimmiJoin");
    EXPECT_EQ(playsOf("AppearSound", mark).size(), 1u);
    EXPECT_EQ(s._obj->x, 1200);
    step(23);
    EXPECT_EQ(s.mc5->parent(), nullptr);
    step();
    EXPECT_EQ(s.mc5->parent(), s.container2.get());
    EXPECT_EQ(playsOf("SwishSound", mark).size(), 1u);
    step(24);
    EXPECT_DOUBLE_EQ(s.mc5->y, 0);
    EXPECT_TRUE(s.canPick);
}

// At the level timer's end a held piece stays on the finger and no release counts until
// the end of an idle prompt allows picking again.
TEST_F(Step2Test, AHeldPieceAtTheTimersEndStaysOnTheFinger) {
    YPStep2& s = start("lll");
    EXPECT_EQ(s.levelTime, 180);
    untilReady(s);
    s.levelTime = 1;
    s.tempTime = 0;
    press(pieceAt(s, 1));
    move(areaAt(s, 2));
    step(YPStep2::kTickFrames);
    EXPECT_EQ(s.levelTime, 0);
    EXPECT_FALSE(s.canPick);
    release(areaAt(s, 1));
    EXPECT_EQ(s.dragObject.get(), s.targetObject.get());
    ASSERT_NE(s.dragObject, nullptr);
    EXPECT_EQ(s.dragObject->parent(), s.mc5.get());
    // Held on: the idle prompt comes and its end allows picking again.
    for (int f = 0; f < 400 && !s.canPick; ++f) step();
    ASSERT_TRUE(s.canPick);
    EXPECT_EQ(s.dragObject->parent(), s.mc5.get());
    // The finger comes down again where the piece belongs.
    press(areaAt(s, 1));
    release(areaAt(s, 1));
    EXPECT_EQ(s._pieceDroppingCntr, 1);
    EXPECT_EQ(s.levelTime, 0);
}

// Whatever the celebration, the step counts its star once, marks itself played and hands
// over to the next step.
TEST_F(Step2Test, EachCelebrationEndsTheStepOnce) {
    for (int key = 1; key <= 7; ++key) {
        GameData::played('C', 1) = "true";
        StarData::star('C', 2) = "false";
        GameData::played('C', 2) = "false";
        Yoppa::S.STAR[2] = 0;
        Yoppa::S.confettieArray = {std::string("confettie") + std::to_string(key)};
        YPStep2& s = start("ccc");
        untilReady(s);
        solve(s);
        ASSERT_TRUE(s._done1);
        flushes.clear();
        for (int f = 0; f < 800 && hosted() != "test3"; ++f) step();
        ASSERT_EQ(hosted(), "test3") << key;
        step(100);
        EXPECT_EQ(StarData::star('C', 2), "true");
        EXPECT_EQ(GameData::played('C', 2), "true");
        EXPECT_EQ(Yoppa::S.STAR[2], 1) << key;
        EXPECT_EQ(std::count(flushes.begin(), flushes.end(), "starinfodata"), 1) << key;
        EXPECT_TRUE(Yoppa::S.confettieArray.empty());
        root->createSelection();
        settle();
    }
}

TEST_F(Step2Test, TheLetterCrossFadesIntoColourWhilePimmiSaysItIsFormed) {
    YPStep2& s = start("vvv");
    untilReady(s);
    solve(s);
    EXPECT_TRUE(s.blockAchievements);
    EXPECT_EQ(s.mc7->parent(), s.container1.get());
    EXPECT_EQ(s.mc7->childAs<rt::Clip>("b1")->currentFrame(), 2);
    // The gift button and the pieces are done with.
    EXPECT_FALSE(s.canPick);
    step(36);
    auto* b1 = s.mc6->childAs<rt::Clip>("b1");
    EXPECT_EQ(s.mc7->parent(), nullptr);
    EXPECT_EQ(b1->numChildren(), 1);
    EXPECT_EQ(b1->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(b1->alpha, 1);
    EXPECT_DOUBLE_EQ(s.mc5->y, 200);
    for (int f = 0; f < 100 && s.currentBaby == "pimmiTalk13"; ++f) step();
    EXPECT_FALSE(s.canHit);
    EXPECT_TRUE(s._starDone);
}

TEST_F(Step2Test, HomeFromThePanelRecordsNothing) {
    for (const char* button : {"btnHome", "btnSelection"}) {
        YPStep2& s = start("mmm");
        untilReady(s);
        drag(s, 1, areaAt(s, 1));
        openPanel(s);
        ASSERT_TRUE(tapOn(std::string("pannel2.") + button));
        EXPECT_TRUE(s.endGame);
        EXPECT_EQ(s.currentBaby, "pimmiGoodBye");
        for (int f = 0; f < 200 && puzzle(); ++f) step();
        settle();
        EXPECT_EQ(root->GameState, std::string(button) == "btnHome" ? "menu" : "selection");
        EXPECT_EQ(Yoppa::S.currentLevel, 1);
        EXPECT_EQ(StarData::star('M', 2), "false");
        EXPECT_EQ(GameData::played('M', 2), "false");
        EXPECT_EQ(Yoppa::S.STAR[12], 0);
    }
}

// The back key in the middle of a return flight, of a drag and of the cross-fade: nothing
// of the step runs on.
TEST_F(Step2Test, TeardownInAnyPhaseLeavesNothingRunning) {
    enum Phase { Appearing, Dragging, Flying, CrossFading };
    for (Phase phase : {Appearing, Dragging, Flying, CrossFading}) {
        YPStep2& s = start("ddd");
        rt::Ref<YPStep2> keep(&s);
        if (phase == Appearing) {
            step(YPStep2::kShowDelay);
        } else {
            untilReady(s);
            if (phase == Dragging) {
                press(pieceAt(s, 1));
                move({300, 300});
            } else if (phase == Flying) {
                drag(s, 1, {300, 300});
            } else {
                solve(s);
            }
        }
        root->onBackPressed_Game();
        step();
        EXPECT_EQ(root->GameState, "selection");
        EXPECT_TRUE(s.isDisposed());
        EXPECT_EQ(ctx->pointer().dragged(), nullptr);
        const std::size_t mark = logMark();
        step(60);
        EXPECT_TRUE(playsOf("SwishSound", mark).empty());
        EXPECT_TRUE(playsOf("PlacingSound", mark).empty());
        settle();
    }
}

TEST_F(Step2Test, ACodeOutsideTheAlphabetShowsNoLetter) {
    YPStep2& s = start("abc");
    EXPECT_EQ(s.nn4, -1);
    EXPECT_EQ(s.mc5, nullptr);
    EXPECT_EQ(s.mc6, nullptr);
    step(120);
    EXPECT_EQ(s.container1->numChildren(), 0);
    EXPECT_EQ(s.container2->numChildren(), 0);
    EXPECT_EQ(s.currentBaby, "pimmiNormal");
    openPanel(s);
}

// The gift button opens the showcase over the puzzle until the last piece is in; a gift
// opened from there ends the step with nothing left running.
TEST_F(Step2Test, TheGiftButtonWorksUntilTheLetterIsComplete) {
    YPStep2& s = start("xxx");
    untilReady(s);
    openPanel(s);
    ASSERT_TRUE(tapOn("pannel2.achievementsBtn"));
    EXPECT_EQ(root->GameState, "achievements");
    root->removeAchievements();
    step(12);
    solve(s);
    openPanel(s);
    ASSERT_TRUE(tapOn("pannel2.achievementsBtn"));
    EXPECT_EQ(root->GameState, "game");

    rt::Ref<YPStep2> keep(&s);
    root->createActivityScreen();
    step();
    EXPECT_TRUE(s.isDisposed());
    const std::size_t mark = logMark();
    step(80);
    EXPECT_TRUE(playsOf("AhaLetterIsFormedSound", mark).empty());
    EXPECT_TRUE(playsOf("YouHaveFormedSound", mark).empty());
}
