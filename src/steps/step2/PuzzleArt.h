#pragma once
#include <string>

#include "art/Letters.h"
#include "runtime/display/Clip.h"
#include "steps/step2/PieceTable.h"

// The drawn parts of the letter puzzle: the loose pieces, the trays that hold them and the
// targets with the letter's two outlines and the drop areas.
namespace step2 {

// Where the puzzle stands on the step.
inline constexpr double kGlyphSize = 190;           // a capital's height
inline constexpr rt::Point kTargetAt = {440, 196};  // the target's origin (container1)
inline constexpr double kOutlineDx = 125;           // b1 left of it, b2 right of it
inline constexpr rt::Rect kTrayBox = {196, 382, 592, 92};
// A drop area is its piece's cell of the letter, this much larger all round.
inline constexpr double kAreaMargin = 6;

// The outline of a capital or small glyph at the puzzle's size (made once).
const art::GlyphOutline& puzzleGlyph(char glyph);
// A piece's cell in its glyph's coordinates, clipped to the inked box.
rt::Rect cellRect(const PieceRow& row, int piece);

}  // namespace step2

// One loose piece "p1".."p8": frame 1 is its loose look, small and tilted, centred on its
// registration point, with an invisible grip round it; frame 2 its placed look, drawn where
// it lies in its outline (E's bars: frames 2, 3 and 4, at the places of hit1, hit4 and
// hit3). It holds shapes only.
class PuzzlePiece : public rt::Clip {
public:
    PuzzlePiece(const step2::PieceRow& row, int piece);
    int piece() const { return piece_; }
    // The scale in the tray; the invisible grip keeps a big touch target at any scale.
    void setTrayScale(double s);

protected:
    void poseFrame(int frame) override;

private:
    int piece_;
    // The drawing of frame 1, 2, ...; only the current frame's is a child.
    std::vector<rt::Ref<rt::Shape>> looks_;
    rt::Ref<rt::Shape> grip_;
};

// A letter's tray: a wooden plate (its one child besides the pieces) with p1..pN on it.
// Every frame it keeps the piece being dragged above the other loose pieces.
class BrokenPart : public rt::Clip {
public:
    explicit BrokenPart(int letterIndex);
    int letterIndex() const { return letter_; }
    // The per-frame hook.
    void onEn2();

private:
    int letter_;
};

// A letter's target: the outlines b1 (capital) and b2 (small), each a clip whose frame 1
// shows the hollow outline and frame 2 the coloured letter, and the drop areas hit1..hitN
// above them, invisible but taking touches.
class Together : public rt::Clip {
public:
    explicit Together(int letterIndex);
    int letterIndex() const { return letter_; }

private:
    int letter_;
};

template <int Letter>
class BrokenPartOf : public BrokenPart {
public:
    BrokenPartOf() : BrokenPart(Letter) {}
};
template <int Letter>
class TogetherOf : public Together {
public:
    TogetherOf() : Together(Letter) {}
};

using BrokenPartA = BrokenPartOf<0>;
using BrokenPartB = BrokenPartOf<1>;
using BrokenPartC = BrokenPartOf<2>;
using BrokenPartD = BrokenPartOf<3>;
using BrokenPartE = BrokenPartOf<4>;
using BrokenPartF = BrokenPartOf<5>;
using BrokenPartG = BrokenPartOf<6>;
using BrokenPartH = BrokenPartOf<7>;
using BrokenPartI = BrokenPartOf<8>;
using BrokenPartJ = BrokenPartOf<9>;
using BrokenPartK = BrokenPartOf<10>;
using BrokenPartL = BrokenPartOf<11>;
using BrokenPartM = BrokenPartOf<12>;
using BrokenPartN = BrokenPartOf<13>;
using BrokenPartO = BrokenPartOf<14>;
using BrokenPartP = BrokenPartOf<15>;
using BrokenPartQ = BrokenPartOf<16>;
using BrokenPartR = BrokenPartOf<17>;
using BrokenPartS = BrokenPartOf<18>;
using BrokenPartT = BrokenPartOf<19>;
using BrokenPartU = BrokenPartOf<20>;
using BrokenPartV = BrokenPartOf<21>;
using BrokenPartW = BrokenPartOf<22>;
using BrokenPartX = BrokenPartOf<23>;
using BrokenPartY = BrokenPartOf<24>;
using BrokenPartZ = BrokenPartOf<25>;

using TogetherA = TogetherOf<0>;
using TogetherB = TogetherOf<1>;
using TogetherC = TogetherOf<2>;
using TogetherD = TogetherOf<3>;
using TogetherE = TogetherOf<4>;
using TogetherF = TogetherOf<5>;
using TogetherG = TogetherOf<6>;
using TogetherH = TogetherOf<7>;
using TogetherI = TogetherOf<8>;
using TogetherJ = TogetherOf<9>;
using TogetherK = TogetherOf<10>;
using TogetherL = TogetherOf<11>;
using TogetherM = TogetherOf<12>;
using TogetherN = TogetherOf<13>;
using TogetherO = TogetherOf<14>;
using TogetherP = TogetherOf<15>;
using TogetherQ = TogetherOf<16>;
using TogetherR = TogetherOf<17>;
using TogetherS = TogetherOf<18>;
using TogetherT = TogetherOf<19>;
using TogetherU = TogetherOf<20>;
using TogetherV = TogetherOf<21>;
using TogetherW = TogetherOf<22>;
using TogetherX = TogetherOf<23>;
using TogetherY = TogetherOf<24>;
using TogetherZ = TogetherOf<25>;

// The tray and the target of a letter place 0..25 (A..Z); null outside.
rt::Ref<BrokenPart> makeBrokenPart(int letterIndex);
rt::Ref<Together> makeTogether(int letterIndex);
