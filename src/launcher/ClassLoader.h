#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/events/EventDispatcher.h"

namespace launcher {

// Loads one module file into the program's class space and reports "classLoaded" or
// "loadError" (never inside load()).
class ClassLoader : public rt::EventDispatcher {
public:
    static constexpr std::string_view CLASS_LOADED = "classLoaded";
    static constexpr std::string_view LOAD_ERROR = "loadError";
    using Class = std::function<rt::Ref<rt::DisplayObject>()>;

    // Starts loading the module of that base name ("Intro" loads Intro.so).
    void load(const std::string& baseName);
    // The class of that name, or an empty one with the error
    // "<name> definition not found in <file>" in the log.
    Class getClass(const std::string& className) const;
    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace launcher
