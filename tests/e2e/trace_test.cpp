// A first run of the real program with --trace: the root's states and the screens it puts
// up and takes down, in order, in the stable line format.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// The lines the program printed on its standard output.
std::vector<std::string> runProgram(const std::string& args) {
    const std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ") + TEST_LAUNCHER + " " +
                                args + " 2>/dev/null";
    std::vector<std::string> lines;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return lines;
    std::string line;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    pclose(out);
    return lines;
}

}  // namespace

TEST(TraceRun, FirstRunShowsTheRootsStatesAndScreensInOrder) {
    testing_support::TempDir dir;
    const std::string script = dir.path() + "/first.txt";
    std::ofstream(script) << "at 200 tap bar.bar.start2\n"
                             "at 240 tap skipBtn   # the intro\n"
                             "at 330 tap skipBtn   # the root's overlay\n"
                             "at 400 tap BtnPlay\n"
                             "at 480 tap btnOption1\n"
                             "at 520 tap btn_A\n";
    const auto lines = runProgram("--headless --seed 7 --frames 560 --trace --data-dir " + dir.path() + "/data --script " +
                                  script);

    const std::regex format(R"(tick (\d+) (\w+) (.+))");
    std::vector<std::string> shell;  // the root's and the screens' lines, without the tick
    std::string lastState;
    for (const auto& line : lines) {
        std::smatch m;
        if (line.rfind("tick ", 0) != 0) continue;
        ASSERT_TRUE(std::regex_match(line, m, format)) << line;
        if (m[2] != "root" && m[2] != "screen") continue;
        const std::string text = m[2].str() + " " + m[3].str();
        if (m[2] == "root") {
            EXPECT_NE(text, lastState) << "a write of the same state prints nothing";
            lastState = text;
        }
        shell.push_back(text);
    }

    const std::vector<std::string> expected = {
        "screen made YPWelcome",       "root GameState menu",     "root GameState selection",
        "screen made YPSelectionScreen", "screen removed YPWelcome", "screen made AgePopup",
        "root GameState agePopup",     "screen removed AgePopup", "root GameState selection",
        "root GameState game",         "screen made YPContainer",
    };
    ASSERT_GE(shell.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shell[i], expected[i]) << "line " << i;
    // The level host builds the step of the letter's first step.
    EXPECT_EQ(shell[expected.size()].rfind("screen made ", 0), 0u) << shell[expected.size()];
    EXPECT_NE(shell[expected.size()], "screen made YPContainer");
}
