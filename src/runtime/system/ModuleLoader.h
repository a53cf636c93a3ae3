#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rt {

class Context;
class ClassSpace;

// The function every module exports; it registers the module's classes.
using ModuleRegisterFn = void (*)(ClassSpace&, const char* moduleFile);
inline constexpr const char* MODULE_REGISTER_SYMBOL = "rt_register_module";

// Loads a module by base name from the modules folder; completion or failure is
// reported on the next tick, never inside load().
class ModuleLoader {
public:
    explicit ModuleLoader(Context& ctx) : ctx_(ctx) {}
    ~ModuleLoader();

    struct Result {
        bool ok;
        std::string file;   // "Intro.so"
        std::string error;  // "Cannot load the specified file." and a detail line in the log
    };
    void load(const std::string& baseName, std::function<void(const Result&)> done);
    // File name of a module base name ("Intro" -> "Intro.so").
    static std::string fileName(const std::string& baseName);

private:
    Result loadNow(const std::string& baseName);

    Context& ctx_;
    std::vector<void*> handles_;
};

}  // namespace rt
