// The letter pick (the step a letter starts with) and the stars the tiles show after a step.
#include <optional>

#include "menus/MenuFixture.h"
#include "progress/StarData.h"
#include "steps/framework/EndOfStep.h"

namespace {

using Flag = ProgressFlags::Flag;
using Steps = std::array<bool, 10>;
using Flags = std::array<Flag, 10>;

// True means that a step is switched off, so an array of default false values leaves all ten on.
const Steps kAllOn{};
// Index 0 is step 1: steps 3, 5, 7, 9 and 10 are off, which leaves 1, 2, 4, 6 and 8.
const Steps kYoung{false, false, true, false, true, false, true, false, true, true};

}  // namespace

class LetterPick : public MenuTest {};

// A step is a candidate only if it is switched on and its flag is exactly "false"; the lowest
// candidate wins. For the young child, steps 1 and 2 are played and step 3 is unplayed but off, so
// step 4 starts. With no candidate left, the stored resume step is used without looking at whether
// it is switched off.
TEST_F(LetterPick, StartsTheLowestSwitchedOnUnplayedStepOrTheResumeStep) {
    const Flag t = "true", f = "false", none = std::nullopt;
    struct Case {
        const char* what;
        Steps off;
        Flags played;
        int resume;
        int start;
    };
    const Case cases[] = {
        {"fresh letter", kAllOn, {f, f, f, f, f, f, f, f, f, f}, 1, 1},
        {"young child after steps 1 and 2", kYoung, {t, t, f, f, f, f, f, f, f, f}, 1, 4},
        {"a switched-off step is never chosen", {false, false, true}, {t, t, f, f, f, f, f, f, f, f}, 1, 4},
        {"every switched-on step played: the resume step, even switched off", kYoung,
         {t, t, f, t, f, t, f, t, f, f}, 7, 7},
        {"missing flags count as played", kAllOn, {none, none, none, f, f, f, f, f, f, f}, 2, 4},
        {"other text counts as played", kAllOn, {"", "False", f, t, t, t, t, t, t, t}, 5, 3},
        {"all played", kAllOn, {t, t, t, t, t, t, t, t, t, t}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each row, so the state below must be set after it.
        restart();
        Yoppa::S.STEP_OFF = c.off;
        Yoppa::S.CURRENT_LEVEL[2] = c.resume;  // C
        GameData::playedFlags[2] = c.played;
        // This and the two odd codes below are leftovers that the pick must overwrite; values that
        // were already right would prove nothing.
        Yoppa::S.GET_STAR_IN_LEVEL = 3;
        Yoppa::S.PHASE_OF_GAME = "zzz";
        Yoppa::S.ACTUAL_PHASE_OF_GAME = "yyy";
        openSelection();
        // Taken after the selection has opened, so only sounds from the taps are counted.
        const std::size_t m = mark();
        flushes.clear();
        // A second tile tapped in the same moment does nothing.
        ASSERT_TRUE(runner->tap("btn_C"));
        // No frame runs between the two taps, so the first must close the gate at once, not on the
        // next step.
        ASSERT_TRUE(runner->tap("btn_D"));
        step();

        EXPECT_EQ(Yoppa::S.currentLevel, c.start);
        // The pick changes the current step but not the letter's stored resume step.
        EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[2], c.resume);
        for (const std::string* code : {&Yoppa::S.PHASE_OF_GAME, &Yoppa::S.ACTUAL_PHASE_OF_GAME,
                                        &Yoppa::S.TEMP_PHASE_OF_GAME})
            EXPECT_EQ(*code, "ccc");
        EXPECT_EQ(Yoppa::S.GET_STAR_IN_LEVEL, 0);
        EXPECT_TRUE(Yoppa::S.PIMMI_ON_SCREEN);
        EXPECT_EQ(root->GameState, "game");
        EXPECT_EQ(plays(SC::SOUND_C, m), 1);
        EXPECT_EQ(plays(SC::SOUND_D, m), 0);
        const std::vector<std::string> writes = {"eachgamedata", "eachgamedata", "levelinfogamedata"};
        // Only the first three writes and their order matter. The min keeps the range inside the
        // list when fewer were made, so the comparison fails cleanly.
        EXPECT_EQ(std::vector<std::string>(flushes.begin(), flushes.begin() + std::min<std::ptrdiff_t>(3, std::ssize(flushes))),
                  writes);
        settle();
        EXPECT_EQ(hosted(), "step" + std::to_string(c.start));
    }
}

TEST_F(LetterPick, EachLetterStartsWithItsCodeAndItsName) {
    struct Case {
        int letter;
        int voice;
    };
    // In these rows the voice id is the letter index plus 26 up to D and plus 30 from E on, so 3
    // gives 29 and 4 gives 34. D and E stand on either side of that jump.
    const Case cases[] = {{0, 26}, {3, 29}, {4, 34}, {17, 47}, {25, 55}};  // A, D, E, R, Z
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        openSelection();
        // Turn to the letter's page.
        while (SelectionPage::indexOf(Yoppa::S.CURRENT_SELECTION) < SelectionPage::pageOfLetter(c.letter)) {
            ASSERT_TRUE(tapOn("btnNext"));
            // The slide must end and the gates reopen before the next tap.
            settleSelection();
        }
        const std::size_t m = mark();
        ASSERT_TRUE(tapOn(LetterTile::buttonName(c.letter)));
        EXPECT_EQ(Yoppa::S.PHASE_OF_GAME, letterCode(c.letter));
        EXPECT_EQ(plays(c.voice, m), 1);
        settle();
        // Goes back to the welcome so that the next letter can open the selection again without a
        // new run.
        root->createWelcome();
    }
}

class TileStars : public MenuTest {};

TEST_F(TileStars, StarsMatchTheRootsCountsAfterAStepEnds) {
    struct Case {
        const char* what;
        int before;
        Flag stepOneStar;  // B's step-1 star flag
        int after;
        bool replay;       // the stars light up one after another
    };
    // A replay needs a star that is really new and a count still below ten. The tenth star raises
    // the count from 9 to 10 without a replay, and a star flag already at "true" leaves the count
    // at 3.
    const Case cases[] = {
        {"a new star", 2, "false", 3, true},
        {"the tenth star", 9, "false", 10, false},
        {"no new star", 3, "true", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Spreads the counts over 0 to 10, so that a tile showing another letter's count is likely
        // to be noticed; letter 4, for instance, gets 12 % 11 = 1. B's value is replaced on the
        // next line.
        for (int l = 0; l < 26; ++l) Yoppa::S.STAR[l] = (l * 3) % 11;
        Yoppa::S.STAR[1] = c.before;
        // With all of B's steps unplayed, the tap below starts step 1.
        GameData::playedFlags[1].fill("false");
        StarData::star('B', 1) = c.stepOneStar;
        openSelection();
        ASSERT_TRUE(tapOn("btn_B"));
        settle();
        ASSERT_EQ(hosted(), "step1");

        // Step 1 ends, the next step starts; its panel leads back to the selection.
        finishStep(*root, "bbb", 1);
        settle();
        showStarAnimF("bbb");
        // Marked before the selection is built, so a star sound played while it opens is counted
        // too.
        const std::size_t m = mark();
        root->createSelection();
        ASSERT_TRUE(runUntil([&] { return sel().canClick; }));
        EXPECT_EQ(Yoppa::S.STAR[1], c.after);
        LetterTile* b = sel().pages[0]->tile(1);
        EXPECT_EQ(plays(SC::SOUND_STAR, m), c.replay ? 1 : 0);
        if (c.replay) {
            EXPECT_EQ(starFrames(*b), stars(0, 1)) << "held back for the replay";
            // The second star may start only once the first has reached its lit frame.
            ASSERT_TRUE(runUntil([&] { return b->starArray[1]->isPlaying(); }));
            EXPECT_EQ(b->starArray[0]->currentFrame(), StarClip::kLitFrame) << "one after another";
            step(60);
            EXPECT_EQ(starFrames(*b), stars(c.after, StarClip::kLitFrame));
        } else {
            // Without a replay the stars stand on the end frame as soon as the gates open, whereas
            // replayed stars finish on the lit frame.
            EXPECT_EQ(starFrames(*b), stars(c.after, StarClip::kEndFrame));
        }
        // Every other tile shows its letter's count as it stands.
        for (const auto& page : sel().pages) {
            for (int l = 0; l < 26; ++l) {
                // Each page is asked for all 26 letters and returns null for those it does not
                // hold.
                LetterTile* tile = page->tile(l);
                if (!tile || l == 1) continue;
                EXPECT_EQ(starFrames(*tile), stars(Yoppa::S.STAR[l], StarClip::kEndFrame)) << l;
            }
        }
    }
}

TEST_F(TileStars, TheReplayPausesWhileItsPageIsAwayAndGoesOnWhenItComesBack) {
    Yoppa::S.STAR[5] = 5;  // F, on the second page
    // Sets up by hand what a finished step would leave behind: F as the last letter, one new star
    // and a replay waiting.
    Yoppa::S.PHASE_OF_GAME = Yoppa::S.TEMP_PHASE_OF_GAME = "fff";
    Yoppa::S.GET_STAR_IN_LEVEL = 1;
    Yoppa::S.SHOW_STAR_ANIM = true;
    Yoppa::S.CURRENT_SELECTION = "efgh";
    openSelection();
    LetterTile* f = sel().pages[1]->tile(5);
    // Waits until the second star is moving, so the page is turned in the middle of the replay.
    ASSERT_TRUE(runUntil([&] { return f->starArray[1]->isPlaying(); }));
    ASSERT_TRUE(tapOn("btnNext"));
    settleSelection();
    // Recorded after the slide has ended, since the stars may still move until the page is gone.
    const std::vector<int> away = starFrames(*f);
    step(40);
    EXPECT_EQ(starFrames(*f), away) << "nothing moves while the page is away";
    ASSERT_TRUE(tapOn("btnPrev"));
    settleSelection();
    // Time for the rest of the replay; all five stars must end up lit although it was interrupted.
    step(60);
    EXPECT_EQ(starFrames(*f), stars(5, StarClip::kLitFrame));
}
