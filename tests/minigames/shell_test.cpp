/*
 * Checks what the mini games share: the ways out of a running game and the tune each one starts
 * with. The exit tests use the drum game as their sample, tap its buttons and read root->GameState
 * to see which screen was reached. Sounds are counted from a log mark, so each mark has to be
 * taken just before the action under test.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "minigames/drum/YPMiniStep_Drum.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

using MiniGameShell = MiniGameTest;

TEST_F(MiniGameShell, BackButtonOpensTheShowcaseUnlessPickingIsOffOrAnExitHasStarted) {
    enum class Before { Nothing, CanPickOff, Home, Selection };
    const struct {
        const char* title;
        Before before;
        bool opens;
    } cases[] = {
        {"during play", Before::Nothing, true},
        {"canPick clear", Before::CanPickOff, false},
        {"after home", Before::Home, false},
        {"after selection", Before::Selection, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto& game = startGame<YPMiniStep_Drum>(YPMiniStep_Drum::kLevel);
        if (c.before == Before::CanPickOff) game.canPick = false;
        if (c.before == Before::Home || c.before == Before::Selection) {
            openPanel(game);
            ASSERT_TRUE(tapOn(c.before == Before::Home ? "btnHome" : "btnSelection"));
            // The exit left canPick on, as a game that sets it again later would.
            game.canPick = true;
        }
        Yoppa::S.showGiftOnPos = true;
        const auto mark = logMark();
        // The assertion covers only the touch reaching the button; whether the game acts on it is
        // checked below.
        ASSERT_TRUE(tapOn("BtnBack"));
        EXPECT_EQ(root->GameState == "achievements2", c.opens);
        EXPECT_EQ(playsOf(SoundIds::SOUND_SELECTION, mark), c.opens ? 1 : 0);
        EXPECT_TRUE(Yoppa::S.showGiftOnPos) << "the back button leaves it";
        if (!c.opens) {
            // The back key leads to the showcase at any moment, also during the good-bye.
            root->onBackPressed_Game();
            step();
            EXPECT_EQ(root->GameState, "achievements2");
        }
    }
}

TEST_F(MiniGameShell, HomeLeadsToTheWelcomeAfterTheGoodByeWhileSlidesStillSound) {
    auto& game = startGame<YPMiniStep_Drum>(YPMiniStep_Drum::kLevel);
    openPanel(game);
    ASSERT_TRUE(tapOn("btnHome"));
    const auto mark = logMark();
    press("snare");
    EXPECT_EQ(playsOf(SoundIds::SOUND_SNARE, mark), 0) << "no press acts after home";
    // The pointer is still down from the refused press on the snare, so this move is a slide.
    moveTo("kick");
    EXPECT_EQ(playsOf(SoundIds::SOUND_KICK, mark), 1) << "a slide still strikes";
    release("kick");
    for (int i = 0; i < 300 && root->GameState == "miniGames"; ++i) step();
    EXPECT_EQ(root->GameState, "menu");
}

TEST_F(MiniGameShell, EveryGameStartsInTheMiniGameStateToAMiniGameTuneSaveTheHelicopterToTheLettersTune) {
    Yoppa::S.PHASE_OF_GAME = "bbb";
    const int letters = Yoppa::letterTune("bbb");
    for (int level = 11; level <= 19; ++level) {
        SCOPED_TRACE(level);
        // Each level begins with the three tunes stopped, and the mark is taken after that, so
        // only what this level starts is counted.
        for (int tune : {SoundIds::MUSIC_INGAME77, SoundIds::MUSIC_INGAME88, letters}) sounds::stopMusic(tune);
        const auto mark = logMark();
        Yoppa::S.currentLevel = level;
        root->startLevel2();
        settle();
        EXPECT_EQ(root->GameState, "miniGames");
        // Either of the two tunes will do, so the plays are added up: levels 11 to 18 must give
        // exactly one, and level 19 none, as it plays the tune of the letters.
        const int gameTunes = musicPlays(SoundIds::MUSIC_INGAME77, mark) + musicPlays(SoundIds::MUSIC_INGAME88, mark);
        EXPECT_EQ(gameTunes, level == 19 ? 0 : 1);
        EXPECT_EQ(musicPlays(letters, mark), level == 19 ? 1 : 0);
    }
}

}  // namespace
