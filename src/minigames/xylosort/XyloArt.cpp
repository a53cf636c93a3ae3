/*
 * Draws the sorting xylophone and runs its frame-based states. SortingXylophone lays out one
 * XyloSlot per kSlots row, and a slot's current frame decides how many of its bars show. On its
 * last frame a slot also holds a shine clip, which calls back to the sorting screen partway
 * through so that the tune moves on. Loose bars, placed bars and the drag proxy take their size
 * and colour from the same rows, so they match.
 */
#include "minigames/xylosort/XyloArt.h"

#include <cmath>
#include <numbers>

#include "art/Icons.h"
#include "art/Shapes.h"
#include "minigames/InstrumentArt.h"
#include "minigames/xylosort/YPMiniStep_Xylo.h"
#include "runtime/display/Shape.h"

namespace xylosort {

namespace {

constexpr double kSlotGap = 14;
constexpr double kRailMargin = 30;
// The width a loose bar takes touches in: nearly the gap to its neighbours.
constexpr double kLooseBarTouch = 56;

double slotWidth(const SlotRow& s) { return s.bars * kBarPitch; }

// Bar centres are measured from the slot's middle: the four red bars span 192 and stand at -72,
// -24, 24 and 72.
double barX(const SlotRow& s, int i) { return -slotWidth(s) / 2 + kBarPitch / 2 + i * kBarPitch; }

// Gaps count only between slots: ten bars at 48 plus three gaps of 14 give 522.
double slotsWidth() {
    double w = kSlotGap * (kSlots.size() - 1);
    for (const SlotRow& s : kSlots) w += slotWidth(s);
    return w;
}

rt::Ref<rt::DisplayObject> bar(const SlotRow& s) { return minigames::xylophoneBar(s.barLength, kBarWidth, s.rgb); }

// Pale bars in the slot's colour that show where its bars go.
rt::Ref<rt::Shape> outlines(const SlotRow& s) {
    auto shape = rt::make<rt::Shape>();
    rt::Graphics& g = shape->graphics;
    for (int i = 0; i < s.bars; ++i) {
        g.lineStyle(3, art::darker(s.rgb, 0.1), 0.8);
        g.beginFill(art::lighter(s.rgb, 0.55), 0.6);
        g.drawRoundRect(barX(s, i) - kBarWidth / 2, -s.barLength / 2, kBarWidth, s.barLength, 22);
        g.endFill();
        g.lineStyle(0);
        g.beginFill(art::palette::white, 0.75);
        g.drawCircle(barX(s, i), 0, 7);
        g.endFill();
    }
    return shape;
}

}  // namespace

// The pointer leads into kSlots itself, so it stays valid for the whole run and the caller must
// not free it.
const SlotRow* slotOfColour(std::string_view colour) {
    for (const SlotRow& s : kSlots)
        if (s.colour == colour) return &s;
    return nullptr;
}

rt::Ref<rt::Clip> looseBar(const BarPlace& place) {
    // A name whose colour has no slot still gets a bar, grey and 120 long, instead of a null
    // dereference.
    const SlotRow* s = slotOfColour(colourOf(place.name));
    const double length = s ? s->barLength : 120;
    auto b = minigames::xylophoneBar(length, kBarWidth, s ? s->rgb : art::palette::grey);
    // An unseen pad makes the narrow bar easier to grab.
    auto pad = rt::make<rt::Shape>();
    pad->graphics.beginFill(art::palette::white, 0);
    pad->graphics.drawRect(-kLooseBarTouch / 2, -length / 2, kLooseBarTouch, length);
    pad->graphics.endFill();
    // Index 0 puts the pad beneath the bar's art. At 56 wide it reaches 8 past the 40-wide bar on
    // either side.
    b->addChildAt(pad, 0);
    b->name = std::string(place.name);
    b->x = place.x;
    b->y = place.y;
    b->rotation = place.rotation;
    return b;
}

// Both children must exist before the closing poseFrame(1), which dereferences glow_ and note_ and
// hides them for the resting frame. The frame 1 script halts the clip when playback wraps round,
// so one play gives one shine.
SlotShine::SlotShine(const SlotRow& slot, int frames, int handOnFrame) : rt::Clip(frames), top_(-slot.barLength / 2) {
    name = "mc";
    mouseEnabled = false;
    mouseChildren = false;
    auto glow = rt::make<rt::Shape>();
    rt::Graphics& g = glow->graphics;
    for (int i = 0; i < slot.bars; ++i) {
        const double x = barX(slot, i);
        g.lineStyle(6, art::palette::white, 0.9);
        g.beginFill(art::palette::white, 0.35);
        g.drawRoundRect(x - kBarWidth / 2 - 3, -slot.barLength / 2 - 3, kBarWidth + 6, slot.barLength + 6, 26);
        g.endFill();
        art::drawSparkle(g, x + 10, -slot.barLength / 2 + 16, 13, art::palette::white);
    }
    glow_ = addChild(glow);
    auto note = rt::make<rt::Shape>();
    art::drawIcon(note->graphics, art::Icon::MusicNote, 44, art::lighter(slot.rgb, 0.2), art::darker(slot.rgb, 0.45));
    note_ = addChild(note);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(handOnFrame, [this] { handOn(); });
    stop();
    poseFrame(1);
}

// Expects the chain shine, slot, xylophone, screen. If a link is of another type the call does
// nothing, so the shine can also be shown elsewhere.
void SlotShine::handOn() {
    auto* xylophone = ancestor(2);
    auto* screen = dynamic_cast<YPMiniStep_Xylo*>(ancestor(3));
    if (screen && dynamic_cast<XyloSlot*>(parent()) && dynamic_cast<SortingXylophone*>(xylophone))
        screen->decideMcToPlay();
}

void SlotShine::poseFrame(int frame) {
    // t runs from 0 on frame 1 to 1 on the last frame, with a guard against dividing by zero in a
    // one-frame clip. On frame 5 of 7 it is 0.67: the glow has alpha 0.87, and the note has risen
    // about 31 of its 46 and faded to 0.6.
    const double t = totalFrames() > 1 ? static_cast<double>(frame - 1) / (totalFrames() - 1) : 0;
    glow_->visible = note_->visible = frame > 1;
    glow_->alpha = std::sin(t * std::numbers::pi);
    note_->y = top_ - 24 - 46 * t;
    note_->x = 10 * std::sin(t * 2 * std::numbers::pi);
    note_->alpha = 1 - 0.6 * t;
    note_->scaleX = note_->scaleY = 0.7 + 0.5 * std::sin(t * std::numbers::pi);
}

// The clip keeps a reference to the slot row, and so do the lambdas below, so the row must outlive
// it; the entries of kSlots do.
XyloSlot::XyloSlot(const SlotRow& slot) : rt::Clip(slot.playingFrame()), row(slot) {
    name = std::string(slot.name);
    mouseEnabled = false;
    mouseChildren = false;
    const int last = slot.playingFrame();
    place(1, last, [&slot] { return rt::Ref<rt::DisplayObject>(outlines(slot)); });
    // Bar i appears on frame i + 2 and stays to the end. Red's four arrive on frames 2 to 5, which
    // makes 5 its full frame and 6 its playing frame. The index is captured by value because the
    // loop variable is gone once the loop ends.
    for (int i = 0; i < slot.bars; ++i)
        place(i + 2, last, [&slot, i] {
            auto b = bar(slot);
            b->x = barX(slot, i);
            return b;
        });
    // The return type is spelled out because the two branches return different types, which a
    // lambda could not deduce.
    place(last, last, [&slot]() -> rt::Ref<rt::DisplayObject> {
        if (slot.shine == Shine::Early) return rt::make<EarlyShine>(slot);
        return rt::make<LateShine>(slot);
    });
    addFrameScript(1, [this] { stop(); });
    stop();
}

rt::Clip* XyloSlot::shine() const { return childAs<rt::Clip>("mc"); }

SortingXylophone::SortingXylophone() : rt::Clip(1) {
    mouseChildren = false;
    const double half = slotsWidth() / 2;
    // Relies on kSlots running from the longest bars to the shortest, since the frame tapers the
    // same way.
    const double longest = kSlots.front().barLength, shortest = kSlots.back().barLength;
    auto frame = rt::make<rt::Shape>();
    minigames::drawXylophoneFrame(frame->graphics, -half - kRailMargin, -longest * 0.36, longest * 0.36, half + kRailMargin,
                                  -shortest * 0.36, shortest * 0.36);
    addChild(frame);
    double x = -half;
    // x holds the left edge of the next slot, while a slot's origin is its centre. Red starts at
    // -261 and is centred at -165; green then starts at -55 and is centred at 17.
    for (const SlotRow& s : kSlots) {
        auto slot = rt::make<XyloSlot>(s);
        slot->x = x + slotWidth(s) / 2;
        x += slotWidth(s) + kSlotGap;
        addChild(slot);
    }
    addFrameScript(1, [this] { stop(); });
    stop();
}

XyloSlot* SortingXylophone::slot(std::string_view name) const { return childAs<XyloSlot>(name); }

DragBar::DragBar() : rt::Clip(static_cast<int>(kSlots.size())) {
    mouseEnabled = false;
    mouseChildren = false;
    // Frames by colour, the shortest bar first.
    int f = 1;
    // Walking kSlots backwards gives blue frame 1, pink 2, green 3 and red 4. The labels let a
    // frame be chosen by colour, so callers need not know this order.
    for (auto it = kSlots.rbegin(); it != kSlots.rend(); ++it, ++f) {
        addLabel(f, std::string(it->colour));
        place(f, f, [&s = *it] { return bar(s); });
    }
    addFrameScript(1, [this] { stop(); });
    stop();
}

}  // namespace xylosort
