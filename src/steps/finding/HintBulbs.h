#pragma once
#include <string_view>

#include "runtime/core/Ref.h"
#include "steps/framework/HintBulbs.h"

// The bulb of step 4 (counts on a YPStep4 only) and of step 7 (on a YPStep7 only).
class Step4Bulb : public HintBulb {
public:
    static constexpr std::string_view kClassName = "mc_ideabulpcopy3_1994";
    Step4Bulb();
};
class Step7Bulb : public HintBulb {
public:
    static constexpr std::string_view kClassName = "mc_ideabulpcopy_621";
    Step7Bulb();
};

// The hint holder of a finding step, lit with the bulb of that class name.
rt::Ref<HintHolder> findingHintHolder(std::string_view bulbClass);
