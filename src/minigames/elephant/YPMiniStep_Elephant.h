#pragma once
#include "minigames/DragPlay.h"
#include "minigames/elephant/ElephantArt.h"
#include "runtime/time/Tween.h"
#include "steps/framework/MiniGameStep.h"

// Mini-game 18, the elephant jigsaw: the whole elephant falls apart into five pieces after
// the start delay; the child drags each piece back onto its place. The fifth piece shows the
// finished elephant, which zooms and sparkles, and the game stays on it.
class YPMiniStep_Elephant : public MiniGameStep {
public:
    static constexpr int kLevel = 18;
    static constexpr double kZoomPeak = 0.8;
    static constexpr double kZoomSeconds = 0.5;
    // Where the proxy waits after a hit and after a miss.
    static constexpr double kPlacedProxyX = -700;
    static constexpr double kMissedProxyX = -2000;
    static constexpr rt::Point kSparkleAt{394.4, 246.4};

    YPMiniStep_Elephant();

    void onMove(rt::PointerEvent& e) override;
    void onUp(rt::PointerEvent& e) override;

    // ---- Fields
    rt::Ref<elephant::ElephantJigsaw> elephantClip;  // "elephant"
    rt::Ref<rt::Clip> effects;                   // the sparkle
    rt::Ref<rt::DisplayObject> targetObject;     // the tray piece of the drag
    int jigsawCount = 0;
    bool canStart = true;
    rt::Ref<rt::Tween> zoomX, zoomY;
    // The proxy being dragged, or null.
    rt::DisplayObject* dragObject() const { return drag_.clip(); }

    // ---- Steps of the play
    void attachDragObject(const elephant::Piece& piece, rt::DisplayObject& tray);
    // The dragged piece's own image holds the stage point.
    bool checkObject(rt::Point stagePoint) const;
    void removeDragObject();
    void resetDragObject();
    void zoomObjAnim();
    void onTweenFinishMyScaleObj();
    void onTweenFinishMyScaleObj2();

protected:
    void stepArt() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;

private:
    void zoomTo(double scale, void (YPMiniStep_Elephant::*done)());
    rt::DisplayObject* proxyOf(const elephant::Piece& piece) const;

    minigames::DragPlay drag_{*this};
    const elephant::Piece* piece_ = nullptr;  // the piece of targetObject
};
