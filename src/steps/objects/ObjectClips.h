#pragma once
#include <array>
#include <span>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "sound/SoundIds.h"

// The object animation clips of the letter meeting and the shadow step: one scripted-clip
// engine run by a row of data per class. A clip parks on frame 1; started at frame 2 it
// plays its sound frames and its passes, counting them on its host step's counters, and at
// its end hands the swipe back to step 1 (three levels up) or just stops in step 6 (two
// levels up). Elsewhere it plays silently and halts at its first stop.
namespace step1 {

// The counters clips count on: step 1 has loopCntA and loopCntH, step 6 all six.
enum class Counter { None, A, H, H1, H2, L1, L2 };

// How a pass ends at the pass-end frame.
enum class End {
    OneShot,    // calls back and stays (or parks, where the row says)
    Limit,      // counts; below the limit replays, at it calls back and parks
    PlayOn,     // counts; below the limit replays from "ani1", at it plays on to the tail
    StopOnly,   // stops, calls nothing
    WallClock,  // counts once, then opens step 1's gates itself and parks
};

// What the picture does while the clip plays.
enum class Motion {
    Squash, Hop, Walk, Fly, Flap, Swim, Spin, Drive, TakeOff, Tremble, Sway, Pulse, Chew,
    Wobble, Roll, Bounce, Pour, Float, Dance, Slice, Open, Peek, Turn, Rise,
};

struct SoundCue {
    int frame = 0;
    int id = -1;
    // A counted cue adds 1 to its counter and sounds only on these counts (0: unused).
    std::array<int, 2> on{};
    Counter step6 = Counter::H;  // the counter of a counted cue in step 6
    int whenPassesDone = 0;      // sounds only while loopCntA equals this (not counted)
};

struct ClipRow {
    std::string_view className;
    std::string_view word;  // "" for a part that serves no word
    Motion motion = Motion::Squash;
    std::array<SoundCue, 2> sounds{};
    SoundCue stopCue{};  // a frame that stops a sound
    End end = End::OneShot;
    int passEnd = 0;
    int ani1 = 0;  // replays start here; 0: from frame 2
    int tail = 0;  // play-on clips end on this frame
    int limit1 = 1;
    int limit6 = 1;
    Counter counter6 = Counter::None;  // None with step6 false: no step-6 side
    std::array<int, 2> stopAtEnd{-1, -1};
    int stopAtLimit = -1;     // play-on: stopped when the limit is reached
    bool resetAtLimit = false;  // play-on: loopCntA (step 1) or the counter set back to 0
    bool keepCount6 = false;    // ... but not in step 6
    bool parks1 = false;        // a one-shot end parks in step 1
    bool parks6 = false;        // ... in step 6
    bool step6 = false;         // has a step-6 side
};

using SC = SoundIds;

// Every scripted object clip, step-1-only rows first, then the rows shared with step 6.
inline constexpr ClipRow kClipRows[] = {
    // ---- Step 1 only
    {"AlligatorAnim_1959", "alligator", Motion::Chew, {{{2, SC::SOUND_ALLIGATORANIM}}}, {}, End::Limit, 24, 0, 0, 3},
    {"AstranoutAnim_1971", "astronut", Motion::Float, {}, {}, End::Limit, 61, 0, 0, 1},
    {"Avcado_1_1978", "avcado", Motion::Slice, {{{11, SC::SOUND_AVCADOANIM}}}, {}, End::OneShot, 24},
    {"Mc_Bear_behavior_Ani_1788", "bear", Motion::Walk, {{{11, SC::SOUND_BEARANIM}}}, {}, End::PlayOn, 22, 6, 30, 5},
    {"balerina_toy_1_1803", "ballerina", Motion::Spin, {}, {}, End::Limit, 17, 0, 0, 2},
    {"ballon_1_1812", "balloons", Motion::Rise, {}, {}, End::Limit, 22, 0, 0, 3},
    {"bread_1_1823", "bread", Motion::Squash, {{{2, SC::SOUND_BREADANIM}}}, {}, End::OneShot, 17},
    {"corn_1_1488", "corn", Motion::Hop, {}, {}, End::Limit, 12, 0, 0, 2},
    {"carrot_1_1493", "carrot", Motion::Hop, {{{16, SC::SOUND_OBJJUMP}}}, {}, End::Limit, 20, 0, 0, 2},
    {"Canary_1_1497", "canary", Motion::Flap, {}, {}, End::Limit, 12, 0, 0, 3},
    {"mc_joker_1505", "clawn", Motion::Dance, {{{2, SC::SOUND_CLOWNANIM, {1, 3}}}}, {}, End::Limit, 22, 0, 0, 4},
    {"DUCK_1_1645", "duck", Motion::Walk, {{{2, SC::SOUND_DUCKANIM}}}, {}, End::Limit, 16, 0, 0, 2},
    {"docter_1_1660", "doctor", Motion::Tremble, {}, {}, End::Limit, 14, 0, 0, 5, 1, Counter::None,
     {SC::SOUND_DOCTORWRITING, -1}},
    {"Eggplant_1_1735", "eggplant", Motion::Bounce, {{{20, SC::SOUND_EGGPLANTANIM}}}, {}, End::Limit, 24, 0, 0, 2},
    {"eagle_1_1742", "eagle", Motion::Fly, {{{2, SC::SOUND_EAGLEANIM, {3, 0}}}}, {}, End::Limit, 12, 0, 0, 5, 1,
     Counter::None, {SC::SOUND_EAGLEANIM, -1}},
    {"flamingo_1_1605", "flamingo", Motion::Walk, {}, {}, End::Limit, 40, 10, 0, 4},
    {"FireEngine_1_1623", "fireEngine", Motion::Drive, {{{2, SC::SOUND_BUSHORN, {1, 4}}}}, {}, End::Limit, 12, 0, 0, 6,
     1, Counter::None, {SC::SOUND_BELL, SC::SOUND_BUSHORN}},
    {"fairyfly_1631", "fairy", Motion::Fly, {}, {}, End::Limit, 12, 0, 0, 6},
    {"GrassHopper_1_1755", "grasshopper", Motion::Hop, {}, {}, End::Limit, 10, 0, 0, 6, 1, Counter::None,
     {SC::SOUND_GRASSHOPERANIM, -1}},
    {"gorilla_1_1767", "gorrilla", Motion::Dance, {{{11, SC::SOUND_GORILLAANIM}}}, {}, End::PlayOn, 24, 6, 28, 4},
    {"green_1_1774", "green", Motion::Pour, {}, {}, End::Limit, 9, 0, 0, 8, 1, Counter::None,
     {SC::SOUND_LIQUIDPOUR, -1}},
    {"Helicopter_1_132", "helicopter", Motion::TakeOff, {}, {}, End::Limit, 8, 0, 0, 8, 1, Counter::None,
     {SC::SOUND_HELICOPTERANIM, -1}},
    {"HONEY_1_1576", "honey", Motion::Wobble, {{{6, SC::SOUND_HONEYANIM}}}, {}, End::OneShot, 32},
    {"Mc_Hippo_Makingnoise_1582", "hippo", Motion::Chew, {{{3, SC::SOUND_HIPPOANIM, {1, 2}}}}, {}, End::Limit, 29, 0,
     0, 2},
    {"MC_Jelly_1_1888", "jelly", Motion::Wobble, {}, {}, End::Limit, 19, 0, 0, 3},
    {"Jelly_fish_1_1894", "jellyfish", Motion::Swim, {}, {}, End::Limit, 28, 0, 0, 4},
    {"Juggler_1_1874", "juggler", Motion::Dance, {}, {}, End::Limit, 30, 0, 0, 4, 1, Counter::None,
     {SC::SOUND_JUGGLERANIM, -1}},
    {"Koala_1_1670", "koala", Motion::Chew, {{{7, SC::SOUND_KOALAANIM}}}, {}, End::OneShot, 77},
    {"kingfisher_1_1676", "kingfisher", Motion::Fly, {{{7, SC::SOUND_KINGFISHERANIM}}}, {}, End::Limit, 20, 0, 0, 2},
    {"kiwi_bird_1_1683", "kiwibird", Motion::Walk, {}, {}, End::Limit, 14, 0, 0, 6},
    {"mouse_1_1831", "mouse", Motion::Peek, {}, {}, End::Limit, 41, 8, 0, 2},
    {"mango_1_1841", "mango", Motion::Slice, {{{5, SC::SOUND_MANGOANIM}, {8, SC::SOUND_SLICEDROP}}}, {}, End::OneShot,
     17},
    {"NurseHappy1_1557", "nurse", Motion::Dance, {}, {}, End::Limit, 12, 0, 0, 5},
    {"Numbat_1_1565", "numbat", Motion::Walk, {}, {}, End::Limit, 16, 0, 0, 3},
    {"Ostrich_1_1948", "ostrich", Motion::Walk, {}, {}, End::Limit, 14, 0, 0, 6, 1, Counter::None,
     {SC::SOUND_OSTRICHANIM, -1}},
    {"Penguin_1_1524", "penguin", Motion::Walk, {}, {}, End::Limit, 14, 0, 0, 4},
    {"Mc_Popcornpaperbox_1529", "popcorn", Motion::Tremble, {}, {}, End::Limit, 22, 0, 0, 2},
    {"PARACHUTE_2_1536", "parachute", Motion::Float, {}, {}, End::Limit, 13, 0, 0, 4},
    {"quail_1_1593", "quail", Motion::Hop, {}, {}, End::Limit, 10, 0, 0, 4},
    {"ring_1_202", "ring", Motion::Pulse, {{{2, SC::SOUND_RINGANIM}}}, {}, End::OneShot, 12, 0, 0, 1, 1,
     Counter::None, {-1, -1}, -1, false, false, false, false, true},
    {"rocket_1_1931", "rocket", Motion::TakeOff, {}, {}, End::Limit, 6, 0, 0, 10, 1, Counter::None,
     {SC::SOUND_ROCKETANIM, -1}},
    {"RedPepper_1_1939", "redpepper", Motion::Bounce, {{{18, SC::SOUND_EGGPLANTANIM}}}, {}, End::Limit, 22, 0, 0, 2},
    {"snail_1_1908", "snail", Motion::Walk, {{{15, SC::SOUND_SNAILANIM}}}, {}, End::OneShot, 49},
    {"star_2_1912", "star", Motion::Spin, {}, {}, End::Limit, 15, 0, 0, 3},
    {"sun2_1916", "sun", Motion::Pulse, {}, {}, End::Limit, 18, 0, 0, 2},
    {"tulips_1_1121", "tulip", Motion::Sway, {}, {}, End::OneShot, 17, 0, 0, 1, 1, Counter::None, {-1, -1}, -1,
     false, false, false, false, true},
    {"tiger_1_1702", "tiger", Motion::Walk, {{{10, SC::SOUND_TIGERANIM, {1, 0}}}}, {}, End::PlayOn, 22, 12, 26, 2},
    {"turtle_1_1709", "turtle", Motion::Walk, {}, {}, End::Limit, 22, 0, 0, 3, 1, Counter::None,
     {SC::SOUND_TURTLEANIM, -1}},
    {"turkey_1_1715", "turkey", Motion::Walk, {{{2, SC::SOUND_TURKEYANIM}}}, {}, End::Limit, 16, 0, 0, 2, 1,
     Counter::None, {SC::SOUND_TURKEYANIM, -1}},
    {"Unicycle_1_1902", "unicycle", Motion::Drive, {}, {}, End::Limit, 27, 0, 0, 2, 1, Counter::None,
     {SC::SOUND_UNICYCLEANIM, -1}},
    {"Vulture_1_1851", "vulture", Motion::Flap,
     {{{6, SC::SOUND_VULTUREANIM}, {9, SC::SOUND_VULTUREANIM, {}, Counter::H, 2}}}, {}, End::PlayOn, 17, 4, 21, 3, 1,
     Counter::None, {SC::SOUND_VULTUREANIM, -1}},
    {"projectforcoddingstep4codeingforstep4_1861", "volcano", Motion::Tremble, {}, {}, End::Limit, 45, 0, 0, 2, 1,
     Counter::None, {SC::SOUND_VOLCANOANIM, -1}},
    {"voilet_1_1864", "violet", Motion::Pour, {}, {}, End::Limit, 10, 0, 0, 6, 1, Counter::None,
     {SC::SOUND_LIQUIDPOUR, -1}},
    {"X_ray_1_1827", "xray", Motion::Pulse, {}, {}, End::StopOnly, 30, 0, 0, 1, 1, Counter::None, {-1, -1}, -1, false,
     false, false, false, true},
    {"Yatcht_1_1692", "yatcht", Motion::Float, {{{2, SC::SOUND_YATCHTANIM, {1, 0}}}}, {}, End::Limit, 24, 0, 0, 2},
    {"Yogurt_1_1695", "yogurt", Motion::Open, {{{2, SC::SOUND_REMOVECAP}, {18, SC::SOUND_SCOOP}}}, {}, End::OneShot,
     36},
    {"Zucchini_1_1513", "zucchini", Motion::Slice, {{{9, SC::SOUND_SLICEDROP}}}, {}, End::OneShot, 32},
    {"zero_1_1518", "zero", Motion::Bounce, {{{2, SC::SOUND_OBJJUMP}}}, {}, End::Limit, 16, 0, 0, 2},
    // The word-less clips serve the words that have no clip of their own.
    {"Symbol148_823", "jam", Motion::Open, {{{10, SC::SOUND_SLICEDROP}}}, {}, End::OneShot, 29},
    {"Symbol157_1128", "iquana", Motion::Walk, {}, {}, End::OneShot, 30},
    {"Symbol142_1869", "swan", Motion::Swim, {}, {}, End::OneShot, 18},

    // ---- Shared with step 6
    {"AeroplaneAnim_1217", "aeroplane", Motion::Fly, {}, {}, End::Limit, 6, 0, 0, 12, 10, Counter::L1,
     {SC::SOUND_AEROPLANEANIM, -1}},
    {"AntAnim_1223", "ant", Motion::Walk, {}, {}, End::Limit, 10, 0, 0, 6, 6, Counter::L2, {SC::SOUND_ANTANIM, -1}},
    {"butterfly_1_1164", "butterfly", Motion::Flap, {}, {}, End::Limit, 6, 0, 0, 12, 12, Counter::L2},
    {"Mc_Cowstand01copy_945", "cow", Motion::Chew, {{{2, SC::SOUND_COWANIM}}}, {}, End::Limit, 44, 0, 0, 2, 2,
     Counter::L1},
    {"car_1_947", "car", Motion::Drive, {{{2, SC::SOUND_BUSHORN, {1, 6}}}}, {}, End::Limit, 8, 0, 0, 10, 10,
     Counter::L2},
    {"camera_1_955", "camera", Motion::Pulse, {{{2, SC::SOUND_CAMERAANIM}}}, {}, End::OneShot, 8, 0, 0, 1, 1,
     Counter::None, {-1, -1}, -1, false, false, true, true, true},
    {"Dog1_1139", "dog", Motion::Walk, {{{10, SC::SOUND_DOGANIM}}}, {}, End::Limit, 41, 0, 0, 2, 2, Counter::L1},
    {"drum_1_170", "drum", Motion::Tremble, {{{7, SC::SOUND_DRUMANIM}}}, {}, End::PlayOn, 44, 5, 51, 2, 2, Counter::L1,
     {-1, -1}, SC::SOUND_DRUMANIM, true, true},
    {"dolphin2_1640", "dolphin", Motion::Swim, {{{2, SC::SOUND_DOLPHINANIM}}}, {}, End::Limit, 30, 0, 0, 4},
    {"dino_1_1653", "dinosaur", Motion::Walk, {{{8, SC::SOUND_DINOSAURANIM}}}, {}, End::PlayOn, 26, 4, 32, 2, 1,
     Counter::None, {-1, -1}, -1, true},
    {"elephant_1_1272", "elephant", Motion::Walk, {{{9, SC::SOUND_ELEPHANTANIM}}}, {}, End::Limit, 27, 0, 0, 1, 1,
     Counter::L1},
    {"train_1_1287", "engine", Motion::Drive,
     {{{2, SC::SOUND_ENGINEANIM, {1, 6}}, {2, SC::SOUND_TRAINANIM, {1, 6}}}}, {}, End::Limit, 6, 0, 0, 10, 10,
     Counter::L2},
    {"fish_1_974", "fish", Motion::Swim, {}, {}, End::Limit, 20, 0, 0, 5, 5, Counter::A},
    {"froglaugh_982", "frog", Motion::Hop, {{{6, SC::SOUND_FROGANIM}}}, {}, End::OneShot, 24, 0, 0, 1, 1,
     Counter::None, {-1, -1}, -1, false, false, false, false, true},
    {"goatwalk_801", "goat", Motion::Walk, {}, {}, End::Limit, 25, 0, 0, 4, 4, Counter::L1},
    {"Mc_UnicornHorseup_1019", "horse", Motion::Hop, {{{12, SC::SOUND_HORSEANIM}}}, {}, End::OneShot, 41, 0, 0, 1, 1,
     Counter::None, {-1, -1}, -1, false, false, false, false, true},
    {"Mc_Cock1__1030", "hen", Motion::Peek, {}, {}, End::Limit, 50, 10, 0, 4, 4, Counter::L1},
    {"jay_1_880", "jay", Motion::Flap, {{{11, SC::SOUND_JAYANIM, {3, 0}}}}, {}, End::PlayOn, 22, 6, 31, 5, 5,
     Counter::L1, {-1, -1}, -1, true},
    {"KANGAROO_1_831", "kangaroo", Motion::Hop, {{{6, SC::SOUND_KANGAROOANIM}}}, {}, End::Limit, 22, 0, 0, 2, 2,
     Counter::L1},
    {"bugwak_1232", "ladybird", Motion::Walk, {}, {}, End::Limit, 13, 0, 0, 4, 4, Counter::L1,
     {SC::SOUND_ANTANIM, -1}},
    {"lion_1_1238", "lion", Motion::Chew, {{{8, SC::SOUND_LIONANIM}}}, {}, End::OneShot, 32, 0, 0, 1, 1,
     Counter::None, {-1, -1}, -1, false, false, false, false, true},
    {"mc_monkey_normal_862", "monkey", Motion::Dance, {{{14, SC::SOUND_MONKEYSCRATCH, {1, 0}}}}, {}, End::PlayOn, 37,
     6, 43, 2, 2, Counter::L1, {-1, -1}, -1, true},
    {"mobile_1_178", "mobile", Motion::Tremble, {}, {}, End::Limit, 22, 0, 0, 3, 3, Counter::L2,
     {SC::SOUND_MOBILEANIM, -1}},
    {"nest_1_809", "nest", Motion::Open, {{{3, SC::SOUND_EGGBREAK}}}, {}, End::OneShot, 24, 0, 0, 1, 1, Counter::None,
     {-1, -1}, -1, false, false, false, false, true},
    {"owl_1_1045", "owl", Motion::Turn, {{{5, SC::SOUND_OWLANIM}}}, {}, End::Limit, 10, 0, 0, 4, 4, Counter::L1,
     {SC::SOUND_OWLANIM, -1}},
    {"octopus_1052", "octopus", Motion::Swim, {}, {}, End::Limit, 31, 0, 0, 3, 3, Counter::L2},
    {"pizza_1_939", "pizza", Motion::Slice, {{{2, SC::SOUND_PIZZAANIM}}}, {}, End::OneShot, 10, 0, 0, 1, 1,
     Counter::None, {-1, -1}, -1, false, false, false, false, true},
    {"queen_1_1180", "queen", Motion::Dance, {}, {}, End::Limit, 10, 0, 0, 2, 2, Counter::L1},
    {"Mc_rabbitstnd_narmal_840", "rabbit", Motion::Chew, {{{17, SC::SOUND_RABBITANIM}}},
     {45, SC::SOUND_RABBITANIM}, End::OneShot, 50, 0, 0, 1, 1, Counter::None, {-1, -1}, -1, false, false, false,
     false, true},
    {"SUNFLOWERcopy_1077", "sunflower", Motion::Sway, {}, {}, End::Limit, 35, 0, 0, 2, 2, Counter::L1},
    {"mC_SESSORcopy_1085", "scissor", Motion::Chew, {{{9, SC::SOUND_SCISSORANIM, {1, 0}}}}, {}, End::Limit, 14, 0, 0,
     2, 2, Counter::L2},
    {"Mc_UnicornHorserun1_1103", "unicorn", Motion::Hop, {}, {}, End::Limit, 14, 0, 0, 6, 6, Counter::L1,
     {SC::SOUND_UNICORNANIM, -1}},
    {"ubrella_1_1116", "umbrella", Motion::Open, {}, {}, End::Limit, 5, 0, 0, 12, 15, Counter::L2,
     {SC::SOUND_UMBRELLAANIM, -1}},
    {"van_1_1152", "van", Motion::Drive, {{{2, SC::SOUND_BUSHORN, {1, 4}, Counter::H1}}}, {}, End::Limit, 8, 0, 0, 6,
     6, Counter::L1},
    {"violin_1157", "violin", Motion::Sway, {{{10, SC::SOUND_VIOLINANIM, {1, 0}, Counter::H2}}},
     {39, SC::SOUND_VIOLINANIM}, End::PlayOn, 35, 12, 44, 1, 2, Counter::L2, {-1, -1}, -1, true},
    {"watch_1copy_1194", "wallclock", Motion::Turn, {}, {}, End::WallClock, 78, 0, 0, 1, 1, Counter::L1,
     {SC::SOUND_WALLCLOCKANIM, -1}},
    {"watch_1_1554", "", Motion::Turn, {}, {}, End::WallClock, 25, 0, 0, 1, 1, Counter::L1,
     {SC::SOUND_WALLCLOCKANIM, -1}},
    {"wheel_1_1197", "wheel", Motion::Roll, {{{8, SC::SOUND_WHEELANIM, {1, 0}}}}, {67, SC::SOUND_WHEELANIM},
     End::Limit, 76, 0, 0, 1, 1, Counter::L2, {SC::SOUND_WHEELANIM, -1}},
    {"xylophone_1_1200", "xylophone", Motion::Tremble, {{{10, SC::SOUND_XYLOPHONEANIM, {1, 0}, Counter::H1}}},
     {27, SC::SOUND_XYLOPHONEANIM}, End::PlayOn, 26, 12, 35, 2, 2, Counter::L1, {-1, -1}, -1, true},
    {"yak_1_848", "yak", Motion::Walk, {{{4, SC::SOUND_YAKANIM}}}, {}, End::Limit, 47, 8, 0, 4, 4, Counter::L1},
    {"zebra_1_1253", "zebra", Motion::Hop, {{{3, SC::SOUND_ZEBRAANIM}, {15, SC::SOUND_ZEBRAANIM}}}, {}, End::OneShot,
     28, 0, 0, 1, 1, Counter::None, {-1, -1}, -1, false, false, false, false, true},
    {"zip_1copy_1263", "zip", Motion::Open, {{{2, SC::SOUND_ZIPANIM}, {25, SC::SOUND_ZIPANIM}}}, {}, End::OneShot, 50,
     0, 0, 1, 1, Counter::None, {-1, -1}, -1, false, false, true, false, true},
    {"Symbol138_1063", "icecream", Motion::Wobble, {}, {}, End::Limit, 26, 0, 0, 2, 2, Counter::L1},
    {"Symbol13_1161", "ball", Motion::Bounce, {{{18, SC::SOUND_JUMP}}}, {}, End::Limit, 22, 0, 0, 2, 2, Counter::L1},
    {"Symbol163_1260", "toy", Motion::Dance, {}, {}, End::Limit, 27, 0, 0, 2, 2, Counter::L1},
    // The one word without a clip of either kind.
    {"zenia_1_2001", "zenia", Motion::Sway, {}, {}, End::Limit, 20, 0, 0, 2, 2, Counter::L1},
};

inline constexpr std::size_t kClipRowCount = std::size(kClipRows);

consteval std::size_t rowOf(std::string_view className) {
    for (std::size_t i = 0; i < kClipRowCount; ++i)
        if (kClipRows[i].className == className) return i;
    throw "no clip row of that name";
}

// The row of a word's clip (a word a reel holder or a step-6 picture shows), or null.
const ClipRow* rowForWord(std::string_view word);
const ClipRow* rowForClass(std::string_view className);
// Whether a row has a step-6 side.
constexpr bool hasStep6Side(const ClipRow& r) { return r.step6 || r.counter6 != Counter::None; }

// What an object clip asks of the step that holds it. Step 1 holds its clips three levels
// up, step 6 two levels up.
class ObjectClipHost {
public:
    enum class Side { Step1, Step6 };
    virtual Side objectSide() const = 0;
    // The host's counter `which`, or null when it has none.
    virtual int* objectCounter(Counter which) = 0;
    // Only the object on show may count passes and report its end (step 1).
    virtual bool isCurrentObject(const rt::Clip* clip) const {
        (void)clip;
        return true;
    }
    // A one-shot, limit or tail end (step 1).
    virtual void afterObjAnimation() {}
    // A wall-clock end opens the step's gates itself (step 1).
    virtual void objectTimeUp() {}

protected:
    ObjectClipHost() = default;
    ObjectClipHost(const ObjectClipHost&) = default;
    ObjectClipHost& operator=(const ObjectClipHost&) = default;
    ~ObjectClipHost() = default;
};

// A clip's host: a step-1 side three levels up or a step-6 side two levels up, else none.
struct ClipHost {
    ObjectClipHost* step1 = nullptr;
    ObjectClipHost* step6 = nullptr;
    explicit operator bool() const { return step1 || step6; }
};

// The engine: one row's scripts and its picture's motion.
class ObjectClip : public rt::Clip {
public:
    static constexpr double kSize = 200;
    ObjectClip(const ClipRow& row, double size);
    const ClipRow& row() const { return *row_; }
    ClipHost findHost() const;

protected:
    void poseFrame(int frame) override;

private:
    void runFrame(int frame);
    void passEnded();
    void tailReached();
    void stopSounds(std::span<const int> ids);
    int* counter(const ClipHost& host, Counter which) const;
    int& passCounter(const ClipHost& host);

    const ClipRow* row_;
    double size_;
    std::string_view artWord_;
    rt::DisplayObject* picture_ = nullptr;
    rt::DisplayObject* extra_ = nullptr;
    int passes_ = 0;  // the passes of a clip whose host has no counter for it
};

// The clip of a row under its class name.
template <std::size_t Row>
class ObjectOf : public ObjectClip {
public:
    explicit ObjectOf(double size = kSize) : ObjectClip(kClipRows[Row], size) {}
};

// A still picture of a word that squashes and stretches once when started (the words whose
// end is the reel's shake), parked on frame 1 and at rest on its last frame.
class ObjectPicture : public rt::Clip {
public:
    static constexpr int kFrames = 14;
    ObjectPicture(std::string_view word, double size);

protected:
    void poseFrame(int frame) override;

private:
    double size_;
    rt::DisplayObject* picture_ = nullptr;
};

// The sounding part of the fish: it runs freely and plays the fish's bubbles each time it
// comes to its first frame, when it sits four levels below step 1.
class Symbol4pre_980 : public rt::Clip {
public:
    static constexpr int kFrames = 19;
    Symbol4pre_980();

protected:
    void poseFrame(int frame) override;
};

// Still parts of the paint pots: the pot with its dip of paint and the brush.
class colorgreencopy2_1775 : public rt::Clip {
public:
    colorgreencopy2_1775();
};
class Brushcopy_1779 : public rt::Clip {
public:
    Brushcopy_1779();
};

// The object clip of a word at `size`: its scripted clip, or its picture; null for a key
// that is no word.
rt::Ref<rt::Clip> makeObjectClip(std::string_view word, double size = ObjectClip::kSize);
// The scripted clip of a class name, or null.
rt::Ref<rt::Clip> makeObjectClipOfClass(std::string_view className, double size = ObjectClip::kSize);

}  // namespace step1
