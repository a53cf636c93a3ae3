// The played-flag store's own operations: reopening, per-letter resets and Aarray.
#include "ProgressFixture.h"

namespace {

void setAllPlayed(const char* text) {
    for (int l = 0; l < 26; ++l) GameData::playedFlags[l].fill(std::string(text));
}

// A new GameData (the reward screen's) loads again from the run's store: a change made in
// memory and not yet written goes back to its stored value.
TEST_F(ProgressRun, ReopeningWithinARunReloadsFromTheStore) {
    GameData::initLevelInfoSharedObject();
    GameData::played('G', 4) = "true";
    GameData::updateLevelInfoSharedObject();
    GameData::played('G', 5) = "true";

    GameData reward;
    EXPECT_EQ(GameData::played('G', 5), "false");
    EXPECT_EQ(GameData::played('G', 4), "true");
    EXPECT_EQ(GameData::levelInfoData(), &store(GameData::kStoreName));

    // The opening reward screen then clears the letter and writes it.
    reward.init();
    GameData::resetAfterFinish('g');
    GameData::updateLevelInfoSharedObject();
    const rt::LocalStore disk = onDisk(GameData::kStoreName);
    for (const char* key : {"g_1played", "g_4played", "g_5played", "g_10played"})
        EXPECT_EQ(disk.get(key), rt::StoreValue("false")) << key;
}

// A letter's reset touches its ten flags only, and the store only with the next update.
TEST_F(ProgressRun, LetterResetClearsThatLetterOnly) {
    GameData::initLevelInfoSharedObject();
    for (char letter : {'A', 'M', 'Z', 'm'}) {
        SCOPED_TRACE(std::string(1, letter));
        setAllPlayed("true");
        GameData::updateLevelInfoSharedObject();
        GameData::resetAfterFinish(letter);
        const int place = ProgressFlags::placeOf(letter);
        EXPECT_EQ(store(GameData::kStoreName).get(GameData::playedFlags.key(place, 1)), rt::StoreValue("true"));
        GameData::updateLevelInfoSharedObject();
        rt::LocalStore disk = onDisk(GameData::kStoreName);
        for (int l = 0; l < 26; ++l)
            for (int step = 1; step <= 10; ++step)
                EXPECT_EQ(disk.get(GameData::playedFlags.key(l, step)), rt::StoreValue(l == place ? "false" : "true"))
                    << GameData::playedFlags.key(l, step);
    }
    setAllPlayed("true");
    for (char notALetter : {'@', '[', '`', '{', '1', '\0'}) GameData::resetAfterFinish(notALetter);
    for (int l = 0; l < 26; ++l)
        for (const auto& f : GameData::playedFlags[l]) EXPECT_EQ(f, "true");
}

// init takes letter A whatever is played, and each call makes a list of its own.
TEST_F(ProgressRun, InitCopiesTheFlagsOfLetterA) {
    EXPECT_TRUE(GameData::Aarray.empty());
    GameData gd;
    GameData::played('A', 2) = "true";
    GameData::played('K', 1) = "true";
    gd.init();
    std::vector<GameData::Flag> want(10, std::string("false"));
    want[1] = "true";
    EXPECT_EQ(GameData::Aarray, want);

    const std::vector<GameData::Flag> first = GameData::Aarray;
    GameData::played('A', 2) = "false";
    GameData::played('A', 10) = std::nullopt;
    gd.init();
    want[1] = "false";
    want[9] = std::nullopt;
    EXPECT_EQ(GameData::Aarray, want);
    EXPECT_NE(first, GameData::Aarray);
}

// Before the store is opened there is no handle and an update writes nothing.
TEST_F(ProgressRun, NoStoreBeforeInit) {
    EXPECT_EQ(GameData::levelInfoData(), nullptr);
    EXPECT_EQ(StarData::starInfoData(), nullptr);
    EXPECT_FALSE(GameData::played('A', 1).has_value());
    GameData::updateLevelInfoSharedObject();
    StarData::updateStarInfoData();
    EXPECT_TRUE(store(GameData::kStoreName).keys().empty());
    EXPECT_TRUE(store(StarData::kStoreName).keys().empty());
}

}  // namespace
