/*
 * Gives each letter its number of rounds and counts through them: startRound moves to the next
 * round and returns its tile count, and boardLeft compares the count with the total.
 */
#include "steps/framework/QuestionRounds.h"

#include <array>

namespace {

struct RoundsRow {
    char first, last;
    int rounds;
};
constexpr std::array<RoundsRow, 3> kRounds = {{{'a', 'f', 3}, {'g', 'u', 5}, {'v', 'z', 8}}};

}  // namespace

int QuestionRounds::roundsOf(std::string_view code) {
    // A code is one letter three times, so "a" or "aab" gets 0.
    if (code.size() != 3 || code[1] != code[0] || code[2] != code[0]) return 0;
    for (const RoundsRow& row : kRounds) {
        if (code[0] >= row.first && code[0] <= row.last) return row.rounds;
    }
    return 0;
}

int QuestionRounds::boardOf(int round) { return round >= 1 && round <= kMaxRounds ? round + 2 : 0; }

int QuestionRounds::startRound(bool endGame) {
    if (endGame) return 0;
    ++qstnCntr;
    const int tiles = boardOf(qstnCntr);
    currentSet = tiles > 0 ? std::to_string(tiles) : "";
    return tiles;
}

QuestionRounds::AfterBoard QuestionRounds::boardLeft(bool endGame) {
    if (endGame) return AfterBoard::Nothing;
    setQstnCounter();
    // For "ggg" the total is 5, so leaving the fifth board celebrates.
    return qstnCntr == tempCntr ? AfterBoard::Celebrate : AfterBoard::NextRound;
}
