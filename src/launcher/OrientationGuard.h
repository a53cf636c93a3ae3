#pragma once
#include <string_view>

// The device orientations as the platform names them, and the launcher's guard: on a
// landscape stage, a device held rotated left or right may turn between those two but
// not to upright or upside down.
namespace launcher::orientation {

inline constexpr std::string_view kDefault = "default";
inline constexpr std::string_view kRotatedLeft = "rotatedLeft";
inline constexpr std::string_view kRotatedRight = "rotatedRight";
inline constexpr std::string_view kUpsideDown = "upsideDown";

// True when the change from `before` to `after` is to be cancelled.
bool cancelsChange(double stageWidth, double stageHeight, std::string_view before, std::string_view after);

}  // namespace launcher::orientation
