#pragma once
#include "character/PimmiPoseClip.h"

// Pimmi's voices of the letter-finding steps: the opening instruction and the question
// that asks for the letter. Each parks on frame 1 and speaks on frame 2.

// "Find the letter!", once when the step starts; no one waits for its end.
class PimmiTalk15 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 36;
    PimmiTalk15();
};

// Asks for the letter in GameStatics::S.QUESTION_NAME: its capital's recording while
// GameStatics::S.GAME_IN_CAPITAL is true, else one of its small form's three, drawn anew at each
// asking. A name outside "a" .. "z" says nothing; the clip runs its frames all the same.
// Its length is the wait before the child may answer.
class QuestionClip : public PimmiPoseClip {
public:
    static constexpr int kFrames = 48;
    int rndmVO = 0;  // the last small-form draw, 1 .. 3
    // The voice of the latest asking, -1 before or when none was said.
    int lastVoice() const { return lastVoice_; }

protected:
    QuestionClip();

private:
    void ask();
    int lastVoice_ = -1;
};

// The question of step 7 (small letters) and of step 4 (capitals): the same clip.
class PimmiPress : public QuestionClip {
public:
    PimmiPress() { name = "PimmiPress"; }
};
class PimmiPress2 : public QuestionClip {
public:
    PimmiPress2() { name = "PimmiPress2"; }
};
