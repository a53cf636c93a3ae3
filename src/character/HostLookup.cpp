#include "character/HostLookup.h"

#include "character/LearningStepHost.h"
#include "character/PimmiHost.h"
#include "runtime/display/Clip.h"
#include "shell/GameHost.h"
#include "shell/RootStatics.h"

namespace character {

PimmiHost* hostAt(const rt::DisplayObject& from, int depth) {
    rt::DisplayObject* a = from.ancestor(depth);
    return a ? dynamic_cast<PimmiHost*>(a) : nullptr;
}

LearningStepHost* learningStepAt(const rt::DisplayObject& from, int depth) {
    rt::DisplayObject* a = from.ancestor(depth);
    return a ? dynamic_cast<LearningStepHost*>(a) : nullptr;
}

bool launcherShowPopup(const rt::DisplayObject& from, int depth) {
    rt::DisplayObject* a = from.ancestor(depth);
    if (!a || !dynamic_cast<rt::Clip*>(a)) return false;
    auto* launcher = dynamic_cast<GameHost*>(a);
    if (!launcher) return false;
    launcher->showPopup();
    return true;
}

}  // namespace character
