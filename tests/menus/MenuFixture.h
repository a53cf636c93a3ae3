#pragma once
// A started root on the welcome screen, with helpers for the welcome and the letter
// selection: opening the selection, waiting on its gates, and reading the sound log.
#include <string>
#include <vector>

#include "menus/LetterTile.h"
#include "menus/SelectionPage.h"
#include "menus/StarClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "shell/placeholder_fixture.h"
#include "sound/SoundAssetTable.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

// Frames of a tile's stars, star1 first.
inline std::vector<int> starFrames(const LetterTile& tile) {
    std::vector<int> out;
    for (StarClip* s : tile.starArray) out.push_back(s ? s->currentFrame() : 0);
    return out;
}
// n stars on `frame`, the rest unlit on frame 1.
inline std::vector<int> stars(int n, int frame) {
    std::vector<int> out(10, 1);
    for (int k = 0; k < n && k < 10; ++k) out[static_cast<std::size_t>(k)] = frame;
    return out;
}

class MenuTest : public StartedRoot {
protected:
    // A new run from the start, on the welcome screen.
    void restart() {
        runner.reset();
        startRun();
        start();
    }
    YPSelectionScreen& sel() { return *root->selection; }

    // Opens the selection; with an age group already chosen, runs until its gates open.
    void openSelection(bool ageChosen = true) {
        Yoppa::S.First_Time = ageChosen;
        root->createSelection();
        if (ageChosen) {
            ASSERT_TRUE(runUntil([&] { return root->selection && sel().canClick; }));
        }
    }
    // Runs until the selection's gates are open again (the end of a slide or of the first page).
    void settleSelection() { ASSERT_TRUE(runUntil([&] { return sel().canClick && sel().canSwipe; })); }

    template <class Pred>
    bool runUntil(Pred pred, int limit = 120) {
        for (int i = 0; i < limit && !pred(); ++i) step();
        return pred();
    }

    // The pages attached to the screen, by code.
    std::vector<std::string> attachedPages() {
        std::vector<std::string> out;
        for (const auto& page : sel().pages)
            if (page->parent() == &sel()) out.emplace_back(page->code());
        return out;
    }

    // Sound log: a mark, and the plays of one id since a mark.
    std::size_t mark() const { return ctx->mixer().log().entries().size(); }
    int plays(int soundId, std::size_t since = 0) const {
        const SoundAssetRow* row = findSoundAssetRow(soundId);
        if (!row) return 0;
        int n = 0;
        const auto& e = ctx->mixer().log().entries();
        for (std::size_t i = since; i < e.size(); ++i)
            n += e[i].action == rt::SoundLogEntry::Action::Play && e[i].asset == row->asset;
        return n;
    }

    // A swipe reported on the stage as the gesture recogniser reports it.
    void swipeOffset(int offsetX, int offsetY = 0) {
        rt::SwipeEvent e(offsetX, offsetY);
        ctx->stage().dispatchEvent(e);
    }
};
