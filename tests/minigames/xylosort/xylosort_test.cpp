// The xylophone sorting: a bar fits only in its colour's slot, the tenth bar moves the
// xylophone, the tune of 200 frames hands on from slot to slot, the replay, and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "minigames/MiniGameFixture.h"
#include "minigames/xylosort/YPMiniStep_Xylo.h"
#include "sound/SoundIds.h"

namespace {

using xylosort::kBars;
using xylosort::kSlots;

// Shared setup for the sorting tests. The slot and bar helpers read the current game through the
// pointer set by start(), so they can't be used before it.
class XyloSorting : public MiniGameTest {
protected:
    YPMiniStep_Xylo& start() {
        game = &startGame<YPMiniStep_Xylo>(YPMiniStep_Xylo::kLevel);
        return *game;
    }
    // The result is dereferenced unchecked, so the name must be one of the names in kSlots.
    xylosort::XyloSlot& slot(std::string_view name) const { return *game->xyloMC->slot(name); }
    // Goes from bar to colour to slot, so "red1" and "red3" both lead to "redMC".
    xylosort::XyloSlot& slotOf(std::string_view bar) const {
        return slot(xylosort::slotOfColour(xylosort::colourOf(bar))->name);
    }
    // Looks among the game's children rather than by what is on show, so a bar can still be read
    // after it has been placed and hidden.
    rt::DisplayObject* bar(std::string_view name) const { return game->getChildByName(name); }
    static rt::Point middle(const rt::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    void dragTo(std::string_view name, rt::Point to) {
        auto from = runner->pointOn(bar(name));
        ASSERT_TRUE(from) << name;
        runner->press(*from), step();
        ASSERT_EQ(game->dragObject(), game->Dobject.get()) << name;
        runner->move(to), step();
        runner->release(to), step();
    }
    void sortAll() {
        // Bars are dropped in table order, each in the middle of its slot's bounding box. The
        // boxes are asked for anew each time, so the slots may be anywhere on the screen.
        for (const auto& b : kBars) dragTo(b.name, middle(slotOf(b.name).getBounds(nullptr)));
    }
    // Ticks until the first tune has started.
    void sortAndPlay() {
        sortAll();
        // The xylophone moves before the tune starts, so the start is waited for, with 40 ticks as
        // the limit.
        for (int i = 0; i < 40 && !game->isXyloPlay; ++i) step();
        ASSERT_TRUE(game->isXyloPlay);
    }
    // Counts the stops of one sound in the log from a given mark on. A sound without an asset row
    // gives 0.
    int stopsOf(int soundId, std::size_t from) const {
        const SoundAssetRow* row = findSoundAssetRow(soundId);
        int n = 0;
        const auto& entries = ctx->mixer().log().entries();
        for (std::size_t i = from; i < entries.size(); ++i)
            n += entries[i].action == rt::SoundLogEntry::Action::Stop && row && entries[i].asset == row->asset;
        return n;
    }
    // The slots whose shine started in the last tick (it stands on its frame 2).
    std::vector<std::string> justStarted() const {
        std::vector<std::string> out;
        // A shine stands on frame 2 for one tick only, so each start is found once if this is
        // asked after every tick. Skipping a tick would lose starts, and asking twice in one tick
        // would count them double.
        for (const auto& s : kSlots)
            if (rt::Clip* shine = slot(s.name).shine(); shine && shine->currentFrame() == 2) out.emplace_back(s.name);
        return out;
    }

    YPMiniStep_Xylo* game = nullptr;
};

TEST_F(XyloSorting, ABarFitsOnlyInTheBoundingBoxOfItsColoursSlot) {
    const struct {
        const char* title;
        std::string_view bar;
        std::string_view over;  // a slot, or "" for the floor
        bool fits;
    } cases[] = {
        {"red over green", "red3", "greenMC", false},
        {"red over red", "red3", "redMC", true},
        {"another red over red", "red1", "redMC", true},
        {"blue over blue", "blue1", "blueMC", true},
        {"pink over blue", "pink2", "blueMC", false},
        {"green on the floor", "green2", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        // An empty name stands for a point on the floor, away from the slots.
        const rt::Point at = c.over.empty() ? rt::Point{400, 300} : middle(slot(c.over).getBounds(nullptr));
        const int framesBefore = slotOf(c.bar).currentFrame();
        const auto mark = logMark();
        dragTo(c.bar, at);
        EXPECT_EQ(game->dragObject(), nullptr);
        EXPECT_EQ(game->droppingCntr, c.fits ? 1 : 0);
        // A slot shows how full it is by its frame and moves on by one for each bar that fits. The
        // other slots must stay on frame 1, so a bar can't count for two.
        EXPECT_EQ(slotOf(c.bar).currentFrame(), framesBefore + (c.fits ? 1 : 0));
        for (const auto& s : kSlots)
            if (s.name != slotOf(c.bar).name) {
                EXPECT_EQ(slot(s.name).currentFrame(), 1) << s.name;
            }
        EXPECT_EQ(bar(c.bar)->visible, !c.fits);
        EXPECT_EQ(game->Dobject->x, YPMiniStep_Xylo::kProxyParkX);
        EXPECT_EQ(playsOf(SoundIds::SOUND_PLACINGSOUND, mark), c.fits ? 1 : 0);
        EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark), c.fits ? 0 : 1);
        // Leaves the game so that the next row starts with empty slots and a drop count of 0.
        root->onBackPressed_Game(), step();
    }
}

TEST_F(XyloSorting, TheTenthBarMovesTheXylophoneAndItsTuneLastsTwoHundredFrames) {
    start();
    // The last bar is pink: any colour may be the tenth.
    for (const auto& b : kBars)
        if (b.name != "pink2") dragTo(b.name, middle(slotOf(b.name).getBounds(nullptr)));
    EXPECT_FALSE(game->_done);
    dragTo("pink2", middle(slot("pinkMC").getBounds(nullptr)));
    EXPECT_TRUE(game->_done);
    for (const auto& s : kSlots) EXPECT_EQ(slot(s.name).currentFrame(), s.fullFrame()) << s.name;
    // Read straight after the tenth drop, so a single tick is enough to show the movement.
    const double startY = game->xyloMC->y;
    step();
    EXPECT_GT(game->xyloMC->y, startY) << "the move starts on the tenth release";
    const auto mark = logMark();
    for (int i = 0; i < 30 && !game->isXyloPlay; ++i) step();
    ASSERT_TRUE(game->isXyloPlay);
    EXPECT_EQ(game->xyloMC->y, YPMiniStep_Xylo::kPlayingY);
    EXPECT_EQ(playsOf(SoundIds::SOUND_XYLOLOOP, mark), 1);
    for (const auto& s : kSlots) EXPECT_EQ(slot(s.name).currentFrame(), s.playingFrame()) << s.name;
    EXPECT_FALSE(game->xyloMC->mouseEnabled);
    // The length is checked at its edge: after 199 ticks the tune still plays and has not been
    // stopped, and the 200th tick ends it with one stop. The slots then go back from their playing
    // frame to their full frame, and the xylophone takes taps again.
    step(199);
    EXPECT_TRUE(game->isXyloPlay);
    EXPECT_EQ(stopsOf(SoundIds::SOUND_XYLOLOOP, mark), 0);
    step();
    EXPECT_FALSE(game->isXyloPlay);
    EXPECT_EQ(stopsOf(SoundIds::SOUND_XYLOLOOP, mark), 1);
    for (const auto& s : kSlots) EXPECT_EQ(slot(s.name).currentFrame(), s.fullFrame()) << s.name;
    EXPECT_TRUE(game->xyloMC->mouseEnabled);
    EXPECT_TRUE(game->canPick);
}

TEST_F(XyloSorting, SlotsHandOnNeverTwiceInARowAndUseUpEachBagAcrossTunes) {
    start();
    sortAndPlay();
    std::vector<std::string> starts;
    std::vector<int> ticks;
    int tick = 0;
    // Every tick of both tunes goes through this, which keeps starts and ticks in step: entry i of
    // one belongs to entry i of the other.
    auto record = [&] {
        step(), ++tick;
        for (auto& s : justStarted()) starts.push_back(s), ticks.push_back(tick);
    };
    while (game->isXyloPlay) record();
    // Also the index of the replay's first start, used below to leave out the gap between the two
    // tunes.
    const std::size_t firstTune = starts.size();
    ASSERT_TRUE(tapOn("xyloMC")) << "the replay";
    ASSERT_TRUE(game->isXyloPlay);
    EXPECT_FALSE(game->canPick);
    while (game->isXyloPlay) record();
    // With starts 4 or 5 ticks apart, 200 ticks give some 40 to 50 of them. More than 20 in each
    // tune shows that the checks below have enough to work on.
    ASSERT_GT(firstTune, 20u);
    ASSERT_GT(starts.size(), firstTune + 20);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_NE(starts[i], starts[i - 1]) << "start " << i;
        // The pause between the tunes is not a hand-on, so its length is not checked. The rule
        // against repeats, just above, does hold across it.
        if (i != firstTune) {
            EXPECT_TRUE(ticks[i] - ticks[i - 1] == 4 || ticks[i] - ticks[i - 1] == 5) << "start " << i;
        }
    }
    // The bag was full at the first start and carries over into the replay.
    for (std::size_t i = 0; i + 4 <= starts.size(); i += 4)
        EXPECT_EQ(std::set<std::string>(starts.begin() + i, starts.begin() + i + 4).size(), 4u) << "bag from " << i;
}

TEST_F(XyloSorting, TheBackButtonActsDuringTheFirstTuneButNotDuringAReplay) {
    start();
    sortAndPlay();
    // A fixed point is used for the taps because the xylophone doesn't take the mouse while its
    // first tune plays. It stays at its playing height, so the same point also works for the
    // replay.
    const rt::Point xylophone = middle(game->xyloMC->getBounds(nullptr));
    EXPECT_TRUE(game->canPick);
    int count = game->loopCntH;
    runner->tap(xylophone), step();
    // The counter goes up by one a tick, so exactly one more means the tap changed nothing beyond
    // the tick it took.
    EXPECT_EQ(game->loopCntH, count + 1) << "a tap during the first tune starts none";
    while (game->isXyloPlay) step();
    runner->tap(xylophone), step();
    ASSERT_TRUE(game->isXyloPlay) << "the replay";
    count = game->loopCntH;
    runner->tap(xylophone), step();
    EXPECT_EQ(game->loopCntH, count + 1) << "a second tap starts no tune";
    ASSERT_TRUE(tapOn("BtnBack"));
    // The tap reached the button, but during a replay the game stays. The same tap leaves once the
    // tune is over.
    EXPECT_EQ(root->GameState, "miniGames");
    while (game->isXyloPlay) step();
    ASSERT_TRUE(tapOn("BtnBack"));
    EXPECT_EQ(root->GameState, "achievements2");
}

TEST_F(XyloSorting, LeavingDuringTheMoveNeverStartsTheTune) {
    enum class Exit { BackKey, BackButton, Home };
    const struct {
        const char* title;
        Exit exit;
        const char* state;
    } exits[] = {
        {"back key", Exit::BackKey, "achievements2"},
        {"back button", Exit::BackButton, "achievements2"},
        {"home", Exit::Home, "menu"},
    };
    for (const auto& e : exits) {
        SCOPED_TRACE(e.title);
        start();
        sortAll();
        ASSERT_TRUE(game->_done);
        // All bars are in and the tune has not begun, so each exit below is taken while the
        // xylophone is moving.
        ASSERT_FALSE(game->isXyloPlay);
        switch (e.exit) {
            case Exit::BackKey: root->onBackPressed_Game(), step(); break;
            case Exit::BackButton: ASSERT_TRUE(tapOn("BtnBack")); break;
            case Exit::Home:
                openPanel(*game);
                ASSERT_TRUE(tapOn("btnHome"));
                // The way home takes a while, so the state is polled, for 200 ticks at most.
                for (int i = 0; i < 200 && root->GameState == "miniGames"; ++i) step();
                break;
        }
        // The good-bye may outlast the move: the tune then plays until the game is removed.
        EXPECT_EQ(root->GameState, e.state);
        const auto mark = logMark();
        step(60);
        // Two separate checks: no tune starts after leaving, and none that started earlier is
        // still sounding. The 60 ticks are longer than the move, so a start left waiting would
        // come up.
        EXPECT_EQ(playsOf(SoundIds::SOUND_XYLOLOOP, mark), 0);
        const auto playing = ctx->mixer().playingAssets();
        EXPECT_EQ(std::count(playing.begin(), playing.end(), findSoundAssetRow(SoundIds::SOUND_XYLOLOOP)->asset), 0);
        if (root->GameState == "menu") Yoppa::S.currentLevel = YPMiniStep_Xylo::kLevel;
    }
}

}  // namespace
