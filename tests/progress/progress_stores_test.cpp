// Behaviour that the played-flag store and the star-flag store share.
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "ProgressFixture.h"
#include "support/LogCapture.h"

namespace {

struct StoreKind {
    const char* label;
    std::string_view name;
    const char* suffix;
    void (*init)();
    void (*update)();
    void (*reset)();
    ProgressFlags& (*flags)();
};

const StoreKind kKinds[] = {
    {"Played", GameData::kStoreName, "played", &GameData::initLevelInfoSharedObject,
     &GameData::updateLevelInfoSharedObject, &GameData::resetLevelInfoSharedObject,
     []() -> ProgressFlags& { return GameData::playedFlags; }},
    {"Stars", StarData::kStoreName, "s", &StarData::initStarInfoSharedObject, &StarData::updateStarInfoData,
     &StarData::resetStarData, []() -> ProgressFlags& { return StarData::starFlags; }},
};

class StoreTest : public ProgressRun, public ::testing::WithParamInterface<StoreKind> {
protected:
    const StoreKind& kind() const { return GetParam(); }
    std::string key(const char* letterStep) const { return std::string(letterStep) + kind().suffix; }
    ProgressFlags::Flag& flag(char letter, int step) { return kind().flags().at(letter, step); }

    // Every flag, or every key of `s`, holds `text`; `except` lists keys that differ.
    void expectAllFlags(const std::string& text, const std::map<std::string, ProgressFlags::Flag>& except = {}) {
        ProgressFlags& f = kind().flags();
        for (int l = 0; l < 26; ++l) {
            for (int step = 1; step <= 10; ++step) {
                auto it = except.find(f.key(l, step));
                ProgressFlags::Flag want = it == except.end() ? ProgressFlags::Flag(text) : it->second;
                EXPECT_EQ(f[l][step - 1], want) << f.key(l, step);
            }
        }
    }
    static void expectStoreHoldsOnly(const rt::LocalStore& s, const std::string& text, std::size_t keys = 260) {
        EXPECT_EQ(s.keys().size(), keys);
        for (const std::string& k : s.keys()) {
            auto v = s.get(k);
            ASSERT_TRUE(v && v->asText()) << k;
            EXPECT_EQ(*v->asText(), text) << k;
        }
    }
};

// Test names and messages show the store by its label.
void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.label; }

std::string kindName(const ::testing::TestParamInfo<StoreKind>& info) { return info.param.label; }

// First run: no store file could be read. Nothing is written at start-up.
TEST_P(StoreTest, FirstRunDefaultsEveryFlagAndKeyWithoutWriting) {
    for (bool unreadableFile : {false, true}) {
        SCOPED_TRACE(unreadableFile ? "an unreadable file, moved aside" : "no file");
        if (unreadableFile) {
            std::filesystem::create_directories(dir_->path());
            std::ofstream(filePath(kind().name)) << "{\"a_1" << kind().suffix << "\": \"tr";
        }
        kind().init();
        expectAllFlags("false");
        expectStoreHoldsOnly(store(kind().name), "false");
        EXPECT_EQ(flushes(kind().name), 0) << "defaults are not written at start-up";

        // Killed before any update: the next start is a first run again.
        killAndRestart();
        kind().init();
        expectAllFlags("false");
        restart();
        std::filesystem::remove(filePath(kind().name));
    }
}

// In a file that was read every key stands alone: a bad first key once made a first run of
// the whole store. A wrong type is logged and read as "false", and never written back as null.
TEST_P(StoreTest, EachKeyStandsAloneWhateverTheFirstKeyHolds) {
    struct Case {
        const char* what;
        const char* stored;  // JSON of the first key; null: absent
        ProgressFlags::Flag flag;
        bool logged;
    };
    const Case cases[] = {
        {"absent", nullptr, std::nullopt, false},     {"null", "null", std::nullopt, false},
        {"a number", "1", "false", true},             {"an array", "[\"true\"]", "false", true},
        {"an object", "{\"v\": 1}", "false", true}, {"a truth value", "true", "true", false},
    };
    ProgressFlags names(kind().suffix);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json doc = nlohmann::json::object();
        for (int l = 0; l < 26; ++l)
            for (int step = 1; step <= 10; ++step) doc[names.key(l, step)] = "true";
        if (c.stored) doc[key("a_1")] = nlohmann::json::parse(c.stored);
        else doc.erase(key("a_1"));
        std::filesystem::create_directories(dir_->path());
        std::ofstream(filePath(kind().name)) << doc.dump();

        testing_support::WarningCapture log;
        kind().init();
        expectAllFlags("true", {{key("a_1"), c.flag}});
        EXPECT_EQ(log.lines.size(), c.logged ? 1u : 0u);
        const auto onFile = onDisk(kind().name).get(key("a_1"));
        EXPECT_EQ(onFile, c.flag ? rt::StoreValue(*c.flag) : rt::StoreValue()) << "written back at start-up";

        restart();
        kind().init();
        expectAllFlags("true", {{key("a_1"), c.flag}});
        restart();
        std::filesystem::remove(filePath(kind().name));
    }
}

// Keys that are not the store's are dropped at start-up, with one log line.
TEST_P(StoreTest, UnknownKeysAreDroppedAtStartUp) {
    std::map<std::string, rt::StoreValue> values = {{key("b_2"), "true"}, {"b_2", "true"}, {key("a_0"), "true"},
                                                    {key("a_11"), "true"}, {"junk", 5}};
    seed(kind().name, values);
    testing_support::WarningCapture log;
    kind().init();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(flag('B', 2), "true");
    rt::LocalStore disk = onDisk(kind().name);
    EXPECT_EQ(disk.keys().size(), 260u);
    for (const char* k : {"b_2", "junk"}) EXPECT_FALSE(disk.has(k)) << k;
    EXPECT_FALSE(disk.has(key("a_0")));
    EXPECT_FALSE(disk.has(key("a_11")));
}

// A later run loads every key as it is, a missing key as no value, and writes all back at
// once, a flag without value as a key without value.
TEST_P(StoreTest, LaterRunLoadsFlagsAndWritesThemBack) {
    std::map<std::string, rt::StoreValue> values;
    ProgressFlags names(kind().suffix);
    for (int l = 0; l < 26; ++l)
        for (int step = 1; step <= 10; ++step) values[names.key(l, step)] = "false";
    values[key("a_1")] = "true";
    values.erase(key("q_4"));
    values[key("b_3")] = rt::StoreValue();
    values[key("c_2")] = true;  // a hand-edited file: a truth value reads as its text
    seed(kind().name, values);

    kind().init();
    expectAllFlags("false", {{key("a_1"), "true"},
                             {key("q_4"), std::nullopt},
                             {key("b_3"), std::nullopt},
                             {key("c_2"), "true"}});
    EXPECT_NE(flag('Q', 4), "false") << "a flag without value counts as done";
    EXPECT_NE(flag('Q', 4), "") << "no value is not the empty text";
    EXPECT_EQ(flushes(kind().name), 1);

    rt::LocalStore disk = onDisk(kind().name);
    EXPECT_EQ(disk.keys().size(), 260u);
    ASSERT_TRUE(disk.get(key("q_4")));
    EXPECT_TRUE(disk.get(key("q_4"))->isNone());
    EXPECT_EQ(disk.get(key("c_2")), rt::StoreValue("true"));
    EXPECT_EQ(disk.get(key("a_1")), rt::StoreValue("true"));
}

// An update reaches the disk at once: a run that dies right after it keeps the change.
TEST_P(StoreTest, UpdateIsOnDiskAtOnce) {
    kind().init();
    flag('M', 7) = "true";
    kind().update();
    EXPECT_EQ(flushes(kind().name), 1);
    EXPECT_EQ(onDisk(kind().name).get(key("m_7")), rt::StoreValue("true"));

    killAndRestart();
    kind().init();
    expectAllFlags("false", {{key("m_7"), "true"}});
}

// A reset changes the flags only; the store follows at the next update.
TEST_P(StoreTest, ResetReachesTheStoreOnlyWithTheNextUpdate) {
    kind().init();
    flag('A', 1) = "true";
    flag('Z', 10) = "true";
    kind().update();

    kind().reset();
    expectAllFlags("false");
    EXPECT_EQ(store(kind().name).get(key("z_10")), rt::StoreValue("true"));
    killAndRestart();
    kind().init();
    expectAllFlags("false", {{key("a_1"), "true"}, {key("z_10"), "true"}});

    kind().reset();
    kind().update();
    killAndRestart();
    kind().init();
    expectAllFlags("false");
    expectStoreHoldsOnly(onDisk(kind().name), "false");
}

INSTANTIATE_TEST_SUITE_P(ProgressStores, StoreTest, ::testing::ValuesIn(kKinds), kindName);

// Store keys: small letter, step without leading zero, the store's suffix; flags by capital.
TEST_F(ProgressRun, FlagsUseTheirExactStoreKeys) {
    struct Row {
        bool stars;
        char letter;
        int step;
        const char* key;
    };
    const Row rows[] = {
        {false, 'A', 1, "a_1played"}, {false, 'A', 10, "a_10played"}, {false, 'M', 7, "m_7played"},
        {false, 'z', 10, "z_10played"}, {true, 'A', 1, "a_1s"},        {true, 'B', 3, "b_3s"},
        {true, 'M', 7, "m_7s"},         {true, 'Z', 10, "z_10s"},
    };
    GameData::initLevelInfoSharedObject();
    StarData::initStarInfoSharedObject();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        GameData::resetLevelInfoSharedObject();
        StarData::resetStarData();
        (r.stars ? StarData::star(r.letter, r.step) : GameData::played(r.letter, r.step)) = "true";
        GameData::updateLevelInfoSharedObject();
        StarData::updateStarInfoData();
        rt::LocalStore disk = onDisk(r.stars ? StarData::kStoreName : GameData::kStoreName);
        EXPECT_EQ(disk.get(r.key), rt::StoreValue("true"));
        int trues = 0;
        for (const std::string& k : disk.keys()) trues += disk.get(k) == rt::StoreValue("true");
        EXPECT_EQ(trues, 1);
        EXPECT_EQ(disk.keys().size(), 260u);
    }
}

// The star counted test reads "not false", a flag without value included.
TEST_F(ProgressRun, StarCountedUnlessFalse) {
    StarData::initStarInfoSharedObject();
    StarData::star('B', 3) = std::nullopt;
    StarData::star('C', 1) = "true";
    EXPECT_TRUE(StarData::counted(1, 3));
    EXPECT_TRUE(StarData::counted(2, 1));
    EXPECT_FALSE(StarData::counted(0, 1));
    EXPECT_FALSE(StarData::counted(26, 1));
    EXPECT_FALSE(StarData::counted(0, 11));
}

}  // namespace
