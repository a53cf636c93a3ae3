#pragma once
#include <array>
#include <string_view>

// The two letter-finding steps differ only in the letter form they ask for: one row each.
struct FindingForm {
    int level;                       // the step: 4 capitals, 7 small letters
    int letterFrame;                 // frame of each tile's letter clip `mc`: 1 capital, 2 small
    bool capitalQuestion;            // GAME_IN_CAPITAL at each question
    std::string_view questionClass;  // the clip that asks for the letter
    std::string_view questionField;  // its field, and currentBaby while it asks
    std::string_view bulbClass;      // the bulb of the lit hint
};

inline constexpr std::array<FindingForm, 2> kFindingForms = {{
    {4, 1, true, "PimmiPress2", "pimmiPress2", "mc_ideabulpcopy3_1994"},
    {7, 2, false, "PimmiPress", "pimmiPress", "mc_ideabulpcopy_621"},
}};

inline constexpr const FindingForm& kCapitalForm = kFindingForms[0];
inline constexpr const FindingForm& kSmallForm = kFindingForms[1];
