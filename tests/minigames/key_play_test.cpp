#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "minigames/InstrumentArt.h"
#include "minigames/KeyPlayStep.h"
#include "minigames/drum/YPMiniStep_Drum.h"
#include "minigames/piano/YPMiniStep_Piano.h"
#include "minigames/xylophone/YPMiniStep_Xylophone.h"

namespace {

struct Instrument {
    const char* title;
    int level;
    KeyPlayStep::Kind kind;
    std::vector<const char*> row;  // three keys side by side, slid across in this order
    std::span<const InstrumentKey> keys;
};

const std::vector<Instrument>& instruments() {
    static const std::vector<Instrument> list = {
        {"drum kit", 16, KeyPlayStep::Kind::Pad, {"snare", "kick", "floorTom"}, YPMiniStep_Drum::kPads},
        {"animal piano", 11, KeyPlayStep::Kind::Held, {"btnC1", "btnD", "btnE"}, YPMiniStep_Piano::kKeys},
        {"xylophone", 13, KeyPlayStep::Kind::Held, {"btnXC1", "btnXD", "btnXE"}, YPMiniStep_Xylophone::kBars},
    };
    return list;
}

class KeyPlay : public MiniGameTest {
protected:
    KeyPlayStep& start(const Instrument& in) {
        game = &startGame<KeyPlayStep>(in.level);
        return *game;
    }
    rt::Clip& key(const char* name) const { return *game->childAs<rt::Clip>(name); }
    int sound(const char* name) const {
        for (const InstrumentKey& k : keys())
            if (k.element == name) return k.soundId;
        ADD_FAILURE() << name;
        return -1;
    }
    std::span<const InstrumentKey> keys() const { return current->keys; }
    int plays(const char* name, std::size_t from) const { return playsOf(sound(name), from); }
    // Runs `body` in a fresh game of each instrument, then leaves it by the back key.
    template <class Body>
    void eachInstrument(Body body) {
        for (const Instrument& in : instruments()) {
            SCOPED_TRACE(in.title);
            current = &in;
            start(in);
            body(in);
            root->onBackPressed_Game(), step();
        }
    }

    KeyPlayStep* game = nullptr;
    const Instrument* current = nullptr;
};

TEST_F(KeyPlay, TapStrikesAnIdleKeyOnceAndABusyKeyNotAgain) {
    eachInstrument([&](const Instrument& in) {
        const char* a = in.row[0];
        const auto mark = logMark();
        press(a);
        EXPECT_EQ(plays(a, mark), 1);
        EXPECT_EQ(key(a).currentFrame() >= 2, true);
        release(a);
        if (in.kind == KeyPlayStep::Kind::Held) {
            EXPECT_EQ(key(a).currentFrame(), 1) << "lifting releases the key";
            // Held down, a key takes no stroke from a slide within it.
            press(a);
            runner->move(at(a)), step();
            EXPECT_EQ(plays(a, mark), 2);
            EXPECT_EQ(key(a).currentFrame(), 2);
            release(a);
        } else {
            // Mid-animation a pad ignores a tap and its animation runs on.
            const int frame = key(a).currentFrame();
            ASSERT_GE(frame, 2);
            press(a);
            release(a);
            EXPECT_EQ(plays(a, mark), 1);
            EXPECT_EQ(key(a).currentFrame(), frame + 2);
            step(minigames::DrumPad::kFrames);
            EXPECT_EQ(key(a).currentFrame(), 1) << "the animation ends at rest";
            EXPECT_FALSE(key(a).isPlaying());
            press(a);
            release(a);
            EXPECT_EQ(plays(a, mark), 2);
        }
        EXPECT_FALSE(game->moveFlag);
    });
}

TEST_F(KeyPlay, SlideStrikesEachKeyOnEntryThenOnlyTheKeyItEndedOnIgnoresATap) {
    eachInstrument([&](const Instrument& in) {
        const auto mark = logMark();
        press("clickArea");
        for (const char* k : in.row) moveTo(k);
        for (const char* k : in.row) EXPECT_EQ(plays(k, mark), 1) << k;
        EXPECT_TRUE(game->moveFlag);
        const char* last = in.row.back();
        if (in.kind == KeyPlayStep::Kind::Held) {
            EXPECT_EQ(key(in.row[0]).currentFrame(), 1) << "left behind, a key is released";
            EXPECT_EQ(key(last).currentFrame(), 2);
            // Sliding back strikes each key again as the pointer enters it.
            moveTo(in.row[1]);
            moveTo(in.row[0]);
            EXPECT_EQ(plays(in.row[1], mark), 2);
            EXPECT_EQ(plays(in.row[0], mark), 2);
            moveTo(last);
        }
        // Lifting over the last key keeps the flag; a held key goes up.
        release(last);
        EXPECT_TRUE(game->moveFlag);
        EXPECT_EQ(key(last).currentFrame() == 1, in.kind == KeyPlayStep::Kind::Held);
        step(minigames::DrumPad::kFrames);

        // A tap on the key the slide ended on strikes nothing; a tap on any other key
        // counts as leaving it and strikes, and from then on every key answers taps.
        const int onLast = plays(last, mark);
        press(last);
        release(last);
        EXPECT_EQ(plays(last, mark), onLast);
        EXPECT_TRUE(game->moveFlag);
        for (const char* k : {in.row[0], in.row[1], last}) {
            const int before = plays(k, mark);
            press(k);
            release(k);
            step(minigames::DrumPad::kFrames);
            EXPECT_EQ(plays(k, mark), before + 1) << k;
            EXPECT_FALSE(game->moveFlag);
        }
    });
}

TEST_F(KeyPlay, TapsBesideTheKeysStrikeNothing) {
    eachInstrument([&](const Instrument&) {
        const auto mark = logMark();
        press("clickArea");
        release("clickArea");
        for (const InstrumentKey& k : keys()) {
            EXPECT_EQ(playsOf(k.soundId, mark), 0) << k.element;
            EXPECT_EQ(key(std::string(k.element).c_str()).currentFrame(), 1) << k.element;
        }
    });
}

}  // namespace
