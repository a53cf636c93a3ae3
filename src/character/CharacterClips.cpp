/*
 * Turns a name into a new character clip by searching one fixed table of class names and factory
 * functions. Both lookups walk the same table from the top and differ only in what they compare:
 * the class name itself, or the field name that fieldNameOf derives from it. No clip is built
 * until a row matches, and the caller receives the new instance.
 */
#include "character/CharacterClips.h"

#include "character/BalloonVoiceClips.h"
#include "character/DotVoiceClips.h"
#include "character/HostTable.h"
#include "character/MatchVoiceClips.h"
#include "character/PimmiNormal.h"
#include "character/QuestionClips.h"
#include "character/ReactionClips.h"
#include "character/StepTalkClips.h"
#include "character/TalkClips.h"
#include "character/TraceVoiceClips.h"

namespace character {

namespace {

// Holds just a view of a string literal and a plain function pointer, so the whole table can be
// constexpr and owns nothing.
struct Maker {
    std::string_view className;
    rt::Ref<rt::Clip> (*make)();
};

// Gives every class the same function signature, so that they fit in one table. T needs a
// constructor without arguments and must derive from rt::Clip.
template <class T>
rt::Ref<rt::Clip> makeOne() {
    return rt::make<T>();
}

// A new clip needs its header included above and a row here. The string is not checked against the
// type beside it, so a misspelt name compiles and is simply never found. Names should stay unique,
// since the first match wins.
constexpr Maker kMakers[] = {
    {"PimmiNormal", makeOne<PimmiNormal>},
    {"PimmiTalk", makeOne<PimmiTalk>},
    {"PimmiTalk2", makeOne<PimmiTalk2>},
    {"PimmiJoin", makeOne<PimmiJoin>},
    {"PimmiTalk12", makeOne<PimmiTalk12>},
    {"PimmiTalk13", makeOne<PimmiTalk13>},
    {"PimmiTalk14", makeOne<PimmiTalk14>},
    {"PimmiTalk16", makeOne<PimmiTalk16>},
    {"PimmiIntelligent", makeOne<PimmiIntelligent>},
    {"PimmiAwesome", makeOne<PimmiAwesome>},
    {"PimmiGoodWork", makeOne<PimmiGoodWork>},
    {"PimmiGreatJob", makeOne<PimmiGreatJob>},
    {"PimmiYes", makeOne<PimmiYes>},
    {"PimmiFantastic", makeOne<PimmiFantastic>},
    {"PimmiGreat", makeOne<PimmiGreat>},
    {"PimmiWelldone", makeOne<PimmiWelldone>},
    {"PimmiAmazing", makeOne<PimmiAmazing>},
    {"PimmiFabulous", makeOne<PimmiFabulous>},
    {"PimmiCorrect", makeOne<PimmiCorrect>},
    {"PimmiOutstanding", makeOne<PimmiOutstanding>},
    {"PimmiBrilliant", makeOne<PimmiBrilliant>},
    {"PimmiExcellent", makeOne<PimmiExcellent>},
    {"PimmiYouHaveGotIt", makeOne<PimmiYouHaveGotIt>},
    {"PimmiVeryGood", makeOne<PimmiVeryGood>},
    {"PimmiFantasticWork", makeOne<PimmiFantasticWork>},
    {"PimmiGreatEffort", makeOne<PimmiGreatEffort>},
    {"PimmiYouHaveDoneIt", makeOne<PimmiYouHaveDoneIt>},
    {"PimmiGoodTry", makeOne<PimmiGoodTry>},
    {"PimmiKeepItUp", makeOne<PimmiKeepItUp>},
    {"PimmiPerfect", makeOne<PimmiPerfect>},
    {"PimmiYesRight", makeOne<PimmiYesRight>},
    {"PimmiGoingGreat", makeOne<PimmiGoingGreat>},
    {"PimmiSuperb2", makeOne<PimmiSuperb2>},
    {"PimmiNo", makeOne<PimmiNo>},
    {"PimmiWrong", makeOne<PimmiWrong>},
    {"PimmiOops", makeOne<PimmiOops>},
    {"PimmiTryItAgain", makeOne<PimmiTryItAgain>},
    {"PimmiTryOnceMore", makeOne<PimmiTryOnceMore>},
    {"PimmiNoItsWrong", makeOne<PimmiNoItsWrong>},
    {"PimmiDoItOnceAgain", makeOne<PimmiDoItOnceAgain>},
    {"PimmiComeOn", makeOne<PimmiComeOn>},
    {"PimmiWaiting", makeOne<PimmiWaiting>},
    // The tracing steps'.
    {"PimmiTrace1", makeOne<PimmiTrace1>},
    {"PimmiTrace", makeOne<PimmiTrace>},
    {"PimmiSlowDown", makeOne<PimmiSlowDown>},
    {"PimmiYouAreTracing", makeOne<PimmiYouAreTracing>},
    {"PimmiLearnt", makeOne<PimmiLearnt>},
    {"PimmiVeryWellTrace", makeOne<PimmiVeryWellTrace>},
    {"PimmiTalk33", makeOne<PimmiTalk33>},
    {"PimmiTalk15", makeOne<PimmiTalk15>},
    {"PimmiPress", makeOne<PimmiPress>},
    {"PimmiPress2", makeOne<PimmiPress2>},
    {"PimmiPress3", makeOne<PimmiPress3>},
    {"PimmiPress4", makeOne<PimmiPress4>},
    {"PimmiConnect", makeOne<PimmiConnect>},
    {"PimmiTalk6", makeOne<PimmiTalk6>},
    {"PimmiShort", makeOne<PimmiShort>},
    {"PimmiMatchCase", makeOne<PimmiMatchCase>},
    {"PimmiPhonic", makeOne<PimmiPhonic>},
    {"PimmiPerfectlyMatched", makeOne<PimmiPerfectlyMatched>},
    {"PimmiYourAnswerIsRight", makeOne<PimmiYourAnswerIsRight>},
};

}  // namespace

// The match is exact, capitals included. Two calls with the same name give two independent clips.
rt::Ref<rt::Clip> makeCharacterClip(std::string_view className) {
    for (const auto& m : kMakers)
        if (m.className == className) return m.make();
    return nullptr;
}

rt::Ref<rt::Clip> makeCharacterClipForField(std::string_view field) {
    // Derives the field name from each row instead of storing it, so the table can't disagree with
    // CharacterHolder::addPimmi, which uses the same function. "pimmiComeOn" finds the PimmiComeOn
    // row, while the class name itself finds nothing here.
    for (const auto& m : kMakers)
        if (fieldNameOf(m.className) == field) return m.make();
    return nullptr;
}

}  // namespace character
