/*
 * Chooses the letter code a round asks and drops it once answered. For c and later letters draw
 * builds the list once and answered shrinks it, while a and b get a fresh one-code list in each
 * draw.
 */
#include "steps/finding/QuestionPool.h"

#include <algorithm>

#include "runtime/core/Context.h"
#include "root/RootStatics.h"

std::string QuestionPool::draw(const std::string& ownCode, int round) {
    const int own = letterIndex(ownCode);
    if (own < 0) return {};
    if (own == 0) {
        phaseArray = {ownCode};
    } else if (own == 1) {
        phaseArray = {round == 2 ? letterCode(0) : ownCode};
    } else if (_justOneTime) {
        _justOneTime = false;
        phaseArray = {ownCode};
        for (int k = 0; k < own; ++k) phaseArray.push_back(letterCode(k));
    }
    // Letter c starts with three codes, so after three answers draw returns "".
    if (phaseArray.empty()) return {};
    if (round <= 1) return phaseArray.front();
    const auto i = static_cast<std::size_t>(rt::ctx().random().next() * static_cast<double>(phaseArray.size()));
    return phaseArray[std::min(i, phaseArray.size() - 1)];
}

void QuestionPool::answered(const std::string& ownCode, const std::string& asked) {
    if (letterIndex(ownCode) < 2) return;
    auto it = std::find(phaseArray.begin(), phaseArray.end(), asked);
    if (it != phaseArray.end()) phaseArray.erase(it);
}
