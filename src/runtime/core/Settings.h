#pragma once
#include <cstdint>
#include <string>

namespace rt {

// How a window shows its frames: chosen by what the machine offers, or forced.
enum class WindowRenderer { Auto, Software, Accelerated };

struct Settings {
    std::string gameName = "Letter Friends";
    std::string dataDir{};     // empty: <dataHome()>/<dataFolderName>, else ./<dataFolderName>
    std::string dataFolderName = "letter-friends";
    std::string modulesDir{};  // empty: "modules" beside the executable
    std::string assetsDir{};   // empty: "../assets" beside the executable
    int frameRate = 24;
    std::uint64_t seed = 0;  // 0: seeded from the time
    int windowWidth = 800;
    int windowHeight = 480;
    bool fullscreen = false;
    WindowRenderer renderer = WindowRenderer::Auto;
    bool mute = false;
    bool headless = false;
    bool trace = false;

    // The folder the stores live in, resolved from dataDir and the environment.
    std::string resolvedDataDir() const;
    std::string resolvedModulesDir() const;
    std::string resolvedAssetsDir() const;
};

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; empty when neither is set.
std::string dataHome();

// Folder of the running executable (from /proc/self/exe).
std::string executableDir();

}  // namespace rt
