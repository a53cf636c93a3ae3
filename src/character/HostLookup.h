#pragma once
#include "runtime/display/DisplayObject.h"

class PimmiHost;
class StepClipHost;

// How a clip reaches its host: it walks a fixed number of parent levels up and acts only
// when every level exists and the object found there passes the class test.
namespace character {

// The host `depth` levels above `from` (1 = its parent), of any kind; null otherwise.
PimmiHost* hostAt(const rt::DisplayObject& from, int depth);
// The same, but only one of the ten learning steps passes.
StepClipHost* learningStepAt(const rt::DisplayObject& from, int depth);
// Calls the launcher's showPopup when the ancestor at `depth` is the launcher; returns
// whether it was called.
bool launcherShowPopup(const rt::DisplayObject& from, int depth);

}  // namespace character
