/*
 * Draws drums, cymbals, piano keys and xylophone parts as vector shapes and poses the playable
 * ones by frame. DrumPad and HeldKey hold their shapes as children, and poseFrame() moves, scales,
 * shows or hides those children for the frame it is given, so sending the clip to a frame is all a
 * caller needs to do. The key builders make a face, a lit overlay and, when asked, a cue of
 * matching size, then hand them to HeldKey, which stacks them in that order.
 */
#include "minigames/InstrumentArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace minigames {

namespace {

using rt::GradientStop;

// A drum seen a little from above: the coloured shell with its rims and lugs, and the
// cream head on top. `size` is the head's width.
void drawDrum(rt::Graphics& g, double size, art::Rgb colour) {
    // The drum is centred on (0, 0). With size 100 the head is 34 high and the shell 55, so top is
    // -44.5 and the shell's sides run from -27.5 to 27.5. The bottom curve's control point lies at
    // 61.5, which brings its lowest point to 44.5, level with top on the other side.
    const double w = size, headH = size * 0.34, shellH = size * 0.55;
    const double top = -shellH / 2 - headH / 2;
    g.lineStyle(4, art::darker(colour, 0.45));
    g.beginLinearGradient({{0, art::darker(colour, 0.15)}, {0.35, art::lighter(colour, 0.25)}, {1, art::darker(colour, 0.3)}},
                          -w / 2, 0, w / 2, 0);
    g.moveTo(-w / 2, top + headH / 2);
    g.lineTo(-w / 2, top + headH / 2 + shellH);
    g.curveTo(0, top + headH + shellH + headH / 2, w / 2, top + headH / 2 + shellH);
    g.lineTo(w / 2, top + headH / 2);
    g.closePath();
    g.endFill();
    // Lugs down the shell.
    g.lineStyle(0);
    // Five lugs, 8 wide, spaced by w / 5.5: with w 110 their centres are at -40, -20, 0, 20 and
    // 40, inside the shell's edges at -55 and 55.
    for (int i = -2; i <= 2; ++i) {
        g.beginFill(art::palette::white, 0.85);
        g.drawRoundRect(i * w / 5.5 - 4, top + headH / 2 + shellH * 0.3, 8, shellH * 0.4, 6);
        g.endFill();
    }
    // The head with its silver rim.
    g.lineStyle(5, 0xB9C2CC);
    // Drawn after the shell, so the ellipse covers the straight line that closes the shell's
    // outline at the top.
    g.beginRadialGradient({{0, 0xFFFDF4}, {1, 0xEFE3C8}}, -w * 0.1, top, w / 2, -w * 0.1, top - headH * 0.2);
    g.drawEllipse(-w / 2, top, w, headH);
    g.endFill();
}

// A golden cymbal on its stand.
void drawCymbal(rt::Graphics& g, double size) {
    const double w = size, h = size * 0.26;
    // The stand goes first so that the plate, centred on (0, 0), hides its upper end. The small
    // bell goes on last.
    g.lineStyle(5, 0x7D8794);
    g.moveTo(0, 0);
    g.lineTo(0, size * 0.75);
    g.lineStyle(3, art::darker(art::palette::gold, 0.4));
    g.beginRadialGradient({{0, 0xFFF3B0}, {0.6, art::palette::gold}, {1, art::darker(art::palette::gold, 0.2)}}, 0, -h * 0.2,
                          w / 2, -w * 0.1, -h * 0.4);
    g.drawEllipse(-w / 2, -h / 2, w, h);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(art::darker(art::palette::gold, 0.3));
    g.drawEllipse(-w * 0.08, -h * 0.22, w * 0.16, h * 0.36);
    g.endFill();
}

// The bass drum from the front: a big round face with a ring and a star.
void drawKick(rt::Graphics& g, double size, art::Rgb colour) {
    const double r = size / 2;
    g.lineStyle(8, art::darker(colour, 0.45));
    g.beginFill(colour);
    g.drawCircle(0, 0, r);
    g.endFill();
    g.lineStyle(0);
    g.beginRadialGradient({{0, 0xFFFFFF}, {1, 0xF3EEDD}}, -r * 0.2, -r * 0.2, r * 0.82, -r * 0.3, -r * 0.3);
    // The pale face has 0.8 of the radius, which leaves the coloured disc showing as a ring: with
    // size 100 it is the band between 40 and 50.
    g.drawCircle(0, 0, r * 0.8);
    g.endFill();
    art::drawStar(g, 0, 0, r * 0.42, true, colour);
}

}  // namespace

DrumPad::DrumPad(Look look, double size, art::Rgb colour) : rt::Clip(kFrames) {
    // Makes the pad itself the target of pointer events, not the shapes inside it; the key play
    // looks the target up by its name.
    mouseChildren = false;
    auto body = rt::make<rt::Shape>();
    switch (look) {
        case Look::Drum: drawDrum(body->graphics, size, colour); break;
        case Look::Cymbal: drawCymbal(body->graphics, size); break;
        case Look::Kick: drawKick(body->graphics, size, colour); break;
    }
    auto burst = art::burst(size * 0.55, look == Look::Cymbal ? art::palette::yellow : art::lighter(colour, 0.3));
    burst->visible = false;
    // Added before the body, so the burst shows only where it reaches past the drum.
    burst_ = addChild(burst);
    body_ = addChild(body);
    // Without this script the clip would not come back to frame 1, the only frame on which a pad
    // counts as idle.
    addFrameScript(kFrames, [this] { gotoAndStop(1); });
    stop();
}

void DrumPad::poseFrame(int frame) {
    if (frame <= 1) {
        body_->scaleX = body_->scaleY = 1;
        body_->rotation = 0;
        burst_->visible = false;
        return;
    }
    // A squash on the hit that springs back in a few wobbles.
    const double t = static_cast<double>(frame - 2) / (kFrames - 2);
    // A cosine of one and a half turns that fades to nothing. Frame 2 has wobble 1, so the body is
    // 1.12 wide and 0.84 high; frame 5 has about -0.67, so it is about 0.92 wide and 1.11 high. At
    // frame 12 it is 0, so the return to frame 1 makes no jump.
    const double wobble = std::cos(t * 3 * std::numbers::pi) * (1 - t);
    body_->scaleX = 1 + 0.12 * wobble;
    body_->scaleY = 1 - 0.16 * wobble;
    body_->rotation = 3 * std::sin(t * 4 * std::numbers::pi) * (1 - t);
    // The burst shows on frames 2 to 8 and is hidden from frame 9, where t reaches 0.7. Its alpha
    // hits 0 at that same point and goes below 0 afterwards, so both 0.7 values must change
    // together.
    burst_->visible = t < 0.7;
    burst_->scaleX = burst_->scaleY = 0.6 + t * 1.2;
    burst_->alpha = 1 - t / 0.7;
}

HeldKey::HeldKey(rt::Ref<rt::DisplayObject> face, rt::Ref<rt::DisplayObject> lit, double sink,
                 rt::Ref<rt::DisplayObject> cue)
    : rt::Clip(cue ? 3 : 2), sink_(sink) {
    mouseChildren = false;
    face_ = addChild(face);
    lit_ = addChild(lit);
    lit_->visible = false;
    if (cue) {
        cue_ = addChild(cue);
        cue_->visible = false;
    }
    stop();
}

void HeldKey::poseFrame(int frame) {
    // Frame 2 alone sinks the face; frames 1 and 3 leave it at rest. The overlay takes the face's
    // y so that the two stay aligned.
    const bool down = frame == 2;
    face_->y = down ? sink_ : 0;
    lit_->y = face_->y;
    lit_->visible = down;
    if (cue_) cue_->visible = frame == 3;
}

namespace {

struct KeyEdge {
    double drop;    // the shadow's offset below the face
    double shadow;  // its opacity
    art::Rgb rim;
};

// A piano key's face width x height centred on (0, 0): its shadow, then the face with its rim.
void drawKeyFace(rt::Graphics& g, double width, double height, double corner, const KeyEdge& edge,
                 std::vector<GradientStop> face) {
    g.lineStyle(0);
    g.beginFill(0x000000, edge.shadow);
    // The shadow comes first and is shifted by 3 to the right and by drop downwards, so the face
    // leaves only its right and lower edges showing. It belongs to the face's drawing and
    // therefore sinks with it.
    g.drawRoundRect(-width / 2 + 3, -height / 2 + edge.drop, width, height, corner);
    g.endFill();
    g.lineStyle(3, edge.rim);
    g.beginLinearGradient(std::move(face), 0, -height / 2, 0, height / 2);
    g.drawRoundRect(-width / 2, -height / 2, width, height, corner);
    g.endFill();
}

// The cue of a song key: the key glowing yellow with a halo and a star near its front.
rt::Ref<rt::Shape> keyCue(double width, double height, double corner) {
    auto cue = rt::make<rt::Shape>();
    rt::Graphics& g = cue->graphics;
    g.lineStyle(10, art::palette::yellow, 0.45);
    // The path runs 5 outside the key and the stroke is 10 thick, so the halo starts at the key's
    // edge and reaches 10 beyond it.
    g.drawRoundRect(-width / 2 - 5, -height / 2 - 5, width + 10, height + 10, corner + 6);
    g.lineStyle(4, art::darker(art::palette::gold, 0.25));
    g.beginLinearGradient({{0, 0xFFF6B8}, {1, art::palette::yellow}}, 0, -height / 2, 0, height / 2);
    g.drawRoundRect(-width / 2, -height / 2, width, height, corner);
    g.endFill();
    g.noLine();
    // The star grows with the key up to a radius of 24: width 40 gives 14.4, while width 80 would
    // give 28.8 and is held at 24. Its centre sits r + 14 above the front edge, which keeps a gap
    // of 14 below it.
    const double r = std::min(width * 0.36, 24.0);
    art::drawStar(g, 0, height / 2 - r - 14, r, true, art::palette::orange);
    art::drawSparkle(g, width * 0.22, -height / 2 + 22, std::min(width * 0.2, 12.0), art::palette::white);
    return cue;
}

}  // namespace

rt::Ref<HeldKey> pianoKey(double width, double height, art::Rgb cap, art::Rgb glow, bool cued) {
    constexpr double corner = 18;
    auto face = rt::make<rt::Shape>();
    rt::Graphics& g = face->graphics;
    drawKeyFace(g, width, height, corner, {.drop = 6, .shadow = 0.18, .rim = 0x9AA3AD}, {{0, 0xFFFFFF}, {1, 0xE9EDF2}});
    g.lineStyle(0);
    g.beginFill(cap);
    g.drawCircle(0, height / 2 - 30, 13);
    g.endFill();
    auto lit = rt::make<rt::Shape>();
    lit->graphics.beginFill(glow, 0.35);
    lit->graphics.drawRoundRect(-width / 2, -height / 2, width, height, corner);
    lit->graphics.endFill();
    // Centred on the cap dot, so a struck key sparkles where its colour mark is.
    art::drawSparkle(lit->graphics, 0, height / 2 - 30, 20, art::palette::white);
    return rt::make<HeldKey>(face, lit, 6, cued ? keyCue(width, height, corner) : nullptr);
}

rt::Ref<HeldKey> blackPianoKey(double width, double height, bool cued) {
    constexpr double corner = 10;
    auto face = rt::make<rt::Shape>();
    rt::Graphics& g = face->graphics;
    drawKeyFace(g, width, height, corner, {.drop = 5, .shadow = 0.25, .rim = 0x11131C},
                {{0, 0x4A5063}, {0.8, 0x22252F}, {1, 0x15171E}});
    g.noLine();
    g.beginFill(art::palette::white, 0.18);
    // The gloss starts 6 in from the left and top edges and stops 16 short of the front.
    g.drawRoundRect(-width / 2 + 6, -height / 2 + 6, width * 0.25, height - 22, 6);
    g.endFill();
    auto lit = rt::make<rt::Shape>();
    lit->graphics.beginFill(art::palette::sky, 0.4);
    lit->graphics.drawRoundRect(-width / 2, -height / 2, width, height, corner);
    lit->graphics.endFill();
    art::drawSparkle(lit->graphics, 0, height / 2 - 22, 14, art::palette::white);
    return rt::make<HeldKey>(face, lit, 5, cued ? keyCue(width, height, corner) : nullptr);
}

rt::Ref<HeldKey> xylophoneBar(double length, double width, art::Rgb colour) {
    auto face = rt::make<rt::Shape>();
    rt::Graphics& g = face->graphics;
    // A drop shadow, the bar with its gloss, and the two pins that hold it.
    g.lineStyle(0);
    g.beginFill(0x000000, 0.18);
    g.drawRoundRect(-width / 2 + 4, -length / 2 + 6, width, length, 22);
    g.endFill();
    g.lineStyle(4, art::darker(colour, 0.4));
    g.beginLinearGradient({{0, art::lighter(colour, 0.3)}, {0.45, colour}, {1, art::darker(colour, 0.15)}}, -width / 2, 0,
                          width / 2, 0);
    g.drawRoundRect(-width / 2, -length / 2, width, length, 22);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(art::palette::white, 0.35);
    g.drawRoundRect(-width / 2 + 9, -length / 2 + 10, width * 0.22, length - 20, 10);
    g.endFill();
    // The pins sit at 0.36 of the length either side of the middle: on a bar 200 long at -72 and
    // 72, each 28 from its end.
    for (double y : {-length * 0.36, length * 0.36}) {
        g.beginFill(0xD8DDE3);
        g.lineStyle(2, 0x7D8794);
        g.drawCircle(0, y, 6);
        g.endFill();
    }
    auto lit = rt::make<rt::Shape>();
    lit->graphics.lineStyle(6, art::palette::white, 0.9);
    // The outline lies 3 outside the bar with a stroke of 6, so it surrounds the bar without
    // covering its colour.
    lit->graphics.drawRoundRect(-width / 2 - 3, -length / 2 - 3, width + 6, length + 6, 26);
    art::drawSparkle(lit->graphics, width * 0.3, -length / 2 + 14, 16, art::palette::white);
    art::drawSparkle(lit->graphics, -width * 0.25, length * 0.1, 11, art::palette::yellow);
    return rt::make<HeldKey>(face, lit, 5);
}

void drawXylophoneFrame(rt::Graphics& g, double x0, double top0, double bottom0, double x1, double top1, double bottom1) {
    const double t = 26;
    for (int rail = 0; rail < 2; ++rail) {
        const double y0 = rail ? bottom0 : top0, y1 = rail ? bottom1 : top1;
        g.lineStyle(4, art::darker(art::palette::wood, 0.4));
        g.beginLinearGradient({{0, art::lighter(art::palette::wood, 0.2)}, {1, art::darker(art::palette::wood, 0.15)}}, 0,
                              y0 - t / 2, 0, y0 + t / 2);
        // The given y values are the rail's centre line, so the rail extends 13 above and below
        // it. Different heights at the two ends make it slant.
        g.drawPolygon({{x0, y0 - t / 2}, {x1, y1 - t / 2}, {x1, y1 + t / 2}, {x0, y0 + t / 2}});
        g.endFill();
    }
    // Wheels under the frame's corners.
    for (const auto& [x, y] : {std::pair{x0 + 10, bottom0 + 30}, std::pair{x1 - 10, bottom1 + 30}}) {
        g.lineStyle(4, art::darker(art::palette::red, 0.4));
        g.beginFill(art::palette::red);
        g.drawCircle(x, y, 18);
        g.endFill();
        g.lineStyle(0);
        g.beginFill(art::palette::yellow);
        g.drawCircle(x, y, 7);
        g.endFill();
    }
}

}  // namespace minigames
