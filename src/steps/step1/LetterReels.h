#pragma once
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

// The letter reels: a clip whose only child, the holder `oneMC`, has one frame per word of
// the letter (labelled with the key, holding the word's object clip as "objMC"). Each play
// runs one segment: the holder turns to the word in OBJ_STR at the segment's set frame, and
// at its stop frame the reel stops and asks step 1 to name the object.
namespace step1 {

// The scripted frames of a letter's reel.
struct ReelFrames {
    std::vector<int> set, stop;  // one per segment
    int block = 0;
    int last = 0;
};

// Letter place 0..25; empty frames for any other place.
ReelFrames reelFrames(int letter);

}  // namespace step1

class LetterReel : public rt::Clip {
public:
    // Where the step puts the reel, and where the object rests inside it at every stop.
    static constexpr double kX = 832.75, kY = 221.55;
    static constexpr double kRestX = -302.75, kRestY = 40;

    explicit LetterReel(int letter);
    int letter() const { return letter_; }
    const step1::ReelFrames& frames() const { return frames_; }
    rt::Clip* holder() const { return holder_; }

protected:
    void poseFrame(int frame) override;

private:
    void runFrame(int frame);

    int letter_;
    step1::ReelFrames frames_;
    rt::Clip* holder_ = nullptr;
};

template <int Letter>
class ObjectsOf : public LetterReel {
public:
    ObjectsOf() : LetterReel(Letter) {}
};

using AObjects = ObjectsOf<0>;
using BObjects = ObjectsOf<1>;
using CObjects = ObjectsOf<2>;
using DObjects = ObjectsOf<3>;
using EObjects = ObjectsOf<4>;
using FObjects = ObjectsOf<5>;
using GObjects = ObjectsOf<6>;
using HObjects = ObjectsOf<7>;
using IObjects = ObjectsOf<8>;
using JObjects = ObjectsOf<9>;
using KObjects = ObjectsOf<10>;
using LObjects = ObjectsOf<11>;
using MObjects = ObjectsOf<12>;
using NObjects = ObjectsOf<13>;
using OObjects = ObjectsOf<14>;
using PObjects = ObjectsOf<15>;
using QObjects = ObjectsOf<16>;
using RObjects = ObjectsOf<17>;
using SObjects = ObjectsOf<18>;
using TObjects = ObjectsOf<19>;
using UObjects = ObjectsOf<20>;
using VObjects = ObjectsOf<21>;
using WObjects = ObjectsOf<22>;
using XObjects = ObjectsOf<23>;
using YObjects = ObjectsOf<24>;
using ZObjects = ObjectsOf<25>;

// The reel of a letter place 0..25; null (a debug assert) for any other.
rt::Ref<LetterReel> makeLetterReel(int letter);
