/*
 * Turns the command-line arguments into an Options record, or into an error text that makes
 * ParseResult::ok() false. parseArgs goes through the arguments once from left to right, and an
 * option that needs a value consumes the argument after it. The first bad argument ends the parse,
 * so the options gathered up to then are incomplete and only meaningful when error is empty.
 * Nothing is printed or opened here.
 */
#include "launcher/Cli.h"

#include <charconv>

#include "runtime/backend/headless/Script.h"

namespace launcher {

namespace {
// Succeeds only if the whole string is a number that fits T. std::from_chars stops at the first
// character it cannot use, so the end pointer is compared as well: "12abc" parses as 12 but is
// refused. Empty text, a leading space and a leading plus sign are refused too. On failure out may
// already hold the parsed prefix, so callers must stop there.
template <class T>
bool number(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::string usage() {
    return "usage: letter-friends [options]\n"
           "  --fullscreen           fill the screen\n"
           "  --window WxH           window size (default 800x480)\n"
           "  --renderer KIND        software (the window surface) or accelerated (a GPU\n"
           "                         renderer); default: accelerated only on a real GPU\n"
           "  --mute                 no sound\n"
           "  --data-dir DIR         where progress is kept (default $XDG_DATA_HOME/letter-friends)\n"
           "  --seed N               seed of the random source\n"
           "  --headless             no window: virtual clock, as fast as possible\n"
           "  --frames N             with --headless: stop after N ticks (stores are flushed as at exit)\n"
           "  --script FILE          with --headless: timed inputs, one a line: at TICK tap X Y |\n"
           "                         tap PATH | press X Y | press PATH | move X Y | move PATH |\n"
           "                         release X Y | release PATH | swipe left|right | back |\n"
           "                         deactivate | activate | shot FILE.png\n"
           "  --trace                print state changes, screens, sounds and store flushes\n"
           "exit status: 0 done; 1 a store could not be written, a shot not saved, or no window (no display);\n"
           "             2 a bad command line or script; 3 another copy of the game has the data folder;\n"
           "             4 the data folder is not a folder, or its lock is not a plain file\n";
}

ParseResult parseArgs(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i forward, so the loop does not see the value again as an option. The next
        // argument is taken as it stands, even if it begins with dashes. With nothing left it sets
        // the error and returns null, and the caller returns at once.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fullscreen") {
            o.settings.fullscreen = true;
        } else if (a == "--mute") {
            o.settings.mute = true;
        } else if (a == "--headless") {
            o.settings.headless = true;
        } else if (a == "--trace") {
            o.settings.trace = true;
        } else if (a == "--window") {
            auto* v = value("a size WxH");
            if (!v) return r;
            auto x = v->find('x');
            int w = 0, h = 0;
            // For "1280x768" the x is at index 4, giving w = 1280 and h = 768. The npos test must
            // come first, because the substr calls rely on a found position. A second x, as in
            // "800x480x2", fails because number() must use up the whole tail. Accepted sizes run
            // from 80x48 to 16384x16384, both ends included.
            if (x == std::string::npos || !number(v->substr(0, x), w) || !number(v->substr(x + 1), h) || w < 80 ||
                h < 48 || w > 16384 || h > 16384) {
                r.error = "--window needs a size like 1280x768, got '" + *v + "'";
                return r;
            }
            o.settings.windowWidth = w;
            o.settings.windowHeight = h;
        } else if (a == "--renderer") {
            auto* v = value("software or accelerated");
            if (!v) return r;
            if (*v == "software") {
                o.settings.renderer = rt::WindowRenderer::Software;
            } else if (*v == "accelerated") {
                o.settings.renderer = rt::WindowRenderer::Accelerated;
            } else {
                r.error = "--renderer needs software or accelerated, got '" + *v + "'";
                return r;
            }
        } else if (a == "--data-dir") {
            auto* v = value("a folder");
            if (!v) return r;
            // An empty name would fall back to the real profile's folder.
            if (v->empty()) {
                r.error = "--data-dir needs a folder, got an empty name";
                return r;
            }
            o.settings.dataDir = *v;
        } else if (a == "--seed") {
            auto* v = value("a number");
            if (!v) return r;
            if (!number(*v, o.settings.seed) || o.settings.seed == 0) {
                r.error = "--seed needs a whole number above 0, got '" + *v + "'";
                return r;
            }
        } else if (a == "--frames") {
            auto* v = value("a number");
            if (!v) return r;
            // Parsed into a local, so the optional stays unset unless the number is valid and
            // within the limit.
            std::uint64_t n = 0;
            if (!number(*v, n) || n > rt::kMaxRunTicks) {
                r.error = "--frames needs a whole number up to " + std::to_string(rt::kMaxRunTicks) + ", got '" + *v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--script") {
            auto* v = value("a file");
            if (!v) return r;
            o.scriptPath = *v;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Checked after the loop so that --headless may come before or after the options that depend
    // on it. The test on frames asks whether a value was given, so --frames 0 counts as given.
    if (!o.settings.headless && (o.frames || !o.scriptPath.empty()))
        r.error = "--frames and --script drive headless runs only: add --headless";
    return r;
}

}  // namespace launcher
