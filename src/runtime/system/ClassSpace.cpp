/*
 * Maps class names to factories, so that display objects can be made by name. define fills the map
 * and create looks a name up and runs its factory, reporting an unknown name in the log and
 * through error.
 */
#include "runtime/system/ClassSpace.h"

#include "runtime/core/Log.h"

namespace rt {

bool ClassSpace::define(std::string name, Factory factory, std::string moduleFile) {
    // Calling an empty std::function throws, so it is kept out here and create can call what it
    // finds.
    if (!factory) {
        Log::warn("class " + name + " from " + moduleFile + " has no factory; not defined");
        return false;
    }
    if (auto it = classes_.find(name); it != classes_.end()) {
        // A module loaded twice, or two modules sharing a class: the first one stays.
        Log::debug("class " + name + " from " + moduleFile + " ignored; already defined by " + it->second.moduleFile);
        return false;
    }
    classes_.emplace(std::move(name), Entry{std::move(factory), std::move(moduleFile)});
    return true;
}

bool ClassSpace::has(std::string_view name) const { return classes_.find(name) != classes_.end(); }

Ref<DisplayObject> ClassSpace::create(std::string_view name, std::string_view moduleFile, std::string* error) const {
    auto it = classes_.find(name);
    if (it == classes_.end()) {
        std::string text = std::string(name) + " definition not found in " + std::string(moduleFile);
        Log::warn(text);
        if (error) *error = std::move(text);
        return nullptr;
    }
    // Cleared so that a reused string does not show an earlier failure.
    if (error) error->clear();
    return it->second.factory();
}

}  // namespace rt
