#include "launcher/Launcher.h"

#include <cstdio>
#include <memory>

#include "launcher/Cli.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/backend/sdl/SdlLoop.h"
#include "runtime/core/Context.h"
#include "runtime/display/Stage.h"
#include "runtime/store/LocalStore.h"
#include "runtime/system/StageDialog.h"

namespace launcher {

rt::Ref<MainClass> start(rt::Context& ctx, MainClass::Platform platform) {
    auto l = rt::make<MainClass>(std::move(platform));
    ctx.stage().addChild(l);
    return l;
}

int run(const Options& options) {
    rt::Context ctx(options.settings);
    // The desktop has no native yes/no dialog: the question is drawn over the stage.
    ctx.setDialog(std::make_unique<rt::StageDialog>(ctx));
    auto launcher = start(ctx);
    if (!options.settings.headless) {
        int code = rt::runWindowed(ctx);
        ctx.stores().flushAll();
        return code;
    }
    rt::ScriptParse script;
    if (!options.scriptPath.empty()) {
        script = rt::loadScript(options.scriptPath);
        if (!script.ok()) {
            std::fprintf(stderr, "%s: %s\n", options.scriptPath.c_str(), script.error.c_str());
            return 2;
        }
    }
    rt::HeadlessRunner runner(ctx);
    if (options.settings.trace) runner.traceTo(stdout);
    std::uint64_t frames = options.frames.value_or(script.actions.empty() ? 240 : script.actions.back().tick + 24);
    return runner.run(script, frames);
}

}  // namespace launcher
