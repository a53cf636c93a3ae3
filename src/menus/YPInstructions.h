#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/EventDispatcher.h"
#include "ui/Screen.h"

class TouchList;

// The instructions for the grown-ups: one tall page of art that is dragged up and down in a
// vertical touch list. While it is up the music fades out; its back button (and the back
// key, through the root) leads back to the welcome screen.
class YPInstructions : public Screen {
public:
    static constexpr double kListWidth = 670;
    static constexpr double kListHeight = 365;
    static constexpr double kListX = 65;
    static constexpr double kListY = 100;

    YPInstructions();

    // Starts the music fade and the taps, and puts the instructions art into a new list.
    void init();
    // Stops listening to taps and frames.
    void removeListeners();

    rt::Container* BtnBack = nullptr;
    rt::Container* textMC = nullptr;
    rt::Ref<TouchList> touchList;

private:
    void buildArt();
    void onBack();

    rt::Subscription frameSub_, selectedSub_;
};
