#pragma once
#include <array>

#include "runtime/display/Clip.h"

// What holds a star glow and wants to know when it has played out.
class StarGlowHolder {
public:
    virtual void effectsDone() = 0;

protected:
    StarGlowHolder() = default;
    StarGlowHolder(const StarGlowHolder&) = default;
    StarGlowHolder& operator=(const StarGlowHolder&) = default;
    ~StarGlowHolder() = default;
};

// The star glow (13 frames): resting and empty on frame 1; played from frame 2, a burst of
// stars swells, flashes and fades, with SOUND_SPARK on frame 3. Frame 13, its last, sends it
// back to frame 1, stopped, and tells a StarGlowHolder parent that the effect is done.
// It takes no touches.
class StarGlow : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "mc_effect_glow_Starmaincopy_478";
    static constexpr int kFrames = 13;
    static constexpr int kSparkFrame = 3;
    static constexpr int kStars = 9;
    StarGlow();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* flash_ = nullptr;
    std::array<rt::DisplayObject*, kStars> stars_{};
};
