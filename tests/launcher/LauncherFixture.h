#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "launcher/MainClass.h"
#include "links/URLHandler.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/system/Services.h"
#include "support/Driver.h"
#include "support/LogCapture.h"

// Module folders of the launcher tests: the real intro with a recording game module
// ("host"), the real intro with a game module that has no class ("noclass"), an intro
// module without its class ("nointro").
inline std::string fixtureModules(const char* dir) { return std::string(LAUNCHER_FIXTURES_DIR) + "/" + dir; }

class LauncherTest : public ::testing::Test {
protected:
    void boot(const std::string& modulesDir = {}, launcher::MainClass::Platform platform = {}) {
        d.reset();  // one context at a time
        URLHandler::resetStatics();
        testing_support::Driver::Options o;
        o.modulesDir = modulesDir;
        o.platform = std::move(platform);
        d = std::make_unique<testing_support::Driver>(o);
    }
    void TearDown() override { d.reset(); }

    launcher::MainClass& launcher() { return *d->launcher(); }
    rt::Clip* barClip() { return dynamic_cast<rt::Clip*>(d->find("launcher.bar.bar")); }
    rt::RecordingDialog& dialog() { return static_cast<rt::RecordingDialog&>(d->ctx().dialog()); }
    const std::vector<std::string>& screenViews() {
        return static_cast<rt::LogAnalytics&>(d->ctx().analytics()).screens;
    }
    std::string hostedName() { return launcher().loadedObject() ? launcher().loadedObject()->name : ""; }

    // Ticks until the start button takes taps (the bar clip on its last frame).
    void toStartButton() {
        ASSERT_TRUE(d->tickUntil([&] {
            rt::Clip* b = barClip();
            return b && b->currentFrame() == b->totalFrames();
        }));
    }
    void hostIntro() {
        toStartButton();
        ASSERT_TRUE(d->tap("launcher.bar.bar.start2"));
        d->tick();
        ASSERT_EQ(hostedName(), "Intro");
    }
    // Ends the intro with the back key and ticks until the game module is asked for.
    void toGameRequest() {
        d->back();
        ASSERT_TRUE(d->tickUntil([&] { return launcher().moduleName() == "Yoppa"; }, 20));
    }

    std::unique_ptr<testing_support::Driver> d;
};
