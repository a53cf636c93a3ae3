#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

// The one character holder of every screen that shows Pimmi: one instance of each clip kept
// under its field name ("pimmiComeOn" holds a PimmiComeOn), one holder `pimmiMC` that shows
// exactly one of them, named in `currentBaby`, the swap, park-all and the end test.
//
// A screen derives from a display container and from this (directly, or through PimmiHost
// when Pimmi also reacts and prompts), passing itself. The panel protocol reaches the holder
// of its host through this class.
class CharacterHolder {
public:
    // Where the holder stands: Pimmi with her feet near the bottom left of the stage.
    static constexpr double kHolderX = 98.8;
    static constexpr double kHolderY = 452;

    explicit CharacterHolder(rt::Container& view, double clipScale = 1.0) : view_(&view), clipScale_(clipScale) {}
    virtual ~CharacterHolder() = default;
    CharacterHolder(const CharacterHolder&) = delete;
    CharacterHolder& operator=(const CharacterHolder&) = delete;

    rt::Ref<rt::Clip> pimmiMC;
    std::vector<rt::Ref<rt::Clip>> pimmiArray;
    std::string currentBaby;

    // The host's own display container.
    rt::Container& hostView() const { return *view_; }

    // Makes the holder at its place on the host, on top, unless there is one.
    rt::Clip& initPimmiHolder();
    // Keeps `clip` under `field`, scaled as the host scales its clips; returns it.
    rt::Clip* addPimmi(const std::string& field, rt::Ref<rt::Clip> clip);
    // Makes and keeps one of the character library's classes under its field name;
    // null (and nothing kept) for a class the library does not make.
    rt::Clip* addPimmi(std::string_view className);
    // The instance kept under `field`, or null.
    rt::Clip* pimmi(std::string_view field) const;
    rt::Clip* current() const { return pimmi(currentBaby); }

    // The swap: the holder empties, takes the clip kept under `field`, starts it at frame 2
    // and names it in currentBaby. An unknown field changes nothing.
    bool showPimmi(std::string_view field);
    void showNormal() { showPimmi("pimmiNormal"); }
    // Every kept clip that is on the host's display tree goes to frame 1 and stops.
    void parkAll();
    // The clip kept under `field` stands on its last frame.
    bool hasEnded(std::string_view field) const;
    // The clip on show is the one kept under `field` and stands on its last frame.
    bool shownAtEnd(std::string_view field) const { return currentBaby == field && hasEnded(field); }

private:
    rt::Container* view_;
    double clipScale_;
    std::vector<std::string> fields_;  // parallel to pimmiArray
};
