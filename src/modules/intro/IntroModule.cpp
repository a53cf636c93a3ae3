// The intro module: registers the intro's main clip in the shared class space.
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Text.h"
#include "runtime/system/ClassSpace.h"

namespace {

// Stand-in main clip: one frame with a label that names it.
class Intro : public rt::Clip {
public:
    Intro() : rt::Clip(1) {
        auto label = rt::make<rt::Text>("Intro", 32, 0x3A2A80);
        label->name = "label";
        addChild(label);
    }
};

}  // namespace

extern "C" void rt_register_module(rt::ClassSpace& classes, const char* file) {
    classes.define("Intro", [] { return rt::Ref<rt::DisplayObject>(rt::make<Intro>()); }, file);
}
