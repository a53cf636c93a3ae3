#pragma once
#include <array>

#include "ui/touchlist/controls/KineticList.h"

// The horizontal touch list, without a scroll bar; its window reaches 20 px left of the
// origin. Built while the root's showGiftOnPos is set, it opens scrolled to the newest
// gift. It counts as settled, for the item protocol, while it is neither pressed nor
// moving: no glide and no spring pending.
class TouchList2 : public KineticList {
public:
    static constexpr double kEndSpring = 0.5;
    static constexpr double kWindowLeft = -20;

    // Content position of each gift's row, gift 1 (A) to gift 26 (Z).
    static constexpr std::array<double, 26> kGiftOffsets = {
        0,       0,       -293.65, -551.55, -818.85, -1075.8, -1342.1, -1607.65, -1865.55,
        -2129.1, -2388.6, -2650.25, -2914.75, -3175.4, -3440,   -3703.5, -3969.9,  -4231.55,
        -4493.35, -4756.85, -5018.5, -5283,   -5545.2, -5807.8, -6072.6, -6072.6};

    TouchList2(double w, double h);

    // Moves the content to the row of the newest gift: the last letter whose gift count
    // is 1 and whose gift has been won. No such letter leaves the position as it is.
    void setGiftPos();

    // The content extent and the window width, as this list names them.
    double scrollListWidth() const { return scrollExtent; }
    double scrollAreaWidth() const { return scrollArea; }

protected:
    bool settled() const override;
    void onContentLayerMade() override;
};
