// The bases of the steps and mini-games: the start they run for every class, the frame
// handler's parts as the profile sets them, and one profile row for every level.
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "steps/framework/CharacterStep.h"
#include "steps/framework/MiniGameStep.h"
#include "steps/framework/StepProfile.h"

namespace {

// What the start looked like from inside each hook.
struct StartLog {
    // The defaults below are answers the test rejects, such as a holder already present or a bag
    // of 0, so a hook that never ran cannot pass by accident.
    std::vector<std::string> hooks;
    std::string letterAtArt;
    bool holderAtArt = true;
    int resumeAtArt = 0;
    std::size_t bagAtArt = 0;
    bool keptAtCharacters = false;
    std::string topAtStart;
};

class RecipeStep : public CharacterStep {
public:
    explicit RecipeStep(int step) : CharacterStep(step) {}
    StartLog log;
    int frames = 0;

protected:
    void stepArt() override {
        log.hooks.push_back("art");
        log.letterAtArt = currentPhase100;
        log.holderAtArt = pimmiMC != nullptr;
        // The letter code picks the slot of the resume array: "ggg" gives 6, which the test sets
        // to 1 before the start. The value read here therefore shows whether the start has stored
        // the step before the art is built.
        log.resumeAtArt = Yoppa::S.CURRENT_LEVEL[static_cast<std::size_t>(letterIndex(currentPhase100))];
        log.bagAtArt = Yoppa::S.confettieArray.size();
        addChild(test_steps::box("art", 0, 0, 800, 480));
    }
    void stepCharacters() override {
        log.hooks.push_back("characters");
        // Looked up before the base hook is called, so the clips must have been kept earlier in
        // the start.
        log.keptAtCharacters = pimmi("pimmiNormal") && pimmi("pimmiGoodBye") && pimmi("pimmiComeOn");
        CharacterStep::stepCharacters();
    }
    void stepStart() override {
        log.hooks.push_back("start");
        // The last child is drawn on top of the others. The list is not empty here, since stepArt
        // has added its box.
        log.topAtStart = getChildAt(numChildren() - 1)->name;
    }
    void stepFrame() override { ++frames; }
};

class RecipeGame : public MiniGameStep {
public:
    explicit RecipeGame(int level) : MiniGameStep(level) {}
    std::vector<std::string> presses;

protected:
    void stepArt() override { addChild(test_steps::box("gameElement", 350, 250, 100, 100)); }
    void stepDown(rt::PointerEvent& e) override { presses.push_back(e.targetName()); }
};

}  // namespace

class StepBase : public FrameworkTest {
protected:
    template <class T>
    T& build(int level) {
        // The factory is registered before the root starts the level, because the root builds the
        // step from whatever is registered for that number. The level is copied into it, so the
        // factory stays usable after build returns.
        LevelRegistry::set(level, [level]() -> rt::Ref<YPStep> { return rt::make<T>(level); });
        Yoppa::S.currentLevel = level;
        if (level <= 10) root->startLevel();
        else root->startLevel2();
        settle();
        auto* s = dynamic_cast<T*>(root->container->step());
        EXPECT_NE(s, nullptr);
        return *s;
    }
};

TEST_F(StepBase, StartRunsTheRecipeAroundTheStepsHooks) {
    for (int level : {2, 10}) {
        SCOPED_TRACE(level);
        Yoppa::S.PHASE_OF_GAME = "ggg";
        // Resume step and bag are reset for each level, so step 10 cannot pass on what step 2 left
        // behind, and the six entries seen at the art come from this start.
        Yoppa::S.CURRENT_LEVEL[6] = 1;
        Yoppa::S.confettieArray.clear();
        RecipeStep& s = build<RecipeStep>(level);
        EXPECT_EQ(s.log.hooks, (std::vector<std::string>{"art", "characters", "start"}));
        EXPECT_EQ(s.log.letterAtArt, "ggg");
        EXPECT_FALSE(s.log.holderAtArt) << "Pimmi stands above the step's art";
        EXPECT_EQ(s.log.resumeAtArt, s.profile.rule.savesResumeLevel ? level : 1);
        EXPECT_EQ(s.log.bagAtArt, 6u);
        EXPECT_TRUE(s.log.keptAtCharacters);
        EXPECT_EQ(s.log.topAtStart, "pannelBtn");
        EXPECT_EQ(s.currentBaby, "pimmiNormal");
        EXPECT_LT(s.getChildIndex(s.getChildByName("art")), s.getChildIndex(s.pimmiMC.get()));
        root->createWelcome();
        settle();
    }
}

TEST_F(StepBase, PrompterFollowsTheProfile) {
    // Step 10 prompts only while its balloons take touches; step 2 whenever Pimmi rests.
    for (int level : {2, 10}) {
        SCOPED_TRACE(level);
        Yoppa::S.PHASE_OF_GAME = "bbb";
        RecipeStep& s = build<RecipeStep>(level);
        // With touches closed the two kinds of profile part: a step that prompts while picking
        // stays at rest, the other prompts once the idle count passes its threshold. The count is
        // zeroed because the frames run by build may have moved it.
        s.isWaitingH = false;
        s.canPick = false;
        s.waitingTimeH = 0;
        const int frames = s.frames;
        step(PimmiHost::kIdleThreshold + 1);
        EXPECT_EQ(s.frames, frames + PimmiHost::kIdleThreshold + 1) << "stepFrame runs every frame";
        EXPECT_EQ(s.currentBaby == "pimmiNormal", s.profile.rule.promptsWhilePicking);
        root->createWelcome();
        settle();
    }
}

TEST_F(StepBase, MiniGamesReactOnlyWhenTheirProfileSays) {
    for (int level : {13, 15}) {
        SCOPED_TRACE(level);
        RecipeGame& g = build<RecipeGame>(level);
        EXPECT_EQ(g.currentBaby, "pimmiNormal");
        ASSERT_NE(g.pimmi("pimmiGoodBye"), nullptr);
        ASSERT_TRUE(tapOn("gameElement"));
        EXPECT_EQ(g.presses, std::vector<std::string>{"gameElement"});
        // Cleared after the tap so that the idle count can run; Pimmi must then change exactly
        // when the profile has the game react.
        g.isWaitingH = false;
        step(PimmiHost::kIdleThreshold + 2);
        EXPECT_EQ(g.currentBaby != "pimmiNormal", g.profile.reacts) << g.currentBaby;
        root->createWelcome();
        settle();
    }
}

TEST(StepProfiles, EveryLevelHasItsOwnRow) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        const LevelRow* row = levelRow(level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->level, level);
        // Each level has one of the two profiles and not the other: level 10 has a step profile
        // and no mini-game profile, level 11 the reverse.
        EXPECT_EQ(stepProfile(level) != nullptr, level <= 10);
        EXPECT_EQ(miniGameProfile(level) != nullptr, level > 10);
    }
    for (int level : {0, 20, -1}) EXPECT_EQ(levelRow(level), nullptr);
}
