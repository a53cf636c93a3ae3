/*
 * Fixed word tables are joined here into one row per word, which the lookups then read. kLists
 * holds the words in letter order; buildRows walks it once and checks the shake, effect and tap
 * tables for each key. rows() keeps the result in a function-local static, so the join runs on
 * first use and later calls share it. shakes, effectSound and tapKind go through findWord and give
 * a neutral answer for an unknown key, while letterIndexOf, wordsOf and effectNameSound never
 * touch the joined rows.
 */
#include "steps/objects/Step1Words.h"

#include <algorithm>

#include "sound/SoundIds.h"

namespace objects {

namespace {

using SC = SoundIds;
using namespace std::string_view_literals;

// Spellings such as astronut and avcado are keys, matched exactly by the tables below and by the
// spelling table in Step1Clips.cpp, so changing one here alone loses those matches. Order matters
// too: the reel holder and the written-word clip number their frames by it.
constexpr std::array kA = {"apple"sv, "aeroplane"sv, "ant"sv, "alligator"sv, "astronut"sv, "avcado"sv};
constexpr std::array kB = {"ball"sv,   "butterfly"sv, "burger"sv,   "bear"sv,
                           "banana"sv, "ballerina"sv, "balloons"sv, "bread"sv};
constexpr std::array kC = {"cow"sv,  "car"sv,    "camera"sv, "cherry"sv, "candy"sv,
                           "corn"sv, "carrot"sv, "canary"sv, "clawn"sv,  "cucumber"sv};
constexpr std::array kD = {"dog"sv, "duck"sv, "drum"sv, "dolphin"sv, "dinosaur"sv, "doctor"sv, "donut"sv};
constexpr std::array kE = {"elephant"sv, "engine"sv, "egg"sv, "eggplant"sv, "eagle"sv, "ear"sv};
constexpr std::array kF = {"fish"sv, "frog"sv, "fruits"sv, "flamingo"sv, "fig"sv, "fireEngine"sv, "fairy"sv};
constexpr std::array kG = {"grapes"sv, "guava"sv, "goat"sv, "grasshopper"sv, "gorrilla"sv, "green"sv};
constexpr std::array kH = {"horse"sv, "hen"sv, "house"sv, "helicopter"sv, "honey"sv, "hat"sv, "hippo"sv};
constexpr std::array kI = {"icecream"sv, "iron"sv, "igloo"sv, "iquana"sv};
constexpr std::array kJ = {"jug"sv,   "juice"sv,    "jam"sv,       "jay"sv,
                           "jelly"sv, "jalapeno"sv, "jellyfish"sv, "juggler"sv};
constexpr std::array kK = {"kiwi"sv, "kangaroo"sv, "key"sv, "koala"sv, "kingfisher"sv, "kiwibird"sv};
constexpr std::array kL = {"ladybird"sv, "lemon"sv, "lion"sv, "lollypop"sv};
constexpr std::array kM = {"milk"sv, "monkey"sv, "mobile"sv, "mouse"sv, "mango"sv, "mittens"sv};
constexpr std::array kN = {"newspaper"sv, "nest"sv, "nuts"sv, "nurse"sv, "numbat"sv};
constexpr std::array kO = {"owl"sv, "orange"sv, "octopus"sv, "ostrich"sv};
constexpr std::array kP = {"pumpkin"sv, "pizza"sv, "pencil"sv, "penguin"sv, "popcorn"sv, "parachute"sv, "peach"sv};
constexpr std::array kQ = {"queen"sv, "question"sv, "quill"sv, "quail"sv};
constexpr std::array kR = {"ring"sv, "rose"sv, "rabbit"sv, "raspberry"sv, "rocket"sv, "rainbow"sv, "redpepper"sv};
constexpr std::array kS = {"spoon"sv, "sunflower"sv,  "scissor"sv, "snail"sv, "star"sv,
                           "sandwich"sv, "strawberry"sv, "sun"sv,  "swan"sv};
constexpr std::array kT = {"tomato"sv, "tulip"sv, "toy"sv, "tiger"sv, "turtle"sv, "turkey"sv};
constexpr std::array kU = {"unicorn"sv, "umbrella"sv, "urn"sv, "unicycle"sv};
constexpr std::array kV = {"van"sv, "vegetable"sv, "violin"sv, "vulture"sv, "volcano"sv, "violet"sv, "vase"sv};
constexpr std::array kW = {"watermelon"sv, "wallclock"sv, "wheel"sv};
constexpr std::array kX = {"xylophone"sv, "xray"sv, "xmasTree"sv};
constexpr std::array kY = {"yak"sv, "yarn"sv, "yoyo"sv, "yatcht"sv, "yogurt"sv};
constexpr std::array kZ = {"zebra"sv, "zenia"sv, "zip"sv, "zucchini"sv, "zero"sv};

// The position is the letter place, so kLists[10] must stay kK. The arrays differ in length and
// therefore in type; spans let them share one table. List sizes also set the reel segments, and
// the letters with hand-written frames in LetterReels.cpp need a matching change when their list
// grows or shrinks.
const std::array<std::span<const std::string_view>, 26> kLists = {
    kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ};

// The shake flag is independent of the other two tables: pencil shakes and also has an effect
// sound, while avcado is in kTapShakes but not here.
constexpr std::array kShaking = {
    "apple"sv,    "burger"sv,   "banana"sv,  "cherry"sv,     "candy"sv,    "cucumber"sv, "donut"sv,   "egg"sv,
    "ear"sv,      "fruits"sv,   "fig"sv,     "grapes"sv,     "guava"sv,    "house"sv,    "hat"sv,     "iron"sv,
    "igloo"sv,    "jug"sv,      "juice"sv,   "jalapeno"sv,   "kiwi"sv,     "key"sv,      "lemon"sv,   "lollypop"sv,
    "milk"sv,     "mittens"sv,  "newspaper"sv, "nuts"sv,     "orange"sv,   "pumpkin"sv,  "pencil"sv,  "peach"sv,
    "question"sv, "quill"sv,    "rose"sv,    "raspberry"sv,  "rainbow"sv,  "spoon"sv,    "star"sv,    "sandwich"sv,
    "strawberry"sv, "tomato"sv, "urn"sv,     "vegetable"sv,  "vase"sv,     "watermelon"sv, "xray"sv,  "xmasTree"sv,
    "yarn"sv,     "yoyo"sv};

struct Effect {
    std::string_view key;
    int id;
};
// Give a key one entry: buildRows does not stop at the first match, so a later duplicate would
// win. Two words may share a sound, as green and violet do.
constexpr std::array<Effect, 33> kEffects = {{
    {"aeroplane", SC::SOUND_AEROPLANEANIM},  {"ant", SC::SOUND_ANTANIM},
    {"ballerina", SC::SOUND_BALERINAANIM},   {"canary", SC::SOUND_CANARYANIM},
    {"doctor", SC::SOUND_DOCTORWRITING},     {"eagle", SC::SOUND_EAGLEANIM},
    {"flamingo", SC::SOUND_FLAMINGOANIM},    {"fireEngine", SC::SOUND_BELL},
    {"goat", SC::SOUND_GOATANIM},            {"grasshopper", SC::SOUND_GRASSHOPERANIM},
    {"green", SC::SOUND_LIQUIDPOUR},         {"helicopter", SC::SOUND_HELICOPTERANIM},
    {"jay", SC::SOUND_JAYANIM},              {"juggler", SC::SOUND_JUGGLERANIM},
    {"ladybird", SC::SOUND_ANTANIM},         {"monkey", SC::SOUND_MONKEYANIM},
    {"mobile", SC::SOUND_MOBILEANIM},        {"nurse", SC::SOUND_NURSEANIM},
    {"numbat", SC::SOUND_NUMBATANIM},        {"ostrich", SC::SOUND_OSTRICHANIM},
    {"pencil", SC::SOUND_DOCTORWRITING},     {"penguin", SC::SOUND_PENGUINANIM},
    {"queen", SC::SOUND_QUEENANIM},          {"quail", SC::SOUND_QUAILANIM},
    {"rocket", SC::SOUND_ROCKETANIM},        {"swan", SC::SOUND_SWANANIM},
    {"turtle", SC::SOUND_TURTLEANIM},        {"unicorn", SC::SOUND_UNICORNANIM},
    {"umbrella", SC::SOUND_UMBRELLAANIM},    {"unicycle", SC::SOUND_UNICYCLEANIM},
    {"volcano", SC::SOUND_VOLCANOANIM},      {"violet", SC::SOUND_LIQUIDPOUR},
    {"wallclock", SC::SOUND_WALLCLOCKANIM},
}};

constexpr std::array kTapShakes = {"avcado"sv, "juice"sv, "mango"sv, "nest"sv, "pizza"sv, "tulip"sv};

template <class List, class T>
bool has(const List& list, const T& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// 154 is the sum of the 26 list lengths and must change with them, because n is not checked
// against it. As an example, juice gets shakes true, effect -1 since kEffects has no entry for it,
// and Tap::ShakeOnly.
std::array<Word, 154> buildRows() {
    std::array<Word, 154> rows{};
    std::size_t n = 0;
    for (const auto& list : kLists) {
        for (std::string_view key : list) {
            int effect = -1;
            for (const Effect& e : kEffects)
                if (e.key == key) effect = e.id;
            rows[n++] = Word{key, has(kShaking, key), effect, has(kTapShakes, key) ? Tap::ShakeOnly : Tap::Replay};
        }
    }
    return rows;
}

// The table is not changed after it is built, so pointers from findWord and the span from allWords
// stay valid while the program runs.
const std::array<Word, 154>& rows() {
    static const std::array<Word, 154> table = buildRows();
    return table;
}

}  // namespace

int letterIndexOf(std::string_view code) {
    // The size test comes first so that the three index reads stay in range. "ccc" gives 2, while
    // "Ccc", "ccd" and "cc" give -1.
    if (code.size() != 3 || code[0] < 'a' || code[0] > 'z' || code[1] != code[0] || code[2] != code[0]) return -1;
    return code[0] - 'a';
}

std::span<const std::string_view> wordsOf(int letter) {
    if (letter < 0 || letter >= 26) return {};
    return kLists[static_cast<std::size_t>(letter)];
}

std::span<const Word> allWords() { return rows(); }

const Word* findWord(std::string_view key) {
    for (const Word& w : rows())
        if (w.key == key) return &w;
    return nullptr;
}

bool shakes(std::string_view key) {
    const Word* w = findWord(key);
    return w && w->shakes;
}

// -1 covers two cases that the caller cannot tell apart: an unknown key and a known word without
// an effect sound.
int effectSound(std::string_view key) {
    const Word* w = findWord(key);
    return w ? w->effect : -1;
}

Tap tapKind(std::string_view key) {
    const Word* w = findWord(key);
    return w ? w->tap : Tap::Replay;
}

int effectNameSound(std::string_view name) {
    // The sum relies on the 26 letter ids following SOUND_PROA in alphabet order without gaps: "c"
    // gives SOUND_PROA + 2.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return SC::SOUND_PROA + (name[0] - 'a');
    if (name == "swipe") return SC::SOUND_SWIPE;
    return -1;
}

}  // namespace objects
