#include "progress/GameData.h"

#include "runtime/core/Context.h"
#include "runtime/store/LocalStore.h"

ProgressFlags GameData::playedFlags("played");
std::vector<GameData::Flag> GameData::Aarray;
bool GameData::opened_ = false;

GameData::GameData() { initLevelInfoSharedObject(); }

rt::LocalStore* GameData::levelInfoData() {
    if (!opened_) return nullptr;
    return &rt::ctx().stores().open(kStoreName);
}

void GameData::initLevelInfoSharedObject() {
    opened_ = true;
    rt::LocalStore& store = *levelInfoData();
    if (!playedFlags.open(store)) updateLevelInfoSharedObject();
}

void GameData::updateLevelInfoSharedObject() {
    rt::LocalStore* store = levelInfoData();
    if (!store) return;
    playedFlags.save(*store);
    // Written at once: a run that ends without an orderly exit must not bring back flags
    // that a step's end or a reward has already changed. A failed write is logged by the
    // store and retried by the next update.
    store->flush();
}

void GameData::resetLevelInfoSharedObject() { playedFlags.fill(std::string("false")); }

void GameData::resetAfterFinish(char letter) {
    playedFlags.fillLetter(ProgressFlags::placeOf(letter), std::string("false"));
}

void GameData::init() {
    const auto& a = playedFlags[0];
    Aarray.assign(a.begin(), a.end());
}

void GameData::resetStatics() {
    playedFlags.fill(std::nullopt);
    Aarray.clear();
    opened_ = false;
}
