/*
 * Climbs a set number of parents from a clip and uses the object there only if its runtime type
 * fits. The depth is part of the contract: a clip nested one level deeper needs a higher number,
 * or the lookup fails without an error.
 */
#include "character/HostLookup.h"

#include "character/StepClipHost.h"
#include "character/PimmiHost.h"
#include "runtime/display/Clip.h"
#include "root/GameHost.h"
#include "root/RootStatics.h"

namespace character {

PimmiHost* hostAt(const rt::DisplayObject& from, int depth) {
    rt::DisplayObject* a = from.ancestor(depth);
    return a ? dynamic_cast<PimmiHost*>(a) : nullptr;
}

StepClipHost* learningStepAt(const rt::DisplayObject& from, int depth) {
    rt::DisplayObject* a = from.ancestor(depth);
    return a ? dynamic_cast<StepClipHost*>(a) : nullptr;
}

bool launcherShowPopup(const rt::DisplayObject& from, int depth) {
    rt::DisplayObject* a = from.ancestor(depth);
    // False means no popup was asked for, whether the ancestor is missing or of another class.
    if (!a || !dynamic_cast<rt::Clip*>(a)) return false;
    auto* launcher = dynamic_cast<GameHost*>(a);
    if (!launcher) return false;
    launcher->showPopup();
    return true;
}

}  // namespace character
