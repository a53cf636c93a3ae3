/*
 * Builds one letter's tile from its index: a card, a button with both forms of the letter and a
 * row of ten stars. The index drives the names, the colour, the class name and the place of the
 * star count in the shared STAR table, so it must lie in 0 to 25. The constructor adds the parts
 * from back to front and lights the earned stars last. That happens once, so a changed count shows
 * only on a new tile.
 */
#include "menus/LetterTile.h"

#include "art/Buttons.h"
#include "art/Letters.h"
#include "art/Paint.h"
#include "art/Shapes.h"
#include "menus/StarClip.h"
#include "runtime/display/Shape.h"
#include "root/RootStatics.h"

namespace {

// The tile classes of the art, A to Z.
constexpr std::array<std::string_view, 26> kTileClasses = {
    "Symbol133_1434", "Symbol105_1428", "Symbol108_1430", "Symbol109_1432", "Symbol110_1460", "Symbol111_1462",
    "Symbol112_1464", "Symbol113_1466", "Symbol115_1442", "Symbol116_1444", "Symbol117_1446", "Symbol118_1448",
    "Symbol119_1451", "Symbol122_1457", "Symbol120_1453", "Symbol121_1455", "Symbol123_1407", "Symbol124_1421",
    "Symbol125_1423", "Symbol126_1425", "Symbol127_1469", "Symbol128_1471", "Symbol129_1473", "Symbol130_1475",
    "Symbol131_1437", "Symbol132_1439",
};

art::Rgb colourOf(int letter) { return art::letterColour(letter); }

constexpr double kButtonW = 254, kButtonH = 110, kButtonY = -20;
constexpr double kStarsY = 56, kStarStep = 26.5;
constexpr double kLetterSize = 72, kBaseline = 34;

}  // namespace

LetterTile::LetterTile(int letter) : rt::Clip(1), letter_(letter) {
    // The tile's name uses the small letter and its button the capital: index 2 gives "cMC" and
    // "btn_C".
    name = std::string(1, static_cast<char>('a' + letter)) + "MC";
    stop();
    drawCard();
    addButton();
    addStars();
    // This must follow addStars, which fills the starArray it reads.
    showEarnedStars();
}

std::string LetterTile::code() const { return letterCode(letter_); }

// The table is indexed directly, without a range check.
std::string_view LetterTile::className() const { return kTileClasses[static_cast<std::size_t>(letter_)]; }

std::string LetterTile::buttonName(int letter) { return "btn_" + std::string(1, static_cast<char>('A' + letter)); }

void LetterTile::drawCard() {
    const art::Rgb colour = colourOf(letter_);
    auto card = rt::make<rt::Shape>();
    rt::Graphics& g = card->graphics;
    const double w = kWidth, h = kHeight;
    art::drawLetterCard(g, colour, -w / 2, -h / 2, w, h, 48, 6);
    // The star shelf along the bottom.
    g.beginFill(art::palette::white, 0.7);
    // The shelf is 34 high and begins 17 above kStarsY, so the stars' line runs through its
    // middle.
    g.drawRoundRect(-w / 2 + 12, kStarsY - 17, w - 24, 34, 34);
    g.endFill();
    addChild(card);
}

void LetterTile::addButton() {
    const art::Rgb colour = colourOf(letter_);
    auto button = rt::make<rt::Container>();
    button->name = buttonName(letter_);
    // Touches on the plate or the letters count as touches on the button, whose name tells which
    // letter was picked.
    button->mouseChildren = false;
    button->buttonMode = true;
    button->y = kButtonY;
    auto plate = rt::make<rt::Shape>();
    art::drawButtonPlate(plate->graphics, colour, kButtonW, kButtonH, 40);
    button->addChild(plate);

    // Capital and small letter stand on one baseline, as in a reading book: white with a
    // rim a few shades darker than the plate.
    const char glyphs[2] = {static_cast<char>('A' + letter_), static_cast<char>('a' + letter_)};
    const double xs[2] = {-54, 54};
    for (int i = 0; i < 2; ++i) {
        const art::GlyphOutline outline =
            art::glyphOutline(std::string(1, glyphs[i]), kLetterSize, art::GlyphAnchor::Baseline);
        auto shape = rt::make<rt::Shape>();
        rt::Graphics& g = shape->graphics;
        g.lineStyle(6, art::darker(colour, 0.5));
        // The fill runs from one letter size above the baseline down to the baseline at y = 0, so
        // both letters shade alike although their heights differ.
        g.beginLinearGradient({{0, art::palette::white}, {1, art::lighter(colour, 0.75)}}, 0, -kLetterSize, 0, 0);
        art::addGlyphPath(g, outline);
        g.endFill();
        g.noLine();
        shape->x = xs[i];
        shape->y = kBaseline;
        button->addChild(shape);
    }
    addChild(button);
}

void LetterTile::addStars() {
    for (int k = 1; k <= 10; ++k) {
        auto star = rt::make<StarClip>();
        star->name = "star" + std::to_string(k);
        // Subtracting 5.5 centres the ten stars: star1 lies at -4.5 * 26.5 = -119.25 and star10 at
        // 119.25.
        star->x = (k - 5.5) * kStarStep;
        star->y = kStarsY;
        addChild(star);
    }
    // The array counts from 0 and the names from 1, so star1 goes into slot 0.
    for (int k = 1; k <= 10; ++k) starArray[static_cast<std::size_t>(k - 1)] = childAs<StarClip>("star" + std::to_string(k));
}

void LetterTile::showEarnedStars() {
    // Returning here leaves the stars in the state in which StarClip starts.
    if (GameStatics::S.TEMP_PHASE_OF_GAME == code()) return;
    const int count = GameStatics::S.STAR[static_cast<std::size_t>(letter_)];
    // A count of 3 lights star1 to star3. The second test keeps a count above 10 inside the array.
    for (int k = 1; k <= count && k <= 10; ++k) {
        // The null check allows for a star that the lookup by name did not find.
        if (StarClip* star = starArray[static_cast<std::size_t>(k - 1)]) star->gotoAndStop("end");
    }
}
