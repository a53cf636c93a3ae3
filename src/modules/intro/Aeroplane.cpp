#include "modules/intro/Aeroplane.h"

#include "art/Paint.h"
#include "art/Palette.h"
#include "runtime/display/Shape.h"

namespace {

namespace pal = art::palette;

// Nose to the right, origin at the cockpit; about 230 x 110.
void drawPlane(rt::Graphics& g) {
    // Far wing and tail fin, behind the body.
    art::outlineFor(g, pal::red, 4);
    art::puffyFill(g, art::darker(pal::red, 0.15), {-40, -8, 70, 30});
    g.drawRoundRect(-40, -30, 60, 22, 18);
    g.endFill();
    art::puffyFill(g, pal::red, {-118, -62, 44, 60});
    g.drawPolygon({{-112, -4}, {-104, -60}, {-86, -60}, {-74, -4}});
    g.endFill();
    // Body.
    art::puffyFill(g, pal::red, {-120, -22, 200, 56});
    g.drawRoundRect(-120, -22, 200, 56, 56);
    g.endFill();
    // Near wing, a stripe and the wheels.
    art::outlineFor(g, pal::yellow, 4);
    art::puffyFill(g, pal::yellow, {-46, 4, 84, 24});
    g.drawRoundRect(-46, 4, 84, 24, 22);
    g.endFill();
    art::outlineFor(g, pal::ink, 3, 0.2);
    for (double wx : {-30.0, 30.0}) {
        g.beginFill(0x3B3F55);
        g.drawCircle(wx, 44, 11);
        g.endFill();
        g.beginFill(pal::grey);
        g.drawCircle(wx, 44, 4);
        g.endFill();
    }
    // Nose cone and a spinning propeller.
    art::outlineFor(g, pal::gold, 3);
    art::puffyFill(g, pal::gold, {72, -10, 26, 32});
    g.drawEllipse(72, -10, 26, 32);
    g.endFill();
    g.noLine();
    g.beginFill(pal::white, 0.45);
    g.drawEllipse(92, -44, 16, 100);
    g.endFill();
    g.lineStyle(5, art::darker(pal::grey, 0.3));
    g.moveTo(100, -38);
    g.lineTo(100, 50);
    g.noLine();
    // A round window with a shine.
    art::outlineFor(g, pal::sky, 3);
    g.beginFill(art::lighter(pal::sky, 0.4));
    g.drawCircle(40, 6, 11);
    g.endFill();
    g.noLine();
    g.beginFill(pal::white, 0.8);
    g.drawCircle(37, 3, 3.5);
    g.endFill();
}

}  // namespace

IntroAeroplane::IntroAeroplane() : rt::Clip(2) {
    auto body = rt::make<rt::Shape>();
    body->name = "body";
    drawPlane(body->graphics);
    addChild(body);
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
}
