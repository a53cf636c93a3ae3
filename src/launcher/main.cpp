#include <cstdio>
#include <string>
#include <vector>

#include "launcher/Cli.h"
#include "launcher/Launcher.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = launcher::parseArgs(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "letter-friends: %s\n%s", parsed.error.c_str(), launcher::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(launcher::usage().c_str(), stdout);
        return 0;
    }
    return launcher::run(parsed.options);
}
