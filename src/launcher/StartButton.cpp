/*
 * Builds one play button in two looks: the live one runs a 30-frame loop that scales its face, the
 * waiting one has a single frame.
 */
#include "launcher/StartButton.h"

#include <cmath>

#include "art/Buttons.h"
#include "art/Palette.h"

namespace launcher {

namespace {
constexpr int kBreathFrames = 30;
}

StartButton::StartButton(Look look) : rt::Clip(look == Look::Live ? kBreathFrames : 1) {
    mouseChildren = false;
    art::ButtonLook style;
    style.size = kDiameter;
    style.colour = look == Look::Live ? art::palette::green : art::palette::grey;
    auto face = art::roundButton("face", art::Icon::Play, style);
    if (look == Look::Waiting) face->alpha = 0.75;
    face_ = addChild(face);
    addFrameScript(1, [this] { buttonMode = true; });
}

void StartButton::poseFrame(int frame) {
    // Frames 1 and 16 give scale 1, and frame 30 is one step short of a full turn, so the loop has
    // no jump.
    const double s = 1.0 + 0.05 * std::sin(2 * M_PI * (frame - 1) / kBreathFrames);
    face_->scaleX = face_->scaleY = s;
}

}  // namespace launcher
