#pragma once
#include <memory>

#include "runtime/core/Random.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Settings.h"

namespace rt {

class Stage;
class Ticker;
class PointerInput;
class SoundMixer;
class ClassSpace;
class ModuleLoader;
class StoreRegistry;
class App;
class Dialog;
class Browser;
class Analytics;

// The runtime's singletons for one run: stage, clock, input, mixer, class space,
// stores, application and services. Making one installs it as the current context;
// when it ends, the newest context still alive (and its mixer) is current again.
// Tests make a fresh one per case. The services start in their recording forms and
// may be replaced (the windowed run does), so reach them through the context each time.
class Context {
public:
    explicit Context(Settings settings = {});
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& current();
    static Context* currentOrNull();

    Settings& settings() { return settings_; }
    Random& random() { return random_; }
    Stage& stage() { return *stage_; }
    Ticker& ticker() { return *ticker_; }
    PointerInput& pointer() { return *pointer_; }
    SoundMixer& mixer() { return *mixer_; }
    ClassSpace& classes() { return *classes_; }
    ModuleLoader& modules() { return *modules_; }
    StoreRegistry& stores() { return *stores_; }
    App& app() { return *app_; }
    Dialog& dialog() { return *dialog_; }
    Browser& browser() { return *browser_; }
    Analytics& analytics() { return *analytics_; }

    // Whether pictures drawn off the stage (snapshots) can ever be seen: not in a headless
    // run whose script takes no more shots.
    bool picturesSeen() const { return picturesSeen_; }
    void setPicturesSeen(bool seen) { picturesSeen_ = seen; }

    void setDialog(std::unique_ptr<Dialog> d);
    void setBrowser(std::unique_ptr<Browser> b);
    void setAnalytics(std::unique_ptr<Analytics> a);

private:
    Settings settings_;
    Random random_;
    Ref<Stage> stage_;
    std::unique_ptr<Ticker> ticker_;
    std::unique_ptr<PointerInput> pointer_;
    std::unique_ptr<SoundMixer> mixer_;
    std::unique_ptr<ClassSpace> classes_;
    std::unique_ptr<ModuleLoader> modules_;
    std::unique_ptr<StoreRegistry> stores_;
    Ref<App> app_;
    std::unique_ptr<Dialog> dialog_;
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<Analytics> analytics_;
    bool picturesSeen_ = true;
};

// Shorthands for the current context.
inline Context& ctx() { return Context::current(); }

}  // namespace rt
