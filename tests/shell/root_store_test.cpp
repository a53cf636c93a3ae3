#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "shell/RootFixture.h"
#include "support/LogCapture.h"
#include "support/StoreChecks.h"

using RootStore = FreshRun;

namespace {

// Writes raw values into a store of the current run and flushes it.
void writeRaw(rt::LocalStore& s, std::initializer_list<std::pair<const char*, rt::StoreValue>> values) {
    for (auto& [k, v] : values) s.set(k, v);
    ASSERT_TRUE(s.flush());
}

}  // namespace

TEST_F(RootStore, FirstRunWritesDefaultsWithoutFlushing) {
    makeRoot();
    rt::LocalStore& s = store("eachgamedata");
    EXPECT_EQ(s.keys().size(), 159u);
    EXPECT_EQ(s.get("age")->asText() ? *s.get("age")->asText() : "", "manual");
    EXPECT_EQ(*s.get("levelZ")->asInt(), 1);
    EXPECT_TRUE(s.has("step1010off"));
    EXPECT_TRUE(s.has("step10off"));
    EXPECT_TRUE(*s.get("capitalModeF")->asBool());
    EXPECT_FALSE(std::filesystem::exists(s.path())) << "the first save of the run writes the file";
    Yoppa::updateSharedObject();
    EXPECT_TRUE(std::filesystem::exists(s.path()));
}

TEST_F(RootStore, RoundTripAcrossRuns) {
    makeRoot();
    Yoppa::S.STAR[2] = 4;
    Yoppa::S.CURRENT_LEVEL[2] = 6;
    Yoppa::S.numberOfGift[2] = 1;
    Yoppa::S.GOT_GIFT[2] = true;
    Yoppa::S.ACHIEVED[2] = true;
    Yoppa::S.step_off[9] = true;
    Yoppa::S.STEP_OFF[4] = true;
    Yoppa::S.AGE_SELECTION = "fourTOfive";
    Yoppa::S.First_Time = true;
    for (int step = 1; step <= 4; ++step) StarData::star('C', step) = "true";
    StarData::updateStarInfoData();
    Yoppa::updateSharedObject();

    startRun();
    makeRoot();
    EXPECT_EQ(Yoppa::S.STAR[2], 4);
    EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[2], 6);
    EXPECT_EQ(Yoppa::S.numberOfGift[2], 1);
    EXPECT_TRUE(Yoppa::S.GOT_GIFT[2]);
    EXPECT_TRUE(Yoppa::S.ACHIEVED[2]);
    EXPECT_TRUE(Yoppa::S.step_off[9]);
    EXPECT_EQ(Yoppa::S.LEVEL_LOCK_CLICK, 1);
    EXPECT_TRUE(Yoppa::S.STEP_OFF[4]);
    EXPECT_EQ(Yoppa::S.AGE_SELECTION, "fourTOfive");
    EXPECT_TRUE(Yoppa::S.First_Time);
    EXPECT_TRUE(*store("eachgamedata").get("capitalModeA")->asBool());
}

TEST_F(RootStore, StoredZeroStarsIsNotAFirstRun) {
    makeRoot();
    Yoppa::S.First_Time = true;
    Yoppa::updateSharedObject();
    startRun();
    makeRoot();
    EXPECT_TRUE(Yoppa::S.First_Time);
}

TEST_F(RootStore, DamagedValuesAreRepairedKeyByKey) {
    makeRoot();
    Yoppa::updateSharedObject();
    rt::LocalStore& s = store("eachgamedata");
    writeRaw(s, {{"levelA", 0},
                 {"levelB", 11},
                 {"levelC", "seven"},
                 {"levelD", 4.9},
                 {"starB", 42},
                 {"aNumberOfGift", 1},
                 {"bNumberOfGift", 9},
                 {"cNumberOfGift", 1},
                 {"age", "teenager"},
                 {"firstTime", "yes"},
                 {"clickNumber", 7},
                 {"step1off", true}, {"step2off", true}, {"step3off", true}, {"step4off", true}, {"step5off", true},
                 {"step6off", true}, {"step7off", true}, {"step8off", true}, {"step9off", true}, {"step10off", true},
                 {"step33off", true}});
    s.erase("gift5");
    startRun();
    makeRoot();
    const RootStatics& S = Yoppa::S;
    EXPECT_EQ(S.CURRENT_LEVEL[0], 1);
    EXPECT_EQ(S.CURRENT_LEVEL[1], 1);
    EXPECT_EQ(S.CURRENT_LEVEL[2], 1);
    EXPECT_EQ(S.CURRENT_LEVEL[3], 4);
    EXPECT_EQ(S.STAR[1], 0) << "no counted star flags back the stored count";
    EXPECT_EQ(S.numberOfGift[0], 2) << "only the last newest gift stays newest";
    EXPECT_EQ(S.numberOfGift[1], 0);
    EXPECT_EQ(S.numberOfGift[2], 1);
    EXPECT_EQ(S.AGE_SELECTION, "manual");
    EXPECT_FALSE(S.First_Time);
    for (bool off : S.STEP_OFF) EXPECT_FALSE(off);
    EXPECT_TRUE(S.step_off[2]);
    EXPECT_EQ(S.LEVEL_LOCK_CLICK, 1);
    EXPECT_FALSE(S.GOT_GIFT[4]);
    EXPECT_TRUE(store("eachgamedata").has("gift5")) << "the write-back restores every key";
}

// The star flags are written first at a step's end, so a kill can leave the count behind
// them (after the star, before the count) and a file of an older build can hold it ahead
// (the count went first there). Either way the next start takes the count from the flags.
TEST_F(RootStore, StarCountFollowsTheStarFlags) {
    for (int stored : {4, 2}) {
        SCOPED_TRACE(stored);
        startRun();
        makeRoot();
        StarData::starFlags.fill(std::string("false"));
        for (int step = 1; step <= 3; ++step) StarData::star('M', step) = "true";
        StarData::updateStarInfoData();
        Yoppa::S.STAR[12] = stored;
        Yoppa::updateSharedObject();
        startRun();
        makeRoot();
        EXPECT_EQ(Yoppa::S.STAR[12], 3);
        // On disk at once: a start that writes nothing else must not leave the file unlike the flags.
        std::ifstream in(store("eachgamedata").path());
        EXPECT_EQ(nlohmann::json::parse(in)["starM"], 3);
    }
}

// A step is never marked played before its star is on disk; a file where one is (left by an
// older build's kill) offers that step again rather than never giving its star. A played
// flag without value stays as it is (a missing key counts as played).
TEST_F(RootStore, AStepPlayedWithoutItsStarIsOfferedAgain) {
    makeRoot();
    for (int step = 1; step <= 3; ++step) {
        StarData::star('W', step) = step < 3 ? "true" : "false";
        GameData::played('W', step) = "true";
    }
    StarData::star('W', 4) = "false";
    GameData::played('W', 4) = std::nullopt;
    Yoppa::S.STAR[22] = 2;
    Yoppa::updateSharedObject();
    GameData::updateLevelInfoSharedObject();
    StarData::updateStarInfoData();
    startRun();
    makeRoot();
    EXPECT_EQ(GameData::played('W', 2), "true");
    EXPECT_EQ(GameData::played('W', 3), "false");
    EXPECT_EQ(GameData::played('W', 4), std::nullopt);
    EXPECT_EQ(Yoppa::S.STAR[22], 2);
    std::ifstream in(store("levelinfogamedata").path());
    EXPECT_EQ(nlohmann::json::parse(in)["w_3played"], "false") << "written at once";
}

TEST_F(RootStore, UnreadableFileIsKeptAsideAndTheRunStartsFresh) {
    makeRoot();
    Yoppa::S.First_Time = true;
    Yoppa::updateSharedObject();
    const std::string path = store("eachgamedata").path();
    endRun();
    {
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs("{\"starA\": 3, \"lev", f);
        std::fclose(f);
    }
    startRun();
    makeRoot();
    EXPECT_FALSE(Yoppa::S.First_Time);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        if (e.path().filename().string().find("corrupt") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
}

namespace {

// Progress of one earlier run: M has four counted stars, C resumes at step 6.
void playFourStarsOfM() {
    Yoppa::S.STAR[12] = 4;
    Yoppa::S.CURRENT_LEVEL[2] = 6;
    Yoppa::S.First_Time = true;
    for (int step = 1; step <= 4; ++step) StarData::star('M', step) = "true";
    Yoppa::updateSharedObject();
    StarData::updateStarInfoData();
}

void expectFourStarsOfM() {
    EXPECT_EQ(Yoppa::S.STAR[12], 4);
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(StarData::star('M', step), step <= 4 ? "true" : "false") << step;
}

std::string fileOf(const char* name, const std::string& dir) { return dir + "/" + name + ".json"; }

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

}  // namespace

// Runs that start from the files of an earlier run, damaged between the two.
class RootStoreFiles : public FreshRun {
protected:
    // A fresh folder, and an earlier run that ends with four stars of M on disk.
    void earlierRunWithFourStarsOfM() {
        startRun();
        std::filesystem::remove_all(dir.path());
        makeRoot();
        playFourStarsOfM();
        endRun();
    }
};

// A bad value of "starA" once made a first run of the whole store: every star and resume
// step lost. Each key stands alone; a wrong type reads as the key's default.
TEST_F(RootStoreFiles, ABadFirstKeyLosesNothingElse) {
    struct Case {
        const char* what;
        const char* stored;  // JSON of "starA"; null: absent
        bool logged;
    };
    const Case cases[] = {{"absent", nullptr, true}, {"null", "null", false}, {"a text", "\"3\"", true},
                          {"an array", "[3]", true},  {"a truth value", "true", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        earlierRunWithFourStarsOfM();
        const std::string path = fileOf("eachgamedata", dir.path());
        nlohmann::json doc = readJson(path);
        if (c.stored) doc["starA"] = nlohmann::json::parse(c.stored);
        else doc.erase("starA");
        std::ofstream(path) << doc.dump();

        startRun();
        testing_support::WarningCapture log;
        makeRoot();
        expectFourStarsOfM();
        EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[2], 6);
        EXPECT_TRUE(Yoppa::S.First_Time);
        EXPECT_EQ(Yoppa::S.STAR[0], 0);
        EXPECT_EQ(log.lines.size(), c.logged ? 1u : 0u);
        EXPECT_EQ(store("eachgamedata").get("starA"), rt::StoreValue(0)) << "written back as a number";
    }
}

// Counts and flags live in two files. When one could not be read, the one that was read is
// trusted and the other rebuilt from it: once a lost star store lowered every count to 0.
TEST_F(RootStoreFiles, ALostCountOrFlagFileIsRebuiltFromTheOther) {
    struct Case {
        const char* what;
        const char* store;
        const char* content;  // null: missing
    };
    const Case cases[] = {{"star store unreadable", "starinfodata", "{\"m_1s\": \"tr"},
                          {"star store missing", "starinfodata", nullptr},
                          {"star store without a flag", "starinfodata", "{}"},
                          {"star store of nulls", "starinfodata", "{\"a_1s\": null, \"m_1s\": null}"},
                          {"root store unreadable", "eachgamedata", "{\"m_1s\": \"tr"},
                          {"root store missing", "eachgamedata", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        earlierRunWithFourStarsOfM();
        const std::string path = fileOf(c.store, dir.path());
        if (c.content) std::ofstream(path) << c.content;
        else std::filesystem::remove(path);

        startRun();
        makeRoot();
        expectFourStarsOfM();
        // Both files hold it at once: a kill now loses nothing.
        const auto rootDoc = readJson(fileOf("eachgamedata", dir.path()));
        const auto starDoc = readJson(fileOf("starinfodata", dir.path()));
        EXPECT_EQ(rootDoc["starM"], 4);
        EXPECT_EQ(starDoc["m_4s"], "true");
        EXPECT_EQ(starDoc["m_5s"], "false");

        startRun();
        makeRoot();
        expectFourStarsOfM();
    }
}

// A root store that loads but holds no usable count once zeroed the stars its letter's flags
// held, and one number too large for a double set the whole file aside with every gift.
TEST_F(RootStoreFiles, ARootStoreWithoutUsableCountsKeepsTheStarsOfTheFlags) {
    struct Case {
        const char* what;
        const char* starM;  // JSON of "starM"; null: absent
        const char* levelC;  // JSON of "levelC"; null: as stored
        bool whole;          // the file holds `{}` alone
        int logLines;
    };
    const Case cases[] = {
        {"an empty object", nullptr, nullptr, true, 1},   {"no count", nullptr, nullptr, false, 1},
        {"a null count", "null", nullptr, false, 0},      {"a count as text", "\"3\"", nullptr, false, 1},
        {"a count too large", "1e999", nullptr, false, 1}, {"a resume step too large", "4", "1e999", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        earlierRunWithFourStarsOfM();
        const std::string path = fileOf("eachgamedata", dir.path());
        nlohmann::json doc = readJson(path);
        doc["gift13"] = true;
        // nlohmann cannot hold 1e999: a stand-in number is replaced in the text.
        auto put = [&](const char* key, const char* json) {
            doc[key] = std::string(json) == "1e999" ? nlohmann::json(-777777) : nlohmann::json::parse(json);
        };
        if (c.starM) put("starM", c.starM);
        else doc.erase("starM");
        if (c.levelC) put("levelC", c.levelC);
        std::string text = c.whole ? "{}" : doc.dump();
        for (std::size_t at; (at = text.find("-777777")) != std::string::npos;) text.replace(at, 7, "1e999");
        std::ofstream(path) << text;

        startRun();
        testing_support::WarningCapture log;
        makeRoot();
        expectFourStarsOfM();
        EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(c.logLines)) << ::testing::PrintToString(log.lines);
        EXPECT_TRUE(testing_support::entriesWith(dir.path(), ".corrupt-").empty()) << "nothing set aside";
        if (c.whole) continue;
        EXPECT_TRUE(Yoppa::S.GOT_GIFT[12]) << "the gift stays";
        EXPECT_TRUE(Yoppa::S.First_Time);
        EXPECT_EQ(Yoppa::S.CURRENT_LEVEL[2], c.levelC ? 1 : 6);
    }
}

// A star flag whose key is missing from a star store that loads was neither counted nor ever
// earned: the letter's steps were marked played without their stars for good.
TEST_F(RootStoreFiles, StarFlagsMissingFromAStoreThatLoadsTakeTheCountAndCanBeEarned) {
    earlierRunWithFourStarsOfM();
    const std::string path = fileOf("starinfodata", dir.path());
    nlohmann::json doc = readJson(path);
    // M keeps two of its four "true" flags; A loses every key; B's keys stay.
    for (int step = 3; step <= 10; ++step) doc.erase("m_" + std::to_string(step) + "s");
    for (int step = 1; step <= 10; ++step) doc.erase("a_" + std::to_string(step) + "s");
    std::ofstream(path) << doc.dump();

    startRun();
    makeRoot();
    expectFourStarsOfM();
    EXPECT_EQ(Yoppa::S.STAR[0], 0);
    EXPECT_FALSE(StarData::counted(0, 1)) << "A's first star can still be earned";
    const auto written = readJson(path);
    EXPECT_EQ(written["a_1s"], "false") << "written back without nulls";
    EXPECT_EQ(written["m_4s"], "true");
}
