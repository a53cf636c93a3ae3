// Backgrounds, buttons and shapes: full screens, big targets, drawings that stay in their box.
#include <gtest/gtest.h>

#include "ArtFixture.h"
#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Icons.h"
#include "art/Shapes.h"

namespace {

using namespace art_test;

TEST_F(ArtTest, EveryBackgroundCoversTheWholeStage) {
    for (art::Scene scene : {art::Scene::Meadow, art::Scene::Sky, art::Scene::Room, art::Scene::Water,
                             art::Scene::Night}) {
        SCOPED_TRACE(int(scene));
        // The stage outlives each turn of the loop, so a scene left on it would lie under the next
        // one and fill its holes.
        stage().removeChildren();
        auto bg = art::background(scene);
        EXPECT_FALSE(bg->mouseChildren);  // a press anywhere reports the background
        stage().addChild(bg);
        auto f = frame();
        int holes = 0;
        // The frame starts out transparent, so a spot the background misses keeps an alpha below
        // 255. Every second pixel both ways is read, 400 by 240 probes, so a gap one pixel wide on
        // an odd row or column goes unnoticed.
        for (int y = 0; y < 480; y += 2)
            for (int x = 0; x < 800; x += 2) holes += alphaOf(f->getPixel32(x, y)) != 255;
        EXPECT_EQ(holes, 0);
        // Not one flat colour: picture-book scenery.
        EXPECT_FALSE(close(f->getPixel32(400, 20), f->getPixel32(400, 470), 20));
    }
}

TEST_F(ArtTest, ButtonsAreBigPressableUnitsWithTheirParts) {
    art::ButtonLook off;
    // The slash looked up further down depends on this flag.
    off.crossed = true;
    auto round = art::roundButton("musicBtn", art::Icon::MusicNote, off);
    auto label = art::labelButton("yesBtn", "YES!");
    // Plain pointers let one loop take both button types; round and label keep the buttons alive.
    for (rt::Container* b : {round.get(), label.get()}) {
        SCOPED_TRACE(b->name);
        EXPECT_FALSE(b->mouseChildren);
        EXPECT_NE(b->getChildByName("plate"), nullptr);
        const rt::Rect r = b->localBounds();
        EXPECT_GE(r.width, 64);
        EXPECT_GE(r.height, 64);
    }
    EXPECT_NE(round->getChildByName("icon"), nullptr);
    EXPECT_NE(round->getChildByName("slash"), nullptr);
    EXPECT_NE(label->getChildByName("label"), nullptr);
    // A long label shrinks to fit its plate.
    auto longer = art::labelButton("b", "A very long label for a button", art::palette::blue, 200, 72);
    // Measured in the button's own space, so any scale set on the label counts towards the 200 of
    // the plate.
    EXPECT_LE(longer->getChildByName("label")->getBounds(longer.get()).width, 200);
}

TEST_F(ArtTest, IconsStayOnTheirButtonFace) {
    const art::Icon icons[] = {art::Icon::Play,  art::Icon::FastForward, art::Icon::Question, art::Icon::House,
                               art::Icon::LetterGrid, art::Icon::Gift,   art::Icon::Padlock,  art::Icon::Back,
                               art::Icon::Left,  art::Icon::Right,       art::Icon::MusicNote, art::Icon::Speaker,
                               art::Icon::Star,  art::Icon::Parent,      art::Icon::Menu,     art::Icon::Close,
                               art::Icon::Check};
    for (art::Icon icon : icons) {
        SCOPED_TRACE(int(icon));
        // A new Graphics for each icon, since bounds would otherwise add up over the icons drawn
        // before.
        rt::Graphics g;
        art::drawIcon(g, icon, 50);
        const rt::Rect b = g.bounds();
        EXPECT_FALSE(b.isEmpty());
        // Within the box plus its outline, and filling a good part of it.
        EXPECT_GE(b.x, -25 - 4);
        EXPECT_LE(b.right(), 25 + 4);
        EXPECT_GE(b.y, -25 - 4);
        EXPECT_LE(b.bottom(), 25 + 4);
        // At least 750 of the 2500 square units: bounds of 28 by 28 (784) pass, 27 by 27 (729)
        // fail.
        EXPECT_GT(b.width * b.height, 0.3 * 50 * 50);
    }
}

TEST_F(ArtTest, BalloonsAreRoundBrightAndInTheirStatedSize) {
    for (art::Rgb colour : art::kBalloonColours) {
        auto b = art::balloon(colour, 90);
        const rt::Rect r = b->graphics.bounds();
        EXPECT_NEAR(r.width, 90, 8);
        EXPECT_LT(r.height, 225);  // so that one at y -225 is off the screen
        // For 90 this means 175.5, give or take 15, so 190.5 at most.
        EXPECT_NEAR(r.height, 1.95 * 90, 15);
    }
    auto red = art::balloon(art::palette::red, 90, false);
    red->x = 400;
    red->y = 240;
    stage().addChild(red);
    auto f = frame();
    const std::uint32_t body = f->getPixel32(410, 250);
    EXPECT_EQ(alphaOf(body), 255);
    // Shift 16 is red and 8 is green, so a white or grey pixel, where both are equal, fails.
    EXPECT_GT(channel(body, 16), channel(body, 8) + 100);
}

}  // namespace
