#pragma once
#include "runtime/events/PointerEvent.h"

class PannelHost;
class PimmiHost;

// The hooks of a step's own play, the same for the learning steps and the mini-games, and
// the part of the start that their bases share. Every hook has a default; a step writes
// those it needs.
class StepPlay {
public:
    StepPlay(const StepPlay&) = delete;
    StepPlay& operator=(const StepPlay&) = delete;

protected:
    // The host's panel side and Pimmi; both outlive this (they are the same object).
    StepPlay(PannelHost& panel, PimmiHost& pimmi) : panel_(panel), pimmi_(pimmi) {}
    virtual ~StepPlay() = default;

    // The step's art and play state, before Pimmi is added (so she stands above it).
    virtual void stepArt() {}
    // The step's own character clips (addPimmi) and the first clip on show; by default
    // PimmiNormal.
    virtual void stepCharacters();
    // Last thing of the start: everything is on screen (the first voice, the first round).
    virtual void stepStart() {}
    // The step's own pointer press, once the base has not taken it.
    virtual void stepDown(rt::PointerEvent& e) { (void)e; }
    // The step's own part of the frame handler.
    virtual void stepFrame() {}

    // stepArt; Pimmi's holder, PimmiNormal, the families of her row and her good-bye;
    // stepCharacters; the corner button, raised; stepStart.
    void buildPlay();

private:
    PannelHost& panel_;
    PimmiHost& pimmi_;
};
