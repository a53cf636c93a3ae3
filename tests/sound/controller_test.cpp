// The sound controller: effects and music by id, their levels, and the objects it builds.
#include <gtest/gtest.h>

#include <memory>

#include "SoundFixture.h"
#include "runtime/audio/SoundDecoder.h"
#include "sound/SoundAssetTable.h"
#include "sound/YPSoundController.h"

namespace {

using SC = YPSoundController;
using soundtest::SoundRun;
using soundtest::WarningCapture;

// Runs the sound controller against real but tiny recordings and a mixer whose clock moves when a
// test calls elapse, so positions and endings are exact. A test plays ids through the controller,
// then reads the result from three places: the controller's own indices and levels, the channel of
// the sound object in the id's slot, and the mixer's log and channel count. What a channel ends up
// with is the group level (0.6 at the start) times the object's factor, and many of the expected
// numbers are that product. The fixture builds context, recordings and controller in that order
// and takes the controller down before the context.
class ControllerTest : public SoundRun {
protected:
    // The base goes first because it creates the folder that addRecording writes into. The
    // recordings must be there before the controller is built, since it looks for missing files
    // during construction.
    void SetUp() override {
        SoundRun::SetUp();
        // One-second recordings for the ids these tests play; the rest play as silence.
        for (const char* name : {"TapSound", "SelectionSound", "ASound", "LaughSound", "BoatSound", "BallHitSound",
                                 "SuperbSound", "WelcomeSound", "IngameSound11", "IngameSound22", "SelectionBG1"})
            addRecording(name);
        // Catches the warning about the recordings not written above. It lasts until SetUp
        // returns, so later warnings are not swallowed by it.
        WarningCapture quiet;
        sc = std::make_unique<SC>(soundFolder());
    }
    // The controller's sounds play through the context's mixer, so the controller goes while that
    // context still exists; the base then destroys the context.
    void TearDown() override {
        sc.reset();
        SoundRun::TearDown();
    }

    // Dereferences the slot unchecked, so use it for ids that have an object. Tests of empty slots
    // compare sc->sounds[id] with nullptr instead.
    CustomSound& sound(int id) { return *sc->sounds[id]; }
    CustomSound& music(int id) { return *sc->musics[id]; }
    // Reads the level on the channel, group level and factor already multiplied, so the sound must
    // have been played first.
    static double volume(const CustomSound& s) { return s.channel()->transform().volume; }
    static double position(const CustomSound& s) { return s.channel()->positionMs(); }

    std::unique_ptr<SC> sc;
};

TEST_F(ControllerTest, BuildsEveryObjectAtStartAndOpensNone) {
    EXPECT_EQ(sc->sounds.filled(), 735);
    EXPECT_EQ(sc->musics.filled(), 12);
    for (int id : {0, 10, 15, 20}) EXPECT_NE(sc->musics[id], nullptr) << id;
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(sc->musics[id], nullptr) << id;
    for (int id : {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_CRY, SC::SOUND_SOB, SC::SOUND_CLICK, SC::SOUND_LOWLAUGH,
                   14, 305, 548, 866, 899})
        EXPECT_EQ(sc->sounds[id], nullptr) << id;
    EXPECT_NE(sc->sounds[SC::SOUND_TAPPARENT], nullptr);
    EXPECT_EQ(sc->library().openedCount(), 0) << "start-up opens nothing";
    // -1 stands for "nothing played yet" in both groups.
    EXPECT_EQ(sc->currentSoundIndex(), -1);
    EXPECT_EQ(sc->currentMusicIndex(), -1);
    EXPECT_DOUBLE_EQ(sc->soundTransform().volume, 0.6);
    EXPECT_DOUBLE_EQ(sc->musicTransform().volume, 0.6);
    EXPECT_EQ(sc->soundTransform().pan, 0);
    // Factors and loop flags come from the table.
    EXPECT_DOUBLE_EQ(sound(SC::SOUND_BALLHIT).customVolumeMax(), 5);
    EXPECT_TRUE(sound(SC::SOUND_BOAT).isLooping());
    EXPECT_FALSE(sound(SC::SOUND_SELECTION).isLooping());
    EXPECT_TRUE(music(SC::MUSIC_WELCOME).isLooping());
}

TEST_F(ControllerTest, RecordingsAreOpenedOnFirstPlayAndSharedByName) {
    sc->playSound(SC::SOUND_PIMMISUPERB);
    EXPECT_EQ(sc->library().openedCount(), 1);
    sc->playSound(SC::SOUND_SUPERBSOUND);
    sc->playSound(SC::SOUND_PIMMISUPERB);
    EXPECT_EQ(sc->library().openedCount(), 1);
    // Same recording, two objects with their own channel and factor.
    EXPECT_TRUE(sound(SC::SOUND_PIMMISUPERB).isSounding());
    EXPECT_TRUE(sound(SC::SOUND_SUPERBSOUND).isSounding());
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_PIMMISUPERB)), 0.6);
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_SUPERBSOUND)), 0.6 * 1.3);
    sc->stopSound(SC::SOUND_PIMMISUPERB);
    EXPECT_TRUE(sound(SC::SOUND_SUPERBSOUND).isSounding());
}

TEST_F(ControllerTest, HeadlessRunDecodesNoRecordingAndKeepsTheirLengths) {
    // The counter is not tied to this test's context, so the test compares with its value at the
    // start, not with zero.
    const std::size_t before = rt::decodedSampleBytes();
    sc->playSound(SC::SOUND_TAPPARENT);
    sc->playMusic(SC::MUSIC_WELCOME);
    elapse(999);
    EXPECT_TRUE(sound(SC::SOUND_TAPPARENT).isSounding());
    EXPECT_TRUE(music(SC::MUSIC_WELCOME).isSounding());
    elapse(1);
    EXPECT_FALSE(sound(SC::SOUND_TAPPARENT).isSounding()) << "a one-second recording ends after one second";
    EXPECT_TRUE(music(SC::MUSIC_WELCOME).isSounding()) << "a track loops";
    EXPECT_FALSE(sound(SC::SOUND_TAPPARENT).asset()->decoded());
    EXPECT_TRUE(music(SC::MUSIC_WELCOME).asset()->streamed());
    EXPECT_EQ(rt::decodedSampleBytes(), before);
    EXPECT_EQ(mixer().keptBytes(), 0u);
}

TEST_F(ControllerTest, MissingFilesGiveOneWarningInAll) {
    // Must be in place before the second controller is built, because the warning comes from its
    // constructor.
    WarningCapture warnings;
    SC other(dir.path() + "/no-such-folder");
    ASSERT_EQ(warnings.lines.size(), 1u);
    // The number counts recordings, not objects: 735 effects and 12 tracks make 747 objects, and
    // SuperbSound and WelcomeSound each serve two of them.
    EXPECT_NE(warnings.lines[0].find("745 of 745"), std::string::npos) << warnings.lines[0];
    other.playSound(SC::SOUND_A);
    other.playSound(SC::SOUND_B);
    other.playMusic(SC::MUSIC_WELCOME);
    EXPECT_EQ(warnings.lines.size(), 1u) << "playing a missing recording adds no warning";
    EXPECT_TRUE(other.sounds[SC::SOUND_A]->isSounding()) << "it plays as silence";
}

TEST_F(ControllerTest, OneShotRestartsAndDifferentIdsSoundTogether) {
    sc->playSound(SC::SOUND_TAPPARENT);
    elapse(400);
    sc->playSound(SC::SOUND_TAPPARENT);
    EXPECT_EQ(position(sound(SC::SOUND_TAPPARENT)), 0);
    // Still one channel: the second play replaces the first instead of sounding over it.
    EXPECT_EQ(mixer().activeChannels(), 1);
    sc->playSound(SC::SOUND_SELECTION);
    EXPECT_EQ(mixer().activeChannels(), 2);
    EXPECT_EQ(sc->currentSoundIndex(), SC::SOUND_SELECTION);
    // Stops the id played last and nothing else, so the tap sound goes on.
    sc->stopCurrentSound();
    EXPECT_FALSE(sound(SC::SOUND_SELECTION).isSounding());
    EXPECT_TRUE(sound(SC::SOUND_TAPPARENT).isSounding());
}

TEST_F(ControllerTest, RunningLoopKeepsItsPositionAndSingleChannel) {
    sc->playSound(SC::SOUND_BOAT);
    sc->playSound(SC::SOUND_BOAT);  // again in the same turn
    // A quarter of the one-second recording, so the position below cannot be confused with a loop
    // that has wrapped round.
    elapse(250);
    sc->playSound(SC::SOUND_BOAT);
    EXPECT_NEAR(position(sound(SC::SOUND_BOAT)), 250, 1);
    EXPECT_EQ(plays("BoatSound"), 1);
    EXPECT_EQ(mixer().activeChannels(), 1);
    sc->stopAllSoundEffects();
    EXPECT_EQ(mixer().activeChannels(), 0);
    sc->playSound(SC::SOUND_BOAT);
    EXPECT_EQ(position(sound(SC::SOUND_BOAT)), 0) << "a stopped loop starts from its beginning";
}

TEST_F(ControllerTest, StopAllEffectsLeavesMusicAndCurrentIds) {
    sc->playMusic(SC::MUSIC_WELCOME);
    sc->playSound(SC::SOUND_LAUGH);
    sc->playSound(SC::SOUND_A);
    sc->stopAllSoundEffects();
    EXPECT_FALSE(sound(SC::SOUND_LAUGH).isSounding());
    EXPECT_FALSE(sound(SC::SOUND_A).isSounding());
    EXPECT_TRUE(music(SC::MUSIC_WELCOME).isSounding());
    // The current ids tell what was played last, not what is sounding; they outlive a stop.
    EXPECT_EQ(sc->currentSoundIndex(), SC::SOUND_A);
    EXPECT_EQ(sc->currentMusicIndex(), SC::MUSIC_WELCOME);
}

TEST_F(ControllerTest, PoemPlaysTheWelcomeRecordingAsAnEffect) {
    sc->playMusic(SC::MUSIC_WELCOME);
    sc->playSound(SC::SOUND_POEM);
    // The log is counted by recording name, so this is one play as a track and one as an effect.
    EXPECT_EQ(plays("WelcomeSound"), 2);
    // The effect has factor 1, while the track of the same recording has 0.5. Factor and loop flag
    // belong to the object, not to the recording.
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_POEM)), 0.6);
    EXPECT_FALSE(sound(SC::SOUND_POEM).isLooping());
    sc->stopSound(SC::SOUND_POEM);
    EXPECT_TRUE(music(SC::MUSIC_WELCOME).isSounding());
}

TEST_F(ControllerTest, MusicRunsOnRestartsAfterAStopAndSwitches) {
    sc->playMusic(SC::MUSIC_INGAME11);
    elapse(300);
    sc->playMusic(SC::MUSIC_INGAME11);
    EXPECT_NEAR(position(music(SC::MUSIC_INGAME11)), 300, 1) << "the running track is not restarted";
    EXPECT_EQ(plays("IngameSound11"), 1);

    sc->stopMusic(SC::MUSIC_WELCOME);  // the argument does not matter
    EXPECT_FALSE(music(SC::MUSIC_INGAME11).isSounding());
    // The index survives the stop, so playMusic cannot skip a track just because its id is
    // current; it must also be sounding. Otherwise the next call would leave silence.
    EXPECT_EQ(sc->currentMusicIndex(), SC::MUSIC_INGAME11);
    sc->playMusic(SC::MUSIC_INGAME11);
    EXPECT_EQ(position(music(SC::MUSIC_INGAME11)), 0) << "a stopped track starts from its beginning";

    sc->playMusic(SC::MUSIC_INGAME22);
    EXPECT_FALSE(music(SC::MUSIC_INGAME11).isSounding());
    EXPECT_TRUE(music(SC::MUSIC_INGAME22).isSounding());
    EXPECT_DOUBLE_EQ(volume(music(SC::MUSIC_INGAME22)), 0.6 * 0.5);
    EXPECT_EQ(mixer().activeChannels(), 1) << "one track at a time";
}

TEST_F(ControllerTest, MutedTrackRunsSilentlyAndComesBackWithoutRestart) {
    // Level 0 mutes but does not stop: the position still advances by 200 ms and the log keeps a
    // single play. Level 50 then gives 0.5 times the factor 0.5, so 0.25.
    sc->setMusicVolume(0);
    sc->playMusic(SC::MUSIC_WELCOME);
    EXPECT_DOUBLE_EQ(volume(music(SC::MUSIC_WELCOME)), 0);
    elapse(200);
    sc->setMusicVolume(50);
    EXPECT_DOUBLE_EQ(volume(music(SC::MUSIC_WELCOME)), 0.25);
    EXPECT_NEAR(position(music(SC::MUSIC_WELCOME)), 200, 1);
    EXPECT_EQ(plays("WelcomeSound"), 1);
}

TEST_F(ControllerTest, LevelsApplyAtOnceToWhatIsSounding) {
    sc->playSound(SC::SOUND_A);
    sc->playSound(SC::SOUND_LAUGH);
    sc->setSoundVolume(0);
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_A)), 0);
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_LAUGH)), 0);
    sc->setSoundVolume(80);
    // Each sounding object gets the new level times its own factor: 0.8 * 2 = 1.6 here and 0.8 *
    // 0.5 = 0.4 for the laugh.
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_A)), 0.8 * 2);
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_LAUGH)), 0.8 * 0.5);
    sc->playSound(SC::SOUND_BALLHIT);
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_BALLHIT)), 4) << "factor 5 at level 0.8, not clamped";
}

TEST_F(ControllerTest, LevelsAreClampedAsEachGroupAllows) {
    struct Case {
        int set;
        double effects, music;
    };
    // Levels are set in percent. Both groups stop at 0 from below, but only music is capped at 1:
    // 150 gives 1.5 for effects and 1 for music.
    const Case cases[] = {{-5, 0, 0}, {0, 0, 0}, {50, 0.5, 0.5}, {100, 1, 1}, {150, 1.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        sc->setSoundVolume(c.set);
        sc->setMusicVolume(c.set);
        EXPECT_DOUBLE_EQ(sc->soundTransform().volume, c.effects);
        EXPECT_DOUBLE_EQ(sc->musicTransform().volume, c.music);
    }
}

TEST_F(ControllerTest, MusicLevelBeforeAnyTrackIsUsedByTheFirst) {
    // With no track to apply it to, the level is kept for the group, and the first track starts at
    // 0.4 * 0.5 = 0.2.
    sc->setMusicVolume(40);
    EXPECT_EQ(sc->currentMusicIndex(), -1);
    EXPECT_EQ(mixer().activeChannels(), 0);
    sc->playMusic(SC::MUSIC_SELECTION1);
    EXPECT_DOUBLE_EQ(volume(music(SC::MUSIC_SELECTION1)), 0.4 * 0.5);
}

TEST_F(ControllerTest, StartLevelTimesFactor) {
    sc->playMusic(SC::MUSIC_WELCOME);
    EXPECT_DOUBLE_EQ(volume(music(SC::MUSIC_WELCOME)), 0.3);
    sc->playSound(SC::SOUND_A);
    EXPECT_DOUBLE_EQ(volume(sound(SC::SOUND_A)), 1.2);
}

// Ids without an object, or outside the tables, are ignored; playSound still records the id.
TEST_F(ControllerTest, EmptyAndOutOfRangeIdsAreIgnored) {
    sc->playMusic(SC::MUSIC_WELCOME);
    const int badSounds[] = {SC::SOUND_WATCH, SC::SOUND_LOWLAUGH, 14, 548, 866, 899, 900, -1, 100000};
    for (int id : badSounds) {
        SCOPED_TRACE(id);
        sc->playSound(id);
        EXPECT_EQ(sc->currentSoundIndex(), id);
        sc->stopSound(id);
        // The current id is now the bad one just recorded, so this lookup has to cope with empty
        // and out-of-range ids too.
        sc->stopCurrentSound();
    }
    const int badMusic[] = {SC::MUSIC_INGAME1, SC::MUSIC_GAMEOVER, 21, -1, -7};
    for (int id : badMusic) {
        SCOPED_TRACE(id);
        sc->playMusic(id);
        // Unlike playSound, playMusic does not record an id it cannot play. The index therefore
        // still points at the running track, and the volume change at the end reaches it: 0.1 *
        // 0.5 = 0.05.
        EXPECT_EQ(sc->currentMusicIndex(), SC::MUSIC_WELCOME) << "the track goes on";
        EXPECT_TRUE(music(SC::MUSIC_WELCOME).isSounding());
    }
    EXPECT_EQ(mixer().activeChannels(), 1);
    sc->setMusicVolume(10);
    EXPECT_DOUBLE_EQ(volume(music(SC::MUSIC_WELCOME)), 0.05);
}

TEST_F(ControllerTest, StopsBeforeAnyPlayDoNothing) {
    sc->stopCurrentSound();
    sc->stopMusic();
    sc->setMusicVolume(70);
    // The mixer also records stops and volume changes, so an empty log shows that none of the
    // three calls reached a channel.
    EXPECT_EQ(mixer().log().entries().size(), 0u);
}

// The piano plays a note by its constant and then sets the volume of the object in that slot.
TEST_F(ControllerTest, PianoNotesLiveInTheirNumberedSlots) {
    struct Note {
        int id;
        const char* asset;
    };
    const Note notes[] = {
        {777, "Frog_Piano"},    {778, "ASound_Piano"}, {779, "BSound_Piano"},  {780, "C1Sound_Piano"},
        {781, "C2Sound_Piano"}, {782, "DSound_Piano"}, {783, "ESound_Piano"},  {784, "FSound_Piano"},
        {785, "GSound_Piano"},  {786, "Bunny_Piano"},  {787, "Cat_Piano"},     {788, "Sheep_Piano"},
        {789, "Fish_Piano"},    {790, "Duck_Piano"},
    };
    // The table above uses plain numbers, so these checks tie the constants at its start, middle
    // and end to the same slots.
    EXPECT_EQ(SC::SOUND_FROGPIANO, 777);
    EXPECT_EQ(SC::SOUND_C1PIANO, 780);
    EXPECT_EQ(SC::SOUND_DUCKPIANO, 790);
    for (const Note& n : notes) {
        SCOPED_TRACE(n.asset);
        sc->playSound(n.id);
        CustomSound* note = sc->sounds[n.id];
        ASSERT_NE(note, nullptr);
        // The fixture writes no piano recordings, so the notes play as silence and still count as
        // sounding.
        ASSERT_TRUE(note->isSounding());
        EXPECT_EQ(note->asset()->name(), n.asset);
        note->setVolume(70);
        // The object's own setVolume takes percent and replaces the group level: 70 gives 0.7
        // times the factor, not 0.7 * 0.6 times it.
        EXPECT_DOUBLE_EQ(volume(*note), 0.7 * note->customVolumeMax());
        sc->stopAllSoundEffects();
    }
}

}  // namespace
