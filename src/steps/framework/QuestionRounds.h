#pragma once
#include <string>
#include <string_view>

// The question rounds of the letter-finding steps (YPStep4 and YPStep7 alike): how many
// rounds the step's letter gets, the board of each round, and the count and its tests in
// the round loop. The two steps derive from it.
class QuestionRounds {
public:
    static constexpr int kMaxRounds = 8;

    // Rounds of a letter code: 3 for "aaa".."fff", 5 for "ggg".."uuu", 8 for "vvv".."zzz";
    // 0 for any other code.
    static int roundsOf(std::string_view letterCode);
    // Tiles on the board of round 1..8 (round + 2); 0 for any other round.
    static int boardOf(int round);

    std::string tempPhase;  // the step's letter, taken at init
    int tempCntr = 0;       // rounds of the letter
    int qstnCntr = 0;       // the round in play, from 1
    std::string currentSet; // its board, "3" .. "10"

    // tempCntr from tempPhase.
    void setQstnCounter() { tempCntr = roundsOf(tempPhase); }

    // Round start: nothing while the step is ending (0); else the next round, whose board's
    // tile count it returns (0 when that round has no board).
    int startRound(bool endGame);

    // Right tap: whether the gift button is blocked from now on (the last round's answer).
    bool lastRoundAnswered() const { return qstnCntr >= tempCntr; }

    // The end of a board's exit: nothing while the step is ending; the celebration after the
    // last round; else the next round.
    enum class AfterBoard { Nothing, Celebrate, NextRound };
    AfterBoard boardLeft(bool endGame);
};
