/*
 * Plays the piano game through simulated touches and checks its volume slider, its keys and
 * animals, and the notes clip. The slider's frame decides Yoppa::S.pianoVol, a global that also
 * sets the gain of the key and animal sounds, so start() resets it before building each game. The
 * tests then read clip frames, mixer channels and the sound log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minigames/MiniGameFixture.h"
#include "minigames/piano/YPMiniStep_Piano.h"
#include "runtime/audio/SoundMixer.h"
#include "sound/CustomSound.h"
#include "sound/YPSoundController.h"

namespace {

class Piano : public MiniGameTest {
protected:
    YPMiniStep_Piano& start() {
        Yoppa::S.pianoVol = 100;
        game = &startGame<YPMiniStep_Piano>(YPMiniStep_Piano::kLevel);
        return *game;
    }
    rt::Clip& clip(const char* path) { return *dynamic_cast<rt::Clip*>(runner->find(path)); }
    // The grip, pressed, then moved by each of `moves` (layout px, negative is up).
    void drag(const std::vector<double>& moves) {
        // The point is kept across the moves, so each entry is relative to the last position. Each
        // input gets its own tick, so the game handles the moves one by one.
        rt::Point p = at("volMc.innerMc");
        runner->press(p), step();
        for (double dy : moves) {
            p.y += dy;
            runner->move(p), step();
        }
        runner->release(p), step();
    }
    YPMiniStep_Piano* game = nullptr;
};

// Each row fits volume = 100 - 10 * frame once the grip has moved: 25 px up goes from frame 1 to
// 3, which gives 70. In the up-then-down row a carried rest of 5 px would leave only 7 px down and
// frame 3; since it is dropped, the 12 px step back to frame 2.
TEST_F(Piano, SliderStepsOneFramePerWholeTenPixelsAndSetsTheVolume) {
    const struct {
        const char* title;
        std::vector<double> moves;
        int frame;
        double volume;
    } cases[] = {
        {"first move, no step", {-3}, 1, 90},
        {"25 px up at once: two frames, the rest dropped", {-25}, 3, 70},
        {"three 4 px moves: one frame, on the third", {-4, -4, -4}, 2, 80},
        {"down from frame 1 stays", {15}, 1, 90},
        {"up 25 then down 12", {-25, 12}, 2, 80},
        {"past the top stays on the last frame", std::vector<double>(11, -10), YPMiniStep_Piano::kSliderFrames, 0},
        {"a move off the grip counts nothing", {-60}, 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        EXPECT_EQ(Yoppa::S.pianoVol, 100) << "full until the grip is first moved";
        drag(c.moves);
        EXPECT_EQ(clip("volMc").currentFrame(), c.frame);
        EXPECT_EQ(Yoppa::S.pianoVol, c.volume);
    }
}

TEST_F(Piano, KeysAndAnimalsSoundAtThePianoVolumeEvenWithEffectsOff) {
    start();
    drag({-30});  // frame 4: 60
    ASSERT_EQ(Yoppa::S.pianoVol, 60);
    Yoppa::S.soundController->setSoundVolume(0);
    for (const char* name : {"btnE", "catMc"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(tapOn(name));
        const SoundAssetRow* row = findSoundAssetRow(name[0] == 'b' ? SoundIds::SOUND_EPIANO : SoundIds::SOUND_CATPIANO);
        CustomSound* s = Yoppa::S.soundController->sounds[row->id];
        ASSERT_TRUE(s && s->channel());
        // The gain is pianoVol / 100 times the row's own factor, and the effects volume of 0 set
        // above plays no part in it.
        EXPECT_NEAR(s->channel()->transform().volume, 0.6 * row->factor, 1e-9);
    }
    // Past the slider's end the volume is silence, not a negative gain.
    Yoppa::S.pianoVol = -20;
    ASSERT_TRUE(tapOn("btnD"));
    CustomSound* d = Yoppa::S.soundController->sounds[SoundIds::SOUND_DPIANO];
    ASSERT_TRUE(d && d->channel());
    EXPECT_EQ(d->channel()->transform().volume, 0);
}

TEST_F(Piano, NotesShowOnceForStrokesAndAnimalsReplaySoundButNotTheirHop) {
    start();
    rt::Clip& music = clip("musicMc");
    ASSERT_EQ(music.currentFrame(), 1);
    ASSERT_TRUE(tapOn("btnC1"));
    EXPECT_EQ(music.currentFrame(), 2);
    auto* notes = dynamic_cast<rt::Clip*>(music.getChildAt(0));
    ASSERT_TRUE(notes);
    step(10);
    ASSERT_TRUE(tapOn("btnG"));
    EXPECT_EQ(music.getChildAt(0), notes) << "a stroke while the notes show does not restart them";
    // Twelve ticks have already run: one for each tap and the ten between. This brings the count
    // to 31, the last tick on which the notes still show.
    step(YPMiniStep_Piano::kNoteFrames - 12 - 1);
    EXPECT_EQ(music.currentFrame(), 2);
    step();
    EXPECT_EQ(music.currentFrame(), 1) << "32 frames after they started";

    const auto mark = logMark();
    ASSERT_TRUE(tapOn("frogMc"));
    rt::Clip& frog = clip("frogMc");
    const int frame = frog.currentFrame();
    EXPECT_GE(frame, 2);
    EXPECT_EQ(music.currentFrame(), 2) << "an animal shows the notes too";
    ASSERT_TRUE(tapOn("frogMc"));
    EXPECT_EQ(playsOf(SoundIds::SOUND_FROGPIANO, mark), 2) << "the sound plays on every touch";
    // The second tap took one tick, so a hop left alone is exactly one frame further; a restarted
    // one would have fallen back.
    EXPECT_EQ(frog.currentFrame(), frame + 1) << "the hop runs on";
    // A slide over an animal does nothing.
    const auto mark2 = logMark();
    press("clickArea");
    moveTo("duckMc");
    release("duckMc");
    EXPECT_EQ(playsOf(SoundIds::SOUND_DUCKPIANO, mark2), 0);
    EXPECT_EQ(clip("duckMc").currentFrame(), 1);
}

}  // namespace
