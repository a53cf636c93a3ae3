// The folders of src/ stand in layers: a file may include its own folder and the layers
// below it, never a layer above it nor a folder beside it. Every `#include "..."` under src/
// is checked against the table below.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Whether the subfolders of a folder are apart from each other: each may include the
// folder's own files and its own subfolder, and the folder's own files may include every
// subfolder, but one subfolder never includes another.
enum class Split { Whole, Subfolders };

struct Layer {
    const char* folder;  // under src/; the longest folder that holds a file is its place
    int level;           // a folder includes only lower levels, and itself
    Split split = Split::Whole;
};

// The order, lowest first. Folders of one level are beside each other.
const Layer kLayers[] = {
    {"runtime", 0},
    {"art", 1},
    {"root", 2},  // the shared state and the host contracts
    {"sound", 3},
    {"progress", 3},
    {"links", 3},
    {"ui", 4},
    {"effects", 4},
    {"character", 5},
    {"panel", 6},
    {"steps/framework", 7},
    {"steps/objects", 8},
    {"steps", 9, Split::Subfolders},
    {"minigames", 9, Split::Subfolders},
    {"menus", 9},
    {"rewards", 9},
    {"parents", 9},
    {"shell", 10},
    {"modules", 11},
    {"launcher", 11},
};

bool under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

const Layer* layerOf(const std::string& path) {
    const Layer* best = nullptr;
    for (const Layer& l : kLayers)
        if (under(path, l.folder) && (!best || std::string(l.folder).size() > std::string(best->folder).size()))
            best = &l;
    return best;
}

// The first folder below the layer's own folder, or "" for a file of the folder itself.
std::string subfolderOf(const std::string& path, const Layer& l) {
    const std::string rest = path.substr(std::string(l.folder).size() + 1);
    const auto slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

// The fault of `from` including `target` (both relative to src/), or "".
std::string includeFault(const std::string& from, const std::string& target) {
    const Layer* a = layerOf(from);
    const Layer* b = layerOf(target);
    if (!a) return "is in no layer of the table";
    if (!b) return "includes " + target + ", which is in no layer of the table";
    if (a == b) {
        if (a->split == Split::Whole) return "";
        const std::string sa = subfolderOf(from, *a), sb = subfolderOf(target, *b);
        if (sa.empty() || sb.empty() || sa == sb) return "";
        return "includes " + target + ": " + a->folder + "/" + sb + " stands beside " + a->folder + "/" + sa;
    }
    if (b->level < a->level) return "";
    return "includes " + target + ": " + b->folder + (b->level == a->level ? " stands beside " : " stands above ") +
           a->folder;
}

struct Include {
    std::string file;  // relative to src/
    int line;
    std::string target;  // relative to src/
};

std::vector<Include> includesUnder(const fs::path& src) {
    std::vector<Include> out;
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".inc") continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (!std::regex_search(text, m, kInclude)) continue;
            std::string target = m[1];
            // A bare name is a file of the same folder.
            if (target.find('/') == std::string::npos) target = fs::path(file).parent_path().generic_string() + "/" + target;
            out.push_back({file, n, target});
        }
    }
    std::sort(out.begin(), out.end(), [](const Include& x, const Include& y) {
        return x.file != y.file ? x.file < y.file : x.line < y.line;
    });
    return out;
}

}  // namespace

TEST(Layers, EveryIncludeUnderSrcKeepsToTheOrder) {
    const fs::path src = fs::path(TEST_SOURCE_DIR) / "src";
    const std::vector<Include> includes = includesUnder(src);
    ASSERT_GT(includes.size(), 1000u) << "read the includes of " << src;
    std::ostringstream faults;
    int n = 0;
    for (const Include& inc : includes) {
        const std::string fault = includeFault(inc.file, inc.target);
        if (fault.empty()) continue;
        ++n;
        faults << "src/" << inc.file << ":" << inc.line << ": " << fault << "\n";
    }
    EXPECT_EQ(n, 0) << faults.str();
}

TEST(Layers, TheCheckTellsBelowFromAboveAndBeside) {
    struct Case {
        const char* from;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"runtime/display/Clip.cpp", "runtime/events/Event.h", true},       // one layer, any folder
        {"character/A.cpp", "root/RootStatics.h", true},                     // below
        {"character/A.cpp", "steps/framework/LearningStep.h", false},        // above
        {"sound/A.cpp", "progress/GameData.h", false},                       // beside, one level
        {"steps/step1/A.cpp", "steps/framework/CharacterStep.h", true},      // a lower folder of steps
        {"steps/step1/A.cpp", "steps/step6/YPStep6.h", false},               // beside, within steps
        {"minigames/train/A.cpp", "minigames/YPMiniStep_Train.h", true},     // the folder's own files
        {"minigames/YPMiniStep_Train.cpp", "minigames/train/TrainClips.h", true},
        {"minigames/elephant/A.cpp", "minigames/train/TrainClips.h", false}, // beside, within minigames
        {"menus/A.cpp", "shell/Yoppa.h", false},
        {"shell/Yoppa.cpp", "menus/YPWelcome.h", true},
        {"newfolder/A.cpp", "runtime/core/Ref.h", false},                    // a folder not in the table
    };
    for (const Case& c : cases) {
        EXPECT_EQ(includeFault(c.from, c.target).empty(), c.allowed) << c.from << " -> " << c.target;
    }
}
