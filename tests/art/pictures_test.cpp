// Pictures: Noto Color Emoji for the words that have one, a card for the others,
// silhouettes from the same pixels, and the cache behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArtFixture.h"
#include "art/Palette.h"
#include "art/Pictures.h"

namespace {

using namespace art_test;

struct Counts {
    int opaque = 0, clear = 0, colours = 0;
};

// How much of a picture is ink, and how colourful it is (distinct coarse colours).
Counts countPixels(const rt::BitmapData& d) {
    Counts c;
    std::vector<bool> seen(512, false);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            const std::uint32_t p = d.getPixel32(x, y);
            if (alphaOf(p) == 0) ++c.clear;
            if (alphaOf(p) < 250) continue;
            ++c.opaque;
            const int key = (channel(p, 16) >> 5) << 6 | (channel(p, 8) >> 5) << 3 | (channel(p, 0) >> 5);
            if (!seen[std::size_t(key)]) {
                seen[std::size_t(key)] = true;
                ++c.colours;
            }
        }
    return c;
}

TEST_F(ArtTest, WordsWithEmojiAreDrawnInColourByTheEmojiFont) {
    // One emoji, a zero-width-joined person, a keycap, a text-default sign and clusters.
    for (const char* word : {"apple", "frog", "astronut", "zero", "umbrella", "jam", "fruits", "vegetable"}) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(art::emojiFor(word).empty());
        EXPECT_EQ(art::pictureFamily(word), "Noto Color Emoji");
        auto d = art::pictureData(word, 96);
        const Counts c = countPixels(*d);
        EXPECT_GT(c.opaque, 96 * 96 / 10);
        EXPECT_GT(c.clear, 96 * 4);  // a picture, not a filled square
        EXPECT_GE(c.colours, 4);
    }
}

TEST_F(ArtTest, WordsWithoutEmojiAreDrawn) {
    for (const char* word : {"fig", "iron", "igloo", "kiwibird", "numbat", "ostrich", "quail", "raspberry",
                             "unicycle", "vulture", "xylophone", "zip", "green", "violet", "giftRattle",
                             "giftCottonCandy"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(art::emojiFor(word).empty());
        auto d = art::pictureData(word, 96);
        const Counts c = countPixels(*d);
        EXPECT_GT(c.opaque, 96 * 96 / 8);
        EXPECT_GT(c.clear, 96 * 8);  // a picture, not a card
        EXPECT_GE(c.colours, 4);
        EXPECT_EQ(alphaOf(d->getPixel32(1, 1)), 0);
    }
}

TEST_F(ArtTest, WordsWithoutAPictureShowACardWithTheWord) {
    for (const char* word : {"no such word", "kiwi bird"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(art::emojiFor(word).empty());
        EXPECT_EQ(art::pictureFamily(word), "");
        auto d = art::pictureData(word, 120);
        // A rounded card: clear corners, an opaque cream middle with a coloured rim.
        EXPECT_EQ(alphaOf(d->getPixel32(1, 1)), 0);
        EXPECT_EQ(alphaOf(d->getPixel32(60, 12)), 255);
        const std::uint32_t rim = d->getPixel32(60, 9), inside = d->getPixel32(60, 20);
        EXPECT_FALSE(close(rim, inside, 40));
        // The word is written across the middle in a darker ink than the card.
        int ink = 0;
        for (int x = 20; x < 100; ++x) {
            const std::uint32_t p = d->getPixel32(x, 60);
            ink += channel(p, 16) + channel(p, 8) + channel(p, 0) < 3 * 180;
        }
        EXPECT_GT(ink, 4);
    }
}

TEST_F(ArtTest, SilhouetteIsThePictureInOneColour) {
    for (const char* word : {"cow", "rocket", "fig"}) {
        SCOPED_TRACE(word);
        auto pic = art::pictureData(word, 80);
        auto sil = art::silhouetteData(word, 80, 0x568C89);
        int wrongAlpha = 0, wrongColour = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const std::uint32_t p = pic->getPixel32(x, y), s = sil->getPixel32(x, y);
                wrongAlpha += std::abs(alphaOf(p) - alphaOf(s)) > 1;
                if (alphaOf(s) > 128) wrongColour += !close(s | 0xFF000000, 0xFF568C89, 3);
            }
        EXPECT_EQ(wrongAlpha, 0);
        EXPECT_EQ(wrongColour, 0);
    }
}

TEST_F(ArtTest, PictureIsCentredAndExactlyAsLargeAsAsked) {
    for (double size : {120.0, 75.5}) {
        auto p = art::picture("apple", size);
        p->x = 300;
        p->y = 200;
        stage().addChild(p);
        const rt::Rect b = p->getBounds(nullptr);
        EXPECT_NEAR(b.width, size, 0.01);
        EXPECT_NEAR(b.x + b.width / 2, 300, 0.01);
        EXPECT_NEAR(b.y + b.height / 2, 200, 0.01);
        // Pixels at twice the layout size, so a big window still gets a crisp picture.
        auto* bitmap = p->childAs<rt::Bitmap>("bitmap");
        ASSERT_NE(bitmap, nullptr);
        EXPECT_GE(bitmap->bitmapData->width(), 2 * size);
        stage().removeChildren();
    }
    // Sizes that make no picture still give one, drawing nothing.
    EXPECT_EQ(art::picture("apple", 0)->getBounds(nullptr).width, 0);
    EXPECT_EQ(art::picture("apple", -3)->getBounds(nullptr).width, 0);
}

// Shown pictures share their pixels; nothing of them outlives the last holder.
TEST_F(ArtTest, PicturesShareTheirPixelsWhileShown) {
    const auto live = rt::RefCounted::liveObjects();
    {
        auto a = art::picture("dog", 100);
        auto b = art::picture("dog", 100);
        auto other = art::picture("dog", 50);
        EXPECT_EQ(a->childAs<rt::Bitmap>("bitmap")->bitmapData, b->childAs<rt::Bitmap>("bitmap")->bitmapData);
        EXPECT_NE(a->childAs<rt::Bitmap>("bitmap")->bitmapData, other->childAs<rt::Bitmap>("bitmap")->bitmapData);
    }
    EXPECT_EQ(rt::RefCounted::liveObjects(), live);
    // Made again, the picture is the same.
    auto first = art::pictureData("duck", 64);
    const std::uint32_t probe = first->getPixel32(32, 32);
    first.reset();
    EXPECT_EQ(art::pictureData("duck", 64)->getPixel32(32, 32), probe);
}

// Pictures of screens left behind are kept only up to a few of a step's size: after a
// run of distinct pictures (one a letter), what stays does not grow with their number.
TEST_F(ArtTest, PicturesNothingShowsDoNotPileUp) {
    const std::size_t atStart = art::pictureCacheBytes();
    for (const char* word : {"apple", "ball", "cow", "dog", "elephant", "fish", "grapes", "horse", "icecream",
                             "jug", "kite", "lemon"})
        ASSERT_TRUE(art::pictureData(word, 400));
    EXPECT_LE(art::pictureCacheBytes(), std::max(atStart, std::size_t(2) << 20));
    // One still shown is kept over the budget, and its pixels are the ones shown.
    auto shown = art::pictureData("apple", 400);
    const std::uint32_t probe = shown->getPixel32(200, 200);
    for (const char* word : {"ball", "cow", "dog", "elephant"}) ASSERT_TRUE(art::pictureData(word, 400));
    EXPECT_EQ(art::pictureData("apple", 400)->getPixel32(200, 200), probe);
}

// A silhouette renders its picture first; with the cache over its budget in pictures on
// show, making that picture must not drop the silhouette being made.
TEST_F(ArtTest, SilhouetteIsMadeWhileShownPicturesFillTheCache) {
    std::vector<rt::Ref<rt::BitmapData>> shown;
    for (const char* word : {"apple", "frog", "sun"}) shown.push_back(art::pictureData(word, 1024));
    auto s = art::silhouetteData("cow", 1024, 0x336699);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getPixel32(512, 512) & 0xFFFFFF, 0x336699u);
}

TEST_F(ArtTest, PictureOnStageShowsItsColours) {
    auto p = art::picture("apple", 200);
    p->x = 400;
    p->y = 240;
    stage().addChild(p);
    auto f = frame();
    // A red apple in the middle, nothing in the corner of its square.
    const std::uint32_t middle = f->getPixel32(400, 250);
    EXPECT_EQ(alphaOf(middle), 255);
    EXPECT_GT(channel(middle, 16), channel(middle, 8) + 80);
    EXPECT_EQ(alphaOf(f->getPixel32(302, 142)), 0);
}

}  // namespace
