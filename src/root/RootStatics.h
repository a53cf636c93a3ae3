#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

class YPSoundController;

// Per-letter families are arrays indexed by the letter's place (0 = A ... 25 = Z),
// per-step families by the step's place (0 = step 1 ... 9 = step 10).
using PerLetterInt = std::array<int, 26>;
using PerLetterBool = std::array<bool, 26>;
using PerLetterText = std::array<std::string, 26>;
using PerStepBool = std::array<bool, 10>;

template <class T, std::size_t N>
constexpr std::array<T, N> filledWith(const T& v) {
    std::array<T, N> a{};
    a.fill(v);
    return a;
}

// The game's global state: one copy for the whole program, read and written directly by
// every part of the game. Default values are the values at program start.
struct RootStatics {
    // ---- Persisted progress, settings and gifts (mirrored in the root store)
    PerLetterInt STAR{};                                   // STAR_A..STAR_Z, 0..10
    PerLetterInt CURRENT_LEVEL = filledWith<int, 26>(1);   // CURRENT_LEVEL_A..Z, resume step 1..10
    PerLetterInt numberOfGift{};                           // numberOfGiftA..Z: 0 none, 1 newest, 2 revealed
    PerLetterBool GOT_GIFT{};                              // GOT_GIFT_1..26 (index 0 = gift 1 = A)
    PerLetterBool ACHIEVED{};                              // ACHIEVED_A..Z
    PerStepBool STEP_OFF{};                                // STEP1_OFF..STEP10_OFF, effective switches
    PerStepBool step_off{};                                // step1_off..step10_off, manual switches
    std::string AGE_SELECTION = "manual";
    bool First_Time = false;
    int LEVEL_LOCK_CLICK = 0;

    // ---- Letter, step and question in play
    std::string PHASE_OF_GAME;
    std::string ACTUAL_PHASE_OF_GAME;
    std::string TEMP_PHASE_OF_GAME;
    int currentLevel = 12;
    int alphabetsCntr = 0;
    bool GAME_IN_CAPITAL = true;
    std::string QUESTION_NAME;
    std::string soundStr;
    std::string OBJ_STR;

    // ---- Sound and activation
    YPSoundController* soundController = nullptr;  // owned by the root from its Main
    bool musicOff = false;
    bool soundOff = false;
    bool gameActive = true;
    double Sn = 50;
    double pianoVol = 100;

    // ---- Screen flow
    bool canClk = true;
    bool transitionIsPlaying = false;
    bool PIMMI_ON_SCREEN = false;
    bool SHOW_STAR_ANIM = false;
    int GET_STAR_IN_LEVEL = 0;
    bool showGiftOnPos = false;
    bool fromReward = false;
    bool fromActivity = false;
    bool GAME_HAS_RESET = false;
    std::string CURRENT_SELECTION;
    int SelectionCntr = 0;

    // ---- Gifts, rewards and celebration bags
    PerLetterText GiftClicked = filledWith<std::string, 26>("false");  // GiftA_Clicked..GiftZ_Clicked
    std::vector<std::string> giftArray;
    std::vector<std::string> slotArray;
    std::vector<std::string> confettieArray;
    rt::WeakRef<rt::Clip> currentPim;
    rt::WeakRef<rt::Clip> currentPim2;
    rt::WeakRef<rt::Clip> currentObj;
    int hurrayCntr = 0;

    // ---- Statics of single steps
    bool firstTimeSwipe = true;
    bool oneTime = true;
    int dotToDot_cntr = 1;
    bool dotToDot_capital = false;
    bool dontPlay = false;
    bool balloonAnim = false;
    int balloonAnimCntr = 0;
    bool balloonVib = false;
    // Never set to anything but their start values; the steps still test them.
    bool Paused = false;
    bool pauseHome = false;
    bool isTweenFinished = false;
};

// The program's one copy of the statics and the root's static helpers, for code that needs no
// more of the root; the root class inherits them, so `Yoppa::S` names the same copy.
struct GameStatics {
    static RootStatics S;
    // A whole number from min to max, both included, drawn from the run's random source.
    static int randomRange(int min, int max);
    // Writes the statics' share of the root store "eachgamedata" (nothing outside a run).
    static void updateSharedObject();
    // Every gift's GiftClicked flag back to "false".
    static void resetClickedArray();
    // The age selection's STEP_OFF ("twoTOthree", "fourTOfive"; else left as it is) and
    // currentLevel at the first step left on.
    static void stepOffByAge();
};

// Place of a letter code "aaa".."zzz" in the alphabet (0..25), or -1 for any other text.
int letterIndex(std::string_view code);
// The letter code of a place 0..25 ("aaa".."zzz").
std::string letterCode(int index);

// Program-start values for every game static: the root's state, the root store, the played
// and star flags. For test fixtures that start a fresh run in the same process. (The shell
// defines it: it alone knows every static.)
void resetGameStatics();
