#pragma once
// A child playing the reward screen: the gesture of the drawn presentation, one input a
// frame, until the gift is won, then frames until the showcase opens.
#include <functional>
#include <string>

#include "runtime/backend/headless/HeadlessRunner.h"
#include "shell/Screens.h"
#include "shell/Yoppa.h"

namespace reward_play {

// The name the child touches in each presentation (1 egg .. 5 scratch card).
inline const char* target(int rndm) {
    static const char* kTargets[] = {"", "egg2", "flyingGift2", "balloon2MC", "userGift", "scratchMC"};
    return kTargets[rndm];
}

struct Run {
    int inputs = 0;      // taps or scratch moves delivered while the screen took them
    int early = 0;       // taps delivered before it did
    bool reached = false;
};

// The win is seen by showGiftOnPos, which the caller clears first. The card is pressed once,
// then scratched far off it (a held drag scratches wherever it goes). `each` runs before
// every frame; returning true ends the run there.
inline Run play(rt::HeadlessRunner& runner, Yoppa& root, const std::function<bool(YPRewardScreen&)>& each = {},
                int maxFrames = 2500) {
    Run run;
    bool pressed = false;
    bool right = false;
    for (int f = 0; f < maxFrames && root.rewardScreen && root.GameState == "reward"; ++f) {
        YPRewardScreen& s = *root.rewardScreen;
        if (each && each(s)) return run;
        if (!Yoppa::S.showGiftOnPos) {
            const bool picking = s.canPick;
            if (s.rndm == 5) {
                if (!pressed && picking) {
                    pressed = runner.find(target(5)) && runner.press(target(5));
                } else if (pressed) {
                    right = !right;
                    runner.move(rt::Point{right ? 640.0 : 600.0, 420});
                    if (picking) ++run.inputs;
                }
            } else if (runner.find(target(s.rndm)) && runner.tap(target(s.rndm))) {
                ++(picking ? run.inputs : run.early);
            }
        }
        runner.tick();
    }
    run.reached = root.GameState == "achievements2";
    return run;
}

}  // namespace reward_play
