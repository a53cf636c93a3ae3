#pragma once
#include <array>

#include "minigames/train/TrainArt.h"
#include "runtime/display/Clip.h"

// The clips of the train game's art.
namespace train {

// The finished train driving off to the right (33 frames): stopped on frame 1, where it
// stands exactly over the assembled outlines when placed at (kX, kY); played from frame 2 it
// puffs and gathers speed, and is gone past the right edge by frame 33, where it stops and
// asks a train screen holding it for the gift showcase (callAchievements).
class Train : public rt::Clip {
public:
    static constexpr int kFrames = 33;
    static constexpr double kX = 437.2;
    static constexpr double kY = 298.05;
    Train();

    // How far right of its place the train has driven on `frame`.
    static double driven(int frame);

protected:
    void poseFrame(int frame) override;

private:
    rt::Container* body_ = nullptr;
    std::array<rt::DisplayObject*, 4> wheels_{};
    std::array<rt::DisplayObject*, 3> puffs_{};
};

// A place of the assembled train: the piece's outline and, above it, its fill `objMC` (the
// piece in colour), transparent until the place lights. It takes pointer input as one piece.
void buildOutline(rt::Clip& place, Piece piece);
// The piece in colour as the train shows it: the carriage with its undercarriage plank.
rt::Ref<rt::Container> trainPieceArt(Piece piece);

// A back wheel's outline, holding its fill `objMC`: frame 1 stops it and makes it take
// pointer input as one piece.
class compartbackwheel_547 : public rt::Clip {
public:
    explicit compartbackwheel_547(Piece wheel);
};

// The carriage's undercarriage plank: frame 1 makes it take pointer input as one piece;
// it does not stop (it has one frame).
class mc_bogybase_538 : public rt::Clip {
public:
    mc_bogybase_538();
};

}  // namespace train
