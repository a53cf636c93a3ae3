/*
 * Checks how a letter is turned into the recording that asks for it, first in the lookup functions
 * and then in a clip that uses them. The lookup gives one capital recording and three small ones
 * per letter, and -1 for anything else. The clip reads the global question name and capital flag,
 * so these are set before it is made, and it must run to its last frame even when no voice was
 * found.
 */
#include <set>

#include "CharacterFixture.h"
#include "character/QuestionClips.h"
#include "character/QuestionVoices.h"
#include "sound/SoundIds.h"

TEST(QuestionVoices, EachLetterHasItsCapitalRecordingAndThreeSmallOnes) {
    using SC = SoundIds;
    const std::string tapOn = "adfijlortwz", lookFor = "bgkmpsux", identify = "cehnqvy";
    std::set<int> capitals;
    for (int k = 0; k < 26; ++k) {
        const char letter = static_cast<char>('a' + k);
        const std::string name(1, letter);
        const character::QuestionVoiceRow* row = character::questionVoiceRow(name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->letter, letter);
        // Small recordings lie in threes from 612: a has 612 to 614, b 615 to 617 and z 687 to
        // 689.
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(character::questionVoice(name, false, n), 612 + 3 * k + n - 1) << name;
        const int capital = character::questionVoice(name, true);
        capitals.insert(capital);
        // The three families keep their id ranges.
        if (tapOn.find(letter) != std::string::npos) {
            EXPECT_TRUE(capital >= SC::SOUND_TAPONA22 && capital <= SC::SOUND_TAPONZ22) << letter;
        }
        if (lookFor.find(letter) != std::string::npos) {
            EXPECT_TRUE(capital >= SC::SOUND_LOOKFORB2 && capital <= SC::SOUND_LOOKFORX2) << letter;
        }
        if (identify.find(letter) != std::string::npos) {
            EXPECT_TRUE(capital >= SC::SOUND_IDENTIFYC2 && capital <= SC::SOUND_IDENTIFYY2) << letter;
        }
    }
    // A set of 26 shows that no two letters share a capital recording.
    EXPECT_EQ(capitals.size(), 26u);
    // The backtick and the brace are the characters just before a and just after z, so they test
    // both edges of the range.
    for (const char* bad : {"", "A", "ab", "{", "`"}) EXPECT_EQ(character::questionVoice(bad, true), -1) << bad;
    EXPECT_EQ(character::questionVoice("a", false, 4), -1);
}

class QuestionClipTest : public chartest::CharacterTest {};

TEST_F(QuestionClipTest, AsksInTheFormOfTheFlagAndRunsToItsEndWhateverTheName) {
    for (const char* name : {"b", "", "B", "bb"}) {
        for (bool capital : {true, false}) {
            SCOPED_TRACE(testing::Message() << "'" << name << "' capital " << capital);
            Yoppa::S.QUESTION_NAME = name;
            Yoppa::S.GAME_IN_CAPITAL = capital;
            auto clip = rt::make<PimmiPress2>();
            host->addChild(clip);
            EXPECT_EQ(clip->currentFrame(), 1);
            clip->gotoAndPlay(2);
            const bool known = std::string(name) == "b";
            if (!known) {
                EXPECT_EQ(clip->lastVoice(), -1);
            } else if (capital) {
                EXPECT_EQ(clip->lastVoice(), SoundIds::SOUND_LOOKFORB2);
            } else {
                // The clip picks one of the three at random, so the expected id is worked out from
                // its own rndmVO.
                EXPECT_EQ(clip->lastVoice(), character::questionVoice("b", false, clip->rndmVO));
            }
            // The kFrames limit turns a clip that stops early into a failed check instead of an
            // endless loop.
            for (int i = 0; i < QuestionClip::kFrames && clip->currentFrame() < clip->totalFrames(); ++i) tick();
            EXPECT_EQ(clip->currentFrame(), clip->totalFrames()) << "the step sees its last frame";
            host->removeChild(clip.get());
        }
    }
}
