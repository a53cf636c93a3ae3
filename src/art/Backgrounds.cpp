/*
 * Builds the 800 by 480 backdrops as vector drawings, one for each scene. The public function
 * makes an empty container and hands it to one builder, which adds shapes from back to front and
 * draws into their graphics, so the order of the calls is the stacking order. Small helpers for
 * sky, hills, birds, waves and the rainbow are shared between builders or keep them readable. Line
 * style and fill belong to a shape's graphics and carry over from one figure to the next, which is
 * why figures set their outline first and usually end with noLine. Nothing is kept between calls.
 */
#include "art/Backgrounds.h"

#include <cmath>

#include "art/Paint.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"

namespace art {

namespace {

// Stage size in drawing units. Several curves below write 800 out as a literal end point, so
// changing the width here alone would leave them short of the edge or past it.
constexpr double kWidth = 800, kHeight = 480;

// The local reference ends on return and the container's child list keeps the shape alive, so the
// raw pointer is good only while the shape stays in the container. Each call adds a new layer
// above the earlier ones.
rt::Shape* addShape(rt::Container& c) {
    auto s = rt::make<rt::Shape>();
    c.addChild(s);
    return s.get();
}

// The gradient and the rectangle share the same height, so the bottom colour lands on the lower
// edge even when the sky stops above the stage's foot, as it does over the sea.
void drawSkyGradient(rt::Graphics& g, Rgb top, Rgb bottom, double height) {
    g.noLine();
    verticalFill(g, top, bottom, 0, height);
    g.drawRect(0, 0, kWidth, height);
    g.endFill();
}

// Draws the far ridge first and the near one over it. baseY is a reference level, not the crest:
// with 392 the far ridge meets the left edge at 352 and the near one at 382, and the curves rise
// above that. Both outlines run down to the stage's foot, so no gap can show between or beneath
// them.
void drawHills(rt::Graphics& g, Rgb far, Rgb near, double baseY) {
    outlineFor(g, far, 3, 0.2);
    verticalFill(g, lighter(far, 0.1), far, baseY - 110, baseY + 40);
    g.moveTo(0, kHeight);
    g.lineTo(0, baseY - 40);
    g.cubicCurveTo(120, baseY - 120, 260, baseY - 110, 360, baseY - 40);
    g.cubicCurveTo(450, baseY - 100, 620, baseY - 130, 800, baseY - 50);
    g.lineTo(800, kHeight);
    g.endFill();
    outlineFor(g, near, 3, 0.2);
    verticalFill(g, lighter(near, 0.1), near, baseY - 70, baseY + 40);
    g.moveTo(0, kHeight);
    g.lineTo(0, baseY - 10);
    g.cubicCurveTo(160, baseY - 70, 340, baseY - 60, 470, baseY - 10);
    g.cubicCurveTo(580, baseY - 50, 700, baseY - 60, 800, baseY - 20);
    g.lineTo(800, kHeight);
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
    // The third number picks the petal colour from the table below, so it must stay between 0 and
    // 4.
    constexpr double kFlowers[][3] = {{60, 425, 0}, {170, 452, 1}, {300, 420, 2}, {395, 458, 3},
                                      {520, 430, 4}, {640, 455, 0}, {735, 422, 2}};
    constexpr Rgb kPetals[] = {palette::pink, palette::white, palette::violet, palette::red, palette::yellow};
    for (const auto& f : kFlowers) drawFlower(ground, f[0], f[1], 9, kPetals[static_cast<int>(f[2])]);
}

void drawRainbow(rt::Graphics& g, double cx, double cy, double radius, double band) {
    // Outermost band first; each inner one covers the rest of the one before.
    for (std::size_t i = 0; i < kRainbow.size() - 1; ++i) {
        // Radii shrink by one band each time: 330 with a band of 16 gives 330, 314, 298 and so on.
        // The loop stops before the last entry of the palette, which is not used here.
        const double r = radius - i * band;
        // The extra half unit makes neighbouring bands overlap slightly, so no thin line of sky
        // shows between them.
        g.lineStyle(band + 0.5, kRainbow[i], 0.85, rt::CapsStyle::None);
        g.moveTo(cx - r, cy);
        // A single cubic stands in for a half circle. Its top lies at three quarters of the
        // control height, and 0.75 * 1.33 is about 1, so the arch rises almost exactly r above cy.
        g.cubicCurveTo(cx - r, cy - r * 1.33, cx + r, cy - r * 1.33, cx + r, cy);
    }
    g.noLine();
}

// Two arcs meet at (x, y), with the wing tips a tenth of the span above it. The stroke scales with
// the span but never drops under 1.5, a floor that takes over for spans below 12.5.
void drawBird(rt::Graphics& g, double x, double y, double span) {
    g.lineStyle(std::max(1.5, span * 0.12), 0x3E4A66, 0.8);
    g.moveTo(x - span / 2, y - span * 0.1);
    g.curveTo(x - span / 4, y - span * 0.35, x, y);
    g.curveTo(x + span / 4, y - span * 0.35, x + span / 2, y - span * 0.1);
    g.noLine();
}

void buildSky(rt::Container& c) {
    drawSkyGradient(addShape(c)->graphics, 0x4AA8F0, 0xD8F2FF, kHeight);
    auto& far = addShape(c)->graphics;
    // The rainbow goes in before the sun and the small clouds of the same shape, so these are
    // painted over it where they meet. Its feet stand at x 100 and 760.
    drawRainbow(far, 430, 470, 330, 16);
    drawSun(far, 110, 92, 46);
    // Clouds at three depths: small and faint far away, big and bright near.
    constexpr double kFar[][3] = {{300, 70, 90}, {520, 120, 80}, {690, 60, 100}, {230, 220, 70}};
    for (const auto& k : kFar) drawCloud(far, k[0], k[1], k[2]);
    constexpr double kBirds[][3] = {{380, 60, 22}, {410, 80, 16}, {600, 190, 18}};
    for (const auto& b : kBirds) drawBird(far, b[0], b[1], b[2]);
    // A separate shape added last, so the big clouds cover everything behind them. Some are placed
    // close to or past the stage's edges on purpose of filling the whole width.
    auto& near = addShape(c)->graphics;
    constexpr double kNear[][3] = {{90, 330, 230}, {330, 420, 260}, {610, 360, 240}, {780, 430, 200},
                                   {-20, 450, 220}, {500, 470, 220}};
    for (const auto& k : kNear) drawCloud(near, k[0], k[1], k[2]);
}

void drawWaves(rt::Graphics& g, double y, double wave, double amplitude, Rgb colour, double alpha, double phase) {
    g.lineStyle(std::max(1.5, amplitude * 0.7), colour, alpha);
    // Separate arcs, each one wave long, with a gap of 1.2 waves after it. With wave 22 and phase
    // 0 they start at -22, 26.4 and 74.8. Starting before the left edge and running past the right
    // one keeps the row unbroken at both sides. The wave must be above zero, or x would not
    // advance and the loop would not end.
    for (double x = -wave + phase; x < kWidth + wave; x += wave * 2.2) {
        g.moveTo(x, y);
        // A quadratic curve reaches half its control height, so doubling the amplitude here makes
        // the crest exactly one amplitude high.
        g.curveTo(x + wave / 2, y - amplitude * 2, x + wave, y);
    }
    g.noLine();
}

void buildWater(rt::Container& c) {
    constexpr double horizon = 210, shore = 400;
    // The sky reaches 10 units below the horizon. The sea, added later, starts at the horizon and
    // covers that strip, so no seam opens between the two.
    drawSkyGradient(addShape(c)->graphics, palette::skyTop, palette::skyBottom, horizon + 10);
    auto& sky = addShape(c)->graphics;
    drawSun(sky, 680, 70, 40);
    constexpr double kClouds[][3] = {{170, 70, 150}, {420, 110, 110}, {560, 45, 90}};
    for (const auto& k : kClouds) drawCloud(sky, k[0], k[1], k[2]);
    drawBird(sky, 300, 60, 20);
    drawBird(sky, 330, 78, 14);
    // An island on the horizon with a palm tree.
    auto& island = addShape(c)->graphics;
    outlineFor(island, palette::hill, 3, 0.25);
    verticalFill(island, lighter(palette::hill, 0.1), palette::grass, horizon - 40, horizon);
    // The island's foot lies 2 units under the horizon, where the sea layer hides its lower edge.
    island.moveTo(470, horizon + 2);
    island.cubicCurveTo(500, horizon - 46, 620, horizon - 50, 660, horizon + 2);
    island.endFill();
    island.lineStyle(7, darker(palette::wood, 0.1));
    island.moveTo(560, horizon - 34);
    island.curveTo(566, horizon - 70, 582, horizon - 96);
    island.noLine();
    // Fronds: leaves drooping from the crown, each a fat curved blade.
    constexpr double kCrownX = 582, kCrownY = horizon - 96;
    // The angles run from -175 to -5 degrees in steps of 34, a fan over the upper half since y
    // grows downwards. The 22 added to y makes the tips droop: the first one ends near (530, 134),
    // about 20 below the crown at (582, 114).
    for (int i = 0; i < 6; ++i) {
        const double a = (-175 + i * 34) * 3.14159265358979 / 180;
        const double tx = kCrownX + 52 * std::cos(a), ty = kCrownY + 26 * std::sin(a) + 22;
        const double mx = (kCrownX + tx) / 2, my = (kCrownY + ty) / 2;
        outlineFor(island, palette::green, 2, 0.35);
        island.beginFill(i % 2 ? palette::green : lighter(palette::green, 0.15));
        island.moveTo(kCrownX, kCrownY);
        // Out along the upper edge and back along the lower one. The control points are 18 apart
        // in height, which makes the blade about 9 thick in the middle and pointed at both ends.
        island.curveTo(mx, my - 20, tx, ty);
        island.curveTo(mx, my - 2, kCrownX, kCrownY);
        island.endFill();
    }
    island.noLine();
    // Painted after the fronds so that the two circles sit in front of the point where the blades
    // meet.
    island.beginFill(palette::brown);
    island.drawCircle(kCrownX - 5, kCrownY + 5, 5);
    island.drawCircle(kCrownX + 5, kCrownY + 6, 5);
    island.endFill();
    island.noLine();
    // The sea, lighter towards the shore, with rows of waves.
    auto& sea = addShape(c)->graphics;
    sea.noLine();
    verticalFill(sea, 0x2F8FE0, 0x64D2E8, horizon, shore);
    sea.drawRect(0, horizon, kWidth, shore + 20 - horizon);
    sea.endFill();
    // Each row holds y, wave length and amplitude; all three grow towards the shore, which gives
    // the water depth.
    constexpr double kRows[][3] = {{240, 22, 2.5}, {280, 32, 3.5}, {325, 44, 4.5}, {372, 56, 5.5}};
    // Odd rows are shifted by one of their own wave lengths, so they start at x 0 while even rows
    // start one wave to the left of the stage.
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        drawWaves(sea, kRows[i][0], kRows[i][1], kRows[i][2], palette::white, 0.55, i % 2 ? kRows[i][1] : 0);
    // Sand with foam along its edge, a starfish and a shell.
    auto& beach = addShape(c)->graphics;
    outlineFor(beach, palette::white, 4, 0.1);
    beach.beginFill(0xF2FBFF);
    beach.moveTo(0, shore - 6);
    // Eight scallops of 100 units span the 800 width. The control height alternates between 382
    // and 390, so the crests alternate between 388 and 392. This pale shape fills down to the
    // stage's foot, and the sand is laid over it.
    for (int i = 0; i < 8; ++i) beach.curveTo(i * 100 + 50, shore - 18 + (i % 2) * 8, i * 100 + 100, shore - 6);
    beach.lineTo(kWidth, kHeight);
    beach.lineTo(0, kHeight);
    beach.endFill();
    outlineFor(beach, 0xF5D58C, 3, 0.25);
    verticalFill(beach, 0xFBE3A6, 0xEFC377, shore, kHeight);
    beach.moveTo(0, shore + 4);
    // The same scallops 10 units lower, so a foam strip of even height stays visible along the
    // sand. Change both loops together or the strip becomes uneven.
    for (int i = 0; i < 8; ++i) beach.curveTo(i * 100 + 50, shore - 8 + (i % 2) * 8, i * 100 + 100, shore + 4);
    beach.lineTo(kWidth, kHeight);
    beach.lineTo(0, kHeight);
    beach.endFill();
    beach.noLine();
    drawStar(beach, 90, 448, 18, true, palette::orange);
    outlineFor(beach, palette::pink, 2.5, 0.35);
    puffyFill(beach, palette::pink, {700, 432, 36, 30});
    beach.moveTo(700, 460);
    beach.cubicCurveTo(696, 430, 740, 430, 736, 460);
    beach.lineTo(700, 460);
    beach.endFill();
    beach.lineStyle(2, darker(palette::pink, 0.3));
    // Three ribs fan out from one point at the shell's foot. The outer two end at (705, 442) and
    // (731, 442), slightly lower than the middle one at (718, 439), to follow the rounded top.
    for (double t : {-0.5, 0.0, 0.5}) {
        beach.moveTo(718, 458);
        beach.lineTo(718 + t * 26, 439 + std::abs(t) * 6);
    }
    beach.noLine();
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
        // Curtain centres. Each is 44 wide at the top, so they span 478 to 522 and 708 to 752 and
        // overlap the window's sides at 520 and 710.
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
        // The string is a quadratic curve whose height works out as 24 + 92t(1 - t), with x equal
        // to 800t. Using 22 instead tucks each flag's top edge 2 units above it: the middle flag
        // has t = 0.5 and sits at (400, 45), with the string at 47. If the string's points change,
        // this formula must follow.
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
    // Short upright joints between the boards. i % 4 picks the row and the other terms spread them
    // sideways: i = 3 gives x 309, from 450 to 480. The min keeps a joint inside the stage should
    // the floor level or the row height change.
    for (int i = 0; i < 10; ++i) {
        const double y = floorY + (i % 4) * 30, x = 60 + i * 83 + (i % 3) * 20;
        floor.moveTo(x, y);
        floor.lineTo(x, std::min(kHeight, y + 30));
    }
    outlineFor(floor, palette::white, 3, 0.2);
    floor.beginFill(0xF7F1E6);
    // Runs from 346 to 362, across the line where wall and floor meet, and is drawn after the
    // boards so it covers the tops of the first row's joints.
    floor.drawRect(0, floorY - 14, kWidth, 16);
    floor.endFill();
    outlineFor(floor, palette::teal, 4, 0.3);
    puffyFill(floor, palette::teal, {250, 385, 420, 80});
    floor.drawEllipse(250, 385, 420, 80);
    floor.endFill();
    floor.lineStyle(4, palette::white, 0.7);
    // A fill with alpha 0 leaves the rug's colour as it is, so only the white ring shows. The ring
    // shares the rug's centre, (460, 425).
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
    // The circle has the gradient's own radius of 110, where the colour has already faded to alpha
    // 0, so the glow has no visible rim.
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
    // Added after the sky shape, so the ridges hide whatever part of the stars and sparkles lies
    // behind them.
    drawHills(addShape(c)->graphics, 0x2B3F6E, 0x23504A, 420);
    // A little house on the hill with a warm light in its window.
    auto& house = addShape(c)->graphics;
    constexpr double hx = 150, hy = 388;
    // The glow comes before the walls, which cover its middle and leave only a halo around the
    // house.
    house.beginRadialGradient({{0.0, 0xFFD27A, 0.5}, {1.0, 0xFFD27A, 0}}, hx, hy - 18, 70, hx, hy - 18);
    house.drawCircle(hx, hy - 18, 70);
    house.endFill();
    outlineFor(house, 0x5A4C8C, 2.5, 0.4);
    house.beginFill(0x5A4C8C);
    house.drawRoundRect(hx - 34, hy - 44, 68, 50, 8);
    house.endFill();
    house.beginFill(0xA34A5C);
    // The roof overhangs the walls by 10 on each side and its base lies 4 units below their top
    // edge, so the rounded upper corners stay hidden.
    house.drawPolygon({{hx - 44, hy - 40}, {hx, hy - 78}, {hx + 44, hy - 40}});
    house.endFill();
    house.noLine();
    house.beginFill(0xFFD86B);
    house.drawRoundRect(hx - 22, hy - 32, 20, 18, 5);
    house.drawRoundRect(hx + 6, hy - 32, 16, 30, 6);
    house.endFill();
}

}  // namespace

// Each call builds a new container, so callers never share one. There is no default case: a value
// outside the listed scenes gives an empty container, not null.
rt::Ref<rt::Container> background(Scene scene) {
    auto c = rt::make<rt::Container>();
    c->mouseChildren = false;
    switch (scene) {
        case Scene::Meadow: buildMeadow(*c); break;
        case Scene::Sky: buildSky(*c); break;
        case Scene::Room: buildRoom(*c); break;
        case Scene::Water: buildWater(*c); break;
        case Scene::Night: buildNight(*c); break;
    }
    return c;
}

}  // namespace art
