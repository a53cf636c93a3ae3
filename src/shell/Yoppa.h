#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "root/GameRoot.h"
#include "root/GameState.h"
#include "root/HostedModule.h"
#include "root/RootStatics.h"
#include "shell/ScreenList.h"

namespace rt {
class LocalStore;
}
class YPSoundController;
namespace screens {
struct ScreenRow;
}
#define LF_DECLARE_SCREEN(Class, field, ...) class Class;
LF_ROOT_SCREENS(LF_DECLARE_SCREEN)
#undef LF_DECLARE_SCREEN
class YPMyTransitionManager;
class Circle;
class GameHost;

// The game root: the game module's main clip. It holds the global state, owns the root
// store, creates and removes every screen, plays the iris transition and runs the level
// flow from letter to step to reward. Its statics (`S`, `randomRange`, `updateSharedObject`)
// come from GameStatics (root/RootStatics.h).
class Yoppa : public rt::Clip, public HostedModule, public GameStatics, public GameRoot {
    GameStateValue state_ = GameStateValue::intro;
    std::string stateText_ = gameStateName(GameStateValue::intro);

public:
    // The root store "eachgamedata" once opened: reached through the current run's store
    // registry at each use, so it never outlives the run (null outside one).
    class RootStoreRef {
    public:
        RootStoreRef& operator=(std::nullptr_t) {
            opened_ = false;
            return *this;
        }
        void open() { opened_ = true; }
        rt::LocalStore* get() const;
        rt::LocalStore* operator->() const { return get(); }
        explicit operator bool() const { return get() != nullptr; }

    private:
        bool opened_ = false;
    };
    static RootStoreRef allGameData;

    Yoppa();

    // ---- Hosted-module interface (called by the launcher)
    void setPortal(const std::string& code = "GP") override;
    void Main() override;
    void onBackPressed_Game() override;

    // ---- Root store
    static void initSharedObject();

    // ---- Start-up, overlay and activation
    void pauseGame();
    void unpauseGame();
    void unloadIntro();

    // ---- Screen manager
    // The screen shown in `state` goes up or down: its own operation below, or its recipe
    // (shell/ScreenList.h).
    void putUp(GameStateValue state) override;
    void takeDown(GameStateValue state) override;
    // The back key in a state whose screen it takes down.
    void takeDownShown();
    void createWelcome() override;
    void createSelection() override;
    void createRewardScreen() override;
    void createActivityScreen();
    void createInstruction();
    void createAchievements() override;
    void createAchievements2() override;
    void removeSelectionScreen();
    void removeInstructionScreen();
    void removeParentScreen();
    void removeAgePopup();
    void removeAchievements();
    void removeScreenAlpha();
    void clearGraphics1();
    void clearGraphics2();

    // ---- Level flow
    void startGame() override;
    void startLevel();
    void startLevel2() override;
    void setNextLevelF(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4,
                       const std::string& s5, const std::string& s6, const std::string& s7, const std::string& s8,
                       const std::string& s9, const std::string& s10);
    void setNextLevelF(const std::array<std::string, 10>& flags) override;
    void resetAllLevels() override;
    // The letter tune of a letter code; -1 when the code has no tune.
    static int letterTune(const std::string& code);

    // ---- Iris transition
    void playTransition(int code);
    void playTransition2(int code);
    void removeTransition(int code);

    // ---- Calls on the host (only when hosted by the launcher)
    void trackScreen(const std::string& type) override;
    void closeGame();
    void showPopup();

    // ---- The root's state: every change goes through setGameState, which traces it.
    GameStateValue gameState() const override { return state_; }
    void setGameState(GameStateValue state) override;
    // The state as stored ("menu", "agePopup", ...).
    const std::string& GameState = stateText_;

    // Instance state.
    bool onSelection = false;
    bool goingToClose = false;
    // The screens' fields (welcome, selection, container, rewardScreen, ...: shell/ScreenList.h).
#define LF_SCREEN_FIELD(Class, field, ...) rt::Ref<Class> field;
    LF_ROOT_SCREENS(LF_SCREEN_FIELD)
#undef LF_SCREEN_FIELD
    rt::Ref<rt::BitmapData> bmpData1, bmpData2;
    rt::Ref<rt::Bitmap> bmpHolder;
    rt::Ref<Circle> circle;
    rt::Ref<YPMyTransitionManager> transitionManager;
    rt::Ref<rt::Clip> intro;
    rt::Ref<rt::Clip> skipBtn;

    bool holds(const rt::DisplayObject& screen) const override;

    // The root a display object lies under, or null (GameRoot::of as the root class).
    static Yoppa* of(const rt::DisplayObject* o) { return dynamic_cast<Yoppa*>(GameRoot::of(o)); }

protected:
    ~Yoppa() override;
    void onDispose() override;

private:
    void initialise();
    void loadIntro();
    void onComplete(rt::Ref<rt::DisplayObject> main);
    void onEnter();
    void handleActive();
    void handleDeactive();
    void snapshot();
    // After the three loads: the star counts follow the star flags (or rebuild them when they
    // were lost), and no step stays played without its star.
    static void reconcileStars();
    void resetLevels();
    void tearDownContainer(bool stopCurrent);
    // The sound controller goes, and the static no longer names it.
    void releaseController();
    GameHost* host() const;
    // Makes a screen into its field, as the field's row in the screen table says, and
    // traces it.
    template <class T>
    void makeScreen(rt::Ref<T>& field) {
        makeScreenIn(&field);
    }
    // Takes a screen off the root and clears its field; the screen ends for good, so
    // nothing of it runs again.
    template <class T>
    void takeOff(rt::Ref<T>& field) {
        if (field) takeOffFrom(&field);
    }
    void makeScreenIn(const void* field);
    void takeOffFrom(const void* field);
    void makeScreenOf(const screens::ScreenRow& row);
    void takeOffScreenOf(const screens::ScreenRow& row);
    // A screen's recipe: its put-up and its take-down.
    void showScreen(const screens::ScreenRow& row);
    void hideScreen(const screens::ScreenRow& row);
    static void endScreen(rt::Ref<rt::DisplayObject> screen, std::string_view tracedName);

    std::unique_ptr<YPSoundController> controller_;
    rt::Subscription enterSub_, skipSub_, activeSub_, deactiveSub_;
};
