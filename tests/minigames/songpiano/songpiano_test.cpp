/*
 * Plays the song piano through simulated touches, from the start delay through free play to a
 * chosen song. Two sounding presses bring the play button, which opens the chooser; an option
 * picked there starts a song once the chooser has slid out. The helpers follow that order, each
 * needing the state the one before it leaves: start(), playButtonUp(), then openChooser() or
 * startSong(), which opens the chooser itself. Key clips stand on frame 1 when up, 2 when pressed
 * and 3 when lit as the next note.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/MiniGameFixture.h"
#include "minigames/songpiano/YPMiniStep_Piano2.h"
#include "sound/SoundIds.h"

namespace {

using Game = YPMiniStep_Piano2;

class SongPiano : public MiniGameTest {
protected:
    // The game on screen with its keys alive.
    Game& start() {
        game = &startGame<Game>(Game::kLevel);
        for (int i = 0; i < 40 && !game->isBoard; ++i) step();
        // A fatal assertion needs a void function, so this helper, which returns the game, can
        // only record the failure.
        EXPECT_TRUE(game->isBoard);
        return *game;
    }
    // A missing clip is recorded as a failure and gives 0, which matches no frame the tests
    // expect, as those count from 1.
    int frame(const std::string& name) const {
        auto* c = game->childAs<rt::Clip>(name);
        EXPECT_TRUE(c) << name;
        return c ? c->currentFrame() : 0;
    }
    // The length of one chooser slide in ticks, with a fraction of a tick cut off. The waits below
    // are counted from it.
    int slideTicks() const { return static_cast<int>(Game::kSlideSeconds * ctx->ticker().frameRate()); }
    // Two sounding presses and the appear clip's run: the play button stands available.
    void playButtonUp() {
        tapOn("btnC1");
        tapOn("btnD");
        step(Game::kAppearFrames);
        ASSERT_EQ(frame("btnPlay"), 2);
    }
    // The play button tapped and the chooser slid in, taking taps.
    void openChooser() {
        ASSERT_TRUE(tapOn("hitButton"));
        step(slideTicks());
        ASSERT_TRUE(game->songPopup);
    }
    // A song chosen and begun.
    void startSong(const char* option) {
        openChooser();
        ASSERT_TRUE(tapOn(option));
        // The song starts when the slide-out ends, slideTicks() after the tick of the tap, so
        // songFlag is not expected earlier.
        step(slideTicks());
        ASSERT_TRUE(game->songFlag);
    }
    std::vector<int> keyFrames() const {
        std::vector<int> frames;
        for (const InstrumentKey& k : songpiano::kKeys) frames.push_back(frame(std::string(k.element)));
        return frames;
    }
    Game* game = nullptr;
};

TEST_F(SongPiano, ThePlayButtonComesWithTheSecondSoundingPressOnceTheKeysAreAlive) {
    game = &startGame<Game>(Game::kLevel);
    ASSERT_FALSE(game->isBoard);
    auto mark = logMark();
    ASSERT_TRUE(tapOn("btnE"));
    EXPECT_EQ(playsOf(SoundIds::SOUND_EM, mark), 0) << "the keys wait for the start delay";
    EXPECT_EQ(game->keyCnt, 0);
    while (!game->isBoard) step();
    EXPECT_EQ(game->startFrames, 20);

    mark = logMark();
    ASSERT_TRUE(tapOn("btnE"));
    EXPECT_EQ(playsOf(SoundIds::SOUND_EM, mark), 1);
    EXPECT_EQ(frame("btnE"), 1) << "lifted over itself";
    EXPECT_EQ(playsOf(SoundIds::SOUND_APPEAR2, mark), 0) << "not on the first press";
    ASSERT_TRUE(tapOn("hitButton"));
    EXPECT_FALSE(game->songPopup) << "the play button is not there yet";

    ASSERT_TRUE(tapOn("btnG"));
    EXPECT_EQ(playsOf(SoundIds::SOUND_APPEAR2, mark), 1) << "the second press";
    // Its frame 2 is entered with the press, and each tick moves it on one frame.
    step(Game::kAppearFrames - 4);
    // The tap's own tick took the clip from frame 2 to 3, and these steps bring it to
    // kAppearFrames - 1, one short of the end.
    EXPECT_EQ(frame("btnPlay"), 1);
    step();
    EXPECT_EQ(frame("btnPlay"), 2) << "when the appear clip reaches its last frame";
    ASSERT_TRUE(tapOn("btnA"));
    step(Game::kAppearFrames);
    EXPECT_EQ(playsOf(SoundIds::SOUND_APPEAR2, mark), 1) << "a third press does not start it again";
    EXPECT_EQ(game->keyCnt, 3);

    mark = logMark();
    ASSERT_TRUE(tapOn("hitButton"));
    EXPECT_TRUE(game->songPopup);
    EXPECT_EQ(playsOf(SoundIds::SOUND_APPEARSOUND, mark), 1);
    EXPECT_FALSE(runner->find("btnPlay")) << "hidden while the chooser shows";
}

TEST_F(SongPiano, FreePlayHoldsAPressedKeyUntilTheReleaseEvenOffTheWindowAndGlidesStrikeEachKey) {
    start();
    auto mark = logMark();
    press("btnF");
    EXPECT_EQ(frame("btnF"), 2);
    runner->release(rt::Point{900, 300}), step();
    EXPECT_EQ(frame("btnF"), 1) << "a release off the window ends the held key";

    press("btnC1");
    moveTo("btnCC");
    moveTo("btnD");
    EXPECT_EQ(playsOf(SoundIds::SOUND_CCM, mark), 1);
    EXPECT_EQ(playsOf(SoundIds::SOUND_DM, mark), 1);
    EXPECT_EQ(frame("btnCC"), 1) << "left again";
    release("btnD");
    EXPECT_EQ(frame("btnC1"), 1);
    EXPECT_EQ(frame("btnD"), 2) << "a glided key stays down after the lift";
    ASSERT_TRUE(tapOn("btnD"));
    EXPECT_EQ(playsOf(SoundIds::SOUND_DM, mark), 1) << "and takes no press until the pointer leaves it";
    // The two are F and C1. The gliding strikes on CC and D do not count, nor does the tap on D
    // that made no sound.
    EXPECT_EQ(game->keyCnt, 2) << "glides are not presses";
}

TEST_F(SongPiano, Opt3LightsESevenTimesInARowAndTheSongRunsThroughToFreePlay) {
    start();
    playButtonUp();
    startSong("opt3");
    EXPECT_EQ(game->songToPlay, "opt3");
    // The song holds the notes still to be played, the lit one included, so its size falls by one
    // for each note done: 24 here, 17 after the seven E's.
    EXPECT_EQ(game->song.size(), 24u);
    EXPECT_EQ(game->childAs<rt::Clip>("songMc")->currentLabel(), "opt3");
    const auto mark = logMark();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(game->keyToPress, "btnE");
        EXPECT_EQ(frame("btnE"), 3);
        ASSERT_TRUE(tapOn("btnE"));
    }
    EXPECT_EQ(playsOf(SoundIds::SOUND_EM, mark), 7);
    EXPECT_EQ(game->keyToPress, "btnG");
    EXPECT_EQ(frame("btnG"), 3);
    EXPECT_EQ(frame("btnE"), 1);

    // A wrong key sounds and shows pressed, and the song waits.
    press("btnD");
    EXPECT_EQ(frame("btnD"), 2);
    EXPECT_EQ(playsOf(SoundIds::SOUND_DM, mark), 1);
    release("btnD");
    EXPECT_EQ(frame("btnD"), 1);
    // The wrong key has taken no note away: 24 - 7 is still 17.
    EXPECT_EQ(game->song.size(), 17u);
    EXPECT_EQ(frame("btnG"), 3);

    while (game->songFlag && game->song.size() > 0) ASSERT_TRUE(tapOn(game->keyToPress));
    EXPECT_FALSE(game->songFlag);
    EXPECT_EQ(frame("songMc"), 1);
    EXPECT_EQ(keyFrames(), std::vector<int>(13, 1));
    EXPECT_EQ(frame("btnPlay"), 2) << "the play button stays";
    const auto mark2 = logMark();
    ASSERT_TRUE(tapOn("btnE"));
    EXPECT_EQ(playsOf(SoundIds::SOUND_EM, mark2), 1);
    EXPECT_EQ(frame("btnE"), 1) << "free play again";
}

// From 24 notes, each move over a key takes one and a lift over a key takes one more. Sliding over
// D, F and G and lifting on G takes 3 + 1 and leaves 20; the same slide without G, lifted off the
// keys, takes 2 and leaves 22.
TEST_F(SongPiano, TheLitKeyMovesOnAtEachMoveOverAKeyAndAtALiftOverAKeyOnly) {
    const struct {
        const char* title;
        std::vector<const char*> moves;
        const char* liftOn;
        std::size_t left;
        int eFrame;  // the lit E after the lift: a lift off the keys puts the pressed key up
    } cases[] = {
        {"lifted over no key: waits, unlit", {}, "clickArea", 24, 1},
        {"lifted over another key", {}, "btnF", 23, 3},
        {"a move inside it, lifted over it", {"btnE"}, "btnE", 22, 3},
        {"slid over two keys, lifted off the keys", {"btnD", "btnF"}, "clickArea", 22, 1},
        {"slid over three keys", {"btnD", "btnF", "btnG"}, "btnG", 20, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        playButtonUp();
        startSong("opt3");
        press("btnE");
        EXPECT_EQ(frame("btnE"), 1) << "the light goes out while it is held";
        for (const char* m : c.moves) moveTo(m);
        release(c.liftOn);
        EXPECT_EQ(game->song.size(), c.left);
        // The song opens with seven E's and no row uses more than four notes, so E is the next key
        // in each of them.
        EXPECT_EQ(game->keyToPress, "btnE");
        EXPECT_EQ(frame("btnE"), c.eFrame);
    }
}

// The first tap starts the slide-out, and later taps can still change the choice while it runs.
// Closing is final, though: after it, a tap where an option stands reaches only the chooser's
// card.
TEST_F(SongPiano, TheChoiceMadeLastBeforeTheFirstSlideOutEndsDecides) {
    const struct {
        const char* title;
        std::vector<const char*> taps;  // one a tick, while the chooser slides out
        const char* lastDown;           // what the last tap reached
        const char* song;
        const char* lit;
    } cases[] = {
        {"one option", {"opt1"}, "opt1", "opt1", "btnC1"},
        {"a second option", {"opt3", "opt2"}, "opt2", "opt2", "btnC1"},
        {"a third after a second", {"opt1", "opt2", "opt3"}, "opt3", "opt3", "btnE"},
        {"closed after an option", {"opt2", "hitClose"}, "hitClose", "", ""},
        {"closed", {"hitClose"}, "hitClose", "", ""},
        {"closed, then an option: its buttons take no more taps", {"hitClose", "opt1"}, "songPopup", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        playButtonUp();
        // The play button drops a song in progress.
        startSong("opt3");
        openChooser();
        EXPECT_FALSE(game->songFlag);
        EXPECT_TRUE(game->song.empty());
        EXPECT_EQ(frame("songMc"), 1);
        for (const char* t : c.taps) ASSERT_TRUE(tapOn(t));
        EXPECT_EQ(game->str, c.lastDown);
        // The first tap's slide-out ends slideTicks() after the tick of that tap.
        step(slideTicks() - static_cast<int>(c.taps.size()));
        ASSERT_TRUE(game->songPopup) << "until the first slide-out ends";
        step();
        EXPECT_FALSE(game->songPopup) << "the first slide-out's end removes it";
        EXPECT_FALSE(runner->find("songPopup"));
        // Runs past the time at which a slide-out begun by a later tap would end, so that a late
        // change to the song would show in the checks below.
        step(slideTicks());
        EXPECT_EQ(game->songToPlay, c.song);
        EXPECT_EQ(game->songFlag, *c.song != '\0');
        if (game->songFlag) {
            EXPECT_EQ(game->keyToPress, c.lit);
        }
        EXPECT_EQ(frame("songMc"), *c.song ? game->childAs<rt::Clip>("songMc")->frameOf(c.song) : 1);
        // Nothing may stay lit or pressed from the dropped song: the 13 keys are up except the
        // first note of the new one.
        std::vector<int> expected(13, 1);
        for (std::size_t i = 0; i < songpiano::kKeys.size(); ++i)
            if (songpiano::kKeys[i].element == c.lit) expected[i] = 3;
        EXPECT_EQ(keyFrames(), expected);
        EXPECT_TRUE(runner->find("btnPlay"));
        ASSERT_TRUE(tapOn("hitButton"));
        EXPECT_TRUE(game->songPopup) << "the play button answers again";
    }
}

TEST_F(SongPiano, PressesOnElementsTheGameDoesNotKnowLeaveTheSongAndTheButtonsAlone) {
    for (const char* name : {"songMc", "clickArea", "pannelBtn", "songPopup"}) {
        SCOPED_TRACE(name);
        start();
        playButtonUp();
        // This element exists only while the chooser is open, when no song can be running, so it
        // gets its own checks and skips the rest of the loop.
        if (std::string(name) == "songPopup") {
            // A press on the open chooser's card, beside its buttons.
            openChooser();
            const auto mark = logMark();
            runner->press(rt::Point{400, 30}), step();
            runner->release(rt::Point{400, 30}), step();
            EXPECT_EQ(game->str, "songPopup");
            EXPECT_TRUE(game->songPopup) << "still open";
            EXPECT_EQ(playsOf(SoundIds::SOUND_APPEARSOUND, mark), 0);
            continue;
        }
        startSong("opt1");
        // The lit key pressed and lifted off the keys: the song waits for it.
        press("btnC1");
        release("clickArea");
        // Still the full length of opt1, so the count below shows whether the next press, slide or
        // lift takes a note.
        ASSERT_EQ(game->song.size(), 42u);
        const auto mark = logMark();
        press(name);
        EXPECT_EQ(game->str, name);
        // The slide and the lift both end on the lit key. They would move the song on had the
        // press begun there, as in the test of the lit key above; here they must not even sound.
        moveTo("btnC1");
        release("btnC1");
        EXPECT_EQ(game->song.size(), 42u) << "only a press on the lit key moves the song on";
        EXPECT_EQ(game->childAs<rt::Clip>("songMc")->currentLabel(), "opt1");
        EXPECT_EQ(frame("btnPlay"), 2);
        for (const InstrumentKey& k : songpiano::kKeys) EXPECT_EQ(playsOf(k.soundId, mark), 0) << k.element;
    }
}

TEST_F(SongPiano, LeavingWhileTheChooserSlidesStartsNoSong) {
    start();
    playButtonUp();
    openChooser();
    ASSERT_TRUE(tapOn("opt2"));
    root->onBackPressed_Game();
    // Twice the slide's length, so the end of the slide-out falls well inside the wait and would
    // have had its chance to start the song.
    step(2 * slideTicks());
    EXPECT_EQ(root->GameState, "achievements2");
    EXPECT_FALSE(root->container);
}

}  // namespace
