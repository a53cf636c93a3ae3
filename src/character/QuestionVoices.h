#pragma once
#include <array>
#include <string_view>

// The voices that ask a child to find a letter: for each letter one recording that asks
// for its capital and three that ask for its small form.
namespace character {

struct QuestionVoiceRow {
    char letter;                // 'a' .. 'z'
    std::array<int, 3> small;   // draws 1, 2, 3
    int capital;
};

extern const std::array<QuestionVoiceRow, 26> kQuestionVoices;

// The row of a one-letter name "a" .. "z"; null for anything else.
const QuestionVoiceRow* questionVoiceRow(std::string_view questionName);

// The voice of a question: the capital's recording, or the small form's recording of a draw
// 1 .. 3; -1 when the name has no row or the draw is out of range.
int questionVoice(std::string_view questionName, bool capital, int draw = 1);

}  // namespace character
