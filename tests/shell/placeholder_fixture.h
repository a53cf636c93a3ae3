#pragma once
// A started game root on a headless stage, past the intro overlay and on the welcome
// screen, with the store writes of the run recorded in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/SoundMixer.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "shell/RootFixture.h"
#include "shell/Screens.h"
#include "sound/SoundAssetTable.h"

class StartedRoot : public FreshRun {
protected:
    // Frames the welcome's entrance takes at most; awaitWelcome waits on its end instead.
    static constexpr int kWelcomeEntry = 45;

    void SetUp() override {
        FreshRun::SetUp();
        start();
    }
    void TearDown() override {
        runner.reset();
        FreshRun::TearDown();
    }

    void start() {
        makeRoot();
        root->Main();
        runner = std::make_unique<rt::HeadlessRunner>(*ctx);
        for (int i = 0; i < 48 && !root->intro && root->GameState == "intro"; ++i) step();
        if (root->intro) root->unloadIntro();
        ASSERT_EQ(root->GameState, "menu");
        awaitWelcome();
        recordFlushes();
    }

    // The program dies now: the next run sees only what has reached the disk.
    void killAndRestart() {
        testing_support::TempDir saved;
        namespace fs = std::filesystem;
        fs::copy(dir.path(), saved.path(), fs::copy_options::recursive);
        runner.reset();
        root = nullptr;
        ctx.reset();
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        fs::copy(saved.path(), dir.path(), fs::copy_options::recursive);
        startRun();
        start();
    }

    void recordFlushes() {
        flushes.clear();
        ctx->stores().setFlushObserver([this](const rt::LocalStore& s) { flushes.push_back(s.name()); });
    }

    void step(int n = 1) { runner->tick(n); }
    // Runs until the welcome's entrance has ended and its buttons act.
    void awaitWelcome() {
        for (int i = 0; i < 4 * kWelcomeEntry && (!root->welcome || root->welcome->isTransPlaying); ++i) step();
        ASSERT_TRUE(root->welcome && !root->welcome->isTransPlaying) << "the welcome's entrance never ended";
    }
    // Runs until the root is in `state` (at most `limit` frames); returns whether it is.
    bool awaitState(GameStateValue state, int limit = 120) {
        for (int i = 0; i < limit && root->gameState() != state; ++i) step();
        return root->gameState() == state;
    }
    // Runs until the first-run age question has scaled in and takes answers.
    bool awaitAgeQuestion(int limit = 120) {
        const auto asked = [this] {
            return root->gameState() == GameStateValue::agePopup && root->selection && root->selection->canClick;
        };
        for (int i = 0; i < limit && !asked(); ++i) step();
        return asked();
    }
    // Taps the named object and runs the tick that delivers the tap.
    bool tapOn(const std::string& path) {
        if (!runner->tap(path)) return false;
        step();
        return true;
    }
    // Runs until no iris plays.
    void settle() {
        for (int i = 0; i < 60 && (Yoppa::S.transitionIsPlaying || root->transitionManager); ++i) step();
    }

    // The hosted step or mini-game's instance name, "" when none.
    std::string hosted() const {
        return root->container && root->container->step() ? root->container->step()->name : "";
    }

    // Entries of `row`'s recording with `action` in the sound log since `from` (a logMark).
    int count(const SoundAssetRow* row, rt::SoundLogEntry::Action action, std::size_t from) const {
        EXPECT_TRUE(row);
        if (!row) return 0;
        int n = 0;
        const auto& entries = ctx->mixer().log().entries();
        for (std::size_t i = from; i < entries.size(); ++i) n += entries[i].action == action && entries[i].asset == row->asset;
        return n;
    }
    // Plays of a sound id's (or, with music, a tune id's) recording since `from`.
    int playsOf(int soundId, std::size_t from = 0) const {
        SCOPED_TRACE(soundId);
        return count(findSoundAssetRow(soundId), rt::SoundLogEntry::Action::Play, from);
    }
    int musicPlays(int musicId, std::size_t from = 0) const {
        SCOPED_TRACE(musicId);
        return count(findMusicAssetRow(musicId), rt::SoundLogEntry::Action::Play, from);
    }
    std::size_t logMark() const { return ctx->mixer().log().entries().size(); }

    std::unique_ptr<rt::HeadlessRunner> runner;
    std::vector<std::string> flushes;
};
