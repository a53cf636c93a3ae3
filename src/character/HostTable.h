#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

// What a host of Pimmi's reactions draws: the family lists and the row type that each host's
// profile fills (steps/framework/StepProfile.h). Names are the hosts' field names
// ("pimmiComeOn" holds a PimmiComeOn).
namespace character {

enum class Family { Praise, Wrong, Idle };

using Names = std::span<const std::string_view>;

// The common praise list, in draw order.
inline constexpr std::array<std::string_view, 21> kP21 = {
    "pimmiIntelligent", "pimmiAwesome",     "pimmiGoodWork",    "pimmiGreatJob",   "pimmiYes",
    "pimmiFantastic",   "pimmiGreat",       "pimmiWelldone",    "pimmiAmazing",    "pimmiFabulous",
    "pimmiCorrect",     "pimmiOutstanding", "pimmiBrilliant",   "pimmiExcellent",  "pimmiYouHaveGotIt",
    "pimmiVeryGood",    "pimmiFantasticWork", "pimmiGreatEffort", "pimmiYouHaveDoneIt", "pimmiGoodTry",
    "pimmiKeepItUp"};

namespace detail {
template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N + M> join(const std::array<std::string_view, N>& a,
                                                   const std::array<std::string_view, M>& b) {
    std::array<std::string_view, N + M> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < M; ++i) out[N + i] = b[i];
    return out;
}
}  // namespace detail

inline constexpr auto kPraise4and7 = detail::join(
    kP21, std::array<std::string_view, 4>{"pimmiPerfect", "pimmiYesRight", "pimmiGoingGreat", "pimmiSuperb2"});
inline constexpr auto kPraise3 = detail::join(
    kP21, std::array<std::string_view, 3>{"pimmiYouAreTracing", "pimmiLearnt", "pimmiVeryWellTrace"});
inline constexpr std::array<std::string_view, 14> kPraise6 = {
    "pimmiIntelligent", "pimmiAwesome", "pimmiGoodWork", "pimmiGreatJob",  "pimmiYes",
    "pimmiFantastic",   "pimmiGreat",   "pimmiAmazing",  "pimmiFabulous",  "pimmiCorrect",
    "pimmiBrilliant",   "pimmiExcellent", "pimmiVeryGood", "pimmiGoodTry"};
inline constexpr std::array<std::string_view, 1> kPraiseRabbit = {"pimmiPerfect"};

inline constexpr std::array<std::string_view, 7> kW7 = {"pimmiNo",          "pimmiWrong",      "pimmiOops",
                                                        "pimmiTryItAgain",  "pimmiTryOnceMore", "pimmiNoItsWrong",
                                                        "pimmiDoItOnceAgain"};
inline constexpr std::array<std::string_view, 9> kW9 = {"pimmiNo",          "pimmiWrong",       "pimmiOops",
                                                        "pimmiTrace",       "pimmiSlowDown",    "pimmiTryItAgain",
                                                        "pimmiTryOnceMore", "pimmiNoItsWrong",  "pimmiDoItOnceAgain"};

inline constexpr std::array<std::string_view, 2> kI2 = {"pimmiComeOn", "pimmiWaiting"};
inline constexpr std::array<std::string_view, 3> kI3Step6 = {"pimmiComeOn", "pimmiWaiting", "pimmiTalk16"};
inline constexpr std::array<std::string_view, 3> kI3Step8 = {"pimmiComeOn", "pimmiMatch", "pimmiWaiting"};
inline constexpr std::array<std::string_view, 3> kI3Step9 = {"pimmiComeOn", "pimmiConnect", "pimmiWaiting"};
inline constexpr std::array<std::string_view, 3> kI3Step10 = {"pimmiComeOn", "pimmiPress3", "pimmiWaiting"};

// The clips a wrong clip may replace.
inline constexpr std::array<std::string_view, 3> kRestingWide = {"pimmiNormal", "pimmiComeOn", "pimmiWaiting"};
inline constexpr std::array<std::string_view, 2> kRestingFinding = {"pimmiNormal", "pimmiWaiting"};
// The rabbit game: a miss of the tutorial also replaces a wrong clip (later misses need Pimmi at rest).
inline constexpr auto kRestingRabbit = detail::join(std::array<std::string_view, 1>{"pimmiNormal"}, kW7);

// Where a host tests a family's clips for their end: in its idle prompter (paused while
// isWaitingH is set) or on every frame.
enum class EndTest { None, Prompter, EveryFrame };

struct HostRow {
    Names idle{};    // empty: the host has no idle prompt
    Names wrong{};   // empty: the host has no wrong draw
    Names praise{};  // empty: the host has no praise draw
    Names resting{};
    EndTest idleEnd = EndTest::None, wrongEnd = EndTest::None, praiseEnd = EndTest::None;
    // A wrong clip also needs isWaitingH false and currentBaby not "".
    bool wrongNeedsIdleOff = false;
    // Before praise: park all, stop every effect, SOUND_SPARK, waitingTimeH 0, isWaitingH true.
    bool praiseCutsVoices = false;
    // The praise draw clears isWaitingH and waitingTimeH.
    bool praiseClearsIdle = false;
    // A prompt sets isWaitingH until it ends.
    bool promptHoldsIdle = false;
    // The end of PimmiComeOn parks it and hands over without PimmiNormal.
    bool comeOnParksOnly = false;
    // Ends that clear isWaitingH, besides PimmiWaiting's (every host).
    bool comeOnEndClearsIdle = false;
    bool wrongEndClearsIdle = false;
    bool idleEndClearsIdle = false;  // every idle clip
    // Scale of every clip of the host.
    double clipScale = 1.0;
    // isWaitingH when the host starts.
    bool startsWaiting = true;
};

// What a learning step does in its own way in the character parts: its celebration, its tap
// splash and the written word. One field of the step's profile.
struct StepHostRule {
    // The hint holder "hintMC" when the celebration starts.
    enum class Hint { Keep, DeafenAndFade, Remove };
    // What a touch on "clickArea" needs besides the panel's gates.
    enum class Splash { Always, WhilePlaying /* endGame not set */, WhilePicking /* canPick */ };

    bool writesWord = false;         // PimmiTalk2's frame-10 call reaches displayTxt
    bool drawsKeyFirst = false;      // the step draws _str2222 itself before rndmConfettie
    bool carOnly = false;            // always the car, and the end waits for its laugh
    bool boardsOnEveryRide = false;  // the flight and the car draw boardRndm too, not only the parachute
    // When the celebration starts:
    bool quietsForCar = false;       // blockAchievements, effects stopped, SOUND_BALLOONRIGHT
    bool deafensPannelBtn = false;   // the corner button takes no more touches
    Hint hint = Hint::Keep;
    Splash splash = Splash::Always;
};

constexpr bool contains(Names names, std::string_view name) {
    for (auto n : names)
        if (n == name) return true;
    return false;
}

// The field name of a clip class: its name with a lower-case first letter.
std::string fieldNameOf(std::string_view className);

}  // namespace character
