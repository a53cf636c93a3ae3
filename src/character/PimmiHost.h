#pragma once
#include <string>
#include <string_view>

#include "character/CharacterHolder.h"
#include "character/HostTable.h"

// The character contract of a host of Pimmi's reactions: the one holder, the way back to
// PimmiNormal, the idle prompter, the end tests and the family draws of the host's row
// (its profile's character part).
//
// A host is a display container that also derives from PimmiHost (the ten learning steps
// through LearningStepHost, and a mini-game that reacts). Clips find it by walking up their
// parents and testing for this class.
class PimmiHost : public CharacterHolder {
public:
    static constexpr int kIdleThreshold = 200;

    PimmiHost(rt::Container& view, const character::HostRow& row);

    const character::HostRow& hostRow() const { return *row_; }

    // ---- Fields of the contract
    int waitingTimeH = 0;
    bool isWaitingH;

    // ---- Building (in the host's init)
    // PimmiNormal and every clip of the host's families that the library makes; the
    // host adds its own clips (instructions, talk clips, step-owned reactions) itself.
    void addPimmiFamilies();

    // ---- Operations
    // The clip on show is parked and PimmiNormal shown from frame 2; the idle count restarts.
    void backToNormal();
    // The idle prompter: once per frame while isWaitingH is false.
    void BabyReaction();
    // The end tests the host keeps in its frame handler (see the host table); call every frame.
    void pimmiEndTests();

    // The family draws; each returns whether a clip was shown.
    bool randomExpressions();        // praise (steps 3, 4, 6, 7)
    bool pimmiNegativeExpression();  // wrong, when the resting rule lets it
    bool randomPositiveExp() { return randomExpressions(); }  // the rabbit game
    bool negativeExp() { return pimmiNegativeExpression(); }
    // Whether a wrong clip may replace the clip on show now.
    bool mayShowWrong() const;

    // The one picker: position randomRange(1, k) of the list.
    static std::string_view pick(character::Names list);
    static int randomRange(int min, int max);

    // Family of a clip name in this host's lists, if any.
    bool familyOf(std::string_view field, character::Family& out) const;

protected:
    // The follow-up of the host table after a family clip has ended and the standard part
    // (parking, back to PimmiNormal, counts and flags) has run.
    virtual void pimmiClipEnded(character::Family family, const std::string& field) {
        (void)family;
        (void)field;
    }
    // True while a celebration runs: no idle prompt starts then.
    virtual bool celebrationRunning() const { return false; }

private:
    void endTests(character::EndTest where);
    void finish(character::Family family, const std::string& field);

    const character::HostRow* row_;
};
