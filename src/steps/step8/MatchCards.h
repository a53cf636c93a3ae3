#pragma once
#include "runtime/display/Clip.h"

// A letter card of step 8 (the question card is one too). Frame 1 is the
// capital form, frame 2 the small form; its child "alphabet" (frames "a" .. "z") shows the
// letter in the card's form; its child "pc" (four frames) is the card's look. It takes
// touches as one piece.
class MatchCard : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "answerpuzzel_1998";
    static constexpr double kWidth = 200, kHeight = 236;
    MatchCard();
    rt::Clip& alphabet() const;
    rt::Clip& pc() const;
    std::string letter() const { return alphabet().currentLabel(); }

protected:
    void poseFrame(int frame) override;
};
