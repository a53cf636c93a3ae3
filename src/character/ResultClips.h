#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

namespace character {

// The three step-6 objects of each letter, frame 1 to 3 of its picture clip.
extern const std::array<std::array<std::string_view, 3>, 26> kResultWords;

// Makes the object animation clip of a word (the step-1 object clips of the letter meeting,
// once they register here); without one, a picture of the word that bounces when started.
using ObjectClipFactory = std::function<rt::Ref<rt::Clip>(std::string_view word)>;
void setObjectClipFactory(ObjectClipFactory factory);
rt::Ref<rt::Clip> makeObjectClip(std::string_view word);

}  // namespace character

// A picture clip of step 6: frames "one", "two", "three" (1, 2, 3) each hold one of the
// letter's objects as the child `objMC`, parked on its frame 1. It stands on frame 1 until
// the step sets its frame, and its children take no touches.
class ResultClip : public rt::Clip {
public:
    static constexpr double kPictureSize = 150;
    explicit ResultClip(int letterIndex);
    int letterIndex() const { return letter_; }
    // The word shown on a frame 1..3.
    std::string_view word(int frame) const;

private:
    int letter_;
};

template <int Letter>
class ResultOf : public ResultClip {
public:
    ResultOf() : ResultClip(Letter) {}
};

using ResultAA = ResultOf<0>;
using ResultBB = ResultOf<1>;
using ResultCC = ResultOf<2>;
using ResultDD = ResultOf<3>;
using ResultEE = ResultOf<4>;
using ResultFF = ResultOf<5>;
using ResultGG = ResultOf<6>;
using ResultHH = ResultOf<7>;
using ResultII = ResultOf<8>;
using ResultJJ = ResultOf<9>;
using ResultKK = ResultOf<10>;
using ResultLL = ResultOf<11>;
using ResultMM = ResultOf<12>;
using ResultNN = ResultOf<13>;
using ResultOO = ResultOf<14>;
using ResultPP = ResultOf<15>;
using ResultQQ = ResultOf<16>;
using ResultRR = ResultOf<17>;
using ResultSS = ResultOf<18>;
using ResultTT = ResultOf<19>;
using ResultUU = ResultOf<20>;
using ResultVV = ResultOf<21>;
using ResultWW = ResultOf<22>;
using ResultXX = ResultOf<23>;
using ResultYY = ResultOf<24>;
using ResultZZ = ResultOf<25>;

// The letter's picture clip by its place 0..25; null outside.
rt::Ref<ResultClip> makeResultClip(int letterIndex);

// The drag boxes of step 6: a card the child drags with a picture clip in it. A touch
// anywhere on the box reports the box itself.
class BoxContainer : public rt::Clip {
public:
    static constexpr double kSize = 176;

protected:
    explicit BoxContainer(std::uint32_t colour);
};

class Container11 : public BoxContainer {
public:
    Container11();
};
class Container22 : public BoxContainer {
public:
    Container22();
};
class Container33 : public BoxContainer {
public:
    Container33();
};
