#pragma once
#include <optional>
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "root/GameHost.h"

class HostedModule;

namespace rt {
class Event;
class Text;
}  // namespace rt

namespace launcher {

class ClassLoader;
class BVQ_Brevvo_preloader_animationpre_21;
class PreloaderScenery;

// The program's top clip: plays the preloader while it loads the intro module, hosts
// one module object at a time (the intro, then the game root "Yoppa"), and owns the
// back key, the exit question, keep-awake, the orientation guard and the analytics
// screen views.
class MainClass : public rt::Clip, public GameHost {
public:
    // What the device offers.
    struct Platform {
        // The processor description; unset: this machine's.
        std::optional<std::string> processor;
        bool analytics = true;
    };

    MainClass();
    explicit MainClass(Platform platform);

    // ---- Called by the hosted modules
    void loadGame() override;
    void trackScreen(const std::string& type) override;
    void closeGame(bool force = false) override;
    void showPopup() override;

    // ---- Called by the preloader clips
    // Starts both bar clips from frame 2 (the animation clip's frame 12).
    void playBar1();
    // A new loader for the module named by moduleName().
    void loadModule();
    // Creates the class named by moduleName() from the current loader and hosts it.
    void gameLoadSuccess();

    // ---- Hosting steps
    void removeGame();
    void removePreloader();
    void setOSDefinitions();
    // Hands the store code to the hosted module.
    void setPortal(const std::string& code = "GP");

    // "intro" (preloader), "play" (a module hosted), "menu" (none hosted after the intro).
    std::string GameState = "intro";
    std::string osType;
    // Counts showPopup calls; nothing reads it.
    int screenNumber = 0;

    rt::DisplayObject* loadedObject() const { return loadedObject_.get(); }
    const std::string& moduleName() const { return moduleName_; }
    // How many module loads have been requested.
    int loadRequests() const { return loadRequests_; }
    // The animation clip `bar` is set, holds its bar clip and is on the launcher.
    bool preloaderShown() const;
    bool orientationGuarded() const;

private:
    void classLoadedHandler();
    void loadErrorHandler();
    void onBackPressed(rt::Event& e);
    void onOrientationChanging(rt::Event& e);
    void handleActive();
    void handleDeactive();
    void checkOs();
    void showModalExitQuestionDialog();
    void guardOrientation();
    void setState(const std::string& state);
    HostedModule* hosted() const;

    Platform platform_;
    bool arm_ = false;
    std::string moduleName_;
    rt::Ref<ClassLoader> loader_;
    rt::Ref<rt::DisplayObject> loadedObject_;
    rt::Ref<BVQ_Brevvo_preloader_animationpre_21> bar_;
    rt::Ref<PreloaderScenery> mc2_;
    rt::Ref<rt::Text> gtext_;
    int loadRequests_ = 0;
    rt::Subscription orientationSub_;
};

}  // namespace launcher
