#include "steps/finding/FindingSteps.h"

#include "steps/framework/LevelTable.h"

namespace {

const LevelRegistry::Entry kStep4(kCapitalForm.level, [] { return rt::Ref<YPStep>(rt::make<YPStep4>()); });
const LevelRegistry::Entry kStep7(kSmallForm.level, [] { return rt::Ref<YPStep>(rt::make<YPStep7>()); });

}  // namespace
