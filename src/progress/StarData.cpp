/*
 * Keeps the star flags in static state and ties them to their store. Init must run first: until
 * then starInfoData gives null and an update does nothing. Its outcome is kept in flagsRead_,
 * which tells flags read from a file from flags set to "false".
 */
#include "progress/StarData.h"

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/store/LocalStore.h"

ProgressFlags StarData::starFlags("s");
bool StarData::opened_ = false;
bool StarData::flagsRead_ = false;

rt::LocalStore* StarData::starInfoData() {
    if (!opened_) return nullptr;
    return &rt::ctx().stores().open(kStoreName);
}

void StarData::initStarInfoSharedObject() {
    opened_ = true;
    rt::LocalStore& store = *starInfoData();
    // Cleared before open, so both early returns below leave it false.
    flagsRead_ = false;
    if (starFlags.open(store)) return;
    if (!starFlags.anyStored(store)) {
        // Written back, its nulls would count every star as taken for good.
        rt::Log::warn("store " + std::string(kStoreName) + ": " + store.path() + " holds no star flag; rebuilt from the star counts");
        starFlags.fill(std::string("false"));
        return;
    }
    flagsRead_ = true;
    updateStarInfoData();
}

void StarData::updateStarInfoData() {
    rt::LocalStore* store = starInfoData();
    if (!store) return;
    starFlags.save(*store);
    // A failed write is logged by the store; the next update writes all flags again.
    store->flush();
}

bool StarData::counted(int place, int step) {
    if (place < 0 || place >= ProgressFlags::kLetters || step < 1 || step > ProgressFlags::kSteps) return false;
    // A flag without value also differs from "false" and so counts as taken.
    return starFlags[place][static_cast<std::size_t>(step - 1)] != "false";
}

void StarData::resetStarData() { starFlags.fill(std::string("false")); }

void StarData::resetStatics() {
    starFlags.fill(std::nullopt);
    opened_ = false;
    flagsRead_ = false;
}
