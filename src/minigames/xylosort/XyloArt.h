#pragma once
#include <array>
#include <string_view>

#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

// The stand-in art of the xylophone sorting: the empty xylophone on its wooden frame with a
// slot for each bar colour, the slots' shine clips that carry the tune from slot to slot,
// the ten loose bars and the one drag proxy.
namespace xylosort {

// The shine clip a slot shows while a tune plays: which frame hands the tune on.
enum class Shine { Early, Late };  // EarlyShine at its frame 5, LateShine at its frame 6

// One colour slot of the xylophone, left to right. Frame 1 is empty; each bar placed moves it
// one frame on, so it is full on frame bars + 1 and plays on frame bars + 2.
struct SlotRow {
    std::string_view name;
    std::string_view colour;
    int bars;
    art::Rgb rgb;
    double barLength;
    Shine shine;

    constexpr int fullFrame() const { return bars + 1; }
    constexpr int playingFrame() const { return bars + 2; }
};

inline constexpr std::array<SlotRow, 4> kSlots = {{
    {"redMC", "red", 4, art::palette::red, 176, Shine::Late},
    {"greenMC", "green", 3, art::palette::green, 152, Shine::Early},
    {"pinkMC", "pink", 2, art::palette::pink, 128, Shine::Late},
    {"blueMC", "blue", 1, art::palette::blue, 104, Shine::Early},
}};

// The slot of a colour ("red" ...), or null.
const SlotRow* slotOfColour(std::string_view colour);

// A loose bar: its name (its colour and a number) and where it lies on the screen.
struct BarPlace {
    std::string_view name;
    double x, y, rotation;
};

inline constexpr std::array<BarPlace, 10> kBars = {{
    {"green1", 222, 378, -9},
    {"red1", 280, 368, 6},
    {"blue1", 338, 394, -4},
    {"pink1", 396, 382, 11},
    {"red2", 454, 366, -7},
    {"green2", 512, 382, 5},
    {"red3", 570, 368, -12},
    {"pink2", 628, 388, 8},
    {"green3", 686, 376, -5},
    {"red4", 744, 366, 9},
}};

// A bar's colour: its name without the last character.
constexpr std::string_view colourOf(std::string_view barName) {
    return barName.empty() ? barName : barName.substr(0, barName.size() - 1);
}

inline constexpr double kBarWidth = 40;
inline constexpr double kBarPitch = 48;

// A loose bar named `place.name`, at its place; it takes touches as one piece.
rt::Ref<rt::Clip> looseBar(const BarPlace& place);

// The shine of a slot's playing frame (the slot's child "mc"): frame 1 stops; played, it
// lights the slot's bars and sends a note up, hands the tune on at its hand-on frame (the
// sorting screen's decideMcToPlay, when it sits in a slot of the xylophone there) and ends
// back on frame 1.
class SlotShine : public rt::Clip {
public:
    SlotShine(const SlotRow& slot, int frames, int handOnFrame);

protected:
    void poseFrame(int frame) override;

private:
    void handOn();
    rt::DisplayObject* glow_ = nullptr;
    rt::DisplayObject* note_ = nullptr;
    double top_;
};

class EarlyShine : public SlotShine {
public:
    static constexpr std::string_view kClassName = "fghgfas_270";
    static constexpr int kFrames = 7;
    static constexpr int kHandOn = 5;
    explicit EarlyShine(const SlotRow& slot) : SlotShine(slot, kFrames, kHandOn) {}
};

class LateShine : public SlotShine {
public:
    static constexpr std::string_view kClassName = "ggdas_273";
    static constexpr int kFrames = 8;
    static constexpr int kHandOn = 6;
    explicit LateShine(const SlotRow& slot) : SlotShine(slot, kFrames, kHandOn) {}
};

// A colour slot: pale outlines where its bars go, the bars placed so far and, on its playing
// frame, its shine "mc".
class XyloSlot : public rt::Clip {
public:
    explicit XyloSlot(const SlotRow& slot);
    const SlotRow& row;
    // The shine, on the playing frame; null on the others.
    rt::Clip* shine() const;
};

// The xylophone (xyloMC): its frame and the four slots; it takes touches as one piece.
class SortingXylophone : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "mc_slatecopy2_565";
    SortingXylophone();
    XyloSlot* slot(std::string_view name) const;
};

// The drag proxy (Dobject): one frame per colour, labelled with it, each showing a bar.
class DragBar : public rt::Clip {
public:
    DragBar();
};

}  // namespace xylosort
