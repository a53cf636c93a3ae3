#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

// Who shows Pimmi's clips and what each host draws: the family lists and the host table.
// Names are the hosts' field names ("pimmiComeOn" holds a PimmiComeOn).
namespace character {

// The ten learning steps and the whack-a-rabbit game.
enum class HostKind { Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Rabbit };

constexpr bool isLearningStep(HostKind k) { return k != HostKind::Rabbit; }
// 1..10 for the steps, 0 for the rabbit game.
constexpr int stepNumber(HostKind k) { return isLearningStep(k) ? static_cast<int>(k) + 1 : 0; }
constexpr HostKind stepKind(int step) { return static_cast<HostKind>(step - 1); }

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
inline constexpr std::array<std::string_view, 1> kRestingRabbit = {"pimmiNormal"};

// Where a host tests a family's clips for their end: in its idle prompter (paused while
// isWaitingH is set) or on every frame.
enum class EndTest { None, Prompter, EveryFrame };

struct HostRow {
    HostKind kind;
    Names idle;
    Names wrong{};   // empty: the host has no wrong draw
    Names praise{};  // empty: the host has no praise draw
    Names resting;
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

inline constexpr std::array<HostRow, 11> kHostTable = {{
    {.kind = HostKind::Step1, .idle = kI2, .resting = kRestingWide, .idleEnd = EndTest::Prompter},
    {.kind = HostKind::Step2, .idle = kI2, .wrong = kW7, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
     .wrongEnd = EndTest::Prompter, .wrongNeedsIdleOff = true, .clipScale = 0.7},
    {.kind = HostKind::Step3, .idle = kI2, .wrong = kW9, .praise = kPraise3, .resting = kRestingWide,
     .idleEnd = EndTest::Prompter, .wrongEnd = EndTest::Prompter, .praiseEnd = EndTest::EveryFrame,
     .praiseClearsIdle = true, .comeOnEndClearsIdle = true},
    {.kind = HostKind::Step4, .idle = kI2, .wrong = kW7, .praise = kPraise4and7, .resting = kRestingFinding,
     .idleEnd = EndTest::EveryFrame, .wrongEnd = EndTest::EveryFrame, .praiseEnd = EndTest::EveryFrame,
     .wrongNeedsIdleOff = true, .praiseCutsVoices = true, .promptHoldsIdle = true, .comeOnParksOnly = true},
    {.kind = HostKind::Step5, .idle = kI2, .wrong = kW9, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
     .wrongEnd = EndTest::Prompter, .comeOnEndClearsIdle = true},
    {.kind = HostKind::Step6, .idle = kI3Step6, .wrong = kW7, .praise = kPraise6, .resting = kRestingWide,
     .idleEnd = EndTest::Prompter, .wrongEnd = EndTest::Prompter, .praiseEnd = EndTest::EveryFrame,
     .wrongNeedsIdleOff = true, .praiseClearsIdle = true, .clipScale = 0.7},
    {.kind = HostKind::Step7, .idle = kI2, .wrong = kW7, .praise = kPraise4and7, .resting = kRestingFinding,
     .idleEnd = EndTest::EveryFrame, .wrongEnd = EndTest::EveryFrame, .praiseEnd = EndTest::EveryFrame,
     .wrongNeedsIdleOff = true, .praiseCutsVoices = true, .promptHoldsIdle = true, .comeOnParksOnly = true},
    {.kind = HostKind::Step8, .idle = kI3Step8, .wrong = kW7, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
     .wrongEnd = EndTest::Prompter, .wrongNeedsIdleOff = true, .comeOnEndClearsIdle = true},
    {.kind = HostKind::Step9, .idle = kI3Step9, .wrong = kW7, .resting = kRestingWide, .idleEnd = EndTest::Prompter,
     .wrongEnd = EndTest::Prompter, .wrongNeedsIdleOff = true, .comeOnEndClearsIdle = true},
    {.kind = HostKind::Step10, .idle = kI3Step10, .wrong = kW7, .resting = kRestingWide,
     .idleEnd = EndTest::Prompter, .wrongEnd = EndTest::EveryFrame, .comeOnEndClearsIdle = true,
     .wrongEndClearsIdle = true, .idleEndClearsIdle = true, .clipScale = 0.7},
    {.kind = HostKind::Rabbit, .idle = kI2, .wrong = kW7, .praise = kPraiseRabbit, .resting = kRestingRabbit,
     .idleEnd = EndTest::Prompter, .wrongEnd = EndTest::EveryFrame, .praiseEnd = EndTest::EveryFrame,
     .startsWaiting = false},
}};

constexpr const HostRow& hostRow(HostKind k) { return kHostTable[static_cast<std::size_t>(k)]; }

constexpr bool contains(Names names, std::string_view name) {
    for (auto n : names)
        if (n == name) return true;
    return false;
}

// The field name of a clip class: its name with a lower-case first letter.
std::string fieldNameOf(std::string_view className);

}  // namespace character
