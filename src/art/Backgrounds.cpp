#include "art/Backgrounds.h"

#include <cmath>

#include "art/Paint.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace art {

namespace {

constexpr double kWidth = 800, kHeight = 480;

rt::Shape* addShape(rt::Container& c) {
    auto s = rt::make<rt::Shape>();
    c.addChild(s);
    return s.get();
}

void drawFlower(rt::Graphics& g, double cx, double cy, double r, Rgb petal) {
    outlineFor(g, petal, std::max(1.0, r * 0.12), 0.3);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * 3.14159265358979 / 5 - 1.5708;
        g.beginFill(petal);
        g.drawCircle(cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.5);
        g.endFill();
    }
    outlineFor(g, palette::orange, std::max(1.0, r * 0.12), 0.3);
    g.beginFill(palette::yellow);
    g.drawCircle(cx, cy, r * 0.42);
    g.endFill();
    g.noLine();
}

void drawSkyGradient(rt::Graphics& g, Rgb top, Rgb bottom, double height) {
    g.noLine();
    verticalFill(g, top, bottom, 0, height);
    g.drawRect(0, 0, kWidth, height);
    g.endFill();
}

void drawHills(rt::Graphics& g, Rgb far, Rgb near, double baseY) {
    outlineFor(g, far, 3, 0.2);
    verticalFill(g, lighter(far, 0.1), far, baseY - 110, baseY + 40);
    g.moveTo(0, baseY + 40);
    g.lineTo(0, baseY - 40);
    g.cubicCurveTo(120, baseY - 120, 260, baseY - 110, 360, baseY - 40);
    g.cubicCurveTo(450, baseY - 100, 620, baseY - 130, 800, baseY - 50);
    g.lineTo(800, baseY + 40);
    g.endFill();
    outlineFor(g, near, 3, 0.2);
    verticalFill(g, lighter(near, 0.1), near, baseY - 70, baseY + 40);
    g.moveTo(0, baseY + 40);
    g.lineTo(0, baseY - 10);
    g.cubicCurveTo(160, baseY - 70, 340, baseY - 60, 470, baseY - 10);
    g.cubicCurveTo(580, baseY - 50, 700, baseY - 60, 800, baseY - 20);
    g.lineTo(800, baseY + 40);
    g.endFill();
    g.noLine();
}

void buildMeadow(rt::Container& c) {
    drawSkyGradient(addShape(c)->graphics, palette::skyTop, palette::skyBottom, kHeight);
    auto& sky = addShape(c)->graphics;
    drawSun(sky, 700, 78, 44);
    constexpr double kClouds[][3] = {{210, 80, 150}, {430, 52, 110}, {560, 130, 120}};
    for (const auto& k : kClouds) drawCloud(sky, k[0], k[1], k[2]);
    drawHills(addShape(c)->graphics, palette::hill, lighter(palette::grass, 0.15), 392);
    auto& ground = addShape(c)->graphics;
    drawGrass(ground, 0, 392, kWidth, kHeight - 392);
    constexpr double kFlowers[][3] = {{60, 425, 0}, {170, 452, 1}, {300, 420, 2}, {395, 458, 3},
                                      {520, 430, 4}, {640, 455, 0}, {735, 422, 2}};
    constexpr Rgb kPetals[] = {palette::pink, palette::white, palette::violet, palette::red, palette::yellow};
    for (const auto& f : kFlowers) drawFlower(ground, f[0], f[1], 9, kPetals[static_cast<int>(f[2])]);
}

void buildRoom(rt::Container& c) {
    const double floorY = 360;
    auto& wall = addShape(c)->graphics;
    wall.noLine();
    verticalFill(wall, lighter(palette::wall, 0.3), palette::wall, 0, floorY);
    wall.drawRect(0, 0, kWidth, floorY);
    wall.endFill();
    for (int i = 0; i < 20; ++i) {  // soft wallpaper stripes
        wall.beginFill(palette::wallStripe, 0.45);
        wall.drawRect(i * 40 + 10, 0, 18, floorY);
        wall.endFill();
    }
    // Window with a bit of sky and two curtains.
    auto& win = addShape(c)->graphics;
    outlineFor(win, palette::wood, 6, 0.25);
    verticalFill(win, palette::skyTop, palette::skyBottom, 70, 230);
    win.drawRoundRect(520, 70, 190, 160, 24);
    win.endFill();
    win.noLine();
    drawCloud(win, 585, 130, 80);
    drawSun(win, 670, 110, 18);
    win.lineStyle(6, palette::wood);
    win.moveTo(615, 72);
    win.lineTo(615, 228);
    win.moveTo(522, 150);
    win.lineTo(708, 150);
    win.noLine();
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 500 : 730;
        outlineFor(win, palette::pink, 3, 0.3);
        puffyFill(win, palette::pink, {x - 22, 56, 44, 200});
        win.moveTo(x - 22, 56);
        win.lineTo(x + 22, 56);
        win.cubicCurveTo(x + 10 * side, 130, x + 26, 200, x + 20, 256);
        win.lineTo(x - 20, 256);
        win.cubicCurveTo(x - 26, 200, x - 10 * side, 130, x - 22, 56);
        win.endFill();
    }
    win.noLine();
    // Bunting across the top.
    auto& flags = addShape(c)->graphics;
    flags.lineStyle(3, 0x8C6A4A);
    flags.moveTo(0, 24);
    flags.curveTo(400, 70, 800, 24);
    flags.noLine();
    for (int i = 0; i < 15; ++i) {
        const double t = (i + 0.5) / 15, x = t * kWidth, y = 22 + 92 * t * (1 - t);  // on the string's curve
        const Rgb col = kRainbow[i % kRainbow.size()];
        outlineFor(flags, col, 2, 0.3);
        flags.beginFill(col);
        flags.drawPolygon({{x - 18, y}, {x + 18, y}, {x, y + 34}});
        flags.endFill();
    }
    flags.noLine();
    // Floor, skirting board and a round rug.
    auto& floor = addShape(c)->graphics;
    floor.noLine();
    verticalFill(floor, lighter(palette::floor, 0.1), darker(palette::floor, 0.12), floorY, kHeight);
    floor.drawRect(0, floorY, kWidth, kHeight - floorY);
    floor.endFill();
    floor.lineStyle(2, darker(palette::floor, 0.25), 0.6);
    for (int i = 1; i < 4; ++i) {
        const double y = floorY + i * 30;
        floor.moveTo(0, y);
        floor.lineTo(kWidth, y);
    }
    for (int i = 0; i < 10; ++i) {
        const double y = floorY + (i % 4) * 30, x = 60 + i * 83 + (i % 3) * 20;
        floor.moveTo(x, y);
        floor.lineTo(x, std::min(kHeight, y + 30));
    }
    outlineFor(floor, palette::white, 3, 0.2);
    floor.beginFill(0xF7F1E6);
    floor.drawRect(0, floorY - 14, kWidth, 16);
    floor.endFill();
    outlineFor(floor, palette::teal, 4, 0.3);
    puffyFill(floor, palette::teal, {250, 385, 420, 80});
    floor.drawEllipse(250, 385, 420, 80);
    floor.endFill();
    floor.lineStyle(4, palette::white, 0.7);
    floor.beginFill(palette::teal, 0);
    floor.drawEllipse(280, 396, 360, 58);
    floor.endFill();
    floor.noLine();
}

void buildNight(rt::Container& c) {
    drawSkyGradient(addShape(c)->graphics, palette::nightTop, palette::nightBottom, kHeight);
    auto& sky = addShape(c)->graphics;
    // Moon with a soft glow and a few craters.
    sky.beginRadialGradient({{0.0, palette::moon, 0.45}, {1.0, palette::moon, 0}}, 640, 95, 110, 640, 95);
    sky.drawCircle(640, 95, 110);
    sky.endFill();
    outlineFor(sky, palette::moon, 3, 0.25);
    puffyFill(sky, palette::moon, {590, 45, 100, 100});
    sky.drawCircle(640, 95, 50);
    sky.endFill();
    sky.noLine();
    constexpr double kCraters[][3] = {{622, 80, 9}, {655, 112, 7}, {660, 78, 5}};
    for (const auto& k : kCraters) {
        sky.beginFill(darker(palette::moon, 0.1), 0.7);
        sky.drawCircle(k[0], k[1], k[2]);
        sky.endFill();
    }
    constexpr double kStars[][3] = {{60, 60, 9},   {150, 130, 6}, {240, 50, 11}, {330, 160, 7}, {400, 70, 8},
                                    {480, 190, 6}, {520, 40, 7},  {760, 200, 9}, {90, 230, 7},  {740, 40, 6},
                                    {280, 250, 5}, {560, 250, 6}, {200, 190, 5}};
    for (const auto& s : kStars) drawStar(sky, s[0], s[1], s[2], true, palette::yellow);
    constexpr double kTwinkles[][2] = {{110, 90}, {370, 120}, {450, 30}, {700, 270}, {30, 170}};
    for (const auto& t : kTwinkles) drawSparkle(sky, t[0], t[1], 10, palette::white);
    drawHills(addShape(c)->graphics, 0x2B3F6E, 0x23504A, 420);
}

}  // namespace

rt::Ref<rt::Container> background(Scene scene) {
    auto c = rt::make<rt::Container>();
    c->mouseChildren = false;
    switch (scene) {
        case Scene::Meadow: buildMeadow(*c); break;
        case Scene::Room: buildRoom(*c); break;
        case Scene::Night: buildNight(*c); break;
    }
    return c;
}

}  // namespace art
