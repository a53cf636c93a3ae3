#include "launcher/Launcher.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "launcher/Cli.h"
#include "launcher/FolderInUse.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/backend/sdl/SdlLoop.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/store/FolderLock.h"
#include "runtime/store/LocalStore.h"
#include "runtime/system/StageDialog.h"

namespace launcher {

namespace {

// A second copy on a data folder in use: says so and ends before anything is written.
int refuseSecondCopy(const rt::Settings& settings, const std::string& dataDir) {
    std::fprintf(stderr, "letter-friends: %s\n", FolderInUse::message(dataDir).c_str());
    if (!settings.headless) {
        rt::Context ctx(settings);
        ctx.stage().addChild(rt::make<FolderInUse>(dataDir));
        rt::runWindowed(ctx);
    }
    return kExitFolderInUse;
}

}  // namespace

rt::Ref<MainClass> start(rt::Context& ctx, MainClass::Platform platform) {
    auto l = rt::make<MainClass>(std::move(platform));
    ctx.stage().addChild(l);
    return l;
}

int run(const Options& options) {
    // The whole script is read and checked before anything runs.
    rt::ScriptParse script;
    if (!options.scriptPath.empty()) {
        script = rt::loadScript(options.scriptPath);
        if (script.ok() && options.frames) rt::limitScript(script, *options.frames);
        if (!script.ok()) {
            std::fprintf(stderr, "letter-friends: %s: %s\n", options.scriptPath.c_str(), script.error.c_str());
            return kExitUsage;
        }
    }

    // Without a display SDL would run on in an off-screen window that nobody sees, holding the folder.
    if (!options.settings.headless) {
        if (const std::string why = rt::missingDisplay(); !why.empty()) {
            std::fprintf(stderr, "letter-friends: %s\n", why.c_str());
            return kExitFailed;
        }
    }

    const std::string dataDir = options.settings.resolvedDataDir();
    if (options.settings.dataDir.empty() && rt::dataHome().empty()) {
        std::error_code ec;
        const std::string where = std::filesystem::absolute(dataDir, ec).lexically_normal().string();
        std::fprintf(stderr, "letter-friends: neither HOME nor an absolute XDG_DATA_HOME is set: progress is kept in %s\n",
                     ec ? dataDir.c_str() : where.c_str());
    }
    rt::FolderLock lock;
    switch (lock.acquire(dataDir)) {
        case rt::FolderLock::Result::Held: break;
        case rt::FolderLock::Result::InUse: return refuseSecondCopy(options.settings, dataDir);
        case rt::FolderLock::Result::Refused:
            std::fprintf(stderr, "letter-friends: cannot use the data folder: %s\n", lock.error().c_str());
            return kExitBadFolder;
        case rt::FolderLock::Result::Unavailable:
            rt::Log::warn("data folder: " + lock.error() + "; progress may not be kept");
            break;
    }

    rt::Context ctx(options.settings);
    // The desktop has no native yes/no dialog: the question is drawn over the stage.
    ctx.setDialog(std::make_unique<rt::StageDialog>(ctx));
    auto launcher = start(ctx);
    int code = 0;
    int failedShots = 0;
    if (!options.settings.headless) {
        code = rt::runWindowed(ctx);
        ctx.stores().flushAll();
    } else {
        rt::HeadlessRunner runner(ctx);
        if (options.settings.trace) runner.traceTo(stdout);
        std::uint64_t frames = options.frames.value_or(script.actions.empty() ? 240 : script.actions.back().tick + 24);
        code = runner.run(script, frames);
        failedShots = runner.failedShots();
    }
    // A script must be able to trust a clean exit: every store written, every shot saved.
    if (code == kExitOk && (ctx.stores().failedWrites() > 0 || failedShots > 0)) code = kExitFailed;
    return code;
}

}  // namespace launcher
