#pragma once
#include <array>
#include <string_view>

#include "runtime/display/Clip.h"

// The first-run question to the grown-up: how old the child is. A card centred on its
// origin with three answer buttons; the selection screen acts on their taps.
class AgePopup : public rt::Clip {
public:
    // Its name in the trace's screen lines.
    static constexpr std::string_view kTracedName = "AgePopup";
    struct Answer {
        std::string_view button;  // instance name
        std::string_view age;     // the age group it chooses
        std::string_view label;
    };
    static constexpr std::array<Answer, 3> kAnswers = {{
        {"btnOption1", "twoTOthree", "2 - 3 years"},
        {"btnOption2", "fourTOfive", "4 - 5 years"},
        {"btnOption3", "manual", "Grown-ups choose"},
    }};

    AgePopup();
};
