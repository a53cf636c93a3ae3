/*
 * Assembles the drawn pieces into clips: the places a part can be dropped on, and the finished
 * train that drives away. A place holds its outline with an invisible coloured fill on top, which
 * the screen reveals on a match. The train works out its whole pose from the frame number, and its
 * last frame calls back to the screen that holds it.
 */
#include "minigames/train/TrainClips.h"

#include <cmath>

#include "minigames/train/YPMiniStep_Train.h"

namespace train {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void buildOutline(rt::Clip& place, Piece piece) {
    place.mouseChildren = false;
    place.addChild(outlineArt(piece));
    auto fill = rt::make<rt::Clip>(1);
    fill->name = "objMC";
    // Transparent rather than absent: the screen finds it by the name `objMC` and lights the place
    // by setting alpha to 1.
    fill->alpha = 0;
    fill->addChild(trainPieceArt(piece));
    place.addChild(fill);
}

rt::Ref<rt::Container> trainPieceArt(Piece piece) {
    rt::Ref<rt::Container> art = pieceArt(piece);
    // Index 0 puts the plank beneath the carriage's body.
    if (piece == Piece::Compartment) art->addChildAt(rt::make<Undercarriage>(), 0);
    return art;
}

// ---- the departing train

Train::Train() : rt::Clip(kFrames) {
    name = "Train";
    mouseEnabled = false;
    mouseChildren = false;
    body_ = add(rt::make<rt::Container>());
    // Back to front as the screen lays its places out.
    const Piece order[] = {Piece::Compartment, Piece::Engine, Piece::CenterRod, Piece::BackWheel, Piece::BackWheel1,
                           Piece::FrontWheel, Piece::FrontWheel1, Piece::Driver};
    // Counts up to the four wheel pieces in `order`, which is exactly what wheels_ holds; a
    // further wheel there needs a larger array.
    std::size_t wheel = 0;
    for (Piece p : order) {
        rt::Ref<rt::Container> art = trainPieceArt(p);
        const rt::Point at = placeOf(p);
        // Turns screen places into the train's own coordinates; the engine's x becomes 485 - 437.2
        // = 47.8.
        art->x = at.x - kX;
        art->y = at.y - kY;
        body_->addChild(art);
        if (p == Piece::BackWheel || p == Piece::BackWheel1 || p == Piece::FrontWheel || p == Piece::FrontWheel1)
            wheels_[wheel++] = art.get();
    }
    // The chimney's puffs: the first is the placed smoke, the others follow it.
    for (std::size_t i = 0; i < puffs_.size(); ++i) puffs_[i] = addChild(trainPieceArt(Piece::Smoke));
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kFrames, [this] {
        stop();
        if (auto* screen = dynamic_cast<YPMiniStep_Train*>(parent())) screen->callAchievements();
    });
    stop();
    poseFrame(1);
}

double Train::driven(int frame) {
    if (frame <= 2) return 0;
    const double t = (frame - 2) / double(kFrames - 2);
    // The power above 1 makes it start slowly: about 180 px by frame 17 and 620 by frame 33. The
    // carriage's left edge then lies at 280 + 620 = 900, beyond the rails' end at 800.
    return 620 * std::pow(t, 1.7);
}

void Train::poseFrame(int frame) {
    // Nothing carries over from the previous pose, so frames may be posed in any order.
    const double dx = driven(frame);
    body_->x = dx;
    body_->y = frame <= 2 ? 0 : (frame % 2 ? -1.5 : 0);  // a little rattle on the rails
    for (rt::DisplayObject* w : wheels_)
        if (w) w->rotation = dx / 24 * 180 / kPi;
    const rt::Point chimney = placeOf(Piece::Smoke);
    for (std::size_t i = 0; i < puffs_.size(); ++i) {
        // Puff i leaves the chimney at frame 2 + 5i and drifts up and back, growing and fading.
        const int since = frame - 2 - static_cast<int>(i) * 5;
        rt::DisplayObject* puff = puffs_[i];
        puff->visible = i == 0 ? true : since >= 0;
        const double age = std::max(0, since) / 14.0;
        // Once a puff is out, this is the distance at its own departure frame, 2 + 5i, so it stays
        // behind while the train moves on. Before that it keeps up with the chimney, unseen except
        // for the first.
        const double leftAt = driven(std::max(2, frame - std::max(0, since)));
        puff->x = chimney.x - kX + leftAt - 30 * age;
        puff->y = chimney.y - kY - 46 * age;
        puff->scaleX = puff->scaleY = (i == 0 ? 1 : 0.6) + 0.5 * age;
        // Reaches zero about 16 frames after the puff has left.
        puff->alpha = std::max(0.0, 1 - age * 0.9);
    }
}

// ---- outlines of the art

WheelOutline::WheelOutline(Piece wheel) : rt::Clip(1) {
    buildOutline(*this, wheel);
    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    stop();
}

Undercarriage::Undercarriage() : rt::Clip(1) {
    addChild(bogyBaseArt());
    addFrameScript(1, [this] { mouseChildren = false; });
    mouseChildren = false;
}

}  // namespace train
