#include "runtime/system/ModuleLoader.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/system/ClassSpace.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {

constexpr const char* LOAD_ERROR = "Cannot load the specified file.";

// A base name is an identifier, so it cannot point outside the modules folder.
bool isPlainIdentifier(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// Handles stay open for the run: objects made by a module's classes may outlive the
// loader, and their code must stay mapped.
ModuleLoader::~ModuleLoader() = default;

std::string ModuleLoader::fileName(const std::string& baseName) { return baseName + ".so"; }

void ModuleLoader::load(const std::string& baseName, std::function<void(const Result&)> done) {
    // The whole load happens on the next tick, so a caller never sees its completion
    // (or a class of the module) inside load(). Half a frame ahead keeps it out of the
    // current tick even when load() is called from a timer.
    Ticker& ticker = ctx_.ticker();
    double due = ticker.timeMs() + 500.0 / ticker.frameRate();
    ticker.addDue(due, [this, baseName, done = std::move(done)] {
        Result r = loadNow(baseName);
        if (done) done(r);
    });
}

ModuleLoader::Result ModuleLoader::loadNow(const std::string& baseName) {
    const std::string file = fileName(baseName);
    auto failed = [&](const std::string& detail) {
        Log::error("module " + baseName + ": " + detail);
        return Result{false, file, LOAD_ERROR};
    };
    if (!isPlainIdentifier(baseName)) return failed("not a plain module name");

    const std::string path = ctx_.settings().resolvedModulesDir() + "/" + file;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return failed("no module file " + path);

    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        return failed(why ? why : "dlopen failed");
    }
    handles_.push_back(handle);
    ::dlerror();
    void* sym = ::dlsym(handle, MODULE_REGISTER_SYMBOL);
    if (!sym) {
        const char* why = ::dlerror();
        return failed(why ? why : std::string("no symbol ") + MODULE_REGISTER_SYMBOL);
    }
    auto registerModule = reinterpret_cast<ModuleRegisterFn>(sym);
    registerModule(ctx_.classes(), file.c_str());
    return Result{true, file, {}};
}

}  // namespace rt
