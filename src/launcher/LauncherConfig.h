#pragma once
#include <array>
#include <string_view>

// The launcher's fixed texts and build settings.
namespace launcher::config {

// The build's operating system and the store code each one selects.
inline constexpr std::string_view kOsType = "android";
struct StoreCode {
    std::string_view os, code;
};
inline constexpr std::array<StoreCode, 3> kStoreCodes = {{{"android", "GP"}, {"ios", "APPS"}, {"amazon", "AZS"}}};
inline constexpr std::string_view kDefaultStoreCode = "GP";

inline constexpr std::string_view kAnalyticsTrackingId = "LF-DESKTOP-1";
inline constexpr std::string_view kLaunchScreenView = "Yoppa";

inline constexpr std::string_view kIntroModule = "Intro";
inline constexpr std::string_view kGameModule = "Yoppa";

// The exit question, as the device shows it.
inline constexpr std::string_view kExitTitle = "Do you realy want to exit?";
inline constexpr std::string_view kExitMessage = "Yes or no?";
inline constexpr std::string_view kExitYes = "YES!";
inline constexpr std::string_view kExitNo = "NO!";

inline constexpr std::string_view kLoadErrorText = "Cannot load the specified file.";

// The launcher's GameState values.
inline constexpr std::string_view kStateIntro = "intro";
inline constexpr std::string_view kStatePlay = "play";
inline constexpr std::string_view kStateMenu = "menu";

// The processor description on which the orientation guard is installed.
inline constexpr std::string_view kGuardedProcessor = "ARM";

}  // namespace launcher::config
