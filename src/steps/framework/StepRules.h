#pragma once
#include <array>

// What single learning steps do in their own way in the shared parts: the end of the step
// and the leaving through the panel. Index 0 is step 1.
struct StepRule {
    bool clearsWord;            // the end clears the root's OBJ_STR first (step 1)
    bool countsDotGame;         // the end adds 1 to dotToDot_cntr first (step 9)
    bool restoresLetter;        // PHASE_OF_GAME back to the step's letter at the end and when
                                // leaving by the panel; the question rounds change it (4, 7)
    bool starAnimAtPress;       // showStarAnimF at the selection press, not at the good-bye's end (1)
    bool levelOneAfterGoodBye;  // currentLevel = 1 when the good-bye ends (2, 3, 5, 6, 9, 10)
    bool balloonsAfterClose;    // celebration balloons after the panel-closing case, not before (2)
};

inline constexpr std::array<StepRule, 10> kStepRules = {{
    //  word   dots   letter  atPress level1 balloonsAfter
    {true, false, false, true, false, false},    // 1
    {false, false, false, false, true, true},    // 2
    {false, false, false, false, true, false},   // 3
    {false, false, true, false, false, false},   // 4
    {false, false, false, false, true, false},   // 5
    {false, false, false, false, true, false},   // 6
    {false, false, true, false, false, false},   // 7
    {false, false, false, false, false, false},  // 8
    {false, true, false, false, true, false},    // 9
    {false, false, false, false, true, false},   // 10
}};

// The rule of step 1..10, or null for any other number.
inline const StepRule* stepRule(int step) {
    return step >= 1 && step <= 10 ? &kStepRules[static_cast<std::size_t>(step - 1)] : nullptr;
}
