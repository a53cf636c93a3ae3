#pragma once
#include <string_view>

#include "runtime/core/Ref.h"
#include "steps/framework/HintBulbs.h"

// The bulb of step 4 (counts on a YPStep4 only) and of step 7 (on a YPStep7 only).
class mc_ideabulpcopy3_1994 : public HintBulb {
public:
    mc_ideabulpcopy3_1994();
};
class mc_ideabulpcopy_621 : public HintBulb {
public:
    mc_ideabulpcopy_621();
};

// The hint holder of a finding step, lit with the bulb of that class name.
rt::Ref<HintHolder> findingHintHolder(std::string_view bulbClass);
