#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "character/HostTable.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

// The character contract that every host of Pimmi's clips keeps: one instance of each clip,
// one holder `pimmiMC` that shows exactly one of them, the swap, park-all, the end test and
// the way back to PimmiNormal, the idle prompter and the family draws of the host table.
//
// A host is a display container that also derives from PimmiHost (the ten learning steps
// through LearningStepHost, and the whack-a-rabbit game). Clips find it by walking up their
// parents and testing for this class and its kind.
class PimmiHost {
public:
    static constexpr int kIdleThreshold = 200;
    static constexpr double kHolderX = 98.8;
    // The holder's y: Pimmi stands with her feet near the bottom of the stage.
    static constexpr double kHolderY = 452;

    PimmiHost(rt::Container& view, character::HostKind kind);
    virtual ~PimmiHost() = default;
    PimmiHost(const PimmiHost&) = delete;
    PimmiHost& operator=(const PimmiHost&) = delete;

    character::HostKind hostKind() const { return kind_; }
    bool isLearningStep() const { return character::isLearningStep(kind_); }
    const character::HostRow& hostRow() const { return character::hostRow(kind_); }
    // The host's own display container.
    rt::Container& hostView() const { return *view_; }

    // ---- Fields of the contract
    rt::Ref<rt::Clip> pimmiMC;
    std::vector<rt::Ref<rt::Clip>> pimmiArray;
    std::string currentBaby;
    int waitingTimeH = 0;
    bool isWaitingH;

    // ---- Building (in the host's init)
    // Makes the holder at its place on the host, on top, unless there is one.
    rt::Clip& initPimmiHolder();
    // Keeps `clip` as the host's instance under `field` ("pimmiComeOn"), scaled as the host
    // scales its clips; returns it.
    rt::Clip* addPimmi(const std::string& field, rt::Ref<rt::Clip> clip);
    // Makes and keeps one of the character library's classes under its field name;
    // null (and nothing kept) for a class the library does not make.
    rt::Clip* addPimmi(std::string_view className);
    // PimmiNormal and every clip of the host's families that the library makes; the
    // host adds its own clips (instructions, talk clips, step-owned reactions) itself.
    void addPimmiFamilies();
    // The instance kept under `field`, or null.
    rt::Clip* pimmi(std::string_view field) const;
    rt::Clip* current() const { return pimmi(currentBaby); }

    // ---- Operations
    // The swap: the holder empties, takes the clip kept under `field`, starts it at frame 2
    // and names it in currentBaby. An unknown field changes nothing.
    bool showPimmi(std::string_view field);
    void showNormal() { showPimmi("pimmiNormal"); }
    // Every kept clip that is on the host's display tree goes to frame 1 and stops.
    void parkAll();
    // The clip kept under `field` stands on its last frame.
    bool hasEnded(std::string_view field) const;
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

    rt::Container* view_;
    character::HostKind kind_;
    std::vector<std::string> fields_;  // parallel to pimmiArray
};
