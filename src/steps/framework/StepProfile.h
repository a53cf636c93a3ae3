#pragma once
#include <array>

#include "character/HostTable.h"
#include "steps/framework/LevelTable.h"

// One row per level: everything the framework does differently for one step or mini-game.
// A new step or mini-game changes its own row here and writes its class (see CharacterStep.h
// and MiniGameStep.h); no other part of the framework tests a level number.

// What a learning step does in its own way in the shared end of the step and the leaving
// through the panel.
struct StepRule {
    bool clearsWord = false;            // the end clears the root's OBJ_STR first
    bool countsDotGame = false;         // the end adds 1 to dotToDot_cntr first
    bool restoresLetter = false;        // PHASE_OF_GAME back to the step's letter at the end and when
                                        // leaving by the panel (the question rounds change it)
    bool starAnimAtPress = false;       // showStarAnimF at the selection press, not at the good-bye's end
    bool levelOneAfterGoodBye = false;  // currentLevel = 1 when the good-bye ends
    bool balloonsAfterClose = false;    // celebration balloons after the panel-closing case, not before
    bool savesResumeLevel = false;      // init saves the letter's resume level (saveCurrentLevel)
    bool endsWithReward = false;        // the celebration's end is finishedPhase (the reward screen),
                                        // not randomLevels (the next step)
    bool promptsWhilePicking = false;   // the idle prompter runs only while canPick is set
};

struct StepProfile {
    LevelRow level;
    StepRule rule;
    character::HostRow pimmi;        // Pimmi's families, end tests and clip scale
    character::StepHostRule host;    // the celebration, the tap splash, the written word
};

struct MiniGameProfile {
    LevelRow level;
    // Pimmi's reactions and idle prompts; a game without them shows her at rest and waving.
    bool reacts = false;
    character::HostRow pimmi{};
    // Frames from the start until the game's own play begins.
    int startDelay = 0;
    // BtnBack answers also while canPick is clear and while leaving.
    bool backAlways = false;
    // The game plays the letter's tune, not one of the two mini-game tunes.
    bool lettersTune = false;
};

namespace profile_detail {

using character::EndTest;
using character::StepHostRule;
using Capital = LevelRow::Capital;
constexpr auto kWhilePlaying = StepHostRule::Splash::WhilePlaying;
constexpr auto kWhilePicking = StepHostRule::Splash::WhilePicking;

// The finding steps 4 and 7 are twins; so are the tracing steps 3 and 5 in their celebration.
constexpr character::HostRow kFindingPimmi = {
    .idle = character::kI2, .wrong = character::kW7, .praise = character::kPraise4and7,
    .resting = character::kRestingFinding, .idleEnd = EndTest::EveryFrame, .wrongEnd = EndTest::EveryFrame,
    .praiseEnd = EndTest::EveryFrame, .wrongNeedsIdleOff = true, .praiseCutsVoices = true,
    .promptHoldsIdle = true, .comeOnParksOnly = true};
constexpr StepHostRule kFindingHost = {
    .deafensPannelBtn = true, .hint = StepHostRule::Hint::DeafenAndFade, .splash = kWhilePicking};

}  // namespace profile_detail

inline constexpr std::array<StepProfile, 10> kStepProfiles = [] {
    using namespace profile_detail;
    using namespace character;
    return std::array<StepProfile, 10>{{
        {.level = {1, "YPStep1", Capital::Keep, false},
         .rule = {.clearsWord = true, .starAnimAtPress = true},
         .pimmi = {.idle = kI2, .resting = kRestingWide, .idleEnd = EndTest::Prompter},
         .host = {.writesWord = true, .boardsOnEveryRide = true}},
        {.level = {2, "YPStep2", Capital::Keep, false},
         .rule = {.levelOneAfterGoodBye = true, .balloonsAfterClose = true},
         .pimmi = {.idle = kI2, .wrong = kW7, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
                   .wrongEnd = EndTest::Prompter, .wrongNeedsIdleOff = true, .clipScale = 0.7},
         .host = {}},
        {.level = {3, "YPStep3", Capital::Keep, false},
         .rule = {.levelOneAfterGoodBye = true},
         .pimmi = {.idle = kI2, .wrong = kW9, .praise = kPraise3, .resting = kRestingWide,
                   .idleEnd = EndTest::Prompter, .wrongEnd = EndTest::Prompter, .praiseEnd = EndTest::EveryFrame,
                   .praiseClearsIdle = true, .comeOnEndClearsIdle = true},
         .host = {.drawsKeyFirst = true, .splash = kWhilePlaying}},
        {.level = {4, "YPStep4", Capital::Keep, false},
         .rule = {.restoresLetter = true},
         .pimmi = kFindingPimmi,
         .host = kFindingHost},
        {.level = {5, "YPStep5", Capital::Small, false},
         .rule = {.levelOneAfterGoodBye = true},
         .pimmi = {.idle = kI2, .wrong = kW9, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
                   .wrongEnd = EndTest::Prompter, .comeOnEndClearsIdle = true},
         .host = {.drawsKeyFirst = true, .splash = kWhilePlaying}},
        {.level = {6, "YPStep6", Capital::Keep, false},
         .rule = {.levelOneAfterGoodBye = true},
         .pimmi = {.idle = kI3Step6, .wrong = kW7, .praise = kPraise6, .resting = kRestingWide,
                   .idleEnd = EndTest::Prompter, .wrongEnd = EndTest::Prompter, .praiseEnd = EndTest::EveryFrame,
                   .wrongNeedsIdleOff = true, .praiseClearsIdle = true, .clipScale = 0.7},
         .host = {}},
        {.level = {7, "YPStep7", Capital::Small, false},
         .rule = {.restoresLetter = true},
         .pimmi = kFindingPimmi,
         .host = kFindingHost},
        {.level = {8, "YPStep8", Capital::Capital, true},
         .rule = {},
         .pimmi = {.idle = kI3Step8, .wrong = kW7, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
                   .wrongEnd = EndTest::Prompter, .wrongNeedsIdleOff = true, .comeOnEndClearsIdle = true},
         .host = {.splash = kWhilePlaying}},
        {.level = {9, "YPStep9", Capital::Keep, false},
         .rule = {.countsDotGame = true, .levelOneAfterGoodBye = true},
         .pimmi = {.idle = kI3Step9, .wrong = kW7, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
                   .wrongEnd = EndTest::Prompter, .wrongNeedsIdleOff = true, .comeOnEndClearsIdle = true},
         .host = {.boardsOnEveryRide = true}},
        {.level = {10, "YPStep10", Capital::Keep, false},
         .rule = {.levelOneAfterGoodBye = true, .savesResumeLevel = true, .endsWithReward = true,
                  .promptsWhilePicking = true},
         .pimmi = {.idle = kI3Step10, .wrong = kW7, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
                   .wrongEnd = EndTest::EveryFrame, .comeOnEndClearsIdle = true, .wrongEndClearsIdle = true,
                   .idleEndClearsIdle = true, .clipScale = 0.7},
         .host = {.carOnly = true, .quietsForCar = true, .deafensPannelBtn = true,
                  .hint = StepHostRule::Hint::Remove, .splash = kWhilePlaying}},
    }};
}();

inline constexpr std::array<MiniGameProfile, 9> kMiniGameProfiles = [] {
    using namespace profile_detail;
    using namespace character;
    return std::array<MiniGameProfile, 9>{{
        {.level = {11, "YPMiniStep_Piano", Capital::Keep, false}},
        {.level = {12, "YPMiniStep_Train", Capital::Keep, false}, .startDelay = 20},
        {.level = {13, "YPMiniStep_Xylophone", Capital::Keep, false}},
        {.level = {14, "YPMiniStep_Xylo", Capital::Keep, false}},
        {.level = {15, "YPMiniStep_Rabbit", Capital::Keep, false},
         .reacts = true,
         .pimmi = {.idle = kI2, .wrong = kW7, .praise = kPraiseRabbit, .resting = kRestingRabbit,
                   .idleEnd = EndTest::Prompter, .wrongEnd = EndTest::EveryFrame, .praiseEnd = EndTest::EveryFrame},
         .startDelay = 20},
        {.level = {16, "YPMiniStep_Drum", Capital::Keep, false}},
        {.level = {17, "YPMiniStep_Piano2", Capital::Keep, false}, .startDelay = 20},
        {.level = {18, "YPMiniStep_Elephant", Capital::Keep, false}, .startDelay = 15},
        {.level = {19, "YPMiniStep_HelicopterScreen", Capital::Keep, false},
         .backAlways = true, .lettersTune = true},
    }};
}();

// The levels run on from 1 through the steps, then the mini-games, one row each.
inline constexpr int kFirstMiniGameLevel = static_cast<int>(kStepProfiles.size()) + 1;
static_assert(kFirstMiniGameLevel + static_cast<int>(kMiniGameProfiles.size()) - 1 == kLevelCount);
static_assert([] {
    for (std::size_t i = 0; i < kStepProfiles.size(); ++i)
        if (kStepProfiles[i].level.level != static_cast<int>(i) + 1) return false;
    for (std::size_t i = 0; i < kMiniGameProfiles.size(); ++i)
        if (kMiniGameProfiles[i].level.level != kFirstMiniGameLevel + static_cast<int>(i)) return false;
    return true;
}());

// The profile of step 1..10, or null for any other number.
inline const StepProfile* stepProfile(int step) {
    return step >= 1 && step < kFirstMiniGameLevel ? &kStepProfiles[static_cast<std::size_t>(step - 1)] : nullptr;
}

// The profile of mini-game level 11..19, or null for any other number.
inline const MiniGameProfile* miniGameProfile(int level) {
    return level >= kFirstMiniGameLevel && level <= kLevelCount
               ? &kMiniGameProfiles[static_cast<std::size_t>(level - kFirstMiniGameLevel)]
               : nullptr;
}

inline bool isMiniGame(int level) { return miniGameProfile(level) != nullptr; }
