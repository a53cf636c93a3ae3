/*
 * Works out the folders for data, modules and assets: a path set in Settings wins, otherwise one
 * is built from the environment or the executable's place.
 */
#include "runtime/core/Settings.h"

#include <cstdlib>
#include <filesystem>

namespace rt {

std::string executableDir() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the working directory stands in.
    if (ec) return ".";
    return p.parent_path().string();
}

std::string dataHome() {
    // A relative XDG_DATA_HOME is not valid and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
    return {};
}

std::string Settings::resolvedDataDir() const {
    if (!dataDir.empty()) return dataDir;
    const std::string home = dataHome();
    // With only HOME=/home/u set and the default folder name, this gives
    // /home/u/.local/share/letter-friends.
    return (home.empty() ? std::string(".") : home) + "/" + dataFolderName;
}

std::string Settings::resolvedModulesDir() const {
    return modulesDir.empty() ? executableDir() + "/modules" : modulesDir;
}

std::string Settings::resolvedAssetsDir() const {
    return assetsDir.empty() ? executableDir() + "/../assets" : assetsDir;
}

}  // namespace rt
