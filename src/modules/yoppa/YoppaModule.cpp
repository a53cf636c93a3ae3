// The game module: registers the game root in the shared class space.
#include "runtime/system/ClassSpace.h"
#include "shell/Yoppa.h"

extern "C" void rt_register_module(rt::ClassSpace& classes, const char* file) {
    classes.define("Yoppa", [] { return rt::Ref<rt::DisplayObject>(rt::make<Yoppa>()); }, file);
}
