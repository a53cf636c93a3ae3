/*
 * Draws the pictures behind the object clips and poses the parts that move on their own. objectArt
 * gives a word's picture, objectPart the extra shape for the few words that have one, and
 * poseObjectPart sets that shape's alpha, scale, position or rotation straight from the time t.
 * What shows does not depend on the pose before, so frames may be posed in any order. objectPart
 * and poseObjectPart choose by the same words, so a new part needs a branch in both.
 */
#include "steps/objects/ObjectArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace objects {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Any word other than violet gives green; objectPart asks only for these two.
art::Rgb paintColour(std::string_view word) { return word == "violet" ? art::palette::violet : art::palette::green; }

// Paint pouring out of the tin's rim as it tips, and a puddle growing below.
rt::Ref<rt::DisplayObject> pourStream(art::Rgb colour, double size) {
    auto s = rt::make<rt::Shape>();
    s->name = "paint";
    s->mouseEnabled = false;
    rt::Graphics& g = s->graphics;
    g.noLine();
    g.beginFill(colour);
    g.moveTo(-size * 0.3, -size * 0.15);
    g.cubicCurveTo(-size * 0.42, 0, -size * 0.36, size * 0.2, -size * 0.4, size * 0.38);
    g.lineTo(-size * 0.34, size * 0.38);
    g.cubicCurveTo(-size * 0.3, size * 0.2, -size * 0.3, 0, -size * 0.22, -size * 0.15);
    g.endFill();
    // The fill gets the same box as the ellipse drawn next, so the shading fits the puddle.
    art::puffyFill(g, colour, {-size * 0.62, size * 0.33, size * 0.48, size * 0.12});
    g.drawEllipse(-size * 0.62, size * 0.33, size * 0.48, size * 0.12);
    g.endFill();
    // Starts invisible; poseObjectPart raises the alpha while a pass plays.
    s->alpha = 0;
    return s;
}

// Rain drops falling round the umbrella.
rt::Ref<rt::DisplayObject> rain(double size) {
    auto c = rt::make<rt::Container>();
    c->name = "rain";
    c->mouseEnabled = false;
    c->mouseChildren = false;
    for (int i = 0; i < 9; ++i) {
        auto d = rt::make<rt::Shape>();
        rt::Graphics& g = d->graphics;
        g.noLine();
        g.beginFill(art::palette::sky, 0.85);
        g.moveTo(0, -9);
        g.cubicCurveTo(5, 0, 6, 6, 0, 7);
        g.cubicCurveTo(-6, 6, -5, 0, 0, -9);
        g.endFill();
        // Nine drops share the width evenly, from -0.55 to 0.55 of the size. For size 200 they
        // stand 27.5 apart, from -110 to 110, with drop 4 at 0. Their height is left to
        // poseObjectPart.
        d->x = -size * 0.55 + size * 1.1 * i / 8.0;
        c->addChild(d);
    }
    c->alpha = 0;
    return c;
}

// The rocket's flame.
rt::Ref<rt::DisplayObject> flame(double size) {
    auto s = rt::make<rt::Shape>();
    s->name = "flame";
    s->mouseEnabled = false;
    rt::Graphics& g = s->graphics;
    g.noLine();
    g.beginRadialGradient({{0, art::palette::yellow, 1}, {0.6, art::palette::orange, 0.9}, {1, art::palette::red, 0}},
                          0, 0, size * 0.2, 0, -size * 0.05);
    g.drawEllipse(-size * 0.12, -size * 0.1, size * 0.24, size * 0.36);
    g.endFill();
    s->x = -size * 0.28;
    s->y = size * 0.32;
    // Turned by 45 degrees, the flame's longer lower end points down and to the left.
    s->rotation = 45;
    s->alpha = 0;
    return s;
}

// A wall clock's face without hands: a wooden rim, twelve marks and the four numbers.
rt::Ref<rt::DisplayObject> clockFace(double size) {
    // A container rather than a bare shape, because ObjectClip can add the hands only to a picture
    // that is a container.
    auto c = rt::make<rt::Container>();
    c->name = "picture";
    c->mouseChildren = false;
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    const double r = size * 0.44;
    art::outlineFor(g, art::palette::wood, size * 0.02);
    art::puffyFill(g, art::palette::wood, {-r, -r, 2 * r, 2 * r});
    g.drawCircle(0, 0, r);
    g.endFill();
    g.lineStyle(size * 0.01, art::darker(art::palette::grey, 0.3));
    g.beginRadialGradient({{0, 0xFFFFFF, 1}, {1, 0xEEF2F8, 1}}, 0, 0, r * 0.86, -r * 0.2, -r * 0.3);
    g.drawCircle(0, 0, r * 0.84);
    g.endFill();
    for (int i = 0; i < 12; ++i) {
        // Mark i stands 30 degrees further clockwise than the one before, with mark 0 at the top:
        // sine gives x and minus cosine gives y. Mark 3 has a = pi/2 and so lies on the right at y
        // = 0. Every third mark starts nearer the middle, at 0.62 r instead of 0.7 r, and is drawn
        // thicker.
        const double a = i * kPi / 6, in = r * (i % 3 == 0 ? 0.62 : 0.7), out = r * 0.78;
        g.lineStyle(size * (i % 3 == 0 ? 0.022 : 0.012), art::palette::ink);
        g.moveTo(in * std::sin(a), -in * std::cos(a));
        g.lineTo(out * std::sin(a), -out * std::cos(a));
    }
    c->addChild(s);
    return c;
}

// Hands that turn round the clock's middle: the minute hand once a pass.
rt::Ref<rt::DisplayObject> clockHands(double size) {
    auto c = rt::make<rt::Container>();
    c->name = "hands";
    c->mouseEnabled = false;
    c->mouseChildren = false;
    auto hand = [size](const char* name, double length, double width, art::Rgb colour) {
        auto h = rt::make<rt::Shape>();
        h->name = name;
        h->graphics.lineStyle(size * width, colour);
        // The line starts a little below the origin and runs up, so rotating the shape turns the
        // hand about the clock's middle with a short tail behind it.
        h->graphics.moveTo(0, size * 0.04);
        h->graphics.lineTo(0, -size * length);
        return h;
    };
    // The order is fixed: poseObjectPart takes child 0 as the hour hand and child 1 as the minute
    // hand. The pin comes last so that it covers the point where they cross.
    c->addChild(hand("hour", 0.2, 0.035, art::palette::ink));
    c->addChild(hand("minute", 0.3, 0.022, art::palette::ink));
    auto pin = rt::make<rt::Shape>();
    pin->graphics.beginFill(art::palette::red);
    pin->graphics.drawCircle(0, 0, size * 0.03);
    pin->graphics.endFill();
    c->addChild(pin);
    return c;
}

// A chick that pops out of the nest when the egg cracks.
rt::Ref<rt::DisplayObject> chick(double size) {
    auto s = rt::make<rt::Shape>();
    s->name = "chick";
    s->mouseEnabled = false;
    rt::Graphics& g = s->graphics;
    const double r = size * 0.13;
    art::outlineFor(g, art::palette::yellow, size * 0.012);
    art::puffyFill(g, art::palette::yellow, {-r, -r, 2 * r, 2 * r});
    g.drawCircle(0, 0, r);
    g.endFill();
    g.noLine();
    g.beginFill(art::palette::orange);
    g.moveTo(-r * 0.25, r * 0.1);
    g.lineTo(r * 0.25, r * 0.1);
    g.lineTo(0, r * 0.45);
    g.endFill();
    g.beginFill(art::palette::ink);
    g.drawCircle(-r * 0.4, -r * 0.2, r * 0.14);
    g.drawCircle(r * 0.4, -r * 0.2, r * 0.14);
    g.endFill();
    s->y = -size * 0.05;
    s->alpha = 0;
    return s;
}

// The frog's throat, puffing out as it croaks.
rt::Ref<rt::DisplayObject> throat(double size) {
    auto s = rt::make<rt::Shape>();
    s->name = "throat";
    s->mouseEnabled = false;
    rt::Graphics& g = s->graphics;
    const double w = size * 0.34, h = size * 0.18;
    art::outlineFor(g, art::palette::lime, size * 0.012);
    art::puffyFill(g, art::lighter(art::palette::lime, 0.45), {-w / 2, -h / 2, w, h});
    g.drawEllipse(-w / 2, -h / 2, w, h);
    g.endFill();
    s->y = size * 0.3;
    // Hidden by a zero scale rather than by alpha, since poseObjectPart drives this part through
    // its scale alone.
    s->scaleX = s->scaleY = 0;
    return s;
}

}  // namespace

rt::Ref<rt::DisplayObject> objectArt(std::string_view word, double size) {
    // The clock is drawn here without hands, because the hands are a separate part that turns;
    // other words take their picture from the art library.
    if (word == "wallclock") return clockFace(size);
    auto p = art::picture(word, size);
    p->name = "picture";
    return p;
}

rt::Ref<rt::DisplayObject> objectPart(std::string_view word, double size) {
    if (word == "green" || word == "violet") return pourStream(paintColour(word), size);
    if (word == "umbrella") return rain(size);
    if (word == "rocket") return flame(size);
    if (word == "wallclock") return clockHands(size);
    if (word == "nest") return chick(size);
    if (word == "frog") return throat(size);
    return nullptr;
}

void poseObjectPart(rt::DisplayObject* part, std::string_view word, double t, bool playing) {
    // Words without a moving part have a null one, so callers need not check.
    if (!part) return;
    if (word == "wallclock") {
        // At rest the clock shows ten past ten; a pass turns the minute hand once round.
        auto* hands = dynamic_cast<rt::Container*>(part);
        if (!hands || hands->numChildren() < 2) return;
        // The hour hand stands at 10 * 30 + 5 = 305 degrees and the minute hand at 10 * 6 = 60. A
        // full pass adds 30 and 360, which is exactly one hour, so the hands stay in step with
        // each other.
        hands->getChildAt(0)->rotation = 305 + (playing ? 30 * t : 0);
        hands->getChildAt(1)->rotation = 60 + (playing ? 360 * t : 0);
        return;
    }
    if (word == "frog") {
        // Two puffs around the croak.
        const double k = playing && t > 0.12 && t < 0.62 ? std::abs(std::sin((t - 0.12) * 2 * kPi)) : 0;
        part->scaleX = part->scaleY = k;
        return;
    }
    // The clock and the frog have returned by now, because their rest pose is not a matter of
    // alpha. The parts left are simply hidden at rest.
    if (!playing) {
        part->alpha = 0;
        return;
    }
    if (word == "green" || word == "violet") {
        // The factor 3 with the cap makes the fade short: the paint is fully opaque from about t =
        // 0.11 to t = 0.89 and invisible at both ends.
        part->alpha = std::min(1.0, 3 * std::sin(kPi * t));
        part->scaleY = 0.6 + 0.4 * std::sin(kPi * t);
    } else if (word == "umbrella") {
        auto* rainDrops = dynamic_cast<rt::Container*>(part);
        part->alpha = 1;
        if (!rainDrops) return;
        for (int i = 0; i < rainDrops->numChildren(); ++i) {
            // Neighbouring drops run a third of a cycle apart. With t = 0.8, drop 1 is at 0.8 +
            // 0.33 - 1 = 0.13 of its fall.
            const double k = std::fmod(t + (i % 3) / 3.0, 1.0);
            // Drops 2 to 6 hang over the umbrella and fall only 80 - 40 = 40 units, while the
            // outer ones fall 80 + 90 = 170 and pass its sides. Even drops start 20 lower: drop 4
            // goes from -130 to -90, drop 0 from -130 to 40.
            rainDrops->getChildAt(i)->y = -150 + 80 * k + (i % 2 ? 0 : 20) + (std::abs(i - 4) < 3 ? -40 * k : 90 * k);
            rainDrops->getChildAt(i)->alpha = 1 - k * 0.7;
        }
    } else if (word == "nest") {
        // Stays 0 until t = 0.1 and reaches 1 at t = 0.35, so the chick comes up in the first
        // third of the pass and then stays up.
        const double up = std::clamp((t - 0.1) * 4, 0.0, 1.0);
        part->alpha = up;
        // Multiplying the bobbing by up keeps it from showing before the chick has risen.
        part->y = -40 * up - 4 * std::abs(std::sin(6 * kPi * t)) * up;
    } else if (word == "rocket") {
        part->alpha = 1;
        // The flame flickers between 0.8 and 1.1 of its size, six times a pass.
        part->scaleX = part->scaleY = 0.8 + 0.3 * std::abs(std::sin(6 * kPi * t));
    }
}

rt::Ref<rt::DisplayObject> paintDip(art::Rgb colour) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    g.noLine();
    g.beginFill(colour);
    // The tip lies at y = -10 and the round end at 12, so the drop hangs from just above its
    // origin.
    g.moveTo(0, -10);
    g.cubicCurveTo(8, 2, 9, 10, 0, 12);
    g.cubicCurveTo(-9, 10, -8, 2, 0, -10);
    g.endFill();
    return s;
}

rt::Ref<rt::DisplayObject> paintBrush(art::Rgb colour) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::outlineFor(g, art::palette::wood, 3);
    g.beginFill(art::palette::wood);
    g.drawRoundRect(-6, -60, 12, 50, 6);
    g.endFill();
    g.beginFill(art::palette::grey);
    // Drawn after the handle and overlapping its last 4 units, so the join is covered; the
    // bristles then start at the lower edge, y = -2.
    g.drawRect(-8, -14, 16, 12);
    g.endFill();
    g.beginFill(colour);
    g.moveTo(-8, -2);
    g.cubicCurveTo(-9, 12, -2, 20, 0, 24);
    g.cubicCurveTo(2, 20, 9, 12, 8, -2);
    g.endFill();
    return s;
}

}  // namespace objects
