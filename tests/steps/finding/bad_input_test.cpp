#include "FindingFixture.h"
#include "runtime/display/Shape.h"
#include "panel/Pannel.h"

class FindingBadInput : public FindingTest {};

// Only a letter pick starts a step, so a code outside "aaa" .. "zzz" cannot come; debug
// builds stop at it, others build no board and still lead out through the panel.
TEST_F(FindingBadInput, ALetterCodeOutsideTheAlphabetBuildsNoBoard) {
    for (const char* code : {"", "abc", "AAA"}) {
        SCOPED_TRACE(code);
        EXPECT_DEBUG_DEATH(
            {
                LetterFindingStep& s = startFinding(code, 4);
                step(40);
                EXPECT_EQ(s.boardOnShow(), nullptr);
                EXPECT_EQ(s.tempCntr, 0);
                ASSERT_TRUE(tapOn("pannelBtn"));
                step(Pannel::kOpenFrame);
                ASSERT_TRUE(tapOn("btnHome"));
                ASSERT_TRUE(until([&] { return root->GameState == "menu"; }, 80));
            },
            "without a letter");
    }
}

TEST_F(FindingBadInput, ATileNameOnNoBoardDoesNothing) {
    LetterFindingStep& s = startFinding("ccc", 7);
    ASSERT_TRUE(untilPick(s));
    // Something named like a tile of a larger board, off every board.
    auto stray = rt::make<rt::Clip>(1);
    stray->name = "l9";
    auto face = rt::make<rt::Shape>();
    face->graphics.beginFill(0xFF0000);
    face->graphics.drawRect(0, 0, 60, 60);
    face->graphics.endFill();
    stray->addChild(face);
    stray->x = 700;
    stray->y = 400;
    s.addChild(stray);
    const std::size_t mark = logMark();
    ASSERT_TRUE(tapOn("l9"));
    EXPECT_TRUE(s.canPick);
    EXPECT_EQ(s.currentBaby, "pimmiNormal");
    EXPECT_EQ(playsOf("WrongSound", mark) + playsOf("Wrong2Sound", mark) + playsOf("SparkSound", mark), 0);
}
