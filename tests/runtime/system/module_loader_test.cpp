/*
 * Drives the module loader through a headless context: a load is requested by base name, the
 * ticker is stepped by hand, and the Result given to the callback is examined. The tests share one
 * timing rule, that the callback runs on the tick after the request and not inside load(), for
 * failures as well as successes. After a good load the class is created by name through the
 * context's class table, which is where the loader and the table meet. The failure tests run on a
 * scratch folder filled before the context is built.
 */
#include "runtime/system/ModuleLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "runtime/core/Context.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Text.h"
#include "runtime/system/ClassSpace.h"
#include "runtime/time/Ticker.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

using testing_support::LogCapture;

namespace {

using Result = rt::ModuleLoader::Result;

// Records the outcome of one load. The callback from done() writes through this object's address,
// so the object must stay in place until the tick that delivers the result.
struct Loaded {
    // Stays empty until the callback runs, so tests assert on calls before they dereference it.
    std::optional<Result> result;
    int calls = 0;
    std::function<void(const Result&)> done() {
        return [this](const Result& r) {
            result = r;
            ++calls;
        };
    }
};

class ModuleLoaderTest : public ::testing::Test {
protected:
    // The folder goes into the settings as the context is built, so a fixture with its own folder
    // has to pass it up through this constructor.
    explicit ModuleLoaderTest(std::string modulesDir = TEST_MODULES_DIR)
        : ctx_(rt::Settings{.modulesDir = std::move(modulesDir), .headless = true}) {}
    rt::Context ctx_;
};

class GameModuleTest : public ModuleLoaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GameModuleTest, LoadsOnTheNextTickAndCreatesItsClassByName) {
    const std::string name = GetParam();
    std::string error;
    // Establishes that the class is unknown beforehand, so the later success can be credited to
    // the load.
    EXPECT_EQ(ctx_.classes().create(name, name + ".so", &error), nullptr);
    EXPECT_EQ(error, name + " definition not found in " + name + ".so");

    Loaded loaded;
    ctx_.modules().load(name, loaded.done());
    EXPECT_EQ(loaded.calls, 0) << "never inside load()";
    EXPECT_FALSE(ctx_.classes().has(name));
    ctx_.ticker().tick();
    ASSERT_EQ(loaded.calls, 1);
    EXPECT_TRUE(loaded.result->ok) << loaded.result->error;
    EXPECT_EQ(loaded.result->file, name + ".so");
    // Three more ticks would expose a completion that stayed queued and was delivered again.
    ctx_.ticker().tick(3);
    EXPECT_EQ(loaded.calls, 1);

    auto clip = rt::refCast<rt::Clip>(ctx_.classes().create(name, name + ".so", &error));
    ASSERT_TRUE(clip) << error;
    // The module's main clip carries its class name (as its instance name, or on the
    // label of a stand-in clip).
    auto* label = clip->childAs<rt::Text>("label");
    // Picks the text to compare: the clip's own name if it already matches, else the label's text,
    // else the clip's name again so that a failure prints what was found.
    EXPECT_EQ(clip->name == name ? name : label ? label->text() : clip->name, name);
}

INSTANTIATE_TEST_SUITE_P(Modules, GameModuleTest, ::testing::Values("Intro", "Yoppa"));

TEST_F(ModuleLoaderTest, CompletionWaitsForTheNextTickEvenWhenLoadingFromATimer) {
    Loaded loaded;
    std::uint64_t loadTick = 0;
    // Due at the current time, so it fires within the next tick. The load is then requested from
    // inside tick 1, and the callback must still wait for tick 2 instead of slipping into the tick
    // in progress.
    ctx_.ticker().addDue(ctx_.ticker().timeMs(), [&] {
        loadTick = ctx_.ticker().tickCount();
        ctx_.modules().load("Intro", loaded.done());
    });
    ctx_.ticker().tick();
    ASSERT_EQ(loadTick, 1u);
    EXPECT_EQ(loaded.calls, 0);
    ctx_.ticker().tick();
    EXPECT_EQ(loaded.calls, 1);
}

TEST_F(ModuleLoaderTest, LoadingTwiceReportsOkAndKeepsTheFirstDefinition) {
    // Seven frames act as a marker: the count checked at the end tells this definition from the
    // one the module brings.
    ctx_.classes().define("Intro", [] {
        auto c = rt::make<rt::Clip>(7);
        return rt::Ref<rt::DisplayObject>(c);
    }, "launcher");
    Loaded first, second;
    ctx_.modules().load("Intro", first.done());
    ctx_.modules().load("Intro", second.done());
    ctx_.ticker().tick();
    ASSERT_EQ(first.calls, 1);
    ASSERT_EQ(second.calls, 1);
    EXPECT_TRUE(first.result->ok);
    EXPECT_TRUE(second.result->ok);
    auto clip = rt::refCast<rt::Clip>(ctx_.classes().create("Intro"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 7);
}

// A modules folder holding what cannot be loaded (a text file named like a module, a
// library without the registration function) next to a good module. A base of its
// own, so that the folder exists before the context is made.
struct BrokenModulesFolder {
    BrokenModulesFolder() {
        std::ofstream(folder_ / "Bad.so") << "not a shared library\n";
        fs::copy_file(fs::path(TEST_EXTRA_MODULES_DIR) / "NoSymbol.so", folder_ / "NoSymbol.so");
        fs::copy_file(fs::path(TEST_MODULES_DIR) / "Intro.so", folder_ / "Intro.so");
    }
    // Must stay declared before folder_, which is initialised from its path.
    testing_support::TempDir scratch_{"modules-test"};
    const fs::path folder_{scratch_.path()};
};

// Bases are built in the order listed. Swapping these two would pass folder_ to the context before
// it had been constructed.
class BrokenFolderTest : protected BrokenModulesFolder, public ModuleLoaderTest {
protected:
    BrokenFolderTest() : ModuleLoaderTest(folder_.string()) {}
    // Asks for one load that must fail and checks its whole course: no callback inside load(),
    // exactly one on the next tick, the fixed error text and a single log line. The capture is
    // local, so repeated calls in one test count their lines separately.
    void expectLoadError(const std::string& baseName) {
        SCOPED_TRACE(baseName);
        LogCapture log;
        Loaded loaded;
        ctx_.modules().load(baseName, loaded.done());
        EXPECT_EQ(loaded.calls, 0);
        ctx_.ticker().tick();
        ASSERT_EQ(loaded.calls, 1);
        EXPECT_FALSE(loaded.result->ok);
        EXPECT_EQ(loaded.result->error, "Cannot load the specified file.");
        EXPECT_EQ(log.lines.size(), 1u);
    }
};

class BrokenModuleTest : public BrokenFolderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenModuleTest, FailsOnTheNextTickWithTheLoadErrorAndOneLogLine) { expectLoadError(GetParam()); }

// Intro.so fails although a file of exactly that name is in the folder, because load() takes the
// name without its suffix. The empty name, the leading digit and the inner space are turned down
// in the same way as a missing file.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenModuleTest,
                         ::testing::Values("Missing", "Bad", "NoSymbol", "", "Intro.so", "1Intro", "In tro"));

TEST_F(BrokenFolderTest, NamesThatArePathsAreRefusedEvenWhenTheyReachAModule) {
    // Leaves the folder and comes straight back: for a folder named m this gives ../m/Intro. The
    // assertion below makes sure the path does reach the module, so the failure is due to the form
    // of the name and not to a missing file.
    const std::string viaParent = "../" + folder_.filename().string() + "/Intro";
    ASSERT_TRUE(fs::exists(folder_ / (viaParent + ".so")));
    expectLoadError(viaParent);
    expectLoadError(folder_.string() + "/Intro");

    Loaded loaded;
    ctx_.modules().load("Intro", loaded.done());
    ctx_.ticker().tick();
    ASSERT_EQ(loaded.calls, 1);
    EXPECT_TRUE(loaded.result->ok) << "the folder itself is fine";
}

}  // namespace
