#pragma once
#include <string>
#include <vector>

// Which letter each round of a letter-finding visit asks, by the step's letter: "aaa"
// always a; "bbb" b, a, b; any later letter its own first, then earlier letters at random,
// none asked twice (the answered one leaves the pool). One pool per visit.
class QuestionPool {
public:
    std::vector<std::string> phaseArray;  // the codes a round may ask
    bool _justOneTime = true;             // the pool of c .. z is still to be built

    // The code that round `round` (from 1) asks for the step's letter `ownCode`; "" when the
    // code is no letter code, so there is nothing to ask.
    std::string draw(const std::string& ownCode, int round);
    // The round's letter `asked` was answered: for c .. z it is not asked again.
    void answered(const std::string& ownCode, const std::string& asked);
};
