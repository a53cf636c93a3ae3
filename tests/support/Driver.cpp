/*
 * Builds the test program from the bottom up: data folder, settings, context, runner and, if
 * wanted, the launcher. The later parts work on the context, so they are torn down before it.
 */
#include "support/Driver.h"

#include <cstdlib>
#include <filesystem>

namespace testing_support {

rt::Settings testSettings(const std::string& dataDir, std::uint64_t seed) {
    rt::Settings s;
    s.dataDir = dataDir;
    s.seed = seed;
    s.headless = true;
    s.modulesDir = TEST_MODULES_DIR;
    s.assetsDir = TEST_ASSETS_DIR;
    return s;
}

Driver::Driver() : Driver(Options{}) {}

Driver::Driver(Options options) {
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    rt::Settings settings = testSettings(dataDir_, options.seed);
    if (!options.modulesDir.empty()) settings.modulesDir = options.modulesDir;
    ctx_ = std::make_unique<rt::Context>(settings);
    runner_ = std::make_unique<rt::HeadlessRunner>(*ctx_);
    if (options.startLauncher) launcher_ = launcher::start(*ctx_, options.platform);
}

// The temporary folder is a member and goes after this body, so it still exists while the context
// shuts down.
Driver::~Driver() {
    launcher_.reset();
    runner_.reset();
    ctx_.reset();
}

}  // namespace testing_support
