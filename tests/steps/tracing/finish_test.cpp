// The finished letter: the pop 300 ms after the last stroke, the letter said, step 3's
// praise, the celebration and the hand-over to the next step.
#include "TracingFixture.h"
#include "character/HostTable.h"
#include "runtime/audio/SoundMixer.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"
#include "steps/tracing/YPStep5.h"

namespace {

// Returns the tick of each play of one asset, from log index from on. The log keeps growing over
// both cases of the test below, which can search it from index 0 because the cases listen for
// different assets.
std::vector<std::uint64_t> plays(rt::Context& ctx, const std::string& asset, std::size_t from = 0) {
    std::vector<std::uint64_t> ticks;
    const auto& entries = ctx.mixer().log().entries();
    for (std::size_t i = from; i < entries.size(); ++i)
        if (entries[i].action == rt::SoundLogEntry::Action::Play && entries[i].asset == asset) ticks.push_back(entries[i].tick);
    return ticks;
}

}  // namespace

TEST_F(TracingTest, LetterPopsAfter300msIsSaidAndTheNextStepFollows) {
    struct Case {
        int level;
        const char* voice;   // the finishing clip
        const char* asset;   // what it says for c
        bool capital;
        const char* next;
    };
    for (const Case c : {Case{3, "pimmiTalk", "CSound", true, "step4"}, Case{5, "pimmiTalk33", "PhonicCC", false, "step6"}}) {
        SCOPED_TRACE(c.level);
        Yoppa::S.confettieArray = {"confettie1"};
        // Marks the steps before this one as played, so level 3 sets steps 1 and 2.
        for (int k = 1; k < c.level; ++k) GameData::played('C', k) = "true";
        TracingStep& s = start("ccc", c.level);
        // The test reads the step's name after the root has moved on to the next one, so it holds
        // a reference of its own.
        rt::Ref<TracingStep> keep(&s);
        untilTracing(s);
        traceStroke(s, 1);
        const std::uint64_t traced = ctx->ticker().tickCount();
        // The letter's frame is the number of the stroke that is due. The c has one stroke, so
        // frame 2 means that nothing is left to trace.
        EXPECT_EQ(s.letter()->currentFrame(), 2);
        EXPECT_FALSE(s.canPick);
        EXPECT_FALSE(s.blockAchievements);
        // 300 ms at 24 frames a second: the timer is due in the eighth tick.
        step(6);
        EXPECT_FALSE(s.blockAchievements) << "no pop before 300 ms";
        step(2);
        EXPECT_TRUE(s.blockAchievements);
        EXPECT_EQ(s.currentBaby, c.voice);
        EXPECT_EQ(Yoppa::S.GAME_IN_CAPITAL, c.capital);
        const auto said = plays(*ctx, c.asset);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_GE(said[0], traced + 7);
        EXPECT_TRUE(s.isWaitingH) << "no idle prompt while the letter is said";

        // A long effect still sounding when the name has been said.
        sounds::play(SoundIds::SOUND_CROWDSOUND);
        // Taken after the effect has started, so that a Stop found from here on belongs to it and
        // not to an earlier sound.
        const std::size_t mark = ctx->mixer().log().entries().size();
        // Ends on either path: step 3 changes the clip for its praise, while step 5 keeps the clip
        // and goes straight to the celebration. The limit of 120 ticks is 5 seconds.
        for (int i = 0; i < 120 && s.currentBaby == c.voice && !s._canConfetti; ++i) step();
        if (c.level == 3) {
            EXPECT_TRUE(character::contains(character::kPraise3, s.currentBaby)) << s.currentBaby;
            bool cut = false;
            const auto& log = ctx->mixer().log().entries();
            for (std::size_t i = mark; i < log.size(); ++i)
                cut = cut || (log[i].action == rt::SoundLogEntry::Action::Stop && log[i].asset == "CrowdSound");
            EXPECT_TRUE(cut) << "the praise starts with every effect stopped";
            EXPECT_FALSE(s._canConfetti);
            for (int i = 0; i < 120 && !s._canConfetti; ++i) step();
        } else {
            EXPECT_EQ(s.currentBaby, "pimmiTalk33") << "parked in the holder";
        }
        EXPECT_TRUE(s._canConfetti);
        // With a single key in the array the draw has one possible result, and the empty array
        // shows that the drawn key was taken out.
        EXPECT_EQ(s._str2222, "confettie1");
        EXPECT_TRUE(Yoppa::S.confettieArray.empty());
        for (int i = 0; i < 200 && hosted() == s.name; ++i) step();
        EXPECT_EQ(hosted(), c.next);
        EXPECT_EQ(GameData::played('C', c.level), "true");
        root->createSelection();
        settle();
    }
}
