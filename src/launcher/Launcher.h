#pragma once
#include "launcher/MainClass.h"
#include "runtime/core/Ref.h"

namespace rt {
class Context;
}

namespace launcher {

using Launcher = MainClass;

// Makes the launcher and puts it on the context's stage.
rt::Ref<MainClass> start(rt::Context& ctx, MainClass::Platform platform = {});

struct Options;
// The whole program for parsed options: windowed or headless; returns the exit code.
int run(const Options& options);

}  // namespace launcher
