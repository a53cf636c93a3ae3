// The word table, the voices and the reels' scripted frames as the letter meeting needs them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/Voices.h"
#include "sound/SoundIds.h"
#include "steps/step1/LetterReels.h"
#include "steps/objects/ObjectClips.h"
#include "steps/objects/Step1Words.h"

using SC = SoundIds;

// The 26 expected sizes add up to 154, so the final set size also fails when two letters share a
// key.
TEST(Step1Words, TwentySixListsOf154DistinctKeysEachWithAVoice) {
    // Indexed by letter with 0 for 'a'; adding or removing a word means changing its letter's
    // entry here and the 154 below.
    const std::size_t sizes[26] = {6, 8, 10, 7, 6, 7, 6, 7, 4, 8, 6, 4, 6, 5, 4, 7, 4, 7, 9, 6, 4, 7, 3, 3, 5, 5};
    std::set<std::string> seen;
    for (int l = 0; l < 26; ++l) {
        SCOPED_TRACE(l);
        ASSERT_EQ(objects::wordsOf(l).size(), sizes[l]);
        for (std::string_view k : objects::wordsOf(l)) {
            EXPECT_EQ(k[0], 'a' + l) << k;
            // insert reports false for a key already in the set, so a duplicate is named here; the
            // total after the loop would show only that the count is short.
            EXPECT_TRUE(seen.insert(std::string(k)).second) << k;
            EXPECT_GE(character::wordVoice(k), 0) << k;
        }
    }
    EXPECT_EQ(seen.size(), 154u);
    EXPECT_TRUE(objects::wordsOf(-1).empty());
    EXPECT_TRUE(objects::wordsOf(26).empty());

    int shaking = 0, effects = 0, tapShakes = 0;
    for (const objects::Word& w : objects::allWords()) {
        // The flag and the comparisons each add 1 or 0. An effect below zero means the word has no
        // effect sound, so only values from 0 up are counted.
        shaking += w.shakes;
        effects += w.effect >= 0;
        tapShakes += w.tap == objects::Tap::ShakeOnly;
    }
    EXPECT_EQ(shaking, 50);
    EXPECT_EQ(effects, 33);
    EXPECT_EQ(tapShakes, 6);
}

TEST(Step1Words, LookupsByKey) {
    EXPECT_EQ(character::wordVoice("rabbit"), SC::SOUND_RFORRABIT);
    // Keys are matched exactly as spelt, "clawn", "gorrilla" and "yatcht" included. Respelling one
    // in the word table alone would make these lookups miss.
    EXPECT_EQ(character::wordVoice("clawn"), SC::SOUND_CFORCLOWN);
    EXPECT_EQ(character::wordVoice("gorrilla"), SC::SOUND_GFORGORILLA);
    EXPECT_EQ(character::wordVoice("yatcht"), SC::SOUND_YFORYATCHT);
    EXPECT_TRUE(objects::shakes("pencil"));
    EXPECT_EQ(objects::effectSound("pencil"), SC::SOUND_DOCTORWRITING);
    EXPECT_FALSE(objects::shakes("doctor"));
    EXPECT_EQ(objects::effectSound("ladybird"), SC::SOUND_ANTANIM);
    EXPECT_EQ(objects::effectSound("violet"), SC::SOUND_LIQUIDPOUR);
    EXPECT_EQ(objects::tapKind("juice"), objects::Tap::ShakeOnly);
    EXPECT_EQ(objects::tapKind("apple"), objects::Tap::Replay);
    EXPECT_FALSE(objects::shakes("Apple")) << "keys are case-sensitive";
    EXPECT_EQ(objects::effectSound("nothing"), -1);
    // These indexes are i, k, x, y and z: no word of those letters has an effect sound.
    for (int l : {8, 10, 23, 24, 25})
        for (std::string_view k : objects::wordsOf(l)) EXPECT_EQ(objects::effectSound(k), -1) << k;
    for (std::string_view k : objects::wordsOf(25)) EXPECT_FALSE(objects::shakes(k)) << k;

    EXPECT_EQ(objects::effectNameSound("m"), SC::SOUND_PROM);
    EXPECT_EQ(objects::effectNameSound("z"), SC::SOUND_PROZ);
    EXPECT_EQ(objects::effectNameSound("swipe"), SC::SOUND_SWIPE);
    EXPECT_EQ(objects::effectNameSound("A"), -1);
    // A code is one lower-case letter written three times, so "ccc" gives 2. The bad codes break
    // that in different ways: empty, mixed letters, capitals, four letters, and '{', which follows
    // 'z' in ASCII and tests the upper bound.
    EXPECT_EQ(objects::letterIndexOf("ccc"), 2);
    for (const char* bad : {"", "abc", "AAA", "aaaa", "{{{"}) EXPECT_EQ(objects::letterIndexOf(bad), -1) << bad;
}

TEST(Step1Words, EveryWordHasAnObjectClipAndOnlyShakeWordsAreStillPictures) {
    for (const objects::Word& w : objects::allWords()) {
        const objects::ClipRow* row = objects::rowForWord(w.key);
        // A word that does not shake needs a clip that reports its end.
        if (!w.shakes) {
            EXPECT_NE(row, nullptr) << w.key;
        }
        // EXPECT_NE records a failure and carries on, so the pointer still has to be tested before
        // it is used. A shaking word may have no row at all.
        if (row && !w.shakes) {
            EXPECT_NE(row->end, objects::End::StopOnly) << w.key << " must report its end unless it shakes";
        }
    }
    EXPECT_EQ(objects::rowForWord("xray")->end, objects::End::StopOnly);
    for (const char* w : {"ball", "icecream", "toy", "zenia", "ring", "tulip", "xray"})
        EXPECT_TRUE(objects::hasStep6Side(*objects::rowForWord(w))) << w;
}

TEST(Step1Reels, ScriptedFramesOfEveryLetter) {
    struct Row {
        std::vector<int> set, stop;
        int block, last;
    };
    // The frames are written out because they follow no single formula. Stops mostly come 7 frames
    // apart, but a has gaps of 8, n stops at 23 between 15 and 29, and w and x end on 23. Letter k
    // has seven stops for its six words, so the stop count cannot be taken from the word list.
    const Row rows[26] = {
        {{3, 11, 18, 26, 34, 42}, {8, 15, 23, 31, 39, 47}, 40, 47},
        {{3, 11, 18, 25, 32, 39, 46, 53}, {8, 15, 22, 29, 36, 43, 50, 57}, 51, 57},
        {{3, 11, 18, 25, 32, 39, 46, 53, 60, 67}, {8, 15, 22, 29, 36, 43, 50, 57, 64, 71}, 65, 71},
        {{4, 12, 19, 26, 33, 40, 47}, {9, 16, 23, 30, 37, 44, 51}, 45, 51},
        {{3, 11, 18, 25, 32, 39}, {8, 15, 22, 29, 36, 43}, 37, 43},
        {{3, 11, 18, 25, 32, 39, 46}, {8, 15, 22, 29, 36, 43, 50}, 44, 50},
        {{3, 11, 18, 25, 32, 39}, {8, 15, 22, 29, 36, 43}, 37, 43},
        {{3, 11, 18, 25, 32, 39, 46}, {8, 15, 22, 29, 36, 43, 50}, 44, 50},
        {{3, 11, 18, 25}, {8, 15, 22, 29}, 23, 29},
        {{3, 11, 18, 25, 32, 39, 46, 53}, {8, 15, 22, 29, 36, 43, 50, 57}, 51, 57},
        {{3, 11, 18, 25, 32, 39, 46}, {8, 15, 22, 29, 36, 43, 50}, 44, 50},
        {{3, 11, 18, 25}, {8, 15, 22, 29}, 23, 29},
        {{3, 11, 18, 25, 32, 39}, {8, 15, 22, 29, 36, 43}, 37, 43},
        {{3, 11, 18, 25, 32}, {8, 15, 23, 29, 36}, 30, 36},
        {{3, 11, 18, 25}, {8, 15, 22, 29}, 23, 29},
        {{3, 11, 18, 25, 32, 39, 46}, {8, 15, 22, 29, 36, 43, 50}, 44, 50},
        {{3, 11, 18, 25}, {8, 15, 22, 29}, 23, 29},
        {{3, 11, 18, 25, 32, 39, 46}, {8, 15, 22, 29, 36, 43, 50}, 44, 50},
        {{3, 11, 18, 25, 32, 39, 46, 53, 60}, {8, 15, 22, 29, 36, 43, 50, 57, 64}, 58, 64},
        {{3, 11, 18, 25, 32, 39}, {8, 15, 22, 29, 36, 43}, 37, 43},
        {{3, 11, 18, 25}, {8, 15, 22, 29}, 23, 29},
        {{3, 11, 18, 25, 32, 39, 46}, {8, 15, 22, 29, 36, 43, 50}, 44, 50},
        {{3, 11, 18}, {8, 15, 23}, 19, 23},
        {{3, 11, 18}, {8, 15, 23}, 19, 23},
        {{3, 11, 18, 25, 32}, {8, 15, 22, 29, 36}, 30, 36},
        {{3, 11, 18, 25, 32}, {8, 15, 22, 29, 36}, 30, 36},
    };
    for (int l = 0; l < 26; ++l) {
        SCOPED_TRACE(std::string(1, char('A' + l)));
        const step1::ReelFrames f = step1::reelFrames(l);
        EXPECT_EQ(f.set, rows[l].set);
        EXPECT_EQ(f.stop, rows[l].stop);
        EXPECT_EQ(f.block, rows[l].block);
        EXPECT_EQ(f.last, rows[l].last);
        auto reel = makeLetterReel(l);
        ASSERT_TRUE(reel);
        EXPECT_EQ(reel->totalFrames(), rows[l].last);
        // The holder has one frame per word, however often the reel stops: 6 frames for k against
        // 7 stops.
        EXPECT_EQ(reel->holder()->totalFrames(), static_cast<int>(objects::wordsOf(l).size()));
        for (int stop : f.stop) {
            reel->gotoAndStop(stop);
            const std::string label = reel->currentLabel();
            // rfind with position 0 is a starts-with test. It comes first so that substr and stoi
            // run only on a label that begins with "ani"; "ani7" then gives 7, inside 2 to 12.
            EXPECT_TRUE(label.rfind("ani", 0) == 0 && std::stoi(label.substr(3)) >= 2 && std::stoi(label.substr(3)) <= 12)
                << "stop " << stop << ": " << label;
        }
    }
    EXPECT_TRUE(step1::reelFrames(26).stop.empty());
}
