// Letter tiles and selection pages: the stars a tile shows when it is made.
#include "menus/MenuFixture.h"

class Tiles : public FreshRun {};

TEST_F(Tiles, EarnedStarsStandLitExceptOnTheTileOfTheLetterJustPlayed) {
    struct Case {
        const char* what;
        int stars;
        const char* temp;  // TEMP_PHASE_OF_GAME
        // The count is held between 0 and 10: 12 stars light 10 and -1 lights none. For the letter
        // just played it is 0 whatever was earned.
        int lit;
    };
    const Case cases[] = {
        {"no stars", 0, "", 0},
        {"three stars", 3, "", 3},
        {"all ten", 10, "", 10},
        {"more than ten", 12, "", 10},
        {"below zero", -1, "", 0},
        {"another letter just played", 3, "ccc", 3},
        {"this letter just played", 7, "kkk", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stars and phase are set before the tile is made, because the tile picks its star frames
        // at that moment. Index 10 is K, so "kkk" names this tile and "ccc" does not.
        Yoppa::S.STAR[10] = c.stars;  // K
        Yoppa::S.TEMP_PHASE_OF_GAME = c.temp;
        auto tile = rt::make<LetterTile>(10);
        EXPECT_EQ(starFrames(*tile), stars(c.lit, StarClip::kEndFrame));
        // A star stands still either on frame 1, unlit and without a label, or on its end frame.
        for (StarClip* s : tile->starArray) {
            EXPECT_FALSE(s->isPlaying());
            EXPECT_EQ(s->currentLabel(), s->currentFrame() == 1 ? "" : "end");
        }
    }
}

TEST_F(Tiles, StarLightingPassesNextOneAndItsLitFrameDoesNot) {
    auto star = rt::make<StarClip>();
    ctx->stage().addChild(star);
    star->play();
    std::vector<std::string> labels;
    // Runs a few ticks beyond the nextOne frame, so a star that did not stop there would be
    // caught.
    for (int i = 0; i < StarClip::kNextOneFrame + 3; ++i) {
        tick();
        labels.push_back(star->currentLabel());
    }
    EXPECT_EQ(labels.back(), "nextOne") << "it waits on nextOne to be taken back to its lit frame";
    EXPECT_EQ(star->currentFrame(), StarClip::kNextOneFrame);
    star->gotoAndStop(StarClip::kLitFrame);
    EXPECT_NE(star->currentLabel(), "nextOne");
}

TEST_F(Tiles, PagesHoldTheirLettersInOrder) {
    const rt::Ref<SelectionPage> pages[] = {rt::make<Selection1>(), rt::make<Selection2>(), rt::make<Selection3>(),
                                            rt::make<Selection4>(), rt::make<Selection5>(), rt::make<Selection6>(),
                                            rt::make<Selection7>()};
    std::string letters;
    for (int p = 0; p < SelectionPage::kPages; ++p) {
        const SelectionPage& page = *pages[p];
        EXPECT_EQ(page.code(), SelectionPage::kCodes[static_cast<std::size_t>(p)]);
        // tile gives null for a letter that is not on the page, so all 26 are tried and only the
        // page's own are collected.
        for (int l = 0; l < 26; ++l) {
            LetterTile* tile = page.tile(l);
            if (!tile) continue;
            letters += static_cast<char>('a' + l);
            EXPECT_EQ(tile->parent(), &page);
            EXPECT_EQ(tile->name, std::string(1, static_cast<char>('a' + l)) + "MC");
            EXPECT_TRUE(tile->getChildByName(LetterTile::buttonName(l)));
        }
        // The letters just added are the tail of the string: after the second page it is
        // "abcdefgh" and its last four must be "efgh". The last page adds only two.
        EXPECT_EQ(std::string(page.code()), letters.substr(letters.size() - page.code().size()));
    }
    // One comparison shows that no letter is missing, doubled or on the wrong page.
    EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(rt::make<LetterTile>(0)->className(), "Symbol133_1434");
    EXPECT_EQ(rt::make<LetterTile>(25)->className(), "Symbol132_1439");
}
