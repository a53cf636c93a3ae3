/*
 * Vector art for the object words is built here, along with the extra moving part that a few of
 * them have. objectPart creates that part hidden, and poseObjectPart shows and moves it from a
 * progress value t, hiding it again when the object is not playing. Both choose by the same words,
 * so a new part needs a branch in each. The paint drop and the brush stand apart from this: they
 * are visible at once and have fixed sizes.
 */
#include "steps/step1/ObjectArt.h"

#include <cmath>
#include <string>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace step1 {

namespace {

constexpr double kPi = 3.14159265358979323846;

art::Rgb paintColour(std::string_view word) { return word == "violet" ? art::palette::violet : art::palette::green; }

// Paint pouring out of the tin's rim as it tips, and a puddle growing below.
rt::Ref<rt::DisplayObject> pourStream(art::Rgb colour, double size) {
    auto s = rt::make<rt::Shape>();
    s->name = "paint";
    s->mouseEnabled = false;
    rt::Graphics& g = s->graphics;
    g.noLine();
    g.beginFill(colour);
    // The stream ends at 0.38 of size, inside the puddle's band from 0.33 to 0.45, so the two join
    // without a gap.
    g.moveTo(-size * 0.3, -size * 0.15);
    g.cubicCurveTo(-size * 0.42, 0, -size * 0.36, size * 0.2, -size * 0.4, size * 0.38);
    g.lineTo(-size * 0.34, size * 0.38);
    g.cubicCurveTo(-size * 0.3, size * 0.2, -size * 0.3, 0, -size * 0.22, -size * 0.15);
    g.endFill();
    art::puffyFill(g, colour, {-size * 0.62, size * 0.33, size * 0.48, size * 0.12});
    g.drawEllipse(-size * 0.62, size * 0.33, size * 0.48, size * 0.12);
    g.endFill();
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
        // Nine drops spread evenly from -0.55 to 0.55 of size, with drop 4 at x = 0. The divisor
        // is the drop count less one, and poseObjectPart treats index 4 as the middle, so change
        // them together. Height is left to poseObjectPart.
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
    // Position, rotation and the pulsing scale all act on the shape's own origin, near the top of
    // the ellipse, so the flame stays attached there while its size changes.
    s->x = -size * 0.28;
    s->y = size * 0.32;
    s->rotation = 45;
    s->alpha = 0;
    return s;
}

}  // namespace

rt::Ref<rt::DisplayObject> objectArt(std::string_view word, double size) {
    auto p = art::picture(word, size);
    p->name = "picture";
    return p;
}

rt::Ref<rt::DisplayObject> objectPart(std::string_view word, double size) {
    if (word == "green" || word == "violet") return pourStream(paintColour(word), size);
    if (word == "umbrella") return rain(size);
    if (word == "rocket") return flame(size);
    return nullptr;
}

void poseObjectPart(rt::DisplayObject* part, std::string_view word, double t, bool playing) {
    if (!part) return;
    if (!playing) {
        part->alpha = 0;
        return;
    }
    if (word == "green" || word == "violet") {
        // The factor 3 with the cap gives a quick fade at both ends: alpha is 0 at t = 0, full
        // from about t = 0.11 to 0.89, and 0 again at t = 1. The height follows the plain sine,
        // from 0.6 up to 1 at the middle.
        part->alpha = std::min(1.0, 3 * std::sin(kPi * t));
        part->scaleY = 0.6 + 0.4 * std::sin(kPi * t);
    } else if (word == "umbrella") {
        auto* rainDrops = dynamic_cast<rt::Container*>(part);
        part->alpha = 1;
        if (!rainDrops) return;
        for (int i = 0; i < rainDrops->numChildren(); ++i) {
            // i % 3 starts the drops a third of a cycle apart, and k wraps so each one falls again
            // from the top.
            const double k = std::fmod(t + (i % 3) / 3.0, 1.0);
            // Drops 2 to 6 fall a net 40 units per cycle and the outer ones 170, so the middle
            // ones stay high. Drop 4 at t = 0 has k = 1/3 and y = -150 + 26.7 + 20 - 13.3, about
            // -116.7.
            rainDrops->getChildAt(i)->y = -150 + 80 * k + (i % 2 ? 0 : 20) + (std::abs(i - 4) < 3 ? -40 * k : 90 * k);
            rainDrops->getChildAt(i)->alpha = 1 - k * 0.7;
        }
    } else if (word == "rocket") {
        part->alpha = 1;
        // The absolute sine gives six pulses while t runs from 0 to 1, with the scale between 0.8
        // and 1.1.
        part->scaleX = part->scaleY = 0.8 + 0.3 * std::abs(std::sin(6 * kPi * t));
    }
}

rt::Ref<rt::DisplayObject> paintDip(art::Rgb colour) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    g.noLine();
    g.beginFill(colour);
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
    g.drawRect(-8, -14, 16, 12);
    g.endFill();
    g.beginFill(colour);
    g.moveTo(-8, -2);
    g.cubicCurveTo(-9, 12, -2, 20, 0, 24);
    g.cubicCurveTo(2, 20, 9, 12, 8, -2);
    g.endFill();
    return s;
}

}  // namespace step1
