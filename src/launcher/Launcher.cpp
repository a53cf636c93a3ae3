#include "launcher/Launcher.h"

#include <cstdio>

#include "launcher/Cli.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/backend/sdl/SdlLoop.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/store/LocalStore.h"
#include "runtime/system/App.h"
#include "runtime/system/ClassSpace.h"
#include "runtime/system/ModuleLoader.h"

namespace launcher {

Launcher::Launcher() {
    name = "launcher";
    loadAndHost("Intro", "Intro", [this] { loadAndHost("Yoppa", "Yoppa", {}); });
}

void Launcher::loadAndHost(const std::string& module, const std::string& className, std::function<void()> then) {
    rt::WeakRef<Launcher> self(this);
    rt::ctx().modules().load(module, [self, className, then](const rt::ModuleLoader::Result& r) {
        Launcher* l = self.get();
        if (!l || l->isDisposed()) return;
        if (!r.ok) {
            l->lastError_ = r.error;
            rt::Log::error(r.error);
            return;
        }
        std::string error;
        auto obj = rt::ctx().classes().create(className, r.file, &error);
        if (!obj) {
            l->lastError_ = error;
            rt::Log::error(error);
            return;
        }
        if (l->hosted_) l->hosted_->dispose();
        l->hosted_ = obj;
        l->addChild(obj);
        if (then) then();
    });
}

rt::Ref<Launcher> start(rt::Context& ctx) {
    rt::Ref<Launcher> l(new Launcher());
    ctx.stage().addChild(l);
    return l;
}

int run(const Options& options) {
    rt::Context ctx(options.settings);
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
