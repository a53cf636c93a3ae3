/*
 * Draws the speech bubble, the praise sign, the vehicles and the cape as vector shapes from
 * coordinates written into the code. The public drawing functions build a fresh object on each
 * call and leave placing it to the caller. Within a shape the order of painting is the depth:
 * later blocks cover earlier ones, so moving a block changes what hides what. The plane and the
 * car come as a back and a front half for Pimmi to sit between, and the two halves fit only when
 * they share one origin. SpeechBubble redraws itself when its word changes, and Spinner poses a
 * part it is given according to the frame.
 */
#include "character/CharacterArt.h"

#include <algorithm>
#include <cmath>

#include "art/Paint.h"
#include "art/Shapes.h"
#include "runtime/display/Text.h"

namespace character {

namespace pal = art::palette;
using art::darker;
using art::lighter;
using art::Rgb;

namespace {

constexpr double kLine = 4;

// Sets the outline and opens a fill but draws no path. The caller must follow it with the path and
// endFill(). The box goes only to the paint, so it has to be kept in step by hand when the path
// after it changes.
void puffy(rt::Graphics& g, Rgb colour, const rt::Rect& box, double line = kLine) {
    art::outlineFor(g, colour, line);
    art::puffyFill(g, colour, box);
}

// The outline grows with the letters: size 30 gives a white edge of 4.2. Style fields are set
// first and restyle() follows, an order the callers keep when they change a field later.
rt::Ref<rt::Text> word(std::string_view text, double size, Rgb colour) {
    auto t = rt::make<rt::Text>(std::string(text), size, colour);
    t->bold = true;
    t->align = rt::TextAlign::Center;
    t->outlineWidth = size * 0.14;
    t->outlineColor = pal::white;
    t->restyle();
    return t;
}

// Centres a centred text vertically on y.
void centreText(rt::Text& t, double y) {
    // The bounds need not start at the text's own origin, so their offset is taken out too: with
    // b.y = -2, b.height = 40 and y = 0 the text goes to -18. Call this after the last change of
    // text or style, since it measures once.
    const rt::Rect b = t.contentBounds();
    t.x = 0;
    t.y = y - (b.y + b.height / 2);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Speech bubble

SpeechBubble::SpeechBubble() {
    name = "bubble";
    mouseEnabled = false;
    mouseChildren = false;
    auto shape = rt::make<rt::Shape>();
    shape->name = "shape";
    addChild(shape);
    auto label = word("", 30, pal::orange);
    label->name = "label";
    // The bubble is already white, so the label drops the outline that word() gave it.
    label->outlineWidth = 0;
    label->restyle();
    addChild(label);
}

void SpeechBubble::setText(std::string_view text) {
    // The same word again costs nothing. An empty text_ doesn't count as drawn, because the
    // constructor draws no bubble; setText("") therefore goes through on every call.
    if (text == text_ && !text_.empty()) return;
    text_ = std::string(text);
    auto* label = childAs<rt::Text>("label");
    label->setText(text_);
    // Darkened from the palette colour and not from the label's present one, so repeated calls
    // don't make it darker and darker.
    label->color = darker(pal::orange, 0.15);
    label->restyle();
    centreText(*label, 0);
    // The label must be styled before it is measured here. A label 60 wide asks for 104 and gets
    // the minimum of 110; one 100 wide gets 144. The outline below needs w of at least 101.5, or
    // its bottom edge would double back before reaching the tail.
    const double w = std::max(110.0, label->contentBounds().width + 44), h = 70;

    rt::Graphics& g = childAs<rt::Shape>("shape")->graphics;
    // Without this the bubble of the last word would stay underneath and show around a shorter
    // one.
    g.clear();
    // A soft shadow, then the bubble with its tail towards the lower left.
    g.noLine();
    g.beginFill(pal::shadow, 0.14);
    g.drawRoundRect(-w / 2 + 5, -h / 2 + 7, w, h, h);
    g.endFill();
    art::outlineFor(g, pal::sky, 4, 0.3);
    g.beginRadialGradient({{0.0, pal::white, 1}, {0.8, pal::white, 1}, {1.0, lighter(pal::sky, 0.7), 1}}, 0, 0,
                          w * 0.62, -w * 0.15, -h * 0.2);
    g.moveTo(-w / 2 + h / 2, -h / 2);
    g.lineTo(w / 2 - h / 2, -h / 2);
    g.curveTo(w / 2, -h / 2, w / 2, 0);
    g.curveTo(w / 2, h / 2, w / 2 - h / 2, h / 2);
    g.lineTo(-w / 2 + h * 0.95, h / 2);
    // For w = 110 the tail leaves the bottom edge at x 11.5, comes to its tip at (-49, 61) and
    // returns at x -16.5. The offsets count from the left edge, so the tail stays at the left
    // however wide the bubble gets.
    g.lineTo(-w / 2 + 6, h / 2 + 26);  // the tail
    g.lineTo(-w / 2 + h * 0.55, h / 2 - 2);
    g.curveTo(-w / 2, h / 2, -w / 2, 0);
    g.curveTo(-w / 2, -h / 2, -w / 2 + h / 2, -h / 2);
    g.endFill();
    art::drawStar(g, w / 2 - 8, -h / 2 + 4, 13);
    invalidate();
}

// ---------------------------------------------------------------------------------------------
// Praise sign

rt::Ref<rt::Container> praiseSign(std::string_view text, Rgb colour, double width) {
    auto sign = rt::make<rt::Container>();
    sign->mouseEnabled = false;
    sign->mouseChildren = false;
    // The board's height and the letter size follow the width, while corners, inset and stars are
    // fixed pixels. The default 230 gives a board 96.6 high, a white panel of 206 by 72.6 and
    // letters of size 34.5. The length of the word plays no part in this.
    const double h = width * 0.42;
    auto board = rt::make<rt::Shape>();
    rt::Graphics& g = board->graphics;
    g.noLine();
    g.beginFill(pal::shadow, 0.18);
    g.drawRoundRect(-width / 2 + 6, -h / 2 + 8, width, h, 34);
    g.endFill();
    puffy(g, colour, {-width / 2, -h / 2, width, h}, 5);
    g.drawRoundRect(-width / 2, -h / 2, width, h, 34);
    g.endFill();
    // An inner white panel for the word.
    art::outlineFor(g, colour, 3, 0.2);
    g.beginFill(pal::white, 0.92);
    g.drawRoundRect(-width / 2 + 12, -h / 2 + 12, width - 24, h - 24, 24);
    g.endFill();
    g.noLine();
    art::drawStar(g, -width / 2 + 6, -h / 2 + 4, 18);
    art::drawStar(g, width / 2 - 6, h / 2 - 6, 15, true, pal::pink);
    art::drawSparkle(g, width / 2 - 14, -h / 2 - 6, 12, pal::white);
    sign->addChild(board);
    auto label = word(text, width * 0.15, darker(colour, 0.3));
    centreText(*label, 0);
    sign->addChild(label);
    return sign;
}

// ---------------------------------------------------------------------------------------------
// Plane: nose to the left, Pimmi's hips on the cockpit rim at (0, -40).

namespace {
constexpr Rgb kPlane = 0xF0503C;
constexpr Rgb kWing = 0xFFC93C;
constexpr Rgb kCar = 0x3FA9F5;
}  // namespace

rt::Ref<rt::Shape> planeBack() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // Tail fin and the far wing.
    puffy(g, kPlane, {150, -210, 110, 170});
    g.moveTo(150, -40);
    g.cubicCurveTo(170, -120, 205, -200, 240, -205);
    g.cubicCurveTo(262, -206, 262, -180, 256, -150);
    g.lineTo(240, -40);
    g.closePath();
    g.endFill();
    puffy(g, darker(kWing, 0.1), {-60, -66, 150, 40});
    g.drawEllipse(-60, -66, 150, 40);
    g.endFill();
    // The cockpit's inside.
    g.noLine();
    // The dark inside spans y -95 to -45. The rim in planeFront() dips to about -64.5 at the
    // middle, so it covers the lower part and leaves the far side of the opening in view behind
    // Pimmi.
    g.beginFill(darker(kPlane, 0.55));
    g.drawEllipse(-80, -95, 160, 50);
    g.endFill();
    return s;
}

rt::Ref<rt::Shape> planeFront() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // Wheels on their struts.
    g.lineStyle(9, darker(pal::grey, 0.3));
    g.moveTo(-90, 20);
    g.lineTo(-110, 78);
    g.moveTo(60, 20);
    g.lineTo(80, 78);
    g.noLine();
    // These x values are the lower ends of the two struts above, and y 78 is both the strut's end
    // and the wheel's centre; change them together. Struts and wheels come before the fuselage so
    // that its belly hides the struts' upper ends at y 20.
    for (double x : {-110.0, 80.0}) {
        puffy(g, 0x4A4F63, {x - 24, 54, 48, 48});
        g.drawCircle(x, 78, 24);
        g.endFill();
        puffy(g, pal::grey, {x - 10, 68, 20, 20}, 3);
        g.drawCircle(x, 78, 10);
        g.endFill();
    }
    // Fuselage: a fat round body with the cockpit rim on top.
    puffy(g, kPlane, {-250, -80, 520, 130}, 5);
    g.moveTo(-250, -20);
    g.cubicCurveTo(-250, -70, -200, -82, -120, -80);
    g.lineTo(-85, -78);
    g.cubicCurveTo(-60, -60, 60, -60, 85, -78);
    g.lineTo(160, -70);
    g.cubicCurveTo(240, -62, 268, -50, 268, -36);
    g.cubicCurveTo(268, -20, 220, 10, 140, 36);
    g.cubicCurveTo(60, 56, -160, 58, -220, 30);
    g.cubicCurveTo(-246, 18, -250, 4, -250, -20);
    g.closePath();
    g.endFill();
    // A white stripe along the body and a star badge.
    g.noLine();
    g.beginFill(pal::white, 0.9);
    g.moveTo(-236, 2);
    g.cubicCurveTo(-120, 22, 120, 14, 256, -30);
    g.lineTo(262, -18);
    g.cubicCurveTo(120, 28, -120, 36, -232, 16);
    g.closePath();
    g.endFill();
    art::drawStar(g, 150, -28, 20, true, pal::yellow);
    // The near wing, over the body.
    puffy(g, kWing, {-110, -10, 210, 54}, 5);
    g.moveTo(-110, 10);
    g.cubicCurveTo(-100, -12, 80, -14, 100, 8);
    g.cubicCurveTo(104, 30, 60, 44, -20, 44);
    g.cubicCurveTo(-90, 44, -116, 30, -110, 10);
    g.closePath();
    g.endFill();
    // The nose cap.
    puffy(g, pal::yellow, {-272, -52, 44, 60}, 4);
    g.drawEllipse(-272, -52, 44, 60);
    g.endFill();
    // Windshield in front of Pimmi's chest.
    art::outlineFor(g, pal::sky, 3, 0.35);
    g.beginFill(lighter(pal::sky, 0.5), 0.55);
    g.moveTo(-112, -78);
    g.cubicCurveTo(-112, -120, -96, -132, -80, -128);
    g.lineTo(-68, -76);
    g.closePath();
    g.endFill();
    g.noLine();
    return s;
}

rt::Ref<rt::Shape> propeller() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // The blades run from 2 to 64 on either side of the origin, and the hub, drawn last with
    // radius 10, covers the gap between them. Keeping the hub at (0, 0) lets the part be turned or
    // squashed about its centre.
    for (double side : {-1.0, 1.0}) {
        puffy(g, pal::white, {-11, side > 0 ? 0.0 : -62.0, 22, 62}, 3);
        g.drawEllipse(-11, side > 0 ? 2 : -64, 22, 62);
        g.endFill();
    }
    puffy(g, pal::grey, {-10, -10, 20, 20}, 3);
    g.drawCircle(0, 0, 10);
    g.endFill();
    return s;
}

// ---------------------------------------------------------------------------------------------
// Car: front to the left, Pimmi's hips on the seat at (0, -40).

rt::Ref<rt::Shape> carBack() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // The seat's back, peeping out behind her shoulders.
    puffy(g, pal::orange, {-70, -128, 140, 100});
    g.drawRoundRect(-70, -128, 140, 100, 60);
    g.endFill();
    return s;
}

rt::Ref<rt::Shape> carFront() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // The body: a low bonnet in front, a round back.
    puffy(g, kCar, {-220, -110, 420, 150}, 5);
    g.moveTo(-214, -10);
    g.cubicCurveTo(-216, -56, -190, -66, -120, -68);
    g.lineTo(-86, -70);
    g.cubicCurveTo(-60, -86, 60, -88, 110, -84);
    g.cubicCurveTo(170, -80, 196, -60, 198, -20);
    g.cubicCurveTo(200, 14, 186, 30, 160, 32);
    g.lineTo(-190, 32);
    g.cubicCurveTo(-210, 30, -214, 12, -214, -10);
    g.closePath();
    g.endFill();
    // Wheel arches, a door line, a headlight, a bumper.
    g.noLine();
    // Only the dark arches belong to the body, centred at (-110, 33) and (122, 33). The wheels are
    // separate shapes from wheel(), so that they can turn on their own.
    g.beginFill(darker(kCar, 0.5));
    g.drawEllipse(-160, -12, 100, 90);
    g.drawEllipse(72, -12, 100, 90);
    g.endFill();
    g.lineStyle(3.5, darker(kCar, 0.35));
    g.moveTo(-40, -70);
    g.cubicCurveTo(-44, -30, -40, 0, -30, 24);
    g.noLine();
    g.beginFill(pal::white, 0.85);
    g.drawRoundRect(-28, -40, 30, 9, 9);
    g.endFill();
    puffy(g, pal::yellow, {-220, -52, 30, 30}, 3);
    g.drawCircle(-206, -37, 14);
    g.endFill();
    puffy(g, pal::grey, {-226, 6, 70, 20}, 3);
    g.drawRoundRect(-226, 6, 70, 20, 18);
    g.endFill();
    // A shine and a racing number.
    g.noLine();
    g.beginFill(pal::white, 0.35);
    g.drawEllipse(-150, -64, 90, 16);
    g.endFill();
    art::drawStar(g, 120, -28, 24, true, pal::yellow);
    // The steering wheel in front of Pimmi.
    g.lineStyle(7, darker(pal::grey, 0.45));
    g.moveTo(-70, -70);
    g.lineTo(-52, -112);
    g.noLine();
    puffy(g, 0x4A4F63, {-78, -128, 34, 34}, 3);
    g.drawEllipse(-78, -128, 18, 34);
    g.endFill();
    return s;
}

rt::Ref<rt::Shape> wheel(double r) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    puffy(g, 0x3C4155, {-r, -r, 2 * r, 2 * r}, 4);
    g.drawCircle(0, 0, r);
    g.endFill();
    puffy(g, pal::grey, {-r * 0.5, -r * 0.5, r, r}, 3);
    g.drawCircle(0, 0, r * 0.5);
    g.endFill();
    // Spokes, so the wheel visibly turns.
    g.lineStyle(4, darker(pal::grey, 0.35));
    // Each line is a full diameter, so three of them at 60 degrees make six spokes. For r = 30
    // they end 13.5 from the centre, inside the hub's radius of 15.
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        g.moveTo(std::cos(a) * r * 0.45, std::sin(a) * r * 0.45);
        g.lineTo(-std::cos(a) * r * 0.45, -std::sin(a) * r * 0.45);
    }
    g.noLine();
    return s;
}

rt::Ref<rt::Shape> exhaustPuff(double r) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::outlineFor(g, pal::white, 2.5, 0.2);
    g.beginFill(pal::white, 0.9);
    g.drawCircle(0, 0, r);
    // The side lobes scale with r: for 12 they have radii 9 and 8.4, and the puff reaches from x
    // -18 to 19.8.
    g.drawCircle(r * 0.9, -r * 0.4, r * 0.75);
    g.drawCircle(-r * 0.8, -r * 0.3, r * 0.7);
    g.endFill();
    return s;
}

// ---------------------------------------------------------------------------------------------
// Parachute: strings end at Pimmi's raised hands, about (-55, -165) and (55, -165).

namespace {

// A striped dome of five panels over the rim [cx - half, cx + half] at y = rim, `height` tall,
// with a scalloped hem `hem` deep.
void drawCanopy(rt::Graphics& g, double cx, double rim, double half, double height, double hem) {
    constexpr Rgb kPanels[] = {pal::red, pal::yellow, pal::green, pal::sky, pal::violet};
    const double step = 2 * half / 5;
    // Upper half of an ellipse: u runs from -1 to 1 across the rim. With rim -330, half 175 and
    // height 165 the top is at -495, and at 105 from the centre (u = 0.6) the dome is 132 high, at
    // -462. The max() stops rounding at the outer edge from giving sqrt a negative number, which
    // would put NaN into the path.
    auto domeY = [&](double x) {
        const double u = (x - cx) / half;
        return rim - height * std::sqrt(std::max(0.0, 1 - u * u));
    };
    for (int i = 0; i < 5; ++i) {
        const double x0 = cx - half + i * step, x1 = x0 + step;
        puffy(g, kPanels[i], {x0, rim - height, step, height + hem}, 3.5);
        g.moveTo(x0, rim);
        // Eleven points make ten straight pieces per panel. A panel's last point lies where the
        // next panel's first one does, so the five meet without a gap.
        for (int k = 0; k <= 10; ++k) {
            const double x = x0 + step * k / 10;
            g.lineTo(x, domeY(x));
        }
        g.lineTo(x1, rim);
        // The control point is `hem` below the rim, but a quadratic curve sinks only half as far:
        // a hem of 26 gives scallops 13 deep.
        g.curveTo((x0 + x1) / 2, rim + hem, x0, rim);
        g.closePath();
        g.endFill();
    }
    g.noLine();
    g.beginFill(pal::white, 0.3);
    g.drawEllipse(cx - half * 0.62, rim - height * 0.92, half * 0.55, height * 0.2);
    g.endFill();
}

}  // namespace

rt::Ref<rt::Shape> parachuteCanopy() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    constexpr double kRim = -330, kHalf = 175;
    g.lineStyle(2.5, darker(pal::grey, 0.2));
    // Four strings gather at two points, the left pair at (-55, -168) and the right pair at (55,
    // -168), to meet the raised hands. They are drawn before the canopy, whose scallops then cover
    // the upper ends of the inner pair.
    for (double x : {-kHalf + 4, -70.0, 70.0, kHalf - 4}) {
        g.moveTo(x, kRim + 6);
        g.lineTo(x < 0 ? -55 : 55, -168);
    }
    g.noLine();
    drawCanopy(g, 0, kRim, kHalf, 165, 26);
    return s;
}

rt::Ref<rt::Shape> parachuteDown() {
    auto s = rt::make<rt::Shape>();
    // The canopy lying on the grass behind her, sagging flat.
    drawCanopy(s->graphics, 175, 4, 125, 62, 10);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Cape and speed lines, in Pimmi's own upright space (feet at the origin).

rt::Ref<rt::Shape> cape() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    puffy(g, pal::red, {-90, -130, 180, 190}, 4);
    g.moveTo(-34, -126);
    g.cubicCurveTo(-70, -80, -96, 0, -84, 52);
    g.cubicCurveTo(-56, 36, -40, 64, -12, 48);
    g.cubicCurveTo(12, 66, 34, 38, 56, 58);
    g.cubicCurveTo(90, 20, 74, -70, 34, -126);
    g.closePath();
    g.endFill();
    art::drawStar(g, 0, -10, 20, true, pal::yellow);
    return s;
}

rt::Ref<rt::Shape> speedLines() {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    // Each row is y, starting x, length, with y first: {0, 20, 220} draws from (20, 0) to (240,
    // 0). The lines extend to the right because the flyer moves left.
    constexpr double kLines[][3] = {{-40, 0, 170}, {0, 20, 220}, {40, 0, 150}};
    for (const auto& l : kLines) {
        g.lineStyle(9, pal::white, 0.75);
        g.moveTo(l[1], l[0]);
        g.lineTo(l[1] + l[2], l[0]);
    }
    g.noLine();
    return s;
}

// ---------------------------------------------------------------------------------------------

Spinner::Spinner(rt::Ref<rt::DisplayObject> part, Kind kind, int frames) : rt::Clip(frames), part_(part.get()), kind_(kind) {
    mouseEnabled = false;
    mouseChildren = false;
    addChild(part);
    // Poses the part at once, so it is right before any frame has played. It has to come after
    // part_ and kind_ are set. part_ is a plain pointer, so the part must stay a child for as long
    // as the spinner is used.
    poseFrame(1);
}

void Spinner::poseFrame(int frame) {
    // Runs from 0 to just under 1, so the last frame doesn't repeat the first when the clip loops.
    // The frame count is the divisor and must be at least 1.
    const double t = double(frame - 1) / totalFrames();
    if (kind_ == Kind::Turn) {
        part_->rotation = -360 * t;
    } else {
        part_->scaleX = 0.45;
        // One loop is half a cosine wave made positive. Six frames give 1, 0.87, 0.5, 0.15, 0.5,
        // 0.87; the floor of 0.15 keeps the blades from vanishing on the fourth, where the cosine
        // is 0.
        part_->scaleY = std::max(0.15, std::abs(std::cos(t * M_PI)));
    }
}

}  // namespace character
