/*
 * Turns the stroke geometry from tracing::letterArt into timeline art: a clip that shows a letter
 * stroke by stroke, a mask clip with matching frame numbers, and an arrow that glides along a
 * stroke. The clip constructors give place() a small factory for each piece of a frame, and the
 * factories call the drawing helpers above them. Those factories hold references into the geometry
 * that letterArt keeps, so they depend on it staying where it is. The letter and mask clips stop
 * on each frame until moved, whereas an arrow loops by itself once it is past frame 1.
 */
#include "steps/tracing/TracingClips.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

using tracing::Form;
using tracing::LetterArt;

namespace {

constexpr std::array<art::Rgb, 8> kLetterColours = {art::palette::red,    art::palette::orange, art::palette::green,
                                                    art::palette::blue,   art::palette::violet, art::palette::magenta,
                                                    art::palette::teal,   art::palette::sky};
constexpr art::Rgb kWaiting = 0xC9CED8;  // the letter before it is traced
constexpr art::Rgb kCurrent = 0xFFF3B8;  // the stroke to trace now
constexpr art::Rgb kStart = art::palette::green;

// Colours repeat after eight letters: place 0 (A) is red and so is place 8 (I). A capital and its
// small letter share a colour.
art::Rgb colourOf(int place) { return kLetterColours[static_cast<std::size_t>(place) % kLetterColours.size()]; }

std::string classSuffix(Form form, bool mask) { return std::string(form == Form::Capital ? "C" : "S") + (mask ? "M" : ""); }

std::string fieldName(Form form, int place, bool mask) {
    return "letter" + std::string(1, static_cast<char>('A' + place)) + classSuffix(form, mask);
}

void strokeLine(rt::Graphics& g, const std::vector<rt::Point>& pts) {
    if (pts.empty()) return;
    g.moveTo(pts.front().x, pts.front().y);
    for (std::size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].x, pts[i].y);
}

// Shoelace sum: the size is the contour's area, the sign its winding. The square (0,0), (2,0),
// (2,2), (0,2) gives 8 / 2 = 4, and the same points reversed give -4.
double signedArea(const std::vector<rt::Point>& c) {
    double a = 0;
    for (std::size_t i = 0, n = c.size(), j = n - 1; i < n; j = i++) a += (c[j].x - c[i].x) * (c[j].y + c[i].y);
    return a / 2;
}

// An odd number of edges crossed by a ray to the right of p means inside. The comparison of the y
// values comes first because it keeps horizontal edges, whose height of zero would be the divisor,
// out of the division.
bool insidePolygon(const std::vector<rt::Point>& c, rt::Point p) {
    bool in = false;
    for (std::size_t i = 0, n = c.size(), j = n - 1; i < n; j = i++)
        if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            in = !in;
    return in;
}

// The glyph filled one outer contour at a time, each with the counters inside it, so that
// where two of Andika's contours overlap (the arms of K, Y, k) no hole opens. `begin` starts
// each fill.
template <class BeginFill>
void solidGlyph(rt::Graphics& g, const art::GlyphOutline& o, BeginFill begin) {
    // The largest contour is taken as an outer one and its winding decides the rest: the same sign
    // is filled, the opposite sign is a counter. This works whichever way round the font winds its
    // outlines.
    double largest = 0, sign = 1;
    for (const auto& c : o.contours)
        if (std::abs(signedArea(c)) > largest) {
            largest = std::abs(signedArea(c));
            sign = signedArea(c) > 0 ? 1 : -1;
        }
    // Each counter belongs to the smallest outer contour that holds all of it.
    std::vector<std::vector<const std::vector<rt::Point>*>> holes(o.contours.size());
    for (const auto& hole : o.contours) {
        if (hole.size() < 3 || signedArea(hole) * sign >= 0) continue;
        std::size_t best = o.contours.size();
        for (std::size_t i = 0; i < o.contours.size(); ++i) {
            const auto& outer = o.contours[i];
            if (outer.size() < 3 || signedArea(outer) * sign <= 0) continue;
            if (!std::all_of(hole.begin(), hole.end(), [&](rt::Point p) { return insidePolygon(outer, p); })) continue;
            if (best == o.contours.size() || std::abs(signedArea(outer)) < std::abs(signedArea(o.contours[best]))) best = i;
        }
        // When no outer contour holds the whole hole, best is still the list size and the hole is
        // not cut.
        if (best < o.contours.size()) holes[best].push_back(&hole);
    }
    for (std::size_t i = 0; i < o.contours.size(); ++i) {
        const auto& outer = o.contours[i];
        if (outer.size() < 3 || signedArea(outer) * sign <= 0) continue;
        begin(g);
        g.drawPolygon(outer);
        for (const auto* hole : holes[i]) g.drawPolygon(*hole);
        g.endFill();
    }
}

// The gradient spans the ink box of the whole glyph, not of one contour, so contours filled
// separately have the same shade at the same height.
void letterBody(rt::Graphics& g, const art::GlyphOutline& o, art::Rgb colour) {
    solidGlyph(g, o, [&](rt::Graphics& gr) {
        gr.beginLinearGradient({{0.0, art::lighter(colour, 0.42)}, {0.55, colour}, {1.0, art::darker(colour, 0.14)}}, 0,
                               o.ink.top(), 0, o.ink.bottom());
    });
}

// The bands of some strokes in one colour, cut to the letter's outline by a mask.
rt::Ref<rt::Container> bands(const LetterArt& a, int from, int to, art::Rgb colour) {
    // The range is half open: 0 to 2 paints strokes 0 and 1. A band reaches 0.95 stem to either
    // side of its centre line and half a stem is 0.5, so it still covers the letter where the line
    // is 0.45 stem off; the mask trims the excess.
    auto layer = rt::make<rt::Container>();
    layer->mouseEnabled = false;
    auto paint = rt::make<rt::Shape>();
    paint->graphics.lineStyle(a.bandWidth, colour, 1, rt::CapsStyle::Round, rt::JointStyle::Round);
    for (int k = from; k < to && k < static_cast<int>(a.strokes.size()); ++k) strokeLine(paint->graphics, a.strokes[static_cast<std::size_t>(k)].centre);
    paint->graphics.noLine();
    auto cut = rt::make<rt::Shape>();
    solidGlyph(cut->graphics, a.outline, [](rt::Graphics& g) { g.beginFill(0xFFFFFF); });
    layer->addChild(paint);
    layer->addChild(cut);
    paint->setMask(cut);
    return layer;
}

// Frame `k` of a letter with `traced` strokes done: the letter in grey, the strokes done in
// colour, stroke k pale with a dashed centre line; k beyond the strokes: all in colour.
rt::Ref<rt::DisplayObject> letterFrame(Form form, int place, int k, int traced, bool dotSolid) {
    const LetterArt& a = tracing::letterArt(form, place);
    // Converts a size as displayed into clip units: at the capitals' scale of 4.5 the outline of 8
    // is drawn 1.78 wide and shows as 8.
    const double unit = 1 / tracing::formScale(form);
    const art::Rgb colour = colourOf(place);
    auto frame = rt::make<rt::Container>();
    frame->name = "letterArt";
    frame->mouseChildren = false;
    const int strokes = static_cast<int>(a.strokes.size());
    // Traced strokes alone do not finish a letter with a dot: small i keeps its grey body under a
    // coloured band until dotSolid is set.
    const bool finished = traced >= strokes && (a.dotRadius <= 0 || dotSolid);

    // The outline is drawn twice as wide under the fill: only its outer half shows, so the
    // seams where the glyph's contours meet stay hidden.
    auto outline = rt::make<rt::Shape>();
    outline->graphics.lineStyle(8 * unit, art::darker(finished ? colour : kWaiting, 0.35), 1);
    art::addGlyphPath(outline->graphics, a.outline);
    outline->graphics.noLine();
    frame->addChild(outline);
    auto body = rt::make<rt::Shape>();
    letterBody(body->graphics, a.outline, finished ? colour : kWaiting);
    frame->addChild(body);
    if (!finished) {
        if (traced > 0) frame->addChild(bands(a, 0, traced, colour));
        if (k <= strokes) frame->addChild(bands(a, k - 1, k, kCurrent));
    }
    // k counts from 1 and strokes from 0. Past the last stroke, as on frame 2 of i, there is no
    // centre line to read.
    if (!finished && k <= strokes) {
        auto guide = rt::make<rt::Shape>();
        art::dashedPolyline(guide->graphics, a.strokes[static_cast<std::size_t>(k - 1)].centre, false,
                            {.dash = 14 * unit, .gap = 11 * unit, .width = 5 * unit, .colour = art::darker(colour, 0.15)});
        frame->addChild(guide);
    }
    if (a.dotRadius > 0 && (dotSolid || finished)) {
        auto dot = rt::make<rt::Shape>();
        dot->graphics.lineStyle(4 * unit, art::darker(colour, 0.35));
        dot->graphics.beginFill(colour);
        dot->graphics.drawCircle(a.dot.x, a.dot.y, a.dotRadius);
        dot->graphics.endFill();
        frame->addChild(dot);
    }
    return frame;
}

// Needs a stroke with at least one point. With mouseChildren off, a press reports the container's
// name, hit1, and not the unnamed shape inside.
rt::Ref<rt::DisplayObject> startDisc(const tracing::StrokeArt& s, double unit) {
    auto hit = rt::make<rt::Container>();
    hit->name = "hit1";
    hit->mouseChildren = false;
    auto disc = rt::make<rt::Shape>();
    const rt::Point c = s.centre.front();
    disc->graphics.lineStyle(4 * unit, art::palette::white);
    disc->graphics.beginRadialGradient({{0, art::lighter(kStart, 0.35)}, {1, kStart}}, c.x, c.y, s.startRadius,
                                       c.x - s.startRadius * 0.3, c.y - s.startRadius * 0.3);
    disc->graphics.drawCircle(c.x, c.y, s.startRadius);
    disc->graphics.endFill();
    disc->graphics.noLine();
    disc->graphics.beginFill(art::palette::white);
    disc->graphics.drawCircle(c.x, c.y, s.startRadius * 0.28);
    disc->graphics.endFill();
    hit->addChild(disc);
    return hit;
}

rt::Ref<rt::DisplayObject> area(const std::string& name, const rt::Rect& r) {
    auto s = rt::make<rt::Shape>();
    s->name = name;
    s->graphics.beginFill(0xFFFFFF, 0);
    s->graphics.drawRect(r.x, r.y, r.width, r.height);
    s->graphics.endFill();
    return s;
}

// The dot of i and j waiting for its tap: pale and pulsing. Its inner art takes the
// presses and has the same name, so a press on it reports "whiteMC".
class WaitingDot : public rt::Clip {
public:
    static constexpr int kFrames = 24;
    WaitingDot(rt::Point c, double r, double unit) : rt::Clip(kFrames) {
        name = "whiteMC";
        alpha = 0.45;
        auto inner = rt::make<rt::Container>();
        inner->name = "whiteMC";
        inner->mouseChildren = false;
        // The disc is drawn round the container's origin and the container moved to the dot, so
        // scaling swells it about its own middle; drawn at c, it would drift as it pulsed.
        inner->x = c.x;
        inner->y = c.y;
        auto disc = rt::make<rt::Shape>();
        disc->graphics.lineStyle(4 * unit, art::palette::white);
        disc->graphics.beginFill(art::palette::yellow);
        // Large enough for a small finger, whatever the letter's dot.
        disc->graphics.drawCircle(0, 0, std::max(r, 30 * unit));
        disc->graphics.endFill();
        inner->addChild(disc);
        inner_ = inner.get();
        addChild(inner);
    }

protected:
    void poseFrame(int frame) override {
        // One sine wave per loop: scale 1 on frame 1, 1.12 on frame 7, 0.88 on frame 19.
        if (inner_) inner_->scaleX = inner_->scaleY = 1 + 0.12 * std::sin(2 * M_PI * (frame - 1) / kFrames);
    }

private:
    rt::DisplayObject* inner_ = nullptr;
};

// Which arrow each letter's strokes use.
int arrowKind(Form form, int place, int stroke) {
    const char c = static_cast<char>((form == Form::Capital ? 'A' : 'a') + place);
    // Strokes after the first use kind 0 whatever the letter. For the first, case matters: s gives
    // 1, S gives 8.
    if (stroke > 0) return 0;
    switch (c) {
        case 's': return 1;
        case 'I': return 2;
        case 'M': return 3;
        case 'i': case 'l': return 4;
        case 'b': case 'B': case 'P': case 'R': case 'D': return 5;
        case 'm': case 'n': case 'h': case 'r': return 6;
        case 'a': case 'A': case 'd': case 'q': return 7;
        case 'S': case 'C': case 'G': case 'c': case 'e': return 8;
        case 'o': case 'O': case 'Q': return 9;
        case 'F': case 'E': case 'f': case 't': return 10;
        case 'z': case 'Z': case 'w': case 'W': return 11;
        case 'g': case 'y': return 12;
        case 'j': case 'J': case 'u': case 'U': return 13;
        default: return 0;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TraceLetterClip::TraceLetterClip(Form form, int letter) : rt::Clip(tracing::finishedFrame(form, letter)), form_(form), place_(letter) {
    name = fieldName(form, letter, false);
    // Refers into the geometry cache, whose entries stay put once built. The factories capture a
    // and s by reference, so a local copy of either would dangle once the constructor has
    // returned.
    const LetterArt& a = tracing::letterArt(form, letter);
    const auto& r = rules();
    const double unit = 1 / tracing::formScale(form);
    const int strokes = static_cast<int>(a.strokes.size());
    for (int k = 1; k <= strokes; ++k) {
        const auto& s = a.strokes[static_cast<std::size_t>(k - 1)];
        place(k, k, [form, letter, k] { return letterFrame(form, letter, k, k - 1, false); });
        // The areas lie under the start disc, which takes the press that begins the stroke.
        for (std::size_t i = 0; i < s.areas.size(); ++i)
            place(k, k, [&s, i] { return area("hit" + std::to_string(i + 2), s.areas[i]); });
        // No-go letters have 7 checkpoints, so their areas end at hit7 and the name hit8 is free.
        // With 8 or more, two areas would be called hit8.
        if (r.noGo && k == 1) place(k, k, [&a] { return area("hit8", a.noGo); });
        place(k, k, [&s, unit] { return startDisc(s, unit); });
        const int kind = arrowKind(form, letter, k - 1);
        place(k, k, [&s, unit, kind] {
            auto arrow = rt::make<TraceArrow>(TraceArrow::kinds()[static_cast<std::size_t>(kind)], s.centre, unit);
            arrow->name = "arrow";
            return rt::Ref<rt::DisplayObject>(arrow);
        });
    }
    const int last = totalFrames();
    if (r.dot) {
        // Letters with a dot have one drawn stroke, which leaves frames 2 and 3 for the dot: 2
        // waits for the tap and 3 shows it filled in.
        place(2, 2, [form, letter] { return letterFrame(form, letter, 2, 1, false); });
        place(2, 2, [&a, unit] { return rt::Ref<rt::DisplayObject>(rt::make<WaitingDot>(a.dot, a.dotRadius, unit)); });
        place(3, 3, [form, letter] { return letterFrame(form, letter, 3, 1, true); });
    }
    // 99 exceeds the stroke count of every letter, so the whole letter counts as traced.
    place(last, last, [form, letter, last] { return letterFrame(form, letter, last, 99, true); });
    // The clip moves only when a step moves it.
    for (int f = 1; f <= last; ++f) addFrameScript(f, [this] { stop(); });
    stop();
}

std::string TraceLetterClip::className() const {
    return "TraceLetter" + std::string(1, static_cast<char>('A' + place_)) + classSuffix(form_, false);
}

TraceLetterMask::TraceLetterMask(Form form, int letter)
    : rt::Clip(tracing::finishedFrame(form, letter)), form_(form), place_(letter) {
    name = fieldName(form, letter, true);
    const LetterArt& a = tracing::letterArt(form, letter);
    // Frame k matches frame k of TraceLetterClip, so both clips must be on the same frame for the
    // line to show in the right band. Frames after the last stroke get no band.
    for (int k = 1; k <= static_cast<int>(a.strokes.size()); ++k)
        place(k, k, [&a, k] { return rt::Ref<rt::DisplayObject>(bands(a, k - 1, k, art::palette::white)); });
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
    stop();
}

std::string TraceLetterMask::className() const {
    return "TraceLetter" + std::string(1, static_cast<char>('A' + place_)) + classSuffix(form_, true);
}

// ---------------------------------------------------------------------------------------------

const std::vector<TraceArrow::Kind>& TraceArrow::kinds() {
    static const std::vector<Kind> k = {
        {"aerow_anime_stright_copy2_2032", 25}, {"apper_anime_small_aerow__s_2122", 37},
        {"aerow_anime_i_copy7_2125", 24},       {"aerow_anime_m_copy2_2129", 18},
        {"aerow_anime_i__2136", 22},            {"aerow_anime_b__2145", 27},
        {"aerow_anime_m__2155", 17},            {"aerow_anime_aacopy_2161", 23},
        {"aerow_anime_i_copy8_2164", 51},       {"aerow_anime_round_o_small__2172", 40},
        {"aerow_anime_F_2181", 30},             {"aerow_anime_z_smallcopy4_2185", 38},
        {"aerow_anime_g_copy_2215", 21},        {"aerow_anime_j__2219", 26},
    };
    return k;
}

TraceArrow::TraceArrow(const Kind& kind, std::vector<rt::Point> path, double scale)
    : rt::Clip(kind.loopFrame), kind_(kind), path_(std::move(path)) {
    // The arrow is placed above the start disc, so it has to let presses through.
    mouseEnabled = false;
    mouseChildren = false;
    // at_[i] is the distance along the path to point i: (0,0), (3,4), (3,10) give 0, 5, 11.
    // poseFrame uses it to move at an even speed however the points are spaced.
    at_.assign(path_.size(), 0);
    for (std::size_t i = 1; i < path_.size(); ++i)
        at_[i] = at_[i - 1] + std::hypot(path_[i].x - path_[i - 1].x, path_[i].y - path_[i - 1].y);
    auto shape = art::arrow(54 * scale, 24 * scale, art::palette::orange);
    shape->alpha = 0.92;
    if (kind_.className == "apper_anime_small_aerow__s_2122") {
        // This one holds its drawing in a clip of its own.
        auto inner = rt::make<rt::Clip>(1);
        inner->name = "arrow";
        inner->addChild(shape);
        body_ = inner.get();
        addChild(inner);
    } else {
        body_ = shape.get();
        addChild(shape);
    }
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kind_.loopFrame, [this] { gotoAndPlay(2); });
    // Posed by hand, because a base constructor cannot reach this class's override.
    poseFrame(1);
    stop();
}

void TraceArrow::poseFrame(int frame) {
    if (!body_ || path_.size() < 2) return;
    const double total = at_.back();
    // On frame 1 the arrow is parked 18% along. From frame 2, t runs from 0 to 1 and arrives one
    // frame before the loop frame: with loopFrame 25, frame 2 gives 0, frame 13 gives 11 / 22 =
    // 0.5 and frame 24 gives 1.
    const double t = frame <= 1 ? 0.18 : std::clamp((frame - 2) / std::max(1.0, kind_.loopFrame - 3.0), 0.0, 1.0);
    const double want = total * t;
    std::size_t i = 1;
    while (i + 1 < path_.size() && at_[i] < want) ++i;
    const rt::Point a = path_[i - 1], b = path_[i];
    const double seg = at_[i] - at_[i - 1];
    // Repeated points make a segment of length 0; f is then 0 so that nothing is divided by it.
    const double f = seg > 0 ? std::clamp((want - at_[i - 1]) / seg, 0.0, 1.0) : 0;
    body_->x = a.x + (b.x - a.x) * f;
    body_->y = a.y + (b.y - a.y) * f;
    body_->rotation = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
    // Faint as it sets out and as it arrives.
    body_->alpha = frame <= 1 ? 0.9 : std::min(1.0, std::min(t, 1 - t) * 6 + 0.25);
}
