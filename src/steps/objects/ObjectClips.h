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
namespace objects {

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
    {.className = "AlligatorAnim_1959", .word = "alligator", .motion = Motion::Chew,
     .sounds = {{{.frame = 2, .id = SC::SOUND_ALLIGATORANIM}}}, .end = End::Limit, .passEnd = 24, .limit1 = 3},
    {.className = "AstranoutAnim_1971", .word = "astronut", .motion = Motion::Float, .end = End::Limit, .passEnd = 61},
    {.className = "Avcado_1_1978", .word = "avcado", .motion = Motion::Slice,
     .sounds = {{{.frame = 11, .id = SC::SOUND_AVCADOANIM}}}, .passEnd = 24},
    {.className = "Mc_Bear_behavior_Ani_1788", .word = "bear", .motion = Motion::Walk,
     .sounds = {{{.frame = 11, .id = SC::SOUND_BEARANIM}}}, .end = End::PlayOn, .passEnd = 22, .ani1 = 6, .tail = 30,
     .limit1 = 5},
    {.className = "balerina_toy_1_1803", .word = "ballerina", .motion = Motion::Spin, .end = End::Limit, .passEnd = 17,
     .limit1 = 2},
    {.className = "ballon_1_1812", .word = "balloons", .motion = Motion::Rise, .end = End::Limit, .passEnd = 22,
     .limit1 = 3},
    {.className = "bread_1_1823", .word = "bread", .sounds = {{{.frame = 2, .id = SC::SOUND_BREADANIM}}},
     .passEnd = 17},
    {.className = "corn_1_1488", .word = "corn", .motion = Motion::Hop, .end = End::Limit, .passEnd = 12, .limit1 = 2},
    {.className = "carrot_1_1493", .word = "carrot", .motion = Motion::Hop,
     .sounds = {{{.frame = 16, .id = SC::SOUND_OBJJUMP}}}, .end = End::Limit, .passEnd = 20, .limit1 = 2},
    {.className = "Canary_1_1497", .word = "canary", .motion = Motion::Flap, .end = End::Limit, .passEnd = 12,
     .limit1 = 3},
    {.className = "mc_joker_1505", .word = "clawn", .motion = Motion::Dance,
     .sounds = {{{.frame = 2, .id = SC::SOUND_CLOWNANIM, .on = {1, 3}}}}, .end = End::Limit, .passEnd = 22,
     .limit1 = 4},
    {.className = "DUCK_1_1645", .word = "duck", .motion = Motion::Walk,
     .sounds = {{{.frame = 2, .id = SC::SOUND_DUCKANIM}}}, .end = End::Limit, .passEnd = 16, .limit1 = 2},
    {.className = "docter_1_1660", .word = "doctor", .motion = Motion::Tremble, .end = End::Limit, .passEnd = 14,
     .limit1 = 5, .stopAtEnd = {SC::SOUND_DOCTORWRITING, -1}},
    {.className = "Eggplant_1_1735", .word = "eggplant", .motion = Motion::Bounce,
     .sounds = {{{.frame = 20, .id = SC::SOUND_EGGPLANTANIM}}}, .end = End::Limit, .passEnd = 24, .limit1 = 2},
    {.className = "eagle_1_1742", .word = "eagle", .motion = Motion::Fly,
     .sounds = {{{.frame = 2, .id = SC::SOUND_EAGLEANIM, .on = {3, 0}}}}, .end = End::Limit, .passEnd = 12, .limit1 = 5,
     .stopAtEnd = {SC::SOUND_EAGLEANIM, -1}},
    {.className = "flamingo_1_1605", .word = "flamingo", .motion = Motion::Walk, .end = End::Limit, .passEnd = 40,
     .ani1 = 10, .limit1 = 4},
    {.className = "FireEngine_1_1623", .word = "fireEngine", .motion = Motion::Drive,
     .sounds = {{{.frame = 2, .id = SC::SOUND_BUSHORN, .on = {1, 4}}}}, .end = End::Limit, .passEnd = 12, .limit1 = 6,
     .stopAtEnd = {SC::SOUND_BELL, SC::SOUND_BUSHORN}},
    {.className = "fairyfly_1631", .word = "fairy", .motion = Motion::Fly, .end = End::Limit, .passEnd = 12,
     .limit1 = 6},
    {.className = "GrassHopper_1_1755", .word = "grasshopper", .motion = Motion::Hop, .end = End::Limit, .passEnd = 10,
     .limit1 = 6, .stopAtEnd = {SC::SOUND_GRASSHOPERANIM, -1}},
    {.className = "gorilla_1_1767", .word = "gorrilla", .motion = Motion::Dance,
     .sounds = {{{.frame = 11, .id = SC::SOUND_GORILLAANIM}}}, .end = End::PlayOn, .passEnd = 24, .ani1 = 6, .tail = 28,
     .limit1 = 4},
    {.className = "green_1_1774", .word = "green", .motion = Motion::Pour, .end = End::Limit, .passEnd = 9, .limit1 = 8,
     .stopAtEnd = {SC::SOUND_LIQUIDPOUR, -1}},
    {.className = "Helicopter_1_132", .word = "helicopter", .motion = Motion::TakeOff, .end = End::Limit, .passEnd = 8,
     .limit1 = 8, .stopAtEnd = {SC::SOUND_HELICOPTERANIM, -1}},
    {.className = "HONEY_1_1576", .word = "honey", .motion = Motion::Wobble,
     .sounds = {{{.frame = 6, .id = SC::SOUND_HONEYANIM}}}, .passEnd = 32},
    {.className = "Mc_Hippo_Makingnoise_1582", .word = "hippo", .motion = Motion::Chew,
     .sounds = {{{.frame = 3, .id = SC::SOUND_HIPPOANIM, .on = {1, 2}}}}, .end = End::Limit, .passEnd = 29,
     .limit1 = 2},
    {.className = "MC_Jelly_1_1888", .word = "jelly", .motion = Motion::Wobble, .end = End::Limit, .passEnd = 19,
     .limit1 = 3},
    {.className = "Jelly_fish_1_1894", .word = "jellyfish", .motion = Motion::Swim, .end = End::Limit, .passEnd = 28,
     .limit1 = 4},
    {.className = "Juggler_1_1874", .word = "juggler", .motion = Motion::Dance, .end = End::Limit, .passEnd = 30,
     .limit1 = 4, .stopAtEnd = {SC::SOUND_JUGGLERANIM, -1}},
    {.className = "Koala_1_1670", .word = "koala", .motion = Motion::Chew,
     .sounds = {{{.frame = 7, .id = SC::SOUND_KOALAANIM}}}, .passEnd = 77},
    {.className = "kingfisher_1_1676", .word = "kingfisher", .motion = Motion::Fly,
     .sounds = {{{.frame = 7, .id = SC::SOUND_KINGFISHERANIM}}}, .end = End::Limit, .passEnd = 20, .limit1 = 2},
    {.className = "kiwi_bird_1_1683", .word = "kiwibird", .motion = Motion::Walk, .end = End::Limit, .passEnd = 14,
     .limit1 = 6},
    {.className = "mouse_1_1831", .word = "mouse", .motion = Motion::Peek, .end = End::Limit, .passEnd = 41, .ani1 = 8,
     .limit1 = 2},
    {.className = "mango_1_1841", .word = "mango", .motion = Motion::Slice,
     .sounds = {{{.frame = 5, .id = SC::SOUND_MANGOANIM}, {.frame = 8, .id = SC::SOUND_SLICEDROP}}}, .passEnd = 17},
    {.className = "NurseHappy1_1557", .word = "nurse", .motion = Motion::Dance, .end = End::Limit, .passEnd = 12,
     .limit1 = 5},
    {.className = "Numbat_1_1565", .word = "numbat", .motion = Motion::Walk, .end = End::Limit, .passEnd = 16,
     .limit1 = 3},
    {.className = "Ostrich_1_1948", .word = "ostrich", .motion = Motion::Walk, .end = End::Limit, .passEnd = 14,
     .limit1 = 6, .stopAtEnd = {SC::SOUND_OSTRICHANIM, -1}},
    {.className = "Penguin_1_1524", .word = "penguin", .motion = Motion::Walk, .end = End::Limit, .passEnd = 14,
     .limit1 = 4},
    {.className = "Mc_Popcornpaperbox_1529", .word = "popcorn", .motion = Motion::Tremble, .end = End::Limit,
     .passEnd = 22, .limit1 = 2},
    {.className = "PARACHUTE_2_1536", .word = "parachute", .motion = Motion::Float, .end = End::Limit, .passEnd = 13,
     .limit1 = 4},
    {.className = "quail_1_1593", .word = "quail", .motion = Motion::Hop, .end = End::Limit, .passEnd = 10,
     .limit1 = 4},
    {.className = "ring_1_202", .word = "ring", .motion = Motion::Pulse,
     .sounds = {{{.frame = 2, .id = SC::SOUND_RINGANIM}}}, .passEnd = 12, .step6 = true},
    {.className = "rocket_1_1931", .word = "rocket", .motion = Motion::TakeOff, .end = End::Limit, .passEnd = 6,
     .limit1 = 10, .stopAtEnd = {SC::SOUND_ROCKETANIM, -1}},
    {.className = "RedPepper_1_1939", .word = "redpepper", .motion = Motion::Bounce,
     .sounds = {{{.frame = 18, .id = SC::SOUND_EGGPLANTANIM}}}, .end = End::Limit, .passEnd = 22, .limit1 = 2},
    {.className = "snail_1_1908", .word = "snail", .motion = Motion::Walk,
     .sounds = {{{.frame = 15, .id = SC::SOUND_SNAILANIM}}}, .passEnd = 49},
    {.className = "star_2_1912", .word = "star", .motion = Motion::Spin, .end = End::Limit, .passEnd = 15, .limit1 = 3},
    {.className = "sun2_1916", .word = "sun", .motion = Motion::Pulse, .end = End::Limit, .passEnd = 18, .limit1 = 2},
    {.className = "tulips_1_1121", .word = "tulip", .motion = Motion::Sway, .passEnd = 17, .step6 = true},
    {.className = "tiger_1_1702", .word = "tiger", .motion = Motion::Walk,
     .sounds = {{{.frame = 10, .id = SC::SOUND_TIGERANIM, .on = {1, 0}}}}, .end = End::PlayOn, .passEnd = 22,
     .ani1 = 12, .tail = 26, .limit1 = 2},
    {.className = "turtle_1_1709", .word = "turtle", .motion = Motion::Walk, .end = End::Limit, .passEnd = 22,
     .limit1 = 3, .stopAtEnd = {SC::SOUND_TURTLEANIM, -1}},
    {.className = "turkey_1_1715", .word = "turkey", .motion = Motion::Walk,
     .sounds = {{{.frame = 2, .id = SC::SOUND_TURKEYANIM}}}, .end = End::Limit, .passEnd = 16, .limit1 = 2,
     .stopAtEnd = {SC::SOUND_TURKEYANIM, -1}},
    {.className = "Unicycle_1_1902", .word = "unicycle", .motion = Motion::Drive, .end = End::Limit, .passEnd = 27,
     .limit1 = 2, .stopAtEnd = {SC::SOUND_UNICYCLEANIM, -1}},
    {.className = "Vulture_1_1851", .word = "vulture", .motion = Motion::Flap,
     .sounds = {{{.frame = 6, .id = SC::SOUND_VULTUREANIM},
                 {.frame = 9, .id = SC::SOUND_VULTUREANIM, .whenPassesDone = 2}}},
     .end = End::PlayOn, .passEnd = 17, .ani1 = 4, .tail = 21, .limit1 = 3, .stopAtEnd = {SC::SOUND_VULTUREANIM, -1}},
    {.className = "projectforcoddingstep4codeingforstep4_1861", .word = "volcano", .motion = Motion::Tremble,
     .end = End::Limit, .passEnd = 45, .limit1 = 2, .stopAtEnd = {SC::SOUND_VOLCANOANIM, -1}},
    {.className = "voilet_1_1864", .word = "violet", .motion = Motion::Pour, .end = End::Limit, .passEnd = 10,
     .limit1 = 6, .stopAtEnd = {SC::SOUND_LIQUIDPOUR, -1}},
    {.className = "X_ray_1_1827", .word = "xray", .motion = Motion::Pulse, .end = End::StopOnly, .passEnd = 30,
     .step6 = true},
    {.className = "Yatcht_1_1692", .word = "yatcht", .motion = Motion::Float,
     .sounds = {{{.frame = 2, .id = SC::SOUND_YATCHTANIM, .on = {1, 0}}}}, .end = End::Limit, .passEnd = 24,
     .limit1 = 2},
    {.className = "Yogurt_1_1695", .word = "yogurt", .motion = Motion::Open,
     .sounds = {{{.frame = 2, .id = SC::SOUND_REMOVECAP}, {.frame = 18, .id = SC::SOUND_SCOOP}}}, .passEnd = 36},
    {.className = "Zucchini_1_1513", .word = "zucchini", .motion = Motion::Slice,
     .sounds = {{{.frame = 9, .id = SC::SOUND_SLICEDROP}}}, .passEnd = 32},
    {.className = "zero_1_1518", .word = "zero", .motion = Motion::Bounce,
     .sounds = {{{.frame = 2, .id = SC::SOUND_OBJJUMP}}}, .end = End::Limit, .passEnd = 16, .limit1 = 2},
    // The word-less clips serve the words that have no clip of their own.
    {.className = "Symbol148_823", .word = "jam", .motion = Motion::Open,
     .sounds = {{{.frame = 10, .id = SC::SOUND_SLICEDROP}}}, .passEnd = 29},
    {.className = "Symbol157_1128", .word = "iquana", .motion = Motion::Walk, .passEnd = 30},
    {.className = "Symbol142_1869", .word = "swan", .motion = Motion::Swim, .passEnd = 18},
    // ---- Shared with step 6
    {.className = "AeroplaneAnim_1217", .word = "aeroplane", .motion = Motion::Fly, .end = End::Limit, .passEnd = 6,
     .limit1 = 12, .limit6 = 10, .counter6 = Counter::L1, .stopAtEnd = {SC::SOUND_AEROPLANEANIM, -1}},
    {.className = "AntAnim_1223", .word = "ant", .motion = Motion::Walk, .end = End::Limit, .passEnd = 10, .limit1 = 6,
     .limit6 = 6, .counter6 = Counter::L2, .stopAtEnd = {SC::SOUND_ANTANIM, -1}},
    {.className = "butterfly_1_1164", .word = "butterfly", .motion = Motion::Flap, .end = End::Limit, .passEnd = 6,
     .limit1 = 12, .limit6 = 12, .counter6 = Counter::L2},
    {.className = "Mc_Cowstand01copy_945", .word = "cow", .motion = Motion::Chew,
     .sounds = {{{.frame = 2, .id = SC::SOUND_COWANIM}}}, .end = End::Limit, .passEnd = 44, .limit1 = 2, .limit6 = 2,
     .counter6 = Counter::L1},
    {.className = "car_1_947", .word = "car", .motion = Motion::Drive,
     .sounds = {{{.frame = 2, .id = SC::SOUND_BUSHORN, .on = {1, 6}}}}, .end = End::Limit, .passEnd = 8, .limit1 = 10,
     .limit6 = 10, .counter6 = Counter::L2},
    {.className = "camera_1_955", .word = "camera", .motion = Motion::Pulse,
     .sounds = {{{.frame = 2, .id = SC::SOUND_CAMERAANIM}}}, .passEnd = 8, .parks1 = true, .parks6 = true,
     .step6 = true},
    {.className = "Dog1_1139", .word = "dog", .motion = Motion::Walk,
     .sounds = {{{.frame = 10, .id = SC::SOUND_DOGANIM}}}, .end = End::Limit, .passEnd = 41, .limit1 = 2, .limit6 = 2,
     .counter6 = Counter::L1},
    {.className = "drum_1_170", .word = "drum", .motion = Motion::Tremble,
     .sounds = {{{.frame = 7, .id = SC::SOUND_DRUMANIM}}}, .end = End::PlayOn, .passEnd = 44, .ani1 = 5, .tail = 51,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1, .stopAtLimit = SC::SOUND_DRUMANIM, .resetAtLimit = true,
     .keepCount6 = true},
    {.className = "dolphin2_1640", .word = "dolphin", .motion = Motion::Swim,
     .sounds = {{{.frame = 2, .id = SC::SOUND_DOLPHINANIM}}}, .end = End::Limit, .passEnd = 30, .limit1 = 4},
    {.className = "dino_1_1653", .word = "dinosaur", .motion = Motion::Walk,
     .sounds = {{{.frame = 8, .id = SC::SOUND_DINOSAURANIM}}}, .end = End::PlayOn, .passEnd = 26, .ani1 = 4, .tail = 32,
     .limit1 = 2, .resetAtLimit = true},
    {.className = "elephant_1_1272", .word = "elephant", .motion = Motion::Walk,
     .sounds = {{{.frame = 9, .id = SC::SOUND_ELEPHANTANIM}}}, .end = End::Limit, .passEnd = 27,
     .counter6 = Counter::L1},
    {.className = "train_1_1287", .word = "engine", .motion = Motion::Drive,
     .sounds = {{{.frame = 2, .id = SC::SOUND_ENGINEANIM, .on = {1, 6}},
                 {.frame = 2, .id = SC::SOUND_TRAINANIM, .on = {1, 6}}}},
     .end = End::Limit, .passEnd = 6, .limit1 = 10, .limit6 = 10, .counter6 = Counter::L2},
    {.className = "fish_1_974", .word = "fish", .motion = Motion::Swim, .end = End::Limit, .passEnd = 20, .limit1 = 5,
     .limit6 = 5, .counter6 = Counter::A},
    {.className = "froglaugh_982", .word = "frog", .motion = Motion::Hop,
     .sounds = {{{.frame = 6, .id = SC::SOUND_FROGANIM}}}, .passEnd = 24, .step6 = true},
    {.className = "goatwalk_801", .word = "goat", .motion = Motion::Walk, .end = End::Limit, .passEnd = 25, .limit1 = 4,
     .limit6 = 4, .counter6 = Counter::L1},
    {.className = "Mc_UnicornHorseup_1019", .word = "horse", .motion = Motion::Hop,
     .sounds = {{{.frame = 12, .id = SC::SOUND_HORSEANIM}}}, .passEnd = 41, .step6 = true},
    {.className = "Mc_Cock1__1030", .word = "hen", .motion = Motion::Peek, .end = End::Limit, .passEnd = 50, .ani1 = 10,
     .limit1 = 4, .limit6 = 4, .counter6 = Counter::L1},
    {.className = "jay_1_880", .word = "jay", .motion = Motion::Flap,
     .sounds = {{{.frame = 11, .id = SC::SOUND_JAYANIM, .on = {3, 0}}}}, .end = End::PlayOn, .passEnd = 22, .ani1 = 6,
     .tail = 31, .limit1 = 5, .limit6 = 5, .counter6 = Counter::L1, .resetAtLimit = true},
    {.className = "KANGAROO_1_831", .word = "kangaroo", .motion = Motion::Hop,
     .sounds = {{{.frame = 6, .id = SC::SOUND_KANGAROOANIM}}}, .end = End::Limit, .passEnd = 22, .limit1 = 2,
     .limit6 = 2, .counter6 = Counter::L1},
    {.className = "bugwak_1232", .word = "ladybird", .motion = Motion::Walk, .end = End::Limit, .passEnd = 13,
     .limit1 = 4, .limit6 = 4, .counter6 = Counter::L1, .stopAtEnd = {SC::SOUND_ANTANIM, -1}},
    {.className = "lion_1_1238", .word = "lion", .motion = Motion::Chew,
     .sounds = {{{.frame = 8, .id = SC::SOUND_LIONANIM}}}, .passEnd = 32, .step6 = true},
    {.className = "mc_monkey_normal_862", .word = "monkey", .motion = Motion::Dance,
     .sounds = {{{.frame = 14, .id = SC::SOUND_MONKEYSCRATCH, .on = {1, 0}}}}, .end = End::PlayOn, .passEnd = 37,
     .ani1 = 6, .tail = 43, .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1, .resetAtLimit = true},
    {.className = "mobile_1_178", .word = "mobile", .motion = Motion::Tremble, .end = End::Limit, .passEnd = 22,
     .limit1 = 3, .limit6 = 3, .counter6 = Counter::L2, .stopAtEnd = {SC::SOUND_MOBILEANIM, -1}},
    {.className = "nest_1_809", .word = "nest", .motion = Motion::Open,
     .sounds = {{{.frame = 3, .id = SC::SOUND_EGGBREAK}}}, .passEnd = 24, .step6 = true},
    {.className = "owl_1_1045", .word = "owl", .motion = Motion::Turn,
     .sounds = {{{.frame = 5, .id = SC::SOUND_OWLANIM}}}, .end = End::Limit, .passEnd = 10, .limit1 = 4, .limit6 = 4,
     .counter6 = Counter::L1, .stopAtEnd = {SC::SOUND_OWLANIM, -1}},
    {.className = "octopus_1052", .word = "octopus", .motion = Motion::Swim, .end = End::Limit, .passEnd = 31,
     .limit1 = 3, .limit6 = 3, .counter6 = Counter::L2},
    {.className = "pizza_1_939", .word = "pizza", .motion = Motion::Slice,
     .sounds = {{{.frame = 2, .id = SC::SOUND_PIZZAANIM}}}, .passEnd = 10, .step6 = true},
    {.className = "queen_1_1180", .word = "queen", .motion = Motion::Dance, .end = End::Limit, .passEnd = 10,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1},
    {.className = "Mc_rabbitstnd_narmal_840", .word = "rabbit", .motion = Motion::Chew,
     .sounds = {{{.frame = 17, .id = SC::SOUND_RABBITANIM}}}, .stopCue = {.frame = 45, .id = SC::SOUND_RABBITANIM},
     .passEnd = 50, .step6 = true},
    {.className = "SUNFLOWERcopy_1077", .word = "sunflower", .motion = Motion::Sway, .end = End::Limit, .passEnd = 35,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1},
    {.className = "mC_SESSORcopy_1085", .word = "scissor", .motion = Motion::Chew,
     .sounds = {{{.frame = 9, .id = SC::SOUND_SCISSORANIM, .on = {1, 0}}}}, .end = End::Limit, .passEnd = 14,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L2},
    {.className = "Mc_UnicornHorserun1_1103", .word = "unicorn", .motion = Motion::Hop, .end = End::Limit,
     .passEnd = 14, .limit1 = 6, .limit6 = 6, .counter6 = Counter::L1, .stopAtEnd = {SC::SOUND_UNICORNANIM, -1}},
    {.className = "ubrella_1_1116", .word = "umbrella", .motion = Motion::Open, .end = End::Limit, .passEnd = 5,
     .limit1 = 12, .limit6 = 15, .counter6 = Counter::L2, .stopAtEnd = {SC::SOUND_UMBRELLAANIM, -1}},
    {.className = "van_1_1152", .word = "van", .motion = Motion::Drive,
     .sounds = {{{.frame = 2, .id = SC::SOUND_BUSHORN, .on = {1, 4}, .step6 = Counter::H1}}}, .end = End::Limit,
     .passEnd = 8, .limit1 = 6, .limit6 = 6, .counter6 = Counter::L1},
    {.className = "violin_1157", .word = "violin", .motion = Motion::Sway,
     .sounds = {{{.frame = 10, .id = SC::SOUND_VIOLINANIM, .on = {1, 0}, .step6 = Counter::H2}}},
     .stopCue = {.frame = 39, .id = SC::SOUND_VIOLINANIM}, .end = End::PlayOn, .passEnd = 35, .ani1 = 12, .tail = 44,
     .limit6 = 2, .counter6 = Counter::L2, .resetAtLimit = true},
    {.className = "watch_1copy_1194", .word = "wallclock", .motion = Motion::Turn, .end = End::WallClock, .passEnd = 78,
     .counter6 = Counter::L1, .stopAtEnd = {SC::SOUND_WALLCLOCKANIM, -1}},
    {.className = "watch_1_1554", .word = "", .motion = Motion::Turn, .end = End::WallClock, .passEnd = 25,
     .counter6 = Counter::L1, .stopAtEnd = {SC::SOUND_WALLCLOCKANIM, -1}},
    {.className = "wheel_1_1197", .word = "wheel", .motion = Motion::Roll,
     .sounds = {{{.frame = 8, .id = SC::SOUND_WHEELANIM, .on = {1, 0}}}},
     .stopCue = {.frame = 67, .id = SC::SOUND_WHEELANIM}, .end = End::Limit, .passEnd = 76, .counter6 = Counter::L2,
     .stopAtEnd = {SC::SOUND_WHEELANIM, -1}},
    {.className = "xylophone_1_1200", .word = "xylophone", .motion = Motion::Tremble,
     .sounds = {{{.frame = 10, .id = SC::SOUND_XYLOPHONEANIM, .on = {1, 0}, .step6 = Counter::H1}}},
     .stopCue = {.frame = 27, .id = SC::SOUND_XYLOPHONEANIM}, .end = End::PlayOn, .passEnd = 26, .ani1 = 12, .tail = 35,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1, .resetAtLimit = true},
    {.className = "yak_1_848", .word = "yak", .motion = Motion::Walk,
     .sounds = {{{.frame = 4, .id = SC::SOUND_YAKANIM}}}, .end = End::Limit, .passEnd = 47, .ani1 = 8, .limit1 = 4,
     .limit6 = 4, .counter6 = Counter::L1},
    {.className = "zebra_1_1253", .word = "zebra", .motion = Motion::Hop,
     .sounds = {{{.frame = 3, .id = SC::SOUND_ZEBRAANIM}, {.frame = 15, .id = SC::SOUND_ZEBRAANIM}}}, .passEnd = 28,
     .step6 = true},
    {.className = "zip_1copy_1263", .word = "zip", .motion = Motion::Open,
     .sounds = {{{.frame = 2, .id = SC::SOUND_ZIPANIM}, {.frame = 25, .id = SC::SOUND_ZIPANIM}}}, .passEnd = 50,
     .parks1 = true, .step6 = true},
    {.className = "Symbol138_1063", .word = "icecream", .motion = Motion::Wobble, .end = End::Limit, .passEnd = 26,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1},
    {.className = "Symbol13_1161", .word = "ball", .motion = Motion::Bounce,
     .sounds = {{{.frame = 18, .id = SC::SOUND_JUMP}}}, .end = End::Limit, .passEnd = 22, .limit1 = 2, .limit6 = 2,
     .counter6 = Counter::L1},
    {.className = "Symbol163_1260", .word = "toy", .motion = Motion::Dance, .end = End::Limit, .passEnd = 27,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1},
    // The one word without a clip of either kind.
    {.className = "zenia_1_2001", .word = "zenia", .motion = Motion::Sway, .end = End::Limit, .passEnd = 20,
     .limit1 = 2, .limit6 = 2, .counter6 = Counter::L1},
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

// The table's invariants.
namespace clip_rows {

consteval bool namesAndWordsUnique() {
    for (std::size_t i = 0; i < kClipRowCount; ++i)
        for (std::size_t j = 0; j < i; ++j) {
            if (kClipRows[j].className == kClipRows[i].className) return false;
            if (!kClipRows[i].word.empty() && kClipRows[j].word == kClipRows[i].word) return false;
        }
    return true;
}

// A pass ends after frame 1; a replay starts after frame 1 and before the pass's end; only a
// play-on clip has a tail, past the pass's end, and stops or resets at its limit.
consteval bool passesFit() {
    for (const ClipRow& r : kClipRows) {
        if (r.passEnd < 2 || r.limit1 < 1 || r.limit6 < 1) return false;
        if (r.ani1 != 0 && (r.ani1 < 2 || r.ani1 >= r.passEnd)) return false;
        const bool playOn = r.end == End::PlayOn;
        if (playOn ? r.tail <= r.passEnd : r.tail != 0) return false;
        if (!playOn && (r.stopAtLimit != -1 || r.resetAtLimit)) return false;
    }
    return true;
}

}  // namespace clip_rows

static_assert(clip_rows::namesAndWordsUnique(), "a class name or word in two rows");
static_assert(clip_rows::passesFit(), "a row whose pass, replay or tail frames do not fit");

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
class FishBubbles : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "Symbol4pre_980";
    static constexpr int kFrames = 19;
    FishBubbles();

protected:
    void poseFrame(int frame) override;
};

// Still parts of the paint pots: the pot with its dip of paint and the brush.
class PaintPot : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "colorgreencopy2_1775";
    PaintPot();
};
class PaintBrush : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "Brushcopy_1779";
    PaintBrush();
};

// The object clip of a word at `size`: its scripted clip, or its picture; null for a key
// that is no word.
rt::Ref<rt::Clip> makeObjectClip(std::string_view word, double size = ObjectClip::kSize);
// The scripted clip of a class name, or null.
rt::Ref<rt::Clip> makeObjectClipOfClass(std::string_view className, double size = ObjectClip::kSize);

}  // namespace objects
