/*
 * Draws the rabbit scene's artwork from vector shapes: the rabbit figure, the lawn and the bush.
 * Both kinds of rabbit clip take their figure from bunny(), which also returns pointers to the
 * ears and the two sets of eyes, so they can be turned or switched without redrawing. Body, head
 * and eyes share one set of coordinates, and what covers what follows from the order in which
 * shapes are added. bush() relies on that order to set an animated peeper between its back and
 * front leaves.
 */
#include "minigames/rabbit/RabbitField.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "minigames/rabbit/RabbitClips.h"
#include "runtime/display/Shape.h"

namespace rabbitfield {

namespace {

namespace pal = art::palette;
using art::darker;
using art::lighter;

constexpr art::Rgb kFur = 0xEBD3BA;
constexpr art::Rgb kCream = 0xFFF7EC;
constexpr art::Rgb kInnerEar = 0xFFB3C6;

rt::Shape* addShape(rt::Container& c) {
    auto s = rt::make<rt::Shape>();
    c.addChild(s);
    return s.get();
}

// Three blades meet at (x, y), the middle one h tall. With h = 14 the outer tips lie 7 to the side
// and 9.8 up.
void drawTuft(rt::Graphics& g, double x, double y, double h) {
    g.lineStyle(2.5, pal::grassDeep, 0.8);
    g.moveTo(x - h * 0.5, y - h * 0.7);
    g.curveTo(x - h * 0.15, y - h * 0.2, x, y);
    g.moveTo(x, y - h);
    g.lineTo(x, y);
    g.moveTo(x + h * 0.5, y - h * 0.7);
    g.curveTo(x + h * 0.15, y - h * 0.2, x, y);
    g.noLine();
}

// A rounded leafy clump `w` wide whose bottom edge lies on y = 0.
void drawBushShape(rt::Graphics& g, double w, art::Rgb leaf) {
    // A width of 150 gives 93. The top curve's control points lie above -h, but the curve itself
    // peaks at about -h, so the box given to puffyFill fits it.
    const double h = w * 0.62;
    art::outlineFor(g, leaf, 4);
    art::puffyFill(g, leaf, {-w / 2, -h, w, h});
    g.moveTo(-w / 2, 0);
    g.cubicCurveTo(-w * 0.62, -h * 0.55, -w * 0.36, -h * 0.95, -w * 0.16, -h * 0.8);
    g.cubicCurveTo(-w * 0.06, -h * 1.08, w * 0.22, -h * 1.06, w * 0.26, -h * 0.78);
    g.cubicCurveTo(w * 0.5, -h * 0.86, w * 0.62, -h * 0.45, w / 2, 0);
    g.closePath();
    g.endFill();
    g.noLine();
    // Round berries.
    for (const auto& [bx, by] : {std::pair{-0.22, -0.45}, std::pair{0.12, -0.62}, std::pair{0.3, -0.3}}) {
        art::outlineFor(g, pal::red, 1.5);
        g.beginFill(pal::red);
        g.drawCircle(bx * w, by * h, w * 0.04);
        g.endFill();
    }
    g.noLine();
}

// The root is at (0, 0), just inside the ellipse's lower end, so turning the ear's container
// swings the tip and leaves the root in place on the head.
void drawEar(rt::Graphics& g) {
    art::outlineFor(g, kFur, 3);
    art::puffyFill(g, kFur, {-11, -50, 22, 52});
    g.drawEllipse(-11, -50, 22, 52);
    g.endFill();
    g.noLine();
    g.beginFill(kInnerEar);
    g.drawEllipse(-5.5, -42, 11, 38);
    g.endFill();
}

void drawBody(rt::Graphics& g) {
    art::outlineFor(g, kFur, 3.5);
    art::puffyFill(g, kFur, {-38, -46, 76, 72});
    // The top at -46 reaches 16 above the head's lower edge at -30, so the two overlap and no gap
    // shows.
    g.drawEllipse(-38, -46, 76, 72);
    g.endFill();
    g.noLine();
    g.beginFill(kCream);
    g.drawEllipse(-22, -30, 44, 46);
    g.endFill();
    // Paws resting on the rim.
    for (double side : {-1.0, 1.0}) {
        art::outlineFor(g, kFur, 2.5);
        g.beginFill(lighter(kFur, 0.3));
        g.drawEllipse(side * 21 - 10, -10, 20, 14);
        g.endFill();
    }
    g.noLine();
}

void drawHead(rt::Graphics& g) {
    art::outlineFor(g, kFur, 3.5);
    art::puffyFill(g, kFur, {-34, -96, 68, 66});
    g.drawEllipse(-34, -96, 68, 66);
    g.endFill();
    g.noLine();
    // Muzzle, cheeks, nose, teeth and whiskers.
    g.beginFill(kCream);
    g.drawEllipse(-21, -61, 22, 17);
    g.drawEllipse(-1, -61, 22, 17);
    g.endFill();
    g.beginFill(pal::cheek, 0.55);
    g.drawEllipse(-30, -66, 12, 8);
    g.drawEllipse(18, -66, 12, 8);
    g.endFill();
    art::outlineFor(g, kInnerEar, 1.5, 0.5);
    g.beginFill(0xFF7FA0);
    g.drawEllipse(-5.5, -65, 11, 8);
    g.endFill();
    art::outlineFor(g, pal::white, 1.5, 0.45);
    g.beginFill(pal::white);
    g.drawRoundRect(-6, -49, 12, 10, 4);
    g.endFill();
    g.lineStyle(1.2, 0xB0A59A);
    g.moveTo(0, -49);
    g.lineTo(0, -39);
    g.lineStyle(1.6, darker(kFur, 0.5), 0.7);
    for (double side : {-1.0, 1.0}) {
        for (double dy : {-3.0, 2.0}) {
            // The whiskers fan out: the factors 0.4 and 1.8 widen a gap of 2 at the muzzle to 9 at
            // the tips.
            g.moveTo(side * 17, -56 + dy * 0.4);
            g.lineTo(side * 36, -58 + dy * 1.8);
        }
    }
    g.noLine();
}

void drawEyes(rt::Graphics& g) {
    for (double side : {-1.0, 1.0}) {
        g.beginFill(pal::ink);
        g.drawEllipse(side * 12 - 5, -81, 10, 13);
        g.endFill();
        g.beginFill(pal::white);
        // The 1.5 is not multiplied by side, so both highlights sit to the right, as if lit from
        // one direction.
        g.drawCircle(side * 12 + 1.5, -77.5, 2.4);
        g.endFill();
    }
}

void drawDizzyEyes(rt::Graphics& g) {
    g.lineStyle(2.4, pal::ink, 1, rt::CapsStyle::Round);
    for (double side : {-1.0, 1.0}) {
        const double cx = side * 12, cy = -75;
        std::vector<rt::Point> spiral;
        for (int i = 0; i <= 14; ++i) {
            // Fifteen points wind through 8.68 radians, about 1.4 turns, while the radius grows
            // from 0.5 to 7.2. Multiplying the angle by side flips the sine, so the two spirals
            // turn opposite ways.
            const double a = i * 0.62, r = 0.5 + i * 0.48;
            spiral.push_back({cx + r * std::cos(a * side), cy + r * std::sin(a * side)});
        }
        art::smoothOpen(g, spiral);
    }
    g.noLine();
}

rt::Ref<rt::Container> ear(double x, double y, double turn) {
    auto e = rt::make<rt::Container>();
    drawEar(addShape(*e)->graphics);
    e->x = x;
    e->y = y;
    e->rotation = turn;
    return e;
}

}  // namespace

// Ears go in first so that the head covers their roots; both sets of eyes go in last, on the same
// spot, with the dizzy one hidden. The figure owns its parts, so the other pointers must not
// outlive it.
Bunny bunny() {
    Bunny b;
    b.figure = rt::make<rt::Container>();
    b.earL = b.figure->add(ear(-13, -86, -10));
    b.earR = b.figure->add(ear(13, -86, 10));
    drawBody(addShape(*b.figure)->graphics);
    drawHead(addShape(*b.figure)->graphics);
    auto* eyes = addShape(*b.figure);
    drawEyes(eyes->graphics);
    auto* dizzy = addShape(*b.figure);
    drawDizzyEyes(dizzy->graphics);
    dizzy->visible = false;
    b.eyes = eyes;
    b.dizzy = dizzy;
    return b;
}

rt::Ref<rt::Container> lawn() {
    auto c = rt::make<rt::Container>();
    c->name = "lawn";
    c->mouseEnabled = false;
    auto& g = addShape(*c)->graphics;
    art::outlineFor(g, pal::grass, 4, 0.25);
    art::verticalFill(g, lighter(pal::grass, 0.22), darker(pal::grass, 0.05), 150, 480);
    g.moveTo(0, 480);
    g.lineTo(0, 188);
    g.cubicCurveTo(150, 160, 300, 146, 420, 150);
    g.cubicCurveTo(560, 154, 690, 166, 800, 182);
    g.lineTo(800, 480);
    g.closePath();
    g.endFill();
    g.noLine();
    // Mown stripes that run towards the back, for depth.
    for (int i = -3; i <= 3; ++i) {
        // Keeps the odd stripes. Testing for 0 works on both sides of the middle, as -3 % 2 is -1
        // in C++ and a test for 1 would miss it.
        if (i % 2 == 0) continue;
        g.beginFill(pal::white, 0.07);
        g.drawPolygon({{420 + i * 70.0, 152}, {420 + (i + 1) * 70.0, 152}, {420 + (i + 1) * 250.0, 480}, {420 + i * 250.0, 480}});
        g.endFill();
    }
    constexpr double kTufts[][3] = {{60, 230, 14}, {130, 300, 16}, {700, 240, 14}, {760, 300, 16}, {350, 175, 10},
                                    {500, 178, 10}, {170, 215, 12}, {650, 205, 12}, {330, 352, 14}, {512, 352, 14},
                                    {330, 455, 16}, {520, 462, 16}, {690, 330, 15}, {140, 380, 14}};
    for (const auto& t : kTufts) drawTuft(g, t[0], t[1], t[2]);
    // The third number picks the petal colour and must stay within 0 to 2, as it is cast to an
    // index into kPetals.
    constexpr double kDaisies[][3] = {{90, 262, 0}, {735, 270, 1}, {205, 180, 2}, {640, 180, 0},
                                      {345, 258, 1}, {495, 262, 2}, {700, 350, 1}, {505, 455, 0}};
    constexpr art::Rgb kPetals[] = {pal::white, pal::pink, pal::yellow};
    for (const auto& d : kDaisies) art::drawFlower(g, d[0], d[1], 8, kPetals[static_cast<int>(d[2])]);
    return c;
}

rt::Ref<rt::Container> bush() {
    auto c = rt::make<rt::Container>();
    c->name = "bush";
    c->mouseEnabled = false;
    c->mouseChildren = false;
    c->x = kBushAt.x;
    c->y = kBushAt.y;
    drawBushShape(addShape(*c)->graphics, 150, darker(pal::green, 0.12));
    // The peeper looks for the game two levels up, so its pop sounds when this bush is a direct
    // child of the game; a container in between would silence it.
    auto peeper = rt::make<PeepingRabbit>();
    peeper->name = "peeper";
    peeper->x = -14;
    peeper->y = -60;
    c->addChild(peeper);
    // The front leaves hide the peeper's lower half.
    auto& g = addShape(*c)->graphics;
    art::outlineFor(g, pal::green, 4);
    art::puffyFill(g, pal::green, {-86, -62, 172, 66});
    g.moveTo(-86, 4);
    g.cubicCurveTo(-96, -40, -56, -66, -30, -50);
    g.cubicCurveTo(-12, -74, 24, -72, 36, -48);
    g.cubicCurveTo(66, -64, 98, -34, 86, 4);
    g.closePath();
    g.endFill();
    g.noLine();
    return c;
}

}  // namespace rabbitfield
