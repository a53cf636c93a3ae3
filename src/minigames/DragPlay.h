#pragma once
#include "runtime/core/Ref.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"

namespace minigames {

// The drag and drop of the sorting games (train, elephant jigsaw, xylophone sorting): one
// drag at a time, the dragged clip centred under the pointer and following it, raised above
// the screen's other children and deaf to the pointer; leaving the drag area ends the drag
// as a miss at once; a hit sounds SOUND_PLACINGSOUND, a miss SOUND_DROP. What is dragged,
// where it may land and what a hit or a miss does to the game's items stay with the game.
//
// A screen holds one `DragPlay drag_{*this};` and calls it from its handlers:
//   press:   if (isDraggable(name) && drag_.start(*clip, canPick)) { ...its own start... }
//   move:    if (drag_.leftArea()) { ...give the item back... }        // already ended as a miss
//   release: if (drag_.active()) {
//                const bool hit = DragPlay::holds(target, {e.stageX, e.stageY});
//                drag_.end(hit);
//                hit ? placed() : givenBack();
//            }
// A drag ended by leaving the area leaves the pointer pressed; only a new press starts the
// next drag. A release off the window reaches the screen as a release at the last point on
// it (the pointer layer's rule), so it ends a drag like any other release.
class DragPlay {
public:
    // The drag area, in the screen's coordinates (the 800 x 480 layout); the edges are inside.
    static constexpr double kMinX = 10, kMaxX = 780, kMinY = 10, kMaxY = 470;

    explicit DragPlay(rt::Container& screen) : screen_(screen) {}
    DragPlay(const DragPlay&) = delete;
    DragPlay& operator=(const DragPlay&) = delete;

    // In a press handler: when `canPick` is set and no drag is in progress, `clip` (a child of
    // the screen, or made one) follows the pointer with its registration point under it, is
    // raised to the top of the screen and takes no pointer input, neither itself nor its
    // children. Returns whether the drag started.
    bool start(rt::DisplayObject& clip, bool canPick);

    bool active() const { return clip() != nullptr; }
    // The clip being dragged, or null.
    rt::DisplayObject* clip() const { return clip_.get(); }

    // In every move handler: when the dragged clip's registration point has left the drag
    // area, ends the drag as a miss (end(false)) and returns true; the game then gives its
    // item back. False when no drag is in progress or the clip is inside.
    bool leftArea();

    // Ends the drag: the clip stops following the pointer and takes pointer input as before
    // the drag; a hit plays SOUND_PLACINGSOUND, a miss SOUND_DROP. Nothing without a drag.
    void end(bool hit);

    // The target's upright bounding box (its own drawing and its children's, shown or hidden)
    // holds the stage point, edges included; false for no target.
    static bool holds(const rt::DisplayObject* target, rt::Point stagePoint);
    // The point of the screen's coordinates lies in the drag area.
    static bool inArea(rt::Point p) { return p.x >= kMinX && p.x <= kMaxX && p.y >= kMinY && p.y <= kMaxY; }

private:
    rt::Container& screen_;
    rt::WeakRef<rt::DisplayObject> clip_;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
};

}  // namespace minigames
