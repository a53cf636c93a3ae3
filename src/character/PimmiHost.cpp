/*
 * Runs a host's character reactions from the lists and flags of its row. Draws put one clip on
 * show; the end tests later notice that it has finished, go back to the resting clip and call the
 * host's hook. BabyReaction and pimmiEndTests are two entrances to the same end test, and the row
 * decides which of them handles each family. currentBaby, waitingTimeH and isWaitingH are shared
 * by all these paths, so the order in which they change matters.
 */
#include "character/PimmiHost.h"

#include <cctype>

#include "character/CharacterClips.h"
#include "runtime/core/Log.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

using character::EndTest;
using character::Family;

namespace character {

std::string fieldNameOf(std::string_view className) {
    std::string f(className);
    if (!f.empty()) f[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(f[0])));
    return f;
}

}  // namespace character

// Only the row's address is kept, so the row must outlive the host.
PimmiHost::PimmiHost(rt::Container& view, const character::HostRow& row)
    : CharacterHolder(view, row.clipScale), isWaitingH(row.startsWaiting), row_(&row) {}

void PimmiHost::addPimmiFamilies() {
    auto addField = [this](std::string_view field) {
        // A field named in several lists, or already added by the host, keeps its existing clip.
        if (pimmi(field)) return;
        auto clip = character::makeCharacterClipForField(field);
        if (clip) addPimmi(std::string(field), clip);
    };
    addField("pimmiNormal");
    const auto& row = hostRow();
    for (character::Names list : {row.idle, row.wrong, row.praise})
        for (auto field : list) addField(field);
}

void PimmiHost::backToNormal() {
    if (rt::Clip* clip = current()) clip->gotoAndStop(1);
    showNormal();
    waitingTimeH = 0;
}

// The lists are tried in the order praise, wrong, idle, so a name in two of them counts as the
// earlier family. out is left unset when the result is false.
bool PimmiHost::familyOf(std::string_view field, Family& out) const {
    const auto& row = hostRow();
    if (character::contains(row.praise, field)) out = Family::Praise;
    else if (character::contains(row.wrong, field)) out = Family::Wrong;
    else if (character::contains(row.idle, field)) out = Family::Idle;
    else return false;
    return true;
}

// The count is tested before it is raised. From 0, with no other reset, the 201st call draws a
// prompt; the reset and the increment then leave 1, so the next draw comes 200 calls later. If
// another clip is showing or a celebration runs at that moment, the prompt is skipped and a full
// wait starts again.
void PimmiHost::BabyReaction() {
    if (currentBaby.empty()) return;
    if (waitingTimeH >= kIdleThreshold) {
        if (currentBaby == "pimmiNormal" && !celebrationRunning()) {
            const std::string_view field = pick(hostRow().idle);
            if (pimmi(field)) {
                if (rt::Clip* normal = pimmi("pimmiNormal")) normal->gotoAndStop(1);
                showPimmi(field);
                // The prompter is meant to be called only while this flag is false, so setting it
                // pauses the count until something clears it.
                if (hostRow().promptHoldsIdle) isWaitingH = true;
            } else {
                rt::Log::warn("PimmiHost: idle clip '" + std::string(field) + "' is not kept");
            }
        }
        waitingTimeH = 0;
    }
    waitingTimeH += 1;
    endTests(EndTest::Prompter);
}

void PimmiHost::pimmiEndTests() { endTests(EndTest::EveryFrame); }

void PimmiHost::endTests(EndTest where) {
    Family family;
    if (currentBaby.empty() || !familyOf(currentBaby, family)) return;
    const auto& row = hostRow();
    const EndTest at = family == Family::Praise ? row.praiseEnd : family == Family::Wrong ? row.wrongEnd : row.idleEnd;
    // A family assigned to the other entrance is left alone here, so a clip's end is not handled
    // twice in one frame.
    if (at != where || !hasEnded(currentBaby)) return;
    finish(family, currentBaby);
}

// The argument refers to currentBaby itself, which is why it is copied before backToNormal. The
// hook runs last, so an override sees the settled flags and whatever it shows is not replaced.
void PimmiHost::finish(Family family, const std::string& ended) {
    const std::string field = ended;  // currentBaby changes below
    const auto& row = hostRow();
    // Here the clip is only parked: PimmiNormal is not shown and neither the count nor the idle
    // flag changes.
    if (family == Family::Idle && field == "pimmiComeOn" && row.comeOnParksOnly) {
        if (rt::Clip* clip = pimmi(field)) clip->gotoAndStop(1);
        pimmiClipEnded(family, field);
        return;
    }
    backToNormal();
    const bool clears = field == "pimmiWaiting" || (family == Family::Idle && row.idleEndClearsIdle) ||
                        (field == "pimmiComeOn" && row.comeOnEndClearsIdle) ||
                        (family == Family::Wrong && row.wrongEndClearsIdle);
    if (clears) isWaitingH = false;
    pimmiClipEnded(family, field);
}

bool PimmiHost::randomExpressions() {
    const auto& row = hostRow();
    if (row.praise.empty()) return false;
    if (row.praiseCutsVoices) {
        // The spark has to start after stopAllEffects, which would otherwise cut it off too.
        parkAll();
        sounds::stopAllEffects();
        sounds::play(SoundIds::SOUND_SPARK);
        waitingTimeH = 0;
        isWaitingH = true;
    }
    const bool shown = showPimmi(pick(row.praise));
    // Runs after the block above, so when a row sets both options the idle flag ends up false.
    if (row.praiseClearsIdle) {
        isWaitingH = false;
        waitingTimeH = 0;
    }
    return shown;
}

// The clip on show must be in the row's resting list. With wrongNeedsIdleOff, the idle flag must
// be off as well and a clip must be on show.
bool PimmiHost::mayShowWrong() const {
    const auto& row = hostRow();
    if (!character::contains(row.resting, currentBaby)) return false;
    return !row.wrongNeedsIdleOff || (!isWaitingH && !currentBaby.empty());
}

bool PimmiHost::pimmiNegativeExpression() {
    const auto& row = hostRow();
    if (row.wrong.empty() || !mayShowWrong()) return false;
    return showPimmi(pick(row.wrong));
}

// The draw counts from 1 and the list from 0: for three names, 1 to 3 become indexes 0 to 2. An
// empty list gives an empty name without drawing.
std::string_view PimmiHost::pick(character::Names list) {
    if (list.empty()) return {};
    const int n = randomRange(1, static_cast<int>(list.size()));
    return list[static_cast<std::size_t>(n - 1)];
}

int PimmiHost::randomRange(int min, int max) { return GameStatics::randomRange(min, max); }
