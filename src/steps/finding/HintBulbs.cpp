#include "steps/finding/HintBulbs.h"

#include <string>

#include "steps/finding/FindingSteps.h"

namespace {

template <class Step>
int* blinksOf(rt::DisplayObject* grandparent) {
    auto* step = dynamic_cast<Step*>(grandparent);
    return step ? &step->hintCntr : nullptr;
}

}  // namespace

mc_ideabulpcopy3_1994::mc_ideabulpcopy3_1994() : HintBulb(&blinksOf<YPStep4>) {}
mc_ideabulpcopy_621::mc_ideabulpcopy_621() : HintBulb(&blinksOf<YPStep7>) {}

rt::Ref<HintHolder> findingHintHolder(std::string_view bulbClass) {
    const std::string bulb(bulbClass);
    return rt::make<HintHolder>([bulb]() -> rt::Ref<rt::DisplayObject> {
        if (bulb == "mc_ideabulpcopy3_1994") return rt::make<mc_ideabulpcopy3_1994>();
        if (bulb == "mc_ideabulpcopy_621") return rt::make<mc_ideabulpcopy_621>();
        return nullptr;
    });
}
