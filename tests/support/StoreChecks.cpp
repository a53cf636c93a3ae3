/*
 * Reads the three JSON store files of a data folder into a Progress and lists what is wrong with
 * the folder. folderProblems drives the work: it looks for leftover files by name, has
 * readProgress add its own findings to the same list, then compares each letter's star number with
 * the flags counted in that Progress. Nothing here writes to the folder, so the checks can be
 * repeated on it.
 */
#include "support/StoreChecks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

int Progress::countedStars(int letter) const {
    const auto& f = starFlags[static_cast<std::size_t>(letter)];
    return static_cast<int>(std::count(f.begin(), f.end(), "true"));
}

std::vector<std::string> entriesWith(const std::string& dir, const std::string& part) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code forms do not throw: a missing folder gives an empty list, and an error on the
    // way ends the loop with the entries found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(part) != std::string::npos) out.push_back(it->path().string());
    std::sort(out.begin(), out.end());
    return out;
}

Progress readProgress(const std::string& dataDir, std::vector<std::string>& problems) {
    Progress p;
    // Read as plain JSON: a store's own load would sweep temp files the check is looking for.
    auto open = [&](const char* name) {
        const std::string path = dataDir + "/" + name + ".json";
        // symlink_status does not follow links, so a dangling link counts as present. It then
        // reads as empty text, which fails to parse and is reported instead of passing for an
        // absent store.
        if (!fs::exists(fs::symlink_status(path))) return nlohmann::json::object();
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            problems.push_back(std::string(name) + " does not hold a JSON object");
            return nlohmann::json::object();
        }
        return doc;
    };
    auto text = [](const nlohmann::json& doc, const std::string& key) {
        auto it = doc.find(key);
        // Only JSON strings count. A bare true reads as "" and so is no star for countedStars.
        return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto root = open("eachgamedata"), stars = open("starinfodata"), played = open("levelinfogamedata");
    for (int l = 0; l < 26; ++l) {
        const std::string lower(1, char('a' + l)), upper(1, char('A' + l));
        auto it = root.find("star" + upper);
        p.stars[static_cast<std::size_t>(l)] = it != root.end() && it->is_number_integer() ? it->get<int>() : 0;
        for (int step = 1; step <= 10; ++step) {
            // Letter b, step 3 gives "b_3", so "b_3s" and "b_3played" land at [1][2].
            const std::string k = lower + "_" + std::to_string(step);
            p.starFlags[static_cast<std::size_t>(l)][static_cast<std::size_t>(step - 1)] = text(stars, k + "s");
            p.played[static_cast<std::size_t>(l)][static_cast<std::size_t>(step - 1)] = text(played, k + "played");
        }
    }
    return p;
}

std::vector<std::string> folderProblems(const std::string& dataDir, bool storesWritten) {
    std::vector<std::string> problems;
    for (const auto& e : entriesWith(dataDir, ".corrupt-")) problems.push_back("set aside: " + e);
    for (const auto& e : entriesWith(dataDir, ".tmp")) problems.push_back("temp file left: " + e);
    if (storesWritten)
        for (const char* name : {"eachgamedata", "starinfodata", "levelinfogamedata"})
            if (!fs::is_regular_file(dataDir + "/" + name + ".json")) problems.push_back(std::string(name) + " not written");
    const Progress p = readProgress(dataDir, problems);
    for (int l = 0; l < 26; ++l) {
        const int stars = p.stars[static_cast<std::size_t>(l)];
        if (stars < 0 || stars > 10 || stars != p.countedStars(l))
            problems.push_back("letter " + std::string(1, char('A' + l)) + ": " + std::to_string(stars) +
                               " stars, " + std::to_string(p.countedStars(l)) + " counted flags");
    }
    return problems;
}

}  // namespace testing_support
