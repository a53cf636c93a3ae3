#include <cstdio>
#include <string>
#include <vector>

#include "launcher/Cli.h"
#include "launcher/Launcher.h"

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps the patterns Pango matched in caches that it never frees, and the D-Bus
// connection SDL opens for a window is never closed; in sanitizer builds LeakSanitizer would
// report them at every exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif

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
