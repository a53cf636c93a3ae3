#pragma once
#include "character/PimmiPoseClip.h"

// Pimmi inside a celebration: a clip that loops one move until it is given another, so
// that she keeps moving while the vehicle around her stands still.
class PimmiActor : public PimmiPoseClip {
public:
    enum class Move {
        Wave,   // waving to the child
        Cheer,  // both arms going up and down
        Hold,   // holding a sign up with her left hand (viewer's right), cheering with the other
        Laugh,  // holding the sign and laughing, bouncing
        Hang,   // hanging from a parachute, legs dangling
        Fly,    // arms stretched ahead, like a little superhero
        Drive,  // hands on the wheel, bobbing
    };
    explicit PimmiActor(Move move = Move::Wave);
    void setMove(Move move);
    Move move() const { return move_; }

private:
    Move move_;
};
