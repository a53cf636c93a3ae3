#pragma once
// What the long-running checks (random play, kills, bad stores) ask of a data folder after a
// run: the stores load, and every star count agrees with its letter's star flags.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

// The progress a data folder holds, read from the files as the next start would find them.
struct Progress {
    std::array<int, 26> stars{};                           // starA .. starZ
    std::array<std::array<std::string, 10>, 26> starFlags;  // a_1s .. z_10s ("" for no value)
    std::array<std::array<std::string, 10>, 26> played;     // a_1played .. z_10played
    int countedStars(int letter) const;                     // flags "true"
};

// Reads the three store files as they are (an absent file or key reads as empty); a file
// that is not a JSON object is a problem.
Progress readProgress(const std::string& dataDir, std::vector<std::string>& problems);

// Problems of a folder after an orderly run: a store that did not load from its file, a
// file set aside, a temp file left, a count outside 0-10 or unlike its flags.
std::vector<std::string> folderProblems(const std::string& dataDir, bool storesWritten = true);

// Entries of a folder whose names contain `part`.
std::vector<std::string> entriesWith(const std::string& dir, const std::string& part);

// A whole number from the environment (the long forms set them), or `fallback`.
inline std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

}  // namespace testing_support
