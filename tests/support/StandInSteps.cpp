#include "support/StandInSteps.h"

#include "steps/framework/YPStep.h"
#include "support/PlaceholderSteps.h"

namespace testing_support {

LevelRegistry::Factory standInStep(int level) {
    return [level]() -> rt::Ref<YPStep> { return makePlaceholderStep(level); };
}

void useStandInSteps() {
    for (int level = 1; level <= kLevelCount; ++level) LevelRegistry::set(level, standInStep(level));
}

}  // namespace testing_support
