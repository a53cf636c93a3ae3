#pragma once
// The ways out of the two ride scenes, the boat and the helicopter, and where each leads.
#include "sound/YPSoundController.h"
#include "shell/Yoppa.h"

namespace ride_exits {

enum class Way { BackButton, BackKey, GiftButton, Home, Selection, BackDuringGoodBye };

struct Exit {
    const char* what;
    Way way;
    const char* state;  // the root's state once the scene is gone
    bool giftOnPos;     // showGiftOnPos afterwards, from true
};

inline constexpr Exit kExits[] = {
    {"back button while she moves", Way::BackButton, "achievements2", true},
    {"back key", Way::BackKey, "achievements2", true},
    {"panel gift button", Way::GiftButton, "achievements2", false},
    {"panel home", Way::Home, "menu", true},
    {"panel selection", Way::Selection, "selection", true},
    {"back button during the good-bye", Way::BackDuringGoodBye, "achievements2", true},
};

// The panel button a way out presses, or null.
inline const char* pannelButton(Way way) {
    switch (way) {
        case Way::GiftButton: return "achievementsBtn";
        case Way::Selection: return "btnSelection";
        case Way::Home:
        case Way::BackDuringGoodBye: return "btnHome";
        default: return nullptr;
    }
}

// The effect `id` is sounding now.
inline bool sounding(int id) {
    const CustomSound* s = Yoppa::S.soundController ? Yoppa::S.soundController->sounds[id] : nullptr;
    return s && s->isSounding();
}

}  // namespace ride_exits
