#pragma once
// A started root that hosts the real letter-finding steps, with helpers to play them as a
// child would: wait for the question, tap the right or a wrong tile.
#include <string>
#include <vector>

#include "runtime/audio/SoundMixer.h"
#include "shell/placeholder_fixture.h"
#include "steps/finding/FindingSteps.h"
#include "steps/finding/HintBulbs.h"
#include "steps/framework/YPContainer.h"

class FindingTest : public StartedRoot {
public:
    using StartedRoot::step;
    using StartedRoot::tapOn;

    static constexpr int kPatience = 400;

    // The letter picked and step `level` built for it, past the iris.
    LetterFindingStep& startFinding(const std::string& code, int level, bool pimmiOnScreen = true) {
        Yoppa::S.PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = level;
        Yoppa::S.PIMMI_ON_SCREEN = pimmiOnScreen;
        // The age question has been answered: the selection opens without it.
        Yoppa::S.First_Time = true;
        root->startLevel();
        settle();
        LetterFindingStep* s = finding();
        EXPECT_TRUE(s) << "no finding step for level " << level;
        return *s;
    }
    LetterFindingStep* finding() const {
        return root->container ? dynamic_cast<LetterFindingStep*>(root->container->step()) : nullptr;
    }

    // Steps until `done` holds; false after `limit` ticks.
    template <class F>
    bool until(F done, int limit = kPatience) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Until the child may answer the round's question.
    bool untilPick(LetterFindingStep& s) { return until([&] { return s.canPick; }); }

    FindingTile* rightTile(const LetterFindingStep& s) const {
        LetterBoard* board = s.boardOnShow();
        if (!board) return nullptr;
        for (FindingTile* t : board->tiles())
            if (t->currentLabel() == s.question) return t;
        return nullptr;
    }
    FindingTile* wrongTile(const LetterFindingStep& s, int skip = 0) const {
        LetterBoard* board = s.boardOnShow();
        if (!board) return nullptr;
        for (FindingTile* t : board->tiles())
            if (t->currentLabel() != s.question && skip-- == 0) return t;
        return nullptr;
    }
    bool tapTile(FindingTile* t) { return t && tapOn(t->name); }

    // Plays round after round with right answers until the celebration starts.
    std::vector<std::string> playToCelebration(LetterFindingStep& s, std::vector<int>* boards = nullptr) {
        std::vector<std::string> asked;
        while (!s._starDone && asked.size() < 9) {
            if (!untilPick(s)) break;
            asked.push_back(s.question);
            if (boards) boards->push_back(s.boardOnShow() ? s.boardOnShow()->tileCount() : 0);
            if (!tapTile(rightTile(s))) break;
            const int round = s.qstnCntr;
            until([&] { return s._starDone || (s.qstnCntr > round && s.boardOnShow()); });
        }
        return asked;
    }

    // Plays of an asset in the sound log since `from`.
    int playsOf(const std::string& asset, std::size_t from = 0) {
        int n = 0;
        const auto& entries = ctx->mixer().log().entries();
        for (std::size_t i = from; i < entries.size(); ++i)
            if (entries[i].action == rt::SoundLogEntry::Action::Play && entries[i].asset == asset) ++n;
        return n;
    }
};
