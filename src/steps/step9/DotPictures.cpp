/*
 * Supplies the picture for a word at a requested size. Three words have drawings of their own
 * here, made from plain vector calls; other words go to art::picture. In each drawing later shapes
 * cover earlier ones, so the order of the calls matters.
 */
#include "steps/step9/DotPictures.h"

#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "runtime/display/Shape.h"

namespace pal = art::palette;

namespace step9 {

namespace {

// Drawn on a 100 x 100 box centred on (0, 0), scaled by the caller.
void drawJug(rt::Graphics& g) {
    art::outlineFor(g, pal::sky, 3);
    g.beginFill(pal::sky);
    g.moveTo(-26, -38);
    g.lineTo(22, -38);
    g.cubicCurveTo(30, -10, 36, 20, 30, 40);
    g.lineTo(-30, 40);
    g.cubicCurveTo(-36, 20, -30, -10, -26, -38);
    g.endFill();
    // Spout and handle.
    g.beginFill(pal::sky);
    g.drawPolygon({{-26, -38}, {-44, -46}, {-22, -24}});
    g.endFill();
    g.noLine();
    g.lineStyle(8, art::darker(pal::sky, 0.3));
    g.moveTo(26, -26);
    g.cubicCurveTo(52, -24, 50, 18, 30, 20);
    // Ends the thick handle stroke, so that the highlight is filled without a border.
    g.noLine();
    g.beginFill(pal::white, 0.55);
    g.drawEllipse(-20, -28, 10, 46);
    g.endFill();
}

void drawIgloo(rt::Graphics& g) {
    art::outlineFor(g, pal::white, 3, 0.3);
    g.beginFill(0xEAF6FF);
    g.moveTo(-46, 30);
    // The curve does not reach its control points: with both at -40 and the ends at 30, the dome's
    // crest lies at -22.5.
    g.cubicCurveTo(-46, -40, 46, -40, 46, 30);
    g.lineTo(-46, 30);
    g.endFill();
    g.noLine();
    g.lineStyle(2.5, 0x9CC4E0);
    for (double y : {-8.0, 10.0}) {
        g.moveTo(-44, y);
        g.lineTo(44, y);
    }
    g.noLine();
    g.beginFill(0x35506E);
    g.moveTo(-14, 30);
    g.cubicCurveTo(-14, 4, 14, 4, 14, 30);
    g.endFill();
}

void drawOstrich(rt::Graphics& g) {
    // The legs come first so that the body covers their tops; the neck follows the body and the
    // head hides the neck's upper end.
    g.lineStyle(5, 0xE08A3C);
    g.moveTo(-6, 10);
    g.lineTo(-12, 46);
    g.moveTo(8, 10);
    g.lineTo(12, 46);
    g.noLine();
    art::outlineFor(g, 0x4A3B36, 3);
    g.beginFill(0x4A3B36);
    g.drawEllipse(-30, -14, 56, 32);
    g.endFill();
    g.beginFill(pal::white);
    g.drawEllipse(-34, -8, 16, 12);
    g.endFill();
    g.noLine();
    g.lineStyle(7, 0xF2C7A5);
    g.moveTo(18, -6);
    g.cubicCurveTo(26, -24, 20, -36, 24, -44);
    g.noLine();
    g.beginFill(0xF2C7A5);
    g.drawCircle(26, -46, 8);
    g.endFill();
    g.beginFill(0xE08A3C);
    g.drawPolygon({{32, -48}, {44, -45}, {32, -42}});
    g.endFill();
    g.beginFill(pal::ink);
    g.drawCircle(27, -48, 2);
    g.endFill();
}

}  // namespace

rt::Ref<rt::DisplayObject> dotPicture(std::string_view word, double size) {
    void (*draw)(rt::Graphics&) = nullptr;
    if (word == "jug") draw = drawJug;
    else if (word == "igloo") draw = drawIgloo;
    else if (word == "ostrich") draw = drawOstrich;
    if (!draw) return art::picture(word, size);
    auto holder = rt::make<rt::Container>();
    auto shape = rt::make<rt::Shape>();
    draw(shape->graphics);
    // The drawings use a box of 100, so a size of 380 scales by 3.8. The scale sits on the inner
    // shape, which leaves the holder's own scale free for the caller.
    shape->scaleX = shape->scaleY = size / 100;
    holder->addChild(shape);
    return holder;
}

}  // namespace step9
