#pragma once
// A started root that opens the real mini-game of a level, as the showcase does.
#include <gtest/gtest.h>

#include <string>

#include "shell/placeholder_fixture.h"
#include "panel/Pannel.h"
#include "steps/framework/YPContainer.h"

class MiniGameTest : public StartedRoot {
protected:
    template <class Game>
    Game& startGame(int level) {
        Yoppa::S.currentLevel = level;
        root->startLevel2();
        settle();
        Game* game = root->container ? dynamic_cast<Game*>(root->container->step()) : nullptr;
        EXPECT_TRUE(game) << "level " << level;
        return *game;
    }

    // A stage point on the named object on show.
    rt::Point at(const std::string& path) {
        rt::DisplayObject* o = runner->find(path);
        EXPECT_TRUE(o) << path;
        auto p = o ? runner->pointOn(o) : std::nullopt;
        EXPECT_TRUE(p) << path;
        return p.value_or(rt::Point{-1, -1});
    }
    void press(const std::string& path) { runner->press(at(path)), step(); }
    void moveTo(const std::string& path) { runner->move(at(path)), step(); }
    void release(const std::string& path) { runner->release(at(path)), step(); }

    // Taps the corner button and waits until the panel stands open.
    void openPanel(PannelHost& host) {
        ASSERT_TRUE(tapOn("pannelBtn"));
        ASSERT_TRUE(host.pannel);
        step(Pannel::kOpenFrame - host.pannel->currentFrame());
    }
};
