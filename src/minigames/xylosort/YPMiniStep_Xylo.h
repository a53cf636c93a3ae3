#pragma once
#include <vector>

#include "minigames/DragPlay.h"
#include "minigames/xylosort/XyloArt.h"
#include "runtime/time/Tween.h"
#include "steps/framework/MiniGameStep.h"

// Mini-game 14, the xylophone sorting: ten loose bars of four colours go into the slots of
// their colour on an empty xylophone. With all ten in, the xylophone moves to its playing
// place and plays a tune of 200 frames, its slots lighting up one after another at random
// (never one twice in a row); then a tap on it plays the tune again.
class YPMiniStep_Xylo : public MiniGameStep {
public:
    static constexpr int kLevel = 14;
    static constexpr int kTuneFrames = 200;
    static constexpr double kSortingX = 450, kSortingY = 140;
    static constexpr double kPlayingY = 285;
    static constexpr double kMoveSeconds = 1;
    // Where Dobject waits out of sight.
    static constexpr double kProxyParkX = -300;

    YPMiniStep_Xylo();

    void onMove(rt::PointerEvent& e) override;
    void onUp(rt::PointerEvent& e) override;
    // Starts the next slot of the tune; nothing while no tune plays.
    void decideMcToPlay();

    // ---- Fields
    rt::Ref<xylosort::SortingXylophone> xyloMC;
    rt::Ref<xylosort::DragBar> Dobject;
    rt::Ref<rt::DisplayObject> targetObject;  // the bar of the drag
    int droppingCntr = 0;
    bool _done = false;
    bool isXyloPlay = false;
    int loopCntH = 0;
    std::vector<rt::Ref<xylosort::XyloSlot>> objArray;  // the slot bag
    rt::Ref<xylosort::XyloSlot> xyloMc1;                // the slot started last
    rt::Ref<rt::Tween> moveTween;
    // Dobject while a bar is dragged, else null.
    rt::DisplayObject* dragObject() const { return drag_.clip(); }

    // ---- Steps of the play
    void attachDragObject(rt::DisplayObject& bar);
    void removeDragObject();
    void resetObject();
    void onTweenFinishA();
    void startTune();

protected:
    void stepArt() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;

private:
    const xylosort::SlotRow* draggedColour() const;
    void endTune();

    minigames::DragPlay drag_{*this};
};
