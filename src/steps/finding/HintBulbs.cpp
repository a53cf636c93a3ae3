/*
 * Binds each bulb to the blink function of its own step class and lets the hint holder's factory
 * choose a bulb by class name; an unknown name gives null.
 */
#include "steps/finding/HintBulbs.h"

#include <string>

#include "steps/finding/FindingSteps.h"

Step4Bulb::Step4Bulb() : HintBulb(&blinksOf<YPStep4>) {}
Step7Bulb::Step7Bulb() : HintBulb(&blinksOf<YPStep7>) {}

rt::Ref<HintHolder> findingHintHolder(std::string_view bulbClass) {
    const std::string bulb(bulbClass);
    return rt::make<HintHolder>([bulb]() -> rt::Ref<rt::DisplayObject> {
        if (bulb == Step4Bulb::kClassName) return rt::make<Step4Bulb>();
        if (bulb == Step7Bulb::kClassName) return rt::make<Step7Bulb>();
        return nullptr;
    });
}
