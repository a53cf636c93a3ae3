// The build renders a recording for every row of the stand-in recordings table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kTable = fs::path(TEST_SOURCE_DIR) / "assets" / "sounds.tsv";
const fs::path kSounds = fs::path(TEST_ASSETS_DIR) / "sounds";
// Written by the generator beside the recordings; absent when generation is switched off.
const fs::path kManifest = kSounds / ".manifest.tsv";
const fs::path kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / tool;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string missingTools() {
    std::string missing;
    for (const char* tool : {"sox", "fluidsynth"})
        if (!onPath(tool)) missing += std::string(missing.empty() ? "" : ", ") + tool;
    // Speech comes from festival, or from espeak-ng where festival is missing.
    if (!onPath("festival") && !onPath("espeak-ng")) missing += std::string(missing.empty() ? "" : ", ") + "festival";
    if (!fs::is_regular_file(kSoundfont)) missing += std::string(missing.empty() ? "" : ", ") + kSoundfont.string();
    return missing;
}

// The asset names of the table: the first column of every row after the header ("-" names ids
// without a recording).
std::vector<std::string> tableAssets() {
    std::ifstream in(kTable);
    std::vector<std::string> names;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::string name = line.substr(0, line.find('\t'));
        if (name != "-") names.push_back(std::move(name));
    }
    return names;
}

bool isOgg(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 4> magic{};
    return in.read(magic.data(), magic.size()) && std::string(magic.data(), magic.size()) == "OggS";
}

TEST(SoundsTable, EveryRowHasItsRecording) {
    const std::string missing = missingTools();
    if (!missing.empty()) GTEST_SKIP() << "stand-in recording tools not installed: " << missing;
    if (!fs::exists(kManifest)) GTEST_SKIP() << "recordings not generated in this build (GENERATE_ASSETS is OFF)";

    const std::vector<std::string> assets = tableAssets();
    ASSERT_FALSE(assets.empty()) << "no rows in " << kTable;

    std::vector<std::string> absent;
    for (const std::string& name : assets) {
        const fs::path file = kSounds / (name + ".ogg");
        if (!fs::is_regular_file(file) || fs::file_size(file) == 0 || !isOgg(file)) absent.push_back(name);
    }
    std::string list;
    for (const std::string& name : absent) list += " " + name;
    EXPECT_TRUE(absent.empty()) << absent.size() << " of " << assets.size() << " recordings missing or not Ogg:"
                                << list;
}

}  // namespace
