// The intro module: registers its main clip in the shared class space.
#include "modules/intro/Intro.h"
#include "runtime/system/ClassSpace.h"

extern "C" void rt_register_module(rt::ClassSpace& classes, const char* file) {
    classes.define("Intro", [] { return rt::Ref<rt::DisplayObject>(rt::make<Intro>()); }, file);
}
