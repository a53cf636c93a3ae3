// The id constants and the asset table behind them: values, gaps, families and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sound/SoundAssetTable.h"
#include "sound/SoundIdList.h"
#include "sound/YPSoundController.h"

namespace {

using SC = YPSoundController;

// Looks a name up in the sound list only. The -1 for an unknown name cannot be mistaken for an id,
// as the ids start at 0.
int idOf(std::string_view name) {
    for (const auto& n : kSoundIdNames)
        if (n.name == name) return n.id;
    return -1;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the step through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(SoundIds, ValuesThatDoNotFollowFromTheirNames) {
    struct Case {
        int id, value;
    };
    // These values would be guessed wrongly from the names. The letters run from A = 26 to D = 29
    // but go on at E = 34, and 0 is 854 although 1 to 9 are 803 to 811. SOUND_WATCH and
    // MUSIC_WELCOME are both 0, because sounds and music are numbered separately.
    const Case cases[] = {
        {SC::SOUND_A, 26},          {SC::SOUND_D, 29},          {SC::SOUND_E, 34},          {SC::SOUND_Z, 55},
        {SC::SOUND_1, 803},         {SC::SOUND_9, 811},         {SC::SOUND_0, 854},         {SC::SOUND_TAPONA, 143},
        {SC::SOUND_TAPONA22, 443},  {SC::SOUND_TAPONA2, 613},   {SC::SOUND_LOOKFORB, 154},  {SC::SOUND_LOOKFORB2, 454},
        {SC::SOUND_WATCH, 0},       {SC::MUSIC_WELCOME, 0},     {SC::SOUND_TAPPARENT, 865}, {SC::MUSIC_INGAME88, 20},
        {SC::SOUND_Ring5, 841},     {SC::SOUND_QFORQUAIL, 549}, {SC::SOUND_IFORIQUANA, 506}, {SC::SOUND_SELECTION, 7},
        {SC::MUSIC_INGAME11, 10},   {SC::MUSIC_SELECTION1, 16}, {SC::SOUND_SPARK, 33},      {SC::SOUND_PIMMIWAITING, 707},
    };
    for (const Case& c : cases) EXPECT_EQ(c.id, c.value);
}

TEST(SoundIds, NamesAndValuesAreUniqueAndInRange) {
    // The values 0 to 865 make 866 places. 125 of them carry no name, which the next test lists,
    // so 741 names remain.
    EXPECT_EQ(kSoundIdNames.size(), 741u);
    EXPECT_EQ(kMusicIdNames.size(), 21u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kSoundIdNames.size(); ++i) {
        const auto& n = kSoundIdNames[i];
        EXPECT_TRUE(n.name.starts_with("SOUND_")) << n.name;
        EXPECT_TRUE(names.insert(n.name).second) << n.name;
        EXPECT_GE(n.id, 0);
        EXPECT_LE(n.id, 865);
        if (i > 0) {
            // Strictly rising ids prove two things at once: no id occurs twice, and the list is
            // sorted by id.
            EXPECT_LT(kSoundIdNames[i - 1].id, n.id) << n.name;
        }
    }
    for (std::size_t i = 0; i < kMusicIdNames.size(); ++i) {
        EXPECT_TRUE(kMusicIdNames[i].name.starts_with("MUSIC_"));
        EXPECT_EQ(kMusicIdNames[i].id, static_cast<int>(i)) << "music ids run 0..20 without a gap";
    }
}

TEST(SoundIds, ExactlyTheListedValuesCarryNoName) {
    const std::pair<int, int> runs[] = {
        {14, 25},   {169, 172}, {184, 184}, {186, 186}, {188, 188}, {191, 191}, {193, 193}, {195, 197}, {199, 199},
        {201, 202}, {204, 205}, {207, 209}, {213, 216}, {219, 220}, {222, 223}, {225, 227}, {229, 231}, {233, 233},
        {235, 236}, {239, 240}, {243, 243}, {246, 246}, {248, 249}, {251, 252}, {255, 255}, {257, 261}, {263, 264},
        {268, 268}, {270, 270}, {305, 305}, {311, 363}, {365, 365}, {370, 371}, {548, 548},
    };
    std::set<int> expected;
    for (auto [from, to] : runs)
        for (int v = from; v <= to; ++v) expected.insert(v);
    // The set would swallow overlapping runs without a sign, so its size is checked before it
    // serves as the expectation. A mistyped run then fails here and not as a puzzling difference
    // below.
    ASSERT_EQ(expected.size(), 125u);
    std::set<int> named;
    for (const auto& n : kSoundIdNames) named.insert(n.id);
    std::set<int> unnamed;
    // Going through the whole range catches both a new name on a value listed as free and a name
    // that has disappeared.
    for (int v = 0; v <= 865; ++v)
        if (!named.contains(v)) unnamed.insert(v);
    EXPECT_EQ(unnamed, expected);
}

TEST(SoundIds, LetterFamiliesFollowTheirRules) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int p = 0; p < 26; ++p) {
        const std::string c(1, letters[static_cast<std::size_t>(p)]);
        SCOPED_TRACE(c);
        // The plain letters jump by four after D: D is p = 3 and gives 29, E is p = 4 and gives
        // 34. The PRO and PHONIC families below have no such jump.
        EXPECT_EQ(idOf("SOUND_" + c), p < 4 ? 26 + p : 30 + p);
        EXPECT_EQ(idOf("SOUND_PRO" + c), 273 + p);
        EXPECT_EQ(idOf("SOUND_PHONIC" + c), 416 + p);
        EXPECT_EQ(idOf("SOUND_PHONIC" + c + c), 716 + p);
        // Each letter owns three consecutive ids. For B, p is 1, so TAPONB2 is 612 + 3 + 2 - 1 =
        // 616.
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(idOf("SOUND_TAPON" + c + std::to_string(n)), 612 + 3 * p + n - 1);
    }
}

TEST(SoundAssetTable, RowsCoverTheIdsThatHaveObjects) {
    const auto sounds = soundAssetRows();
    const auto musics = musicAssetRows();
    // 741 named ids less the six without a row, which are spelled out further down.
    EXPECT_EQ(sounds.size(), 735u);
    EXPECT_EQ(musics.size(), 12u);
    std::set<int> named;
    for (const auto& n : kSoundIdNames) named.insert(n.id);
    std::set<int> withRow;
    for (const auto& r : sounds) {
        EXPECT_TRUE(named.contains(r.id)) << r.asset << " stands behind an id that has no name";
        EXPECT_TRUE(withRow.insert(r.id).second) << "two rows for " << r.id;
        // The addresses are compared, so the lookup must return the very row of the table and not
        // an equal one elsewhere.
        EXPECT_EQ(findSoundAssetRow(r.id), &r);
        EXPECT_GE(r.factor, 0.2);
        EXPECT_LE(r.factor, 5);
    }
    std::set<int> without;
    for (int id : named)
        if (!withRow.contains(id)) without.insert(id);
    // These ids have a name but no recording behind them, so a lookup gives null and callers must
    // expect that.
    EXPECT_EQ(without, (std::set<int>{SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_CRY, SC::SOUND_SOB, SC::SOUND_CLICK,
                                      SC::SOUND_LOWLAUGH}));
    for (const auto& r : musics) {
        EXPECT_TRUE(r.loop) << r.asset;
        EXPECT_GE(r.factor, 0.3);
        EXPECT_LE(r.factor, 1);
        // Music ids 1 to 9 are named but have no row. Of the 21 names that leaves id 0 and the ids
        // 10 to 20, which are the 12 rows counted above.
        EXPECT_TRUE(r.id == 0 || (r.id >= 10 && r.id <= 20)) << r.id;
        EXPECT_EQ(findMusicAssetRow(r.id), &r);
    }
    for (int id : {-1, 1, 9, 21}) EXPECT_EQ(findMusicAssetRow(id), nullptr) << id;
    // Each value is a different kind of miss: below the range, named without a row (0 is
    // SOUND_WATCH), never named (14), just past the last id, and far past it.
    for (int id : {-1, 0, 14, 866, 900}) EXPECT_EQ(findSoundAssetRow(id), nullptr) << id;
}

TEST(SoundAssetTable, FactorsLoopsAndSharedRecordings) {
    std::map<double, int> byFactor;
    std::set<int> loops;
    std::map<std::string_view, int> uses;
    for (const auto& r : soundAssetRows()) {
        // Rows with factor 1 are left out, so the map shows just those that change the level: 96
        // of the 735 sounds.
        if (r.factor != 1) ++byFactor[r.factor];
        if (r.loop) loops.insert(r.id);
        // Sounds and music are counted together, because a recording may serve one of each.
        ++uses[r.asset];
    }
    for (const auto& r : musicAssetRows()) ++uses[r.asset];
    EXPECT_EQ(byFactor, (std::map<double, int>{{0.2, 1}, {0.3, 3}, {0.4, 1}, {0.5, 14}, {0.7, 5}, {1.3, 5}, {1.5, 10},
                                               {2, 47}, {3, 4}, {5, 6}}));
    EXPECT_EQ(loops, (std::set<int>{SC::SOUND_CLAP,           SC::SOUND_PIMMICLAP,   SC::SOUND_LAUGH,
                                    SC::SOUND_ANTANIM,        SC::SOUND_DRUMANIM,    SC::SOUND_MOBILEANIM,
                                    SC::SOUND_OSTRICHANIM,    SC::SOUND_UMBRELLAANIM, SC::SOUND_VIOLINANIM,
                                    SC::SOUND_VOLCANOANIM,    SC::SOUND_WHEELANIM,   SC::SOUND_WALLCLOCKANIM,
                                    SC::SOUND_XYLOPHONEANIM,  SC::SOUND_ROCKETANIM,  SC::SOUND_GRASSHOPERANIM,
                                    SC::SOUND_HELICOPTERANIM, SC::SOUND_JUGGLERANIM, SC::SOUND_LIQUIDPOUR,
                                    SC::SOUND_BELL,           SC::SOUND_XYLOLOOP,    SC::SOUND_Ring1,
                                    SC::SOUND_Ring2,          SC::SOUND_Ring3,       SC::SOUND_Ring4,
                                    SC::SOUND_Ring5,          SC::SOUND_RATTLE,      SC::SOUND_SHAKERS,
                                    SC::SOUND_TOYTEDDY,       SC::SOUND_PIMMIRING,   SC::SOUND_ROCKER,
                                    SC::SOUND_DRINK,          SC::SOUND_DRUM,        SC::SOUND_BOAT}));
    // 735 sound rows and 12 music rows make 747 uses of 745 recordings. The difference of two is
    // the two shared recordings below.
    EXPECT_EQ(uses.size(), 745u);
    std::map<std::string_view, int> shared;
    for (auto [asset, n] : uses)
        if (n > 1) shared[asset] = n;
    EXPECT_EQ(shared, (std::map<std::string_view, int>{{"SuperbSound", 2}, {"WelcomeSound", 2}}));
    // Factor and loop belong to the row and not to the recording. SuperbSound plays at 1.3 under
    // one id and at 1 under the other, and WelcomeSound loops as music but plays once as
    // SOUND_POEM.
    EXPECT_EQ(findSoundAssetRow(SC::SOUND_SUPERBSOUND)->factor, 1.3);
    EXPECT_EQ(findSoundAssetRow(SC::SOUND_PIMMISUPERB)->factor, 1);
    EXPECT_EQ(findSoundAssetRow(SC::SOUND_POEM)->asset, "WelcomeSound");
    EXPECT_FALSE(findSoundAssetRow(SC::SOUND_POEM)->loop);
}

// Most assets are their constant in upper camel case plus "Sound": the same letters apart from
// case. The others are families and single rows of their own.
TEST(SoundAssetTable, AssetNamesFollowTheirConstants) {
    int byRule = 0;
    for (const auto& n : kSoundIdNames) {
        const SoundAssetRow* row = findSoundAssetRow(n.id);
        if (!row) continue;
        // The prefix "SOUND_" has six characters. SOUND_AFORAPPLE becomes "aforapple" and then
        // "aforapplesound", which equals AForAppleSound in lower case.
        std::string base = lower(n.name.substr(6));
        // A constant that already ends in SOUND must not get the word twice: SOUND_AWESOMESOUND
        // stays "awesomesound".
        if (!base.ends_with("sound")) base += "sound";
        if (lower(row->asset) == base) ++byRule;
    }
    EXPECT_EQ(byRule, 457 + 29) << "the rule, and the drum kit, second piano and xylophone that follow it";
    // The count above ignores case and does not tell which rows miss the rule, so these are
    // compared letter by letter. Spellings differ between constant and asset, as in IFORIQUANA and
    // IForIguanaSound, and must be left as they are on both sides. TAPONA22 and TAPONA2 are easily
    // swapped: the first is TapOnASound2, the second TapOnA2.
    const std::pair<int, std::string_view> traps[] = {
        {SC::SOUND_AFORAPPLE, "AForAppleSound"},     {SC::SOUND_TAPONA, "TapOnASound"},
        {SC::SOUND_RFORRABIT, "RForRabitSound"},     {SC::SOUND_AWESOMESOUND, "AwesomeSound"},
        {SC::SOUND_PIMMICOMEON, "PimmiComeOnSound"}, {SC::SOUND_IFORIQUANA, "IForIguanaSound"},
        {SC::SOUND_TAPONA22, "TapOnASound2"},        {SC::SOUND_TAPONA2, "TapOnA2"},
        {SC::SOUND_LOOKFORX2, "LookForXSound2"},     {SC::SOUND_IDENTIFYY2, "IdentifyYSound2"},
        {SC::SOUND_PROA, "ProA"},                    {SC::SOUND_PHONICZZ, "PhonicZZ"},
        {SC::SOUND_0, "Sound0"},                     {SC::SOUND_ALIENANIM3, "Alien3Sound"},
        {SC::SOUND_DINOSAURANIM, "DonosaurAnimSound"}, {SC::SOUND_PAPERCONFETTIE, "PaperConfeettieSound"},
        {SC::SOUND_TAPPARENT, "TapSound"},           {SC::SOUND_GLIDER2, "GliderSound2"},
    };
    for (auto [id, asset] : traps) EXPECT_EQ(findSoundAssetRow(id)->asset, asset) << id;
}

// The ids and the rows are generated from assets/sounds.tsv (asset, kind, ids, factor, loop,
// recipe): every id of the table, with its asset, factor and loop, and nothing else.
TEST(SoundAssetTable, AgreesWithTheRecordingsTable) {
    const std::string path = std::string(TEST_SOURCE_DIR) + "/assets/sounds.tsv";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no " << path;
    // Empty pieces in the middle are kept, but std::getline yields nothing after a final
    // separator. A line whose last column is empty therefore has five parts and fails the column
    // count below.
    auto split = [](const std::string& text, char by) {
        std::vector<std::string> parts;
        std::istringstream s(text);
        for (std::string p; std::getline(s, p, by);) parts.push_back(p);
        return parts;
    };
    // "NAME=value" -> "asset factor loop" as the table says; "-" for an id without an object.
    std::map<std::string, std::string> listed;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> cols = split(line, '\t');
        ASSERT_EQ(cols.size(), 6u) << line;
        // The first line that is neither empty nor a comment holds the column titles. exchange
        // returns true for that line only, after its columns have been counted.
        if (std::exchange(header, false)) continue;
        const std::vector<std::string> ids = split(cols[2], ',');
        std::vector<std::string> factors = split(cols[3], ','), loops = split(cols[4], ',');
        // A single factor or loop value stands for all ids of the row: three ids with the factor
        // "2" give 2, 2, 2. A list that is already as long as the ids is left as it is.
        factors.resize(ids.size(), factors.front());
        loops.resize(ids.size(), loops.front());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string object = cols[0] == "-" ? "-" : cols[0] + " " + factors[i] + " " + loops[i];
            // The key holds name and value together, so this catches the same pair listed twice.
            EXPECT_TRUE(listed.emplace(ids[i], object).second) << ids[i] << " on two rows";
        }
    }
    // Stream output writes 1 as "1" and 0.5 as "0.5", the way the table has them. std::to_string
    // would give "0.500000" and no row would match.
    auto number = [](double f) {
        std::ostringstream s;
        s << f;
        return s.str();
    };
    auto object = [&](const SoundAssetRow* r) {
        return r ? std::string(r->asset) + " " + number(r->factor) + " " + (r->loop ? "loop" : "once") : "-";
    };
    // Built in the same text form as the listed map. The prefixes MUSIC_ and SOUND_ keep the two
    // kinds apart, so they can share one map.
    std::map<std::string, std::string> compiled;
    for (const auto& m : kMusicIdNames)
        compiled[std::string(m.name) + "=" + std::to_string(m.id)] = object(findMusicAssetRow(m.id));
    for (const auto& s : kSoundIdNames)
        compiled[std::string(s.name) + "=" + std::to_string(s.id)] = object(findSoundAssetRow(s.id));
    // Comparing whole maps fails in both directions: for an id missing from the code and for one
    // missing from the table.
    EXPECT_EQ(compiled, listed);
}

}  // namespace
