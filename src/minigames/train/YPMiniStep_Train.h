#pragma once
#include <array>
#include <string_view>

#include "effects/StarGlow.h"
#include "minigames/DragPlay.h"
#include "minigames/train/TrainArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Filters.h"
#include "runtime/time/Tween.h"
#include "steps/framework/MiniGameStep.h"

namespace train {
class Train;
}  // namespace train

// Mini-game 12: the child drags the six parts of a toy train from the tray onto their dashed
// outlines. A placed part lights its outline, which pulses; after the sixth a sparkle plays,
// the finished train drives off and the gift showcase follows by itself.
class YPMiniStep_Train : public MiniGameStep, public StarGlowHolder {
public:
    static constexpr int kLevel = 12;

    struct Part {
        std::string_view name;
        train::Piece piece;
        double trayX, trayY;
        double missRotation;              // degrees, in the tray after a miss (and at the start)
        std::string_view backWheel;       // the outline lit and pulsed with it, or ""
    };
    // The part order.
    static constexpr std::array<Part, 6> kParts = {{
        {"smoke", train::Piece::Smoke, 240, 412, 7.2, ""},
        {"engine", train::Piece::Engine, 350, 414, 11.2, ""},
        {"frontwheel1", train::Piece::FrontWheel1, 462, 420, 0, "alpha_backwheel1"},
        {"compartment", train::Piece::Compartment, 563, 416, 10.5, ""},
        {"frontwheel", train::Piece::FrontWheel, 666, 420, 0, "alpha_backwheel"},
        {"driver", train::Piece::Driver, 738, 414, -14, ""},
    }};
    static constexpr double kDragScale = 1.2;
    static constexpr double kPulse = 0.4;          // scale added at the pulse's peak
    static constexpr double kPulseSeconds = 0.5;   // each way
    static constexpr double kGrowSeconds = 0.5;
    static constexpr double kSparkleX = 477;
    static constexpr double kSparkleY = 295.3;
    static constexpr rt::DropShadowFilter kShadow{.distance = 4, .angle = 45, .color = 0x002961, .alpha = 1,
                                                  .blurX = 4, .blurY = 4, .strength = 1, .quality = 1};

    YPMiniStep_Train();

    void onUp(rt::PointerEvent& e) override;
    void onMove(rt::PointerEvent& e) override;
    // The sparkle's last frame: the part may be picked again.
    void effectsDone() override;
    // The departing train's last frame: the gift showcase alone.
    void callAchievements();

    // The part being dragged (dragObject and targetObject in one), or null.
    rt::DisplayObject* dragObject() const { return drag_.clip(); }
    int droppingCntr = 0;
    bool canStart = true;
    // The pulse: the placed outline's scale x and y, its back wheel's scale x and y.
    rt::Ref<rt::Tween> t1, t2, t3, t4;

protected:
    void stepArt() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;

private:
    static const Part* partNamed(std::string_view name);
    void grow();
    void attachDragObject(const Part& part);
    // A miss: the part back in the tray (the drag already ended with its sound).
    void removeDragObject();
    void objMatched(rt::DisplayObject& outline);
    rt::Ref<rt::Tween> pulseTween(rt::DisplayObject& target, rt::TweenProp prop, void (YPMiniStep_Train::*peak)());
    void onTweenFinishA();
    void onTweenFinishB();
    void onTweenFinishC();
    void lastAnim();
    void setBackButton(bool takesInput);

    minigames::DragPlay drag_{*this};
    const Part* dragged_ = nullptr;
    double startX_ = 0, startY_ = 0;  // where the dragged part stood
    rt::Ref<StarGlow> effects_;
    rt::Ref<train::Train> train_;
};
