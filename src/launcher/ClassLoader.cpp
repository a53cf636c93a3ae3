#include "launcher/ClassLoader.h"

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/system/ClassSpace.h"
#include "runtime/system/ModuleLoader.h"

namespace launcher {

void ClassLoader::load(const std::string& baseName) {
    fileName_ = rt::ModuleLoader::fileName(baseName);
    // The request keeps its loader alive until it reports, even when a newer one replaced it.
    rt::Ref<ClassLoader> self(this);
    rt::ctx().modules().load(baseName, [self](const rt::ModuleLoader::Result& r) {
        rt::Event e(r.ok ? CLASS_LOADED : LOAD_ERROR);
        self->dispatchEvent(e);
    });
}

ClassLoader::Class ClassLoader::getClass(const std::string& className) const {
    if (!rt::ctx().classes().has(className)) {
        rt::Log::error(className + " definition not found in " + fileName_);
        return {};
    }
    return [className, file = fileName_] { return rt::ctx().classes().create(className, file); };
}

}  // namespace launcher
