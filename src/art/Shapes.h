#pragma once
#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"

// Drawings of the kit. The draw* functions add to a Graphics, centred on (cx, cy) unless
// said otherwise; the others return a new Shape whose registration point is the
// drawing's centre. Shapes take no touches themselves: put them in a container.
namespace art {

// A five-pointed star with soft corners: gold when filled, a pale grey outline when empty.
void drawStar(rt::Graphics& g, double cx, double cy, double radius, bool filled = true, Rgb colour = palette::gold);
rt::Ref<rt::Shape> star(double radius, bool filled = true, Rgb colour = palette::gold);

// A rounded card width x height centred on (0, 0), with a soft drop shadow, a puffy face
// and a darker rim.
void drawCard(rt::Graphics& g, Rgb colour, double width, double height, double cornerRadius = 28, double rim = 5);

// A balloon body `width` wide and 1.2 times as tall, centred on the body, with its knot
// and shine; `withString` hangs a curly string below it (total height about 1.95 x width).
void drawBalloon(rt::Graphics& g, Rgb colour, double width, bool withString = true);
rt::Ref<rt::Shape> balloon(Rgb colour, double width = 90, bool withString = true);

// A star-shaped "pop" with flying bits, for a burst balloon or a tap splash.
void drawBurst(rt::Graphics& g, double radius, Rgb colour);
rt::Ref<rt::Shape> burst(double radius, Rgb colour = palette::white);

// A fat rounded arrow pointing right (rotate the shape for other directions).
void drawArrow(rt::Graphics& g, double length, double thickness, Rgb colour);
rt::Ref<rt::Shape> arrow(double length = 90, double thickness = 36, Rgb colour = palette::green);

// A letter's card, its top left at (x, y): a soft shadow below, a cream face tinted with
// `colour` and a rim of `rim` width a little darker than it.
void drawLetterCard(rt::Graphics& g, Rgb colour, double x, double y, double width, double height, double corner,
                    double rim);

// A light bulb `radius` wide at the globe, centred on the globe, its screw base below:
// a warm yellow globe with a glowing filament when lit, grey glass when not.
void drawBulb(rt::Graphics& g, double cx, double cy, double radius, bool lit);

// A five-petalled meadow flower of radius r with a yellow heart.
void drawFlower(rt::Graphics& g, double cx, double cy, double r, Rgb petal);
// A four-pointed twinkle.
void drawSparkle(rt::Graphics& g, double cx, double cy, double radius, Rgb colour = palette::yellow);
rt::Ref<rt::Shape> sparkle(double radius = 20, Rgb colour = palette::yellow);

enum class Confetti { Strip, Dot, Triangle, Curl };
// One piece of paper confetti about `size` across.
rt::Ref<rt::Shape> confettiPiece(Confetti kind, Rgb colour, double size = 14);

// A puffy cloud `width` wide, about half as tall.
void drawCloud(rt::Graphics& g, double cx, double cy, double width);
rt::Ref<rt::Shape> cloud(double width = 160);

// A smiling sun with rays; `radius` is the disc's.
void drawSun(rt::Graphics& g, double cx, double cy, double radius);
rt::Ref<rt::Shape> sun(double radius = 50);

// A band of grass with a tufted top edge, from (x, top) down to y = top + height.
void drawGrass(rt::Graphics& g, double x, double top, double width, double height);
// Registration at the strip's top left.
rt::Ref<rt::Shape> grassStrip(double width = 800, double height = 80);

}  // namespace art
