#pragma once
#include "runtime/display/Clip.h"

// A letter card of step 8 (`answerpuzzel_1998`; the question card is one too). Frame 1 is the
// capital form, frame 2 the small form; its child "alphabet" (frames "a" .. "z") shows the
// letter in the card's form; its child "pc" (four frames) is the card's look. It takes
// touches as one piece.
class answerpuzzel_1998 : public rt::Clip {
public:
    static constexpr double kWidth = 200, kHeight = 236;
    answerpuzzel_1998();
    rt::Clip& alphabet() const;
    rt::Clip& pc() const;
    std::string letter() const { return alphabet().currentLabel(); }

protected:
    void poseFrame(int frame) override;
};
