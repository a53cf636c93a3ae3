/*
 * Builds each dot-to-dot drawing as a clip whose timeline is its progress: the step moves it one
 * frame per right tap, and that frame starts the next line segment. The last segment starts the
 * splash, the splash calls the step's alphaAnim, and the step then moves the drawing to its
 * picture frame and plays the picture, which ends in displayArrow. Hint, splash and picture find
 * the step two parents up and keep their counters there, so a drawing must be a direct child of
 * the step.
 */
#include "steps/step9/LineDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Labels.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/step9/DotLayout.h"
#include "steps/step9/DotPictures.h"
#include "steps/step9/YPStep9.h"

namespace pal = art::palette;
using SC = SoundIds;

namespace {

constexpr double kDotRadius = 17;
constexpr double kLabelGap = 44;
constexpr art::Rgb kLine = 0x2F3A56;

rt::Ref<rt::Shape> shape(auto&& draw) {
    auto s = rt::make<rt::Shape>();
    draw(s->graphics);
    return s;
}

// Climbs `levels` parents: from a hint, 2 means drawing, then step. The result is null when the
// chain is too short or the ancestor is another type, so callers test it before use.
YPStep9* stepAbove(const rt::DisplayObject* o, int levels) {
    const rt::DisplayObject* p = o;
    for (int i = 0; i < levels && p; ++i) p = p->parent();
    return p ? dynamic_cast<YPStep9*>(const_cast<rt::DisplayObject*>(p)) : nullptr;
}

rt::Point dotAt(const step9::DotRow& d) { return {d.x, d.y}; }

// A dot "hitX": a bright disc with a white rim over a 68 px touch circle.
rt::Ref<rt::DisplayObject> makeDot(const step9::DotRow& d, int order) {
    auto dot = rt::make<rt::Clip>(1);
    dot->stop();
    dot->name = std::string("hit") + d.letter;
    // Taps must be reported under the dot's own name, since the step compares the target name with
    // its list of "hitX" names.
    dot->mouseChildren = false;
    dot->x = d.x;
    dot->y = d.y;
    dot->addChild(shape([order](rt::Graphics& g) {
        g.beginFill(pal::white, 0);
        g.drawCircle(0, 0, step9::kDotHitRadius);
        g.endFill();
        // The modulo repeats the rainbow from its start when a drawing has more dots than there
        // are colours.
        const art::Rgb c = art::kRainbow[static_cast<std::size_t>(order) % art::kRainbow.size()];
        g.lineStyle(4, pal::white);
        g.beginFill(c);
        g.drawCircle(0, 0, kDotRadius);
        g.endFill();
        g.noLine();
        g.beginFill(pal::white, 0.55);
        g.drawCircle(-5, -6, 5);
        g.endFill();
    }));
    return dot;
}

// The layer of labels, one beside each dot, capital or small.
rt::Ref<rt::DisplayObject> makeLabels(std::span<const step9::DotRow> dots, bool capital) {
    auto layer = rt::make<rt::Container>();
    // AllRandom looks up these two names to hide the layer that is not wanted.
    layer->name = capital ? "cLetters" : "sLetters";
    layer->mouseEnabled = false;
    layer->mouseChildren = false;
    for (const step9::DotRow& d : dots) {
        // The rows hold capitals, so the small letter is found by offset: 'D' - 'A' + 'a' gives
        // 'd'. The trailing 0 ends the string.
        const char glyph[2] = {capital ? d.letter : static_cast<char>(d.letter - 'A' + 'a'), 0};
        auto letter = art::letterShape(glyph, 30, {.colour = pal::blue});
        double dx = 0, dy = 0;
        switch (d.side) {
            case 'L': dx = -kLabelGap; break;
            case 'R': dx = kLabelGap; break;
            case 'T': dy = -kLabelGap; break;
            default: dy = kLabelGap; break;
        }
        letter->x = d.x + dx;
        letter->y = d.y + dy;
        layer->addChild(letter);
    }
    return layer;
}

// A faint dashed path through the dots: the shape to be drawn.
rt::Ref<rt::DisplayObject> makeGuide(std::span<const step9::DotRow> dots) {
    auto guide = shape([dots](rt::Graphics& g) {
        g.lineStyle(3, pal::grey, 0.9);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const rt::Point a = dotAt(dots[i]);
            // The modulo pairs the last dot with the first, which closes the outline.
            const rt::Point b = dotAt(dots[(i + 1) % dots.size()]);
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            // Dashes of 7 px start every 14 px, and the last is cut at the dot: a 32 px side gets
            // 0-7, 14-21 and 28-32. Two dots on the same spot give length 0, so the loop is
            // skipped and nothing is divided by it.
            for (double s = 0; s < len; s += 14) {
                const double t0 = s / len, t1 = std::min(1.0, (s + 7) / len);
                g.moveTo(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0);
                g.lineTo(a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1);
            }
        }
        g.noLine();
    });
    guide->name = "guide";
    return guide;
}

// A segment "animX": the line into dot k grows over kSegmentFrames, then holds; the first
// rings the first dot, the last also closes the outline and hands over to animLast.
class Segment : public rt::Clip {
public:
    // The clip must be long enough for both the drawing and the hand-over: the umbrella's last
    // segment gets max(10, 23) = 23 frames. A handOver of 0 marks a segment that just stops.
    Segment(char letter, std::vector<rt::Point> path, int length, int handOver)
        : rt::Clip(std::max(length, handOver)), path_(std::move(path)) {
        name = std::string("anim") + letter;
        mouseEnabled = false;
        mouseChildren = false;
        line_ = add(rt::make<rt::Shape>());
        // Rests here, with nothing drawn, until the drawing's frame script sends it to frame 2.
        addFrameScript(1, [this] { stop(); });
        if (handOver > 0) {
            addFrameScript(handOver, [this] {
                stop();
                // animLast is placed only on frame n + 2 of the drawing, the same frame that
                // starts the last segment, so it can be found while the drawing stays there.
                if (auto* drawing = dynamic_cast<rt::Clip*>(parent()))
                    if (auto* last = dynamic_cast<rt::Clip*>(drawing->getChildByName("animLast"))) last->gotoAndPlay(2);
            });
        } else {
            addFrameScript(std::max(length, 2), [this] { stop(); });
        }
        stop();
    }

protected:
    void poseFrame(int frame) override {
        rt::Graphics& g = line_->graphics;
        g.clear();
        if (frame < 2 || path_.empty()) return;
        // Frame 2 shows 1/8 of the line and frame 9 all of it; later frames are held at 1. That is
        // why yarn can hand over as early as frame 9.
        const double t = std::min(1.0, (frame - 1) / double(step9::kSegmentFrames));
        // A single point means the first segment, which has no line to draw: a ring grows round
        // the dot from radius 18 to 25.
        if (path_.size() == 1) {
            g.lineStyle(6, kLine);
            g.drawCircle(path_[0].x, path_[0].y, kDotRadius + 8 * t);
            g.noLine();
            return;
        }
        // Grows along the whole path (one or two lines) in step.
        double total = 0;
        for (std::size_t i = 1; i < path_.size(); ++i)
            total += std::hypot(path_[i].x - path_[i - 1].x, path_[i].y - path_[i - 1].y);
        // The length still to be drawn is spent line by line. With lines of 100 and 60 at frame 7,
        // t is 0.75 and left is 120: the first line is drawn whole and the second for 20 of its
        // 60.
        double left = total * t;
        g.lineStyle(9, kLine, 1, rt::CapsStyle::Round);
        g.moveTo(path_[0].x, path_[0].y);
        for (std::size_t i = 1; i < path_.size() && left > 0; ++i) {
            const rt::Point a = path_[i - 1], b = path_[i];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            // The tiny lower bound avoids a division by zero when two neighbouring points
            // coincide.
            const double u = std::min(1.0, left / std::max(1e-9, len));
            g.lineTo(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u);
            left -= len;
        }
        g.noLine();
    }

private:
    std::vector<rt::Point> path_;
    rt::Shape* line_ = nullptr;
};

// How a picture moves over its pass.
enum class Motion { Bounce, Hop, Drive, Fly, Flap, Wobble, Shake, Lift, Pulse, Drop, Spin };

// Words that are not listed, such as pumpkin and key, get Bounce.
Motion motionOf(std::string_view word) {
    struct M {
        std::string_view word;
        Motion motion;
    };
    static constexpr M kMotions[] = {
        {"aeroplane", Motion::Fly},   {"butterfly", Motion::Flap}, {"car", Motion::Drive},    {"duck", Motion::Wobble},
        {"elephant", Motion::Wobble}, {"frog", Motion::Hop},       {"grapes", Motion::Pulse}, {"kangaroo", Motion::Hop},
        {"mobile", Motion::Shake},    {"nuts", Motion::Drop},      {"ostrich", Motion::Drive}, {"pencil", Motion::Wobble},
        {"rocket", Motion::Lift},     {"tomato", Motion::Bounce},  {"van", Motion::Drive},    {"zebra", Motion::Hop},
        {"wallclock", Motion::Shake}, {"kite", Motion::Fly},       {"penguin", Motion::Wobble}, {"yarn", Motion::Spin},
        {"umbrella", Motion::Wobble}, {"house", Motion::Pulse},    {"spoon", Motion::Wobble},
    };
    for (const M& m : kMotions)
        if (m.word == word) return m.motion;
    return Motion::Bounce;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

FirstDotHint::FirstDotHint() : rt::Clip(kFrames) {
    name = "firstGreen";
    mouseEnabled = false;
    mouseChildren = false;
    addChild(shape([](rt::Graphics& g) {
        g.lineStyle(7, pal::green);
        g.drawCircle(0, 0, kDotRadius + 9);
        g.noLine();
    }));
    // The clip loops, so this runs at the start of each blink. park() also lands on frame 1 and
    // sets parking_ so that going there stays silent.
    addFrameScript(1, [this] {
        if (parking_) return;
        if (YPStep9* step = stepAbove(this, 2); step && step->gCntr == 0) step->playEffects("greenSignal");
    });
    addFrameScript(11, [this] {
        if (YPStep9* step = stepAbove(this, 2); step && ++step->gCntr >= 4) step->gCntr = 0;
    });
    poseFrame(1);
}

// The flag covers only the jump itself; it is cleared again so that a later play can ask for its
// signal.
void FirstDotHint::park() {
    parking_ = true;
    gotoAndStop(1);
    parking_ = false;
}

void FirstDotHint::poseFrame(int frame) {
    rt::DisplayObject* ring = getChildAt(0);
    // Frame 1 is also part of the running blink, so the ring is hidden there only when the clip is
    // stopped.
    const bool resting = frame == 1 && !isPlaying();
    // Half a sine over the 14 frames: 0 at both ends, so the loop has no jump, and close to 1 in
    // the middle, where the ring is nearly opaque and about 1.25 times its size.
    const double t = std::sin(std::numbers::pi * (frame - 1) / (kFrames - 1));
    ring->visible = !resting;
    ring->alpha = 0.35 + 0.65 * t;
    ring->scaleX = ring->scaleY = 0.9 + 0.35 * t;
}

TouchAnimLast::TouchAnimLast() : rt::Clip(kFrames) {
    name = "animLast";
    mouseEnabled = false;
    mouseChildren = false;
    addChild(art::burst(150, pal::yellow));
    addChild(art::burst(95, pal::orange));
    // Waits unseen on frame 1 until the last segment hands over with gotoAndPlay(2), which also
    // sets off the sound.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [] { sounds::play(SC::SOUND_SPLASHSOUND); });
    // The clip stops here and holds this pose behind the reveal; playing does not reach the frames
    // after it. With no step above, the splash still stops but reveals nothing.
    addFrameScript(kRevealFrame, [this] {
        stop();
        YPStep9* step = stepAbove(this, 2);
        if (!step) return;
        step->alphaAnim();
        if (auto* drawing = dynamic_cast<rt::Container*>(parent()))
            if (rt::DisplayObject* hint = drawing->getChildByName("firstGreen")) hint->visible = false;
    });
    stop();
    poseFrame(1);
}

void TouchAnimLast::poseFrame(int frame) {
    // Runs from 0 at frame 2 to 1 at frame 17. On frame 1 it is slightly negative, which the clamp
    // absorbs for the scale while the bursts are hidden. They grow from 0.2 to 1.2 and turn 12
    // degrees in opposite directions.
    const double t = (frame - 2) / double(kRevealFrame - 2);
    for (int i = 0; i < numChildren(); ++i) {
        rt::DisplayObject* b = getChildAt(i);
        b->visible = frame >= 2;
        b->scaleX = b->scaleY = 0.2 + 1.0 * std::clamp(t, 0.0, 1.0);
        b->alpha = frame >= kRevealFrame ? 0.4 : 0.9;
        b->rotation = 12 * t * (i ? -1 : 1);
    }
}

// ---------------------------------------------------------------------------------------------

PictureClip::PictureClip(const step9::DrawingRow& row)
    : rt::Clip(std::max(2, step9::pictureOf(row.word).passEnd)), row_(&row), picture_(&step9::pictureOf(row.word)) {
    name = "objMC";
    mouseEnabled = false;
    mouseChildren = false;
    auto holder = rt::make<rt::Container>();
    // The picture point minus the drawing's origin gives the place inside the drawing. The picture
    // is centred on (0, 0) of this holder, so turning and scaling the holder pivots about the
    // picture's middle.
    holder->x = step9::kPictureX - step9::kOriginX;
    holder->y = step9::kPictureY - step9::kOriginY;
    holder->addChild(step9::dotPicture(row.word, step9::pictureSizeOf(row.number)));
    art_ = addChild(holder);
    addFrameScript(1, [this] { stop(); });
    for (int f = 2; f <= totalFrames(); ++f) {
        // Frame 2 always gets a script because the FinishedPasses rule is tested there; soundAt
        // decides again whether anything plays. Zebra gets scripts on 2, 4, 15 and 28. An unused
        // frame value of 0 matches nothing, as the loop starts at 2.
        const bool sounds = f == picture_->soundFrame || f == picture_->secondFrame || f == 2;
        const bool ends = f == picture_->passEnd;
        if (!sounds && !ends) continue;
        addFrameScript(f, [this, f, ends] {
            soundAt(f);
            if (ends) passEnded();
        });
    }
    stop();
}

YPStep9* PictureClip::step() const { return stepAbove(this, 2); }

// Plays the row's sound if its rule picks this frame and pass. Without a step or a sound it does
// nothing, and the counters stay as they are.
void PictureClip::soundAt(int frame) {
    YPStep9* s = step();
    const step9::PictureRow& p = *picture_;
    if (!s || p.sound < 0) return;
    using W = step9::PictureRow::When;
    const auto listed = [&](int v) { return v == p.passList[0] || v == p.passList[1]; };
    switch (p.when) {
        case W::EveryPass:
            if (frame == p.soundFrame || frame == p.secondFrame) sounds::play(p.sound);
            break;
        case W::FinishedPasses:
            // loopCntD1 holds the passes already finished. Counting from 0, duck's list {0, 2}
            // picks the first and third passes.
            if (frame == 2 && listed(s->loopCntD1)) sounds::play(p.sound);
            break;
        case W::StartedPasses:
            // The frame test must come first: it lets loopCntH go up once per pass, not at every
            // scripted frame. Counting from 0, van's list {1, 4} picks the first and fourth
            // passes.
            if (frame == p.soundFrame && listed(++s->loopCntH)) sounds::play(p.sound);
            break;
        case W::None: break;
    }
}

// Replays from frame 2 until the row's passes are done, then tells the step. Duck with 3 passes
// counts 1 and 2 and replays, then reaches 3 and ends. A row that does not count ends after one
// pass and leaves loopCntD1 alone.
void PictureClip::passEnded() {
    stop();
    YPStep9* s = step();
    if (!s) return;
    const step9::PictureRow& p = *picture_;
    if (p.counts) {
        ++s->loopCntD1;
        if (s->loopCntD1 < p.passes) {
            gotoAndPlay(2);
            return;
        }
    }
    if (p.stopsSound && p.sound >= 0) sounds::stop(p.sound);
    if (p.parks) gotoAndStop(1);
    // Comes last because displayArrow sets loopCntD1 back to 0, so the count must no longer be
    // needed.
    s->displayArrow();
}

void PictureClip::poseFrame(int frame) {
    // art_ is null until the constructor has built the holder.
    if (!art_) return;
    // Runs from 0 at frame 2 to 1 at passEnd: with passEnd 6, frames 2 to 6 give 0, 0.25, 0.5,
    // 0.75 and 1. The max keeps the divisor above zero for a pass that ends on frame 2.
    const double t = frame <= 1 ? 0 : (frame - 2) / double(std::max(1, picture_->passEnd - 2));
    const double wave = std::sin(2 * std::numbers::pi * t);
    const double arc = std::sin(std::numbers::pi * t);
    rt::DisplayObject& a = *art_;
    const double baseX = step9::kPictureX - step9::kOriginX, baseY = step9::kPictureY - step9::kOriginY;
    // Each frame starts again from the rest pose, so motions do not add up and a parked picture is
    // upright and in place.
    a.x = baseX;
    a.y = baseY;
    a.rotation = 0;
    a.scaleX = a.scaleY = 1;
    if (frame <= 1) return;
    // Each motion is back at the rest pose when t is 0 or 1 (Spin after a full turn), so repeated
    // passes join without a jump. A new motion should keep to this.
    switch (motionOf(row_->word)) {
        case Motion::Bounce: a.y = baseY - 30 * arc; break;
        case Motion::Hop: a.y = baseY - 60 * arc; a.rotation = -6 * wave; break;
        case Motion::Drive: a.x = baseX + 40 * wave; a.y = baseY - 4 * std::abs(std::sin(8 * std::numbers::pi * t)); break;
        case Motion::Fly: a.x = baseX + 50 * wave; a.y = baseY - 30 * std::sin(4 * std::numbers::pi * t); a.rotation = 8 * wave; break;
        case Motion::Flap: a.scaleX = 1 - 0.35 * std::abs(std::sin(2 * std::numbers::pi * t)); a.y = baseY - 20 * arc; break;
        case Motion::Wobble: a.rotation = 10 * wave; break;
        case Motion::Shake: a.rotation = 6 * std::sin(10 * std::numbers::pi * t); break;
        case Motion::Lift: a.y = baseY - 50 * arc; a.scaleX = 1 + 0.03 * std::sin(20 * std::numbers::pi * t); break;
        case Motion::Pulse: a.scaleX = a.scaleY = 1 + 0.12 * arc; break;
        case Motion::Drop: a.y = baseY - 40 * (1 - std::abs(2 * t - 1)); break;
        case Motion::Spin: a.rotation = 360 * t; break;
    }
}

// ---------------------------------------------------------------------------------------------

LineDrawing::LineDrawing(int number) : rt::Clip(1) {
    const int index = step9::drawingIndex(number);
    // An unknown number gives index -1, which the max turns into row 0, the umbrella.
    row_ = &step9::kDrawings[static_cast<std::size_t>(std::max(0, index))];
    const step9::DrawingRow& row = *row_;
    const int n = row.dots;
    // For n dots: frame 1 rests, frame 2 waits for the first tap, frames 3 to n + 2 draw the
    // segments and n + 3 shows the picture. The umbrella with 11 dots has 14 frames.
    setTotalFrames(n + 3);
    name = "LineDrawing" + std::to_string(row.number);
    // The placement functions below keep this span, so the dot rows must outlive the drawing.
    const std::span<const step9::DotRow> dots = step9::dotsOf(row.number);

    place(1, n + 2, [dots] { return makeGuide(dots); });
    for (int k = 0; k < n && k < static_cast<int>(dots.size()); ++k) {
        const char segment = static_cast<char>(row.firstSegment + k);
        std::vector<rt::Point> path;
        // The first path is one dot, the later ones run from the previous dot, and the last goes
        // on to the first dot. Spoon's six are animP with dot 0, animQ with 0-1, and so on to
        // animU with 4-5-0.
        if (k > 0) path.push_back(dotAt(dots[static_cast<std::size_t>(k - 1)]));
        path.push_back(dotAt(dots[static_cast<std::size_t>(k)]));
        const bool last = k == n - 1;
        if (last) path.push_back(dotAt(dots[0]));
        const int handOver = last ? row.handOver : 0;
        place(1, n + 2, [segment, path, handOver] {
            return rt::Ref<rt::DisplayObject>(rt::make<Segment>(segment, path, step9::kSegmentFrames + 2, handOver));
        });
    }
    for (int k = 0; k < static_cast<int>(dots.size()); ++k) {
        const step9::DotRow d = dots[static_cast<std::size_t>(k)];
        place(1, n + 2, [d, k] { return makeDot(d, k); });
    }
    place(1, n + 2, [dots] { return makeLabels(dots, true); });
    place(1, n + 2, [dots] { return makeLabels(dots, false); });
    if (!dots.empty()) {
        const step9::DotRow first = dots[0];
        // Starts at frame 2, so there is no ring or signal while the drawing fades in on frame 1.
        place(2, n + 2, [first] {
            auto hint = rt::make<FirstDotHint>();
            hint->x = first.x;
            hint->y = first.y;
            return rt::Ref<rt::DisplayObject>(hint);
        });
    }
    place(n + 2, n + 2, [] {
        auto splash = rt::make<TouchAnimLast>();
        splash->x = step9::kPictureX - step9::kOriginX;
        splash->y = step9::kPictureY - step9::kOriginY;
        return rt::Ref<rt::DisplayObject>(splash);
    });
    place(n + 3, n + 3, [this] { return rt::Ref<rt::DisplayObject>(rt::make<PictureClip>(*row_)); });

    addFrameScript(1, [this] { stop(); });
    for (int k = 1; k <= n; ++k) {
        const std::string segment = std::string("anim") + static_cast<char>(row.firstSegment + k - 1);
        // These scripts do not stop the drawing: the step moves it with gotoAndStop and nextFrame,
        // one frame at a time. For the umbrella, frame 3 starts animA and frame 13 starts animK.
        addFrameScript(k + 2, [this, segment] {
            if (auto* s = dynamic_cast<rt::Clip*>(getChildByName(segment))) s->gotoAndPlay(2);
        });
    }
    stop();
}

// Spoon gives hitS to hitX. makeDot takes its names from the dot rows instead, so both tables must
// agree on letters and order or a tap would not match.
std::vector<std::string> LineDrawing::dotNames() const {
    std::vector<std::string> names;
    for (int k = 0; k < row_->dots; ++k) names.push_back(std::string("hit") + static_cast<char>(row_->firstDot + k));
    return names;
}

namespace {

// Gives every numbered class a maker of the same signature, so that one table can hold them all.
template <class T>
rt::Ref<LineDrawing> makeAs() {
    return rt::make<T>();
}

struct DrawingMaker {
    int number;
    rt::Ref<LineDrawing> (*make)();
};

// A new drawing needs an entry here, its class in the header and a row in kDrawings; without the
// row its constructor would fall back to the umbrella.
constexpr DrawingMaker kMakers[] = {
    {1, makeAs<LineDrawing1>},   {2, makeAs<LineDrawing2>},   {3, makeAs<LineDrawing3>},   {4, makeAs<LineDrawing4>},
    {5, makeAs<LineDrawing5>},   {6, makeAs<LineDrawing6>},   {7, makeAs<LineDrawing7>},   {8, makeAs<LineDrawing8>},
    {9, makeAs<LineDrawing9>},   {11, makeAs<LineDrawing11>}, {12, makeAs<LineDrawing12>}, {13, makeAs<LineDrawing13>},
    {14, makeAs<LineDrawing14>}, {15, makeAs<LineDrawing15>}, {16, makeAs<LineDrawing16>}, {17, makeAs<LineDrawing17>},
    {18, makeAs<LineDrawing18>}, {19, makeAs<LineDrawing19>}, {20, makeAs<LineDrawing20>}, {21, makeAs<LineDrawing21>},
    {22, makeAs<LineDrawing22>}, {23, makeAs<LineDrawing23>}, {24, makeAs<LineDrawing24>}, {25, makeAs<LineDrawing25>},
    {26, makeAs<LineDrawing26>}, {27, makeAs<LineDrawing27>}, {28, makeAs<LineDrawing28>}, {29, makeAs<LineDrawing29>},
    {30, makeAs<LineDrawing30>}, {31, makeAs<LineDrawing31>}, {32, makeAs<LineDrawing32>}, {33, makeAs<LineDrawing33>},
    {34, makeAs<LineDrawing34>}, {35, makeAs<LineDrawing35>},
};

}  // namespace

rt::Ref<LineDrawing> makeLineDrawing(int number) {
    for (const DrawingMaker& m : kMakers)
        if (m.number == number) return m.make();
    return nullptr;
}
