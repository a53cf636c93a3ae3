/*
 * Brings steps to their end, by calling randomLevels directly or by setting endOnNextFrame and
 * running one frame, and checks the screen that follows, the played flags and stars, and the order
 * in which the stores are written. The tests set the flags of a letter first, then start a step of
 * that letter and end it. A flush observer logs each store write together with the step hosted at
 * that moment, which is how the tests tell a write made before the next screen from one made after
 * it. Logging starts with recordWrites, which empties the log, so it is called right before the
 * action under test.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FrameworkFixture.h"

using test_steps::TestStep;
using Flag = ProgressFlags::Flag;

namespace {

void setPlayed(char letter, const std::array<Flag, 10>& flags) {
    // Steps count from 1 and the array from 0, so flags[2] belongs to step 3. An entry of nullopt
    // leaves that flag without a value.
    for (int s = 1; s <= 10; ++s) GameData::played(letter, s) = flags[static_cast<std::size_t>(s - 1)];
}

int countedStars(int place) {
    int n = 0;
    for (int s = 1; s <= 10; ++s) n += StarData::counted(place, s);
    return n;
}

}  // namespace

class StepEnd : public FrameworkTest {
protected:
    // What had been built when each store was written.
    struct Write {
        std::string store;
        // 0 stands for no hosted step, as on the reward screen; real steps start at 1.
        int hostedStep;
        std::string state;
    };
    void recordWrites() {
        writes.clear();
        ctx->stores().setFlushObserver([this](const rt::LocalStore& s) {
            if (!root) return;  // the run's end
            const TestStep* hostedNow = hostedStep();
            writes.push_back({s.name(), hostedNow ? hostedNow->stepNumber : 0, root->GameState});
        });
    }
    // Passing the log size taken before an action as from leaves out the writes that came earlier.
    std::vector<std::string> storeNames(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < writes.size(); ++i) out.push_back(writes[i].store);
        return out;
    }
    std::vector<Write> writes;
};

TEST_F(StepEnd, EndsNothingUnlessHostedUnderTheRoot) {
    Yoppa::S.PHASE_OF_GAME = "aaa";
    Yoppa::S.currentLevel = 1;
    auto loose = rt::make<TestStep>(1);
    loose->init();
    // Recording starts after init, so a write logged from here on would come from ending a step
    // that has no place under the root.
    recordWrites();
    loose->randomLevels();
    loose->dispose();

    root->startLevel();  // built, but attached only when the iris ends
    TestStep& s = *hostedStep();
    s.randomLevels();
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(GameData::played('A', 1), "false");
    EXPECT_EQ(Yoppa::S.STAR[0], 0);

    settle();
    // Ending the step replaces it in the container, so this reference keeps the object alive for
    // the second randomLevels call below.
    rt::Ref<TestStep> held(&s);
    s.randomLevels();
    EXPECT_EQ(GameData::played('A', 1), "true");
    EXPECT_EQ(hostedStep()->stepNumber, 2);
    const std::size_t done = writes.size();
    held->randomLevels();  // the ended step is off the root: a second end does nothing
    EXPECT_EQ(writes.size(), done);
    EXPECT_EQ(hostedStep()->stepNumber, 2);
}

TEST_F(StepEnd, NextStepFollowsThePlayedFlagsAndTheSwitches) {
    const Flag t = "true", f = "false", none = std::nullopt;
    struct Case {
        const char* what;
        int finishing;
        std::array<Flag, 10> played;
        std::array<bool, 10> off;
        int next;  // 0: the reward screen
    };
    // In the fifth case step 6 ends with 1, 3, 4 and 5 played, so step 2 comes before step 7. In
    // the last, steps 3, 5, 7, 9 and 10 are unplayed but switched off, so after step 8 nothing is
    // left and the reward follows.
    const Case cases[] = {
        {"the next step", 3, {t, t, f, f, f, f, f, f, f, f}, {}, 4},
        {"played steps are passed over", 2, {t, f, t, t, f, f, f, f, f, f}, {}, 5},
        {"a flag without value counts as played", 2, {t, f, none, f, f, f, f, f, f, f}, {}, 4},
        {"switched-off steps are passed over", 2, {t, f, f, f, f, f, f, f, f, f}, {false, false, true, true}, 5},
        {"a lower unplayed step comes first", 6, {t, f, t, t, t, f, f, f, f, f}, {}, 2},
        {"none left: the reward", 9, {t, t, t, t, t, t, t, t, f, t}, {}, 0},
        {"young child after step 8", 8, {t, t, f, t, f, t, f, f, f, f},
         {false, false, true, false, true, false, true, false, true, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yoppa::S.STEP_OFF = c.off;
        setPlayed('N', c.played);
        TestStep& s = startStep("nnn", c.finishing);
        // The end then runs inside the step's own frame handler, so the next screen is built while
        // that handler is still on the stack.
        s.endOnNextFrame = true;
        step();
        // The reward screen's start has set the letter's flags back to "false".
        EXPECT_EQ(GameData::played('N', c.finishing), c.next > 0 ? "true" : "false");
        if (c.next > 0) {
            EXPECT_EQ(root->GameState, "game");
            EXPECT_EQ(Yoppa::S.currentLevel, c.next);
            ASSERT_TRUE(hostedStep());
            EXPECT_EQ(hostedStep()->stepNumber, c.next);
        } else {
            EXPECT_EQ(root->GameState, "reward");
            EXPECT_FALSE(root->container);
        }
        settle();
        // Leaves the reward screen or the step just built, so that the next case starts from the
        // selection screen.
        root->createSelection();
        settle();
    }
}

TEST_F(StepEnd, StoresAreWrittenInOrderOnceTheNextScreenIsBuilt) {
    setPlayed('S', {"true", "false", "false", "false", "false", "false", "false", "false", "false", "false"});
    TestStep& s = startStep("sss", 2);
    recordWrites();
    s.endOnNextFrame = true;
    step();
    // The star first, while the ending step is still hosted; the rest once the next is built.
    ASSERT_EQ(storeNames(), (std::vector<std::string>{"starinfodata", "eachgamedata", "levelinfogamedata"}));
    EXPECT_EQ(writes[0].hostedStep, 2);
    for (std::size_t i = 1; i < writes.size(); ++i) EXPECT_EQ(writes[i].hostedStep, 3) << writes[i].store;
    EXPECT_EQ(*store("levelinfogamedata").get("s_2played")->asText(), "true");
    EXPECT_EQ(*store("starinfodata").get("s_2s")->asText(), "true");
    EXPECT_EQ(*store("eachgamedata").get("starS")->asInt(), 1);
    settle();

    // Step 10: its resume step is stored as it starts; the reward screen sets it back to 1
    // before the flow's writes, which store step 10's star with the count.
    recordWrites();
    TestStep& ten = startStep("sss", 10);
    ASSERT_EQ(storeNames(), std::vector<std::string>{"eachgamedata"});
    EXPECT_EQ(*store("eachgamedata").get("levelS")->asInt(), 10);
    ten.endOnNextFrame = true;
    // The start of step 10 has already logged one write; counting from here keeps it out of the
    // ending's order.
    const std::size_t before = writes.size();
    step();
    EXPECT_EQ(root->GameState, "reward");
    const std::vector<std::string> ends = storeNames(before);
    // Guards the access to the first entry and to the last two below.
    ASSERT_GE(ends.size(), 3u);
    EXPECT_EQ(ends.front(), "starinfodata") << "before the reward screen's writes";
    EXPECT_EQ(std::count(ends.begin(), ends.end(), "starinfodata"), 1);
    EXPECT_EQ(std::vector<std::string>(ends.end() - 2, ends.end()),
              (std::vector<std::string>{"eachgamedata", "levelinfogamedata"}));
    EXPECT_EQ(*store("eachgamedata").get("levelS")->asInt(), 1);
    // Steps 2 and 10 have earned a star. Step 1 was only marked as played, which gives none, so
    // the count is 2 and not 3.
    EXPECT_EQ(*store("eachgamedata").get("starS")->asInt(), 2);
    EXPECT_EQ(*store("starinfodata").get("s_10s")->asText(), "true");
    EXPECT_EQ(Yoppa::S.currentLevel, 1);
}

TEST_F(StepEnd, KilledBetweenTheStarCountAndTheStarFlagNoStarCountsTwice) {
    // The count reaches storage first; the program dies before the flags follow.
    setPlayed('M', {"true", "true", "false", "false", "false", "false", "false", "false", "false", "false"});
    StarData::star('M', 1) = "true";
    StarData::star('M', 2) = "true";
    Yoppa::S.STAR[12] = 2;
    // Memory and storage agree before step 3 starts: two star flags and a count of 2. Without
    // these writes the snapshot would lack the starting state.
    Yoppa::updateSharedObject();
    GameData::updateLevelInfoSharedObject();
    StarData::updateStarInfoData();
    TestStep& s = startStep("mmm", 3);

    testing_support::TempDir snapshot;
    bool taken = false;
    namespace fs = std::filesystem;
    // Set after step 3 has started, so a write made by the start cannot trigger the copy. The
    // first eachgamedata write does, and taken keeps later ones from replacing it. In the order
    // checked by the test above, starinfodata has been written by then and levelinfogamedata has
    // not.
    ctx->stores().setFlushObserver([&](const rt::LocalStore& st) {
        if (taken || st.name() != "eachgamedata") return;
        taken = true;
        fs::copy(dir.path(), snapshot.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    });
    s.endOnNextFrame = true;
    step();
    ASSERT_TRUE(taken);
    EXPECT_EQ(Yoppa::S.STAR[12], 3);

    // The old run is taken down before its directory is emptied. Stores can still be written as a
    // run ends, and such a write after the copy would replace the snapshot's state. The directory
    // itself stays, since the new run uses the same path.
    runner.reset();
    root = nullptr;
    ctx.reset();
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    fs::copy(snapshot.path(), dir.path(), fs::copy_options::recursive);
    startRun();
    start();
    EXPECT_EQ(Yoppa::S.STAR[12], countedStars(12)) << "the count never exceeds the stored flags";

    // Finishing step 3 again counts its star once.
    setPlayed('M', {"true", "true", "false", "false", "false", "false", "false", "false", "false", "false"});
    // Steps 1 and 2 already have their stars, so ending step 3 once more must give 3 and not 4,
    // whatever the snapshot held for it.
    TestStep& again = startStep("mmm", 3);
    again.endOnNextFrame = true;
    step();
    EXPECT_EQ(Yoppa::S.STAR[12], countedStars(12));
    EXPECT_EQ(Yoppa::S.STAR[12], 3);
}

TEST_F(StepEnd, BackKeyDuringTheCelebrationGrantsNothing) {
    TestStep& s = startStep("lll", 4);
    s.canHit = false;  // the celebration has started
    recordWrites();
    root->onBackPressed_Game();
    EXPECT_EQ(root->GameState, "selection");
    EXPECT_EQ(Yoppa::S.STAR[11], 0);
    EXPECT_EQ(StarData::star('L', 4), "false");
    EXPECT_EQ(GameData::played('L', 4), "false");
    // The loop accepts any number of eachgamedata writes, even none; a write to the star or level
    // store would mean that the step had been ended.
    for (const Write& w : writes) EXPECT_EQ(w.store, "eachgamedata") << "only the root's own saves";
}
