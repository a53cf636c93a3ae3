/*
 * Drives the application object of a headless context through activation, the back key,
 * orientation changes and exit. Listeners record what is dispatched, and the tests compare that
 * with the state of the context's ticker and stores. Order is the main concern: when the clock
 * stops or restarts relative to the events, and that stores are flushed after the exiting event.
 */
#include "runtime/system/App.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/core/Context.h"
#include "runtime/store/LocalStore.h"
#include "runtime/time/Ticker.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class AppTest : public ::testing::Test {
protected:
    AppTest() : ctx_(rt::Settings{.dataDir = dir_.path(), .headless = true}) {}
    // Records each lifecycle event with whether the clock stood still at that moment.
    void record() {
        for (auto type : {rt::events::ACTIVATE, rt::events::DEACTIVATE})
            app().addEventListener(type, [this](rt::Event& e) {
                // The clock is read during the dispatch, so the text shows on which side of the
                // event the pause or resume happened.
                seen_.push_back(e.type() + (ctx_.ticker().paused() ? " paused" : " running"));
            });
    }
    rt::App& app() { return ctx_.app(); }
    rt::Ticker& ticker() { return ctx_.ticker(); }

    testing_support::TempDir dir_{"app-test"};
    // Built with the path of dir_, so it is declared after it, and it is destroyed first, while
    // the folder object still exists.
    rt::Context ctx_;
    std::vector<std::string> seen_;
};

TEST_F(AppTest, DeactivationStopsTheClockAfterItsEventAndActivationRestartsItBefore) {
    record();
    ticker().tick();
    app().deactivate();
    EXPECT_FALSE(app().active());
    ticker().tick(5);
    // The five ticks asked for while paused are lost, not saved up: the count stays at 1, and one
    // more tick after activation makes it 2, not 7.
    EXPECT_EQ(ticker().tickCount(), 1u);
    app().activate();
    EXPECT_TRUE(app().active());
    ticker().tick();
    EXPECT_EQ(ticker().tickCount(), 2u);
    EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate running", "activate running"}));
}

TEST_F(AppTest, OnlyRealChangesDispatch) {
    record();
    // The application starts out active, so this call changes nothing and leaves no entry.
    app().activate();
    app().deactivate();
    app().deactivate();
    app().activate();
    app().activate();
    EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate running", "activate running"}));
    EXPECT_FALSE(ticker().paused());
}

TEST_F(AppTest, ActivationLeavesOtherPausesOfTheClockInPlace) {
    // This pause belongs to the test, and deactivation adds its own. Activation may lift only the
    // second, which leaves a single resume to start the clock again.
    ticker().pause();
    app().deactivate();
    app().activate();
    EXPECT_TRUE(ticker().paused());
    ticker().resume();
    EXPECT_FALSE(ticker().paused());
}

TEST_F(AppTest, ActivatingFromTheDeactivateListenerKeepsTheClockRunning) {
    record();
    // Activates while deactivate is still dispatching, before the clock has been stopped. On
    // return, deactivate must respect the new state, or the clock would stand still in an active
    // application.
    auto sub = app().addEventListener(rt::events::DEACTIVATE, [this](rt::Event&) { app().activate(); });
    app().deactivate();
    EXPECT_TRUE(app().active());
    EXPECT_FALSE(ticker().paused());
    EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate running", "activate running"}));
    // Without that listener the next deactivation stops the clock, and activation restarts it.
    sub.cancel();
    app().deactivate();
    EXPECT_TRUE(ticker().paused());
    app().activate();
    EXPECT_FALSE(ticker().paused());
}

TEST_F(AppTest, BackKeyIsConsumedOnlyWhenAListenerPreventsTheDefault) {
    // With no listener nothing can prevent the default, so the key is reported as not consumed.
    EXPECT_FALSE(app().pressBack());
    bool prevent = false;
    std::vector<rt::KeyEvent::Key> keys;
    app().addEventListener(rt::KeyEvent::KEY_DOWN, [&](rt::Event& e) {
        keys.push_back(static_cast<rt::KeyEvent&>(e).key);
        if (prevent) e.preventDefault();
    });
    EXPECT_FALSE(app().pressBack());
    prevent = true;
    EXPECT_TRUE(app().pressBack());
    // Three presses but two entries, since the first came before the listener was added. The
    // listener sees the key whether or not it prevents the default.
    EXPECT_EQ(keys, (std::vector<rt::KeyEvent::Key>{rt::KeyEvent::Key::Back, rt::KeyEvent::Key::Back}));
}

TEST_F(AppTest, OrientationChangeCarriesBothOrientationsAndCanBePrevented) {
    // Without listeners the change is allowed; the result is false only when one prevents the
    // default.
    EXPECT_TRUE(app().changeOrientation("default", "rotatedLeft"));
    std::string seen;
    app().addEventListener(rt::OrientationEvent::CHANGING, [&](rt::Event& e) {
        auto& o = static_cast<rt::OrientationEvent&>(e);
        seen = o.beforeOrientation + ">" + o.afterOrientation;
        if (o.afterOrientation == "upsideDown") e.preventDefault();
    });
    EXPECT_TRUE(app().changeOrientation("default", "rotatedLeft"));
    EXPECT_EQ(seen, "default>rotatedLeft");
    EXPECT_FALSE(app().changeOrientation("rotatedLeft", "upsideDown"));
    EXPECT_EQ(seen, "rotatedLeft>upsideDown");
}

TEST_F(AppTest, ExitDispatchesExitingThenFlushesEveryStoreOnce) {
    rt::LocalStore& store = ctx_.stores().open("eachgamedata");
    store.set("starA", 3);
    int exiting = 0;
    app().addEventListener(rt::events::EXITING, [&](rt::Event&) {
        ++exiting;
        // The request counts as made only once the listeners are done, so the flag is still false
        // here.
        EXPECT_FALSE(app().exitRequested());
        store.set("lastWords", "bye");  // written by the flush that follows
        app().exit(9);                  // asking again while exiting does nothing
    });
    app().exit(3);
    EXPECT_TRUE(app().exitRequested());
    EXPECT_EQ(app().exitCode(), 3);
    EXPECT_EQ(exiting, 1);
    // Covers the value set inside the listener too, which a flush before the event would have
    // missed.
    EXPECT_FALSE(store.dirty());
    std::ifstream in(fs::path(dir_.path()) / "eachgamedata.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(nlohmann::json::parse(text.str()), nlohmann::json({{"starA", 3}, {"lastWords", "bye"}}));
    // An exit after the first is ignored: no second event, and the code stays 3.
    app().exit(4);
    EXPECT_EQ(exiting, 1);
    EXPECT_EQ(app().exitCode(), 3);
}

TEST_F(AppTest, DescriptionsComeFromTheRunningSystem) {
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(app().processorDescription(), u.machine);
    // Only the start has to match the system name; what follows it is left open.
    EXPECT_EQ(app().deviceDescription().rfind(u.sysname, 0), 0u);
}

}  // namespace
