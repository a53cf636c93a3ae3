#include "character/PimmiParachute.h"

#include <cmath>

#include "character/BoardClips.h"
#include "character/CharacterArt.h"
#include "character/HostLookup.h"
#include "character/StepClipHost.h"
#include "character/PimmiActor.h"

namespace {

constexpr double kArt = 0.8;
// Pimmi's feet in the clip's space: from above the stage down to the grass (stage y 440).
constexpr double kStartY = -230, kLandY = 266.9;
// Where the board's stick stands in her raised hand.
constexpr double kHandX = 64 * kArt, kHandY = -158 * kArt;

// Stands in for the board while Pimmi is still in the air: silent, stopped, with a `board`
// that the start can already set.
class WaitingBoard : public rt::Clip {
public:
    WaitingBoard() : rt::Clip(1) {
        name = "baby2";
        visible = false;
        auto board = rt::make<character::PraiseBoard>(character::SignStyle::Placard);
        addChild(board);
        stop();
    }
};

// Frame 1: hanging from the canopy. Frame 2: landed, holding up the board. Frame 3: laughing.
class ParachuteBaby : public rt::Clip {
public:
    ParachuteBaby() : rt::Clip(3) {
        name = "baby";
        mouseEnabled = false;
        mouseChildren = false;
        auto down = character::parachuteDown();
        down->scaleX = down->scaleY = kArt;
        down_ = addChild(down);
        auto canopy = character::parachuteCanopy();
        canopy->scaleX = canopy->scaleY = kArt;
        canopy_ = addChild(canopy);
        auto actor = rt::make<PimmiActor>(PimmiActor::Move::Hang);
        actor->scaleX = actor->scaleY = kArt;
        pimmi_ = actor.get();
        addChild(actor);
        auto placeBoard = [](rt::DisplayObject& b, int) {
            b.x = kHandX;
            b.y = kHandY;
            b.scaleX = b.scaleY = kArt;
        };
        place(1, 1, [] { return rt::Ref<rt::DisplayObject>(rt::make<WaitingBoard>()); }, placeBoard);
        place(2, 3, [] { return rt::Ref<rt::DisplayObject>(rt::make<PimmiParachuteBoard>()); }, placeBoard);
        stop();
        addFrameScript(1, [this] { stop(); });
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        if (!pimmi_) return;
        canopy_->visible = frame == 1;
        down_->visible = frame != 1;
        pimmi_->setMove(frame == 1 ? PimmiActor::Move::Hang : frame == 2 ? PimmiActor::Move::Hold : PimmiActor::Move::Laugh);
    }

private:
    rt::DisplayObject* down_ = nullptr;
    rt::DisplayObject* canopy_ = nullptr;
    PimmiActor* pimmi_ = nullptr;
};

}  // namespace

PimmiParachute::PimmiParachute() : rt::Clip(kFrames) {
    name = "pimmiParachute";
    mouseEnabled = false;
    mouseChildren = false;
    auto baby = rt::make<ParachuteBaby>();
    baby_ = baby.get();
    addChild(baby);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLandFrame, [this] {
        stop();
        StepClipHost* h = character::learningStepAt(*this, 1);
        if (!h) return;
        baby_->nextFrame();
        if (auto* board = dynamic_cast<rt::Clip*>(findPath("baby.baby2.board"))) board->gotoAndStop(h->boardRndm);
    });
    poseFrame(1);
}

void PimmiParachute::poseFrame(int frame) {
    // A slow, swaying descent that slows down for a soft landing.
    const double t = frame <= 2 ? 0 : double(frame - 2) / (kLandFrame - 2);
    const double eased = 1 - (1 - t) * (1 - t);
    baby_->y = kStartY + (kLandY - kStartY) * eased;
    baby_->x = 26 * std::sin(frame * 0.32) * (1 - t);
    baby_->rotation = frame >= kLandFrame ? 0 : 7 * std::sin(frame * 0.32 + 0.8) * (1 - t * 0.7);
    baby_->visible = frame != 1;
}
