// Text: the fonts Pango picks, the layout box and how glyphs are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "runtime/display/Text.h"

namespace {

using namespace render_test;
using rt::make;
using rt::Text;

// Checks text from font choice to pixels: the family picked for letters and emoji, the layout box
// under alignment and wrapping, and outlines and tints in rendered frames. Glyph shapes depend on
// the font, so the pixel tests scan or count inside the text's bounds instead of probing fixed
// points. The bounds tests call restyle() after setting public fields, while the style key must
// follow such changes without it.
TEST_F(RenderTest, LettersUseAndikaAndPicturesUseTheEmojiFont) {
    struct Case {
        const char* text;
        const char* family;
    } cases[] = {
        {"a", "Andika"},
        {"Gg", "Andika"},
        {"\xF0\x9F\x8D\x8E\xEF\xB8\x8F", "Noto Color Emoji"},      // red apple + VS16
        {"\xF0\x9F\xA6\x8E\xEF\xB8\x8F", "Noto Color Emoji"},      // lizard
        {"\xE2\x98\x80\xEF\xB8\x8F", "Noto Color Emoji"},          // sun: text-default, VS16 asks for colour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(make<Text>(c.text, 100)->resolvedFamily(), c.family);
    }
    EXPECT_EQ(make<Text>("", 20)->resolvedFamily(), "");
}

TEST_F(RenderTest, BoundsFollowSizeAlignmentAndWrap) {
    auto left = make<Text>("Hello", 40);
    rt::Rect b = left->contentBounds();
    EXPECT_NEAR(b.x, 0, 1);
    EXPECT_NEAR(b.y, 0, 1);
    EXPECT_GT(b.width, 60);
    EXPECT_GT(b.height, 40);

    auto big = make<Text>("Hello", 80);
    // Twice the font size gives twice the width; the slack of 4 allows for glyph widths that don't
    // scale exactly.
    EXPECT_NEAR(big->contentBounds().width, 2 * b.width, 4);

    // Centred text hangs from its top centre, right-aligned text from its top right.
    left->align = rt::TextAlign::Center;
    left->restyle();
    EXPECT_NEAR(left->contentBounds().x, -b.width / 2, 1);
    left->align = rt::TextAlign::Right;
    left->restyle();
    EXPECT_NEAR(left->contentBounds().right(), 0, 1);

    auto para = make<Text>("one two three four five six seven", 30);
    double oneLine = para->contentBounds().height;
    para->wrapWidth = 150;
    para->restyle();
    // More than 2.5 times one line's height means that the text broke into at least three lines.
    EXPECT_GT(para->contentBounds().height, 2.5 * oneLine);
    EXPECT_LE(para->contentBounds().width, 150.5);

    para->setText("");
    EXPECT_TRUE(para->contentBounds().isEmpty());
}

TEST_F(RenderTest, TextIsDrawnInItsColourWithItsOutline) {
    auto t = make<Text>("O", 200, 0xFFFF00);
    t->outlineWidth = 6;
    t->outlineColor = 0xFF0000;
    t->restyle();
    t->x = 100;
    stage().addChild(t);
    auto f = frame();
    rt::Rect b = t->getBounds(nullptr);
    int y = int(b.y + b.height * 0.55);
    bool yellow = false, red = false;
    // -1 stands for not found. The colour checks below report a missing colour, so the order check
    // has meaning only when both pass.
    int firstRed = -1, firstYellow = -1;
    for (int x = int(b.x); x < int(b.right()); ++x) {
        std::uint32_t p = f->getPixel32(x, y);
        // The tolerance skips pixels where outline and fill blend, so the first hit of either
        // colour is a solid one.
        if (near(p, 0xFFFFFF00, 20)) {
            yellow = true;
            if (firstYellow < 0) firstYellow = x;
        }
        if (near(p, 0xFFFF0000, 20)) {
            red = true;
            if (firstRed < 0) firstRed = x;
        }
    }
    EXPECT_TRUE(yellow);
    EXPECT_TRUE(red);
    EXPECT_LT(firstRed, firstYellow);  // the outline surrounds the glyph
}

TEST_F(RenderTest, EmojiIsDrawnInColourAndItsSilhouetteByTint) {
    auto apple = make<Text>("\xF0\x9F\x8D\x8E\xEF\xB8\x8F", 150);
    apple->x = 100;
    apple->y = 100;
    stage().addChild(apple);
    // Goes in at index 0, beneath the apple. White has high red too, but its green of 255 keeps it
    // out of the red counts.
    stage().addChildAt(rectShape(0, 0, 800, 480, 0xFFFFFF), 0);
    rt::Rect b = apple->getBounds(nullptr);
    // Renders anew on each call, so a tint set between calls takes effect. It samples every second
    // pixel both ways, so a count of 100 stands for about 400 pixels.
    auto countPixels = [&](auto pred) {
        auto f = frame();
        int n = 0;
        for (int y = int(b.y); y < int(b.bottom()); y += 2)
            for (int x = int(b.x); x < int(b.right()); x += 2) n += pred(split(f->getPixel32(x, y))) ? 1 : 0;
        return n;
    };
    EXPECT_GT(countPixels([](Rgba p) { return p.r > 180 && p.g < 90 && p.b < 90; }), 100);
    apple->colorTransform.setTint(0x000000);
    EXPECT_EQ(countPixels([](Rgba p) { return p.r > 180 && p.g < 90; }), 0);
    // The shape is still there in black: the tint recoloured the emoji and didn't hide it.
    EXPECT_GT(countPixels([](Rgba p) { return p.r < 10 && p.g < 10 && p.b < 10; }), 100);
}

}  // namespace

TEST_F(RenderTest, StyleKeyFollowsFieldsChangedWithoutRestyle) {
    auto t = make<Text>("Abc", 30);
    const auto first = t->styleKey();
    // Reading the key must not change it, or the inequalities below would prove nothing.
    EXPECT_EQ(t->styleKey(), first);
    // Callers may set the public fields and draw without restyle(); the key must see each one.
    std::vector<std::function<void(Text&)>> changes = {
        [](Text& x) { x.fontSize = 31; },      [](Text& x) { x.fontFamily = "Sans"; },
        [](Text& x) { x.bold = true; },        [](Text& x) { x.align = rt::TextAlign::Right; },
        [](Text& x) { x.wrapWidth = 90; },     [](Text& x) { x.color = 0x123456; },
        [](Text& x) { x.outlineWidth = 2; },   [](Text& x) { x.outlineColor = 0x00FF00; },
        [](Text& x) { x.setText("Abd"); },
    };
    auto before = t->styleKey();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i](*t);
        EXPECT_NE(t->styleKey(), before);
        // The changes pile up on one text, so each key is compared with the one just before it.
        // The trace shows the index of a field the key missed: 4, for example, is wrapWidth.
        before = t->styleKey();
    }
}
