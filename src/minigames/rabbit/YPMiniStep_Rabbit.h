#pragma once
#include <array>

#include "runtime/core/Ref.h"
#include "runtime/display/Geometry.h"
#include "steps/framework/MiniGameStep.h"

class RabbitHole;
class RabbitCounter;
class RabbitHammer;
namespace rabbitfield {
class UserHand;
}

// Mini-game 15: rabbits pop out of nine holes one at a time and the child hits them with a
// mallet that follows the finger. A one-rabbit tutorial with a pointing hand comes first
// (Rabbit5, after the profile's start delay); each hit is praised and counted, a tap on an
// empty hole brings a wrong-move clip, and the praise of the tenth hit opens the gift
// showcase. The rabbit clips read isTutorialRunning, showSparkle and busy and call rabbitPop.
class YPMiniStep_Rabbit : public MiniGameStep {
public:
    static constexpr int kLevel = 15;
    static constexpr int kHoles = 9;
    static constexpr int kTutorialHole = 5;
    static constexpr int kHitsToEnd = 10;
    static constexpr rt::Point kHandAt{422.2, 356.5};
    // Where the hammer waits while the pointer is over the corner or the back button.
    static constexpr double kHammerAwayX = -300;

    YPMiniStep_Rabbit();

    // ---- Play state
    bool isTutorialRunning = true;
    bool busy = true;  // when a rabbit's clip ends, the next one pops
    bool showSparkle = false;
    int hitCnt = 0;
    rt::Ref<RabbitHammer> dragObject;  // the hammer while it follows the pointer
    std::array<RabbitHole*, kHoles> rabbitArray{};

    RabbitHammer& hammer() const { return *hammer_; }
    RabbitCounter& hud() const { return *hud_; }
    // The tutorial's hand, null once it has been taken off.
    rabbitfield::UserHand* userHand() const;

    // Every hole back to empty and one of the nine, drawn uniformly, with a fresh rabbit;
    // only while busy. The sparkle flag goes off in any case.
    void rabbitPop();
    // Rabbit5's rabbit begins.
    void showTutorial();
    // The hammer follows the pointer at `at` (stage coordinates) and the system pointer hides.
    void attachHammer(rt::Point at);
    // The hammer leaves the screen and the system pointer shows, if it was attached.
    void removeHammer();

protected:
    void stepArt() override;
    void stepStart() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;
    void pimmiClipEnded(character::Family family, const std::string& field) override;
    void onDispose() override;

private:
    RabbitHole* hole(const std::string& name) const;
    // Judges a strike on `hole` with the hammer where the last frame put it.
    void checkRabbitHit(RabbitHole& hole);
    void rabbitHit();
    void followPointer();

    RabbitHammer* hammer_ = nullptr;
    RabbitCounter* hud_ = nullptr;
    rt::WeakRef<rabbitfield::UserHand> userHand_;
    bool pointerHidden_ = false;
};
