#pragma once
#include <string_view>

#include "runtime/display/Clip.h"

// The slide-out in-game panel: a board with three big round buttons, home ("btnHome", a
// house), letter selection ("btnSelection", a letter grid) and gift showcase
// ("achievementsBtn", a gift), all inside "pannel2". A host makes a new one each time the
// panel opens and starts it at frame 2; the panel calls the host's hooks:
//
//   frame 1         stop (parked when created)
//   frame 2         "ani1" begins: SOUND_APPEARSOUND, the slide-in starts
//   frames 3-8      slide-in
//   frame 9         stop, open; the host's activateBtn
//   frames 10-17    "ani2": slide-out; SOUND_APPEARSOUND at 11
//   frame 17        stop; the host's removePannel
//
// It acts at frames 2, 9, 11 and 17 only while its parent is a panel host; frames 9 and 17
// stop it in any case.
class Pannel : public rt::Clip {
public:
    static constexpr int kFrames = 17;
    static constexpr int kOpenFrame = 9;
    static constexpr int kClosingFrame = 10;
    static constexpr std::string_view kOpeningLabel = "ani1";
    static constexpr std::string_view kClosingLabel = "ani2";

    Pannel();

    // One of the three buttons, or null.
    rt::Container* button(std::string_view name) const;
    // btnHome and btnSelection take touches, or not.
    void setButtonsEnabled(bool on);
    // Shown at alpha 0.3; `disable` also makes it take no touches.
    void dimButton(std::string_view name, bool disable);

protected:
    void poseFrame(int frame) override;

private:
    void soundIfHosted() const;
    rt::Container* pannel2_ = nullptr;
};
