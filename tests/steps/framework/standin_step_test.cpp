// The stand-in learning step as the game builds it: Pimmi, the celebration after "Done!"
// and the end of the step, and the panel's ways out.
#include <string>

#include "FrameworkFixture.h"
#include "steps/framework/CharacterStep.h"
#include "panel/PimmiGoodBye.h"

namespace {

// The celebration clip a key starts, or null.
rt::Clip* celebrationClip(const CharacterStep& s, const std::string& key) {
    // Each key has its own clip member on the step. An unknown key gives null, which the caller's
    // check reports.
    if (key == "confettie1") return s._endEffect.get();
    if (key == "confettie2") return s._endEffect2.get();
    if (key == "confettie3") return s._endEffect3.get();
    if (key == "confettie4") return s.pimmiWithPlane.get();
    if (key == "confettie5") return s.pimmiParachute.get();
    if (key == "confettie6") return s.pimmiFlying.get();
    if (key == "confettie7") return s.pimmiOnCar.get();
    return nullptr;
}

bool holderShowsOneOf(const CharacterStep& s, character::Names fields) {
    // Exactly one child is required, so a holder that still shows the earlier Pimmi clip beside
    // the new one does not pass.
    if (!s.pimmiMC || s.pimmiMC->numChildren() != 1) return false;
    for (auto f : fields)
        if (s.pimmiMC->getChildAt(0) == s.pimmi(f)) return true;
    return false;
}

}  // namespace

class StandInStep : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The game's own stand-ins; the fixture's TearDown puts its factories back.
        for (int level = 1; level <= 19; ++level) LevelRegistry::set(level, {});
    }

    CharacterStep& start(const std::string& letter, int level) {
        Yoppa::S.PHASE_OF_GAME = letter;
        Yoppa::S.currentLevel = level;
        root->startGame();  // as the selection starts a letter
        settle();
        auto* s = root->container ? dynamic_cast<CharacterStep*>(root->container->step()) : nullptr;
        EXPECT_NE(s, nullptr);
        return *s;
    }
};

TEST_F(StandInStep, DoneCelebratesThenCountsTheStarAndHandsOver) {
    struct Case {
        int step;
        const char* key;
        bool lastOn;  // the steps after it are switched off
        int next;     // 0: the reward screen
    };
    // Each case names the one celebration it forces and the step that should follow. Step 8 ends
    // in the reward screen because 9 and 10 are switched off, step 10 because it is the last.
    const Case cases[] = {
        {1, "confettie1", false, 2}, {2, "confettie2", false, 3}, {3, "confettie3", false, 4},
        {4, "confettie4", false, 5}, {5, "confettie5", false, 6}, {6, "confettie6", false, 7},
        {8, "confettie7", true, 0},  {10, "confettie7", false, 0},
    };
    const int place = 2;  // 'c'
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Yoppa::S.STEP_OFF = {};
        // STEP_OFF counts from 0, so for step 8 the entries 8 and 9 switch off steps 9 and 10.
        for (int k = c.step + 1; k <= 10 && c.lastOn; ++k) Yoppa::S.STEP_OFF[static_cast<std::size_t>(k - 1)] = true;
        for (int k = 1; k <= 10; ++k) GameData::played('C', k) = k < c.step || c.step == 10 ? "true" : "false";
        if (c.step == 10) GameData::played('C', 10) = "false";
        // With a single key in the array there is nothing left to chance about which celebration
        // is drawn.
        Yoppa::S.confettieArray = {c.key};
        CharacterStep& s = start("ccc", c.step);
        // The reference keeps the finished step alive through the hand-over. The wait below
        // compares addresses, and without it the next step could be built at the same one.
        rt::Ref<CharacterStep> keep(&s);
        const int stars = Yoppa::S.STAR[place];
        EXPECT_EQ(s.currentBaby, "pimmiNormal");

        ASSERT_TRUE(tapOn("btnDone"));
        step();
        rt::Clip* shown = celebrationClip(s, c.key);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->parent(), &s);
        // A clip that was added but not started would still stand on frame 1.
        EXPECT_GE(shown->currentFrame(), 2);
        EXPECT_FALSE(s.canHit);
        const auto& praise = s.hostRow().praise;
        // Some steps may have no praise clips in their row, and then there is nothing to look for
        // in the holder.
        if (!praise.empty()) {
            EXPECT_TRUE(holderShowsOneOf(s, praise)) << "Pimmi praises";
        }
        EXPECT_EQ(Yoppa::S.STAR[place], stars) << "nothing is granted while the celebration runs";

        // The limit ends the wait if the celebration never finishes; the star check after it then
        // fails. The star is counted once, and the step is marked as counted for this letter.
        for (int i = 0; i < 1500 && root->container && root->container->step() == &s; ++i) step();
        EXPECT_EQ(Yoppa::S.STAR[place], stars + 1);
        EXPECT_TRUE(StarData::counted(place, c.step));
        if (c.next > 0) {
            EXPECT_EQ(GameData::played('C', c.step), "true");
            EXPECT_EQ(root->GameState, "game");
            ASSERT_TRUE(root->container);
            EXPECT_EQ(Yoppa::S.currentLevel, c.next);
        } else {
            // The reward screen sets the letter's flags back to "false" at its start.
            EXPECT_EQ(root->GameState, "reward");
            EXPECT_FALSE(root->container);
        }
        settle();
        root->createSelection();
        settle();
    }
}

TEST_F(StandInStep, PimmiPromptsAnIdleChild) {
    CharacterStep& s = start("ddd", 2);
    // The count runs from the step's init, during the iris too.
    int ticks = 0;
    // The loop may run to twice the threshold, so a late prompt is reported by the check below
    // with its real tick count instead of hanging the test.
    for (; ticks < 2 * PimmiHost::kIdleThreshold && s.currentBaby == "pimmiNormal"; ++ticks) step();
    EXPECT_LE(ticks, PimmiHost::kIdleThreshold + 1);
    EXPECT_TRUE(holderShowsOneOf(s, s.hostRow().idle));
    EXPECT_TRUE(character::contains(s.hostRow().idle, s.currentBaby));
}

TEST_F(StandInStep, PanelLeadsHomeToTheSelectionAndToTheGifts) {
    struct Case {
        const char* button;
        const char* state;
        bool goodBye;
    };
    const Case cases[] = {
        {"btnHome", "menu", true},
        {"btnSelection", "selection", true},
        {"achievementsBtn", "achievements", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CharacterStep& s = start("eee", 3);
        // The exit through the good-bye drops the step from the root, and currentBaby is still
        // read from it afterwards.
        rt::Ref<CharacterStep> keep(&s);
        openPanel(s);
        ASSERT_TRUE(tapOn(c.button));
        if (c.goodBye) {
            EXPECT_EQ(s.currentBaby, "pimmiGoodBye");
            ASSERT_NE(s.pimmi("pimmiGoodBye"), nullptr);
            // The name alone would not prove that the clip is on show, so the holder's first child
            // is compared with the good-bye clip as well.
            EXPECT_EQ(s.pimmiMC->getChildAt(0), s.pimmi("pimmiGoodBye"));
            EXPECT_EQ(root->GameState, "game") << "the root waits for the good-bye";
            int ticks = 0;
            for (; ticks < 200 && root->GameState == "game"; ++ticks) step();
            EXPECT_GE(ticks, PimmiGoodBye::kFrames - 3);
            EXPECT_EQ(s.currentBaby, "pimmiNormal");
        }
        EXPECT_EQ(root->GameState, c.state);
        if (!c.goodBye) {
            // The gift button plays no good-bye and leaves the step hosted, so closing the
            // showcase brings the root back to "game" with the same step.
            EXPECT_EQ(root->container->step(), &s) << "the showcase opens over the step";
            root->removeAchievements();
            EXPECT_EQ(root->GameState, "game");
        }
        settle();
        root->createSelection();
        settle();
    }
}
