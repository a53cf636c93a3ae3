/*
 * Answers from its arguments alone, and a square stage counts as not landscape: 800 by 480 from
 * "rotatedLeft" to "default" gives true.
 */
#include "launcher/OrientationGuard.h"

namespace launcher::orientation {

bool cancelsChange(double stageWidth, double stageHeight, std::string_view before, std::string_view after) {
    const bool landscape = stageWidth > stageHeight;
    const bool heldSideways = before == kRotatedLeft || before == kRotatedRight;
    const bool towardsPortrait = after == kDefault || after == kUpsideDown;
    return landscape && heldSideways && towardsPortrait;
}

}  // namespace launcher::orientation
