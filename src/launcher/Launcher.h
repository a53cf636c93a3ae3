#pragma once
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

namespace rt {
class Context;
}

namespace launcher {

// The program's top clip: loads the intro and game modules and hosts one module object.
class Launcher : public rt::Clip {
public:
    Launcher();
    // The module object on show ("Intro" or "Yoppa"), if any.
    rt::DisplayObject* hosted() const { return hosted_.get(); }
    const std::string& lastError() const { return lastError_; }

private:
    void loadAndHost(const std::string& module, const std::string& className, std::function<void()> then);
    rt::Ref<rt::DisplayObject> hosted_;
    std::string lastError_;
};

// Makes the launcher and puts it on the context's stage.
rt::Ref<Launcher> start(rt::Context& ctx);

struct Options;
// The whole program for parsed options: windowed or headless; returns the exit code.
int run(const Options& options);

}  // namespace launcher
