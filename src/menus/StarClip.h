#pragma once
#include "runtime/display/Clip.h"

// One star of a letter tile. Frame 1 is the unlit star, where it rests until it is sent
// elsewhere or played. Played from frame 1 it lights up: it grows in, bursts with a twinkle
// and stops on its frame "nextOne", where the selection screen takes it back to the lit
// frame 4 and lights the next star. "end" is the lit star standing still.
class StarClip : public rt::Clip {
public:
    StarClip();

    static constexpr int kLitFrame = 4;
    static constexpr int kNextOneFrame = 8;
    static constexpr int kEndFrame = 9;
    static constexpr double kRadius = 12.5;

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* unlit_ = nullptr;
    rt::DisplayObject* lit_ = nullptr;
    rt::DisplayObject* twinkle_ = nullptr;
};
