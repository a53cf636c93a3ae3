#pragma once
// A started root that opens the toy scenes screen for one gift, as the showcase does.
#include <gtest/gtest.h>

#include <string>

#include "rewards/ActivityScreen.h"
#include "rewards/toys/ToyClips.h"
#include "shell/placeholder_fixture.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"
#include "panel/Pannel.h"

class ToyScreenTest : public StartedRoot {
protected:
    // The screen of gift `letter` ('B' .. 'Y'), as a tap on it in the showcase opens it.
    ActivityScreen& open(char letter) {
        // The showcase comes first: the root builds a new screen only when it has none.
        if (root->activityScreen) root->createAchievements2();
        Yoppa::resetClickedArray();
        Yoppa::S.GiftClicked[static_cast<std::size_t>(letter - 'A')] = "true";
        root->createActivityScreen();
        EXPECT_TRUE(root->activityScreen);
        return *root->activityScreen;
    }
    ActivityScreen* screen() const { return root->activityScreen.get(); }

    // The effect (or, with music, the tune) is sounding now.
    static bool sounding(int soundId) {
        const CustomSound* s = sounds::controller()->sounds[soundId];
        return s && s->isSounding();
    }
    static bool musicSounding(int musicId) {
        const CustomSound* s = sounds::controller()->musics[musicId];
        return s && s->isSounding();
    }

    // Taps the corner button and waits until the panel stands open.
    void openPanel(PannelHost& host) {
        ASSERT_TRUE(tapOn("pannelBtn"));
        ASSERT_TRUE(host.pannel);
        step(Pannel::kOpenFrame - host.pannel->currentFrame());
    }
};
