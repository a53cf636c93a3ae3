/*
 * Two static registry entries tie YPStep4 and YPStep7 to the level registry.
 */
#include "steps/finding/FindingSteps.h"

#include "steps/framework/LevelTable.h"

namespace {

const LevelRegistry::Entry<YPStep4> kEntry4;
const LevelRegistry::Entry<YPStep7> kEntry7;

}  // namespace
