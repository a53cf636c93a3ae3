#pragma once
#include <memory>
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "root/GameRoot.h"
#include "root/GameState.h"
#include "root/HostedModule.h"
#include "root/RootStatics.h"
#include "root/ScreenTrace.h"

namespace rt {
class LocalStore;
}
class YPSoundController;
class YPWelcome;
class YPSelectionScreen;
class YPInstructions;
class YPParentPopup;
class YPParentScreen;
class GameResetInfo;
class YPRewardScreen;
class GiftShowcase;
class ActivityScreen;
class WaterScreen;
class YPContainer;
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
    void createWelcome() override;
    void createSelection() override;
    void createRewardScreen() override;
    void createActivityScreen() override;
    void createWaterScreen() override;
    void createInstruction() override;
    void createParentPopup() override;
    void createParents() override;
    void createResetInfo() override;
    void createAchievements() override;
    void createAchievements2() override;
    void removeSelectionScreen();
    void removeRewardScreen();
    void removeActivityScreen();
    void removeWaterScreen();
    void removeInstructionScreen() override;
    void removeParentPopup() override;
    void removeParentScreen() override;
    void removeGameResetInfo() override;
    void removeAgePopup();
    void removeAchievements() override;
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
    rt::Ref<YPWelcome> welcome;
    rt::Ref<YPSelectionScreen> selection;
    rt::Ref<YPInstructions> instructions;
    rt::Ref<YPParentPopup> parentPopup;
    rt::Ref<YPParentScreen> parents;
    rt::Ref<GameResetInfo> gameResetInfo;
    rt::Ref<YPRewardScreen> rewardScreen;
    rt::Ref<GiftShowcase> achievements;
    rt::Ref<ActivityScreen> activityScreen;
    rt::Ref<WaterScreen> waterScreen;
    rt::Ref<YPContainer> container;
    rt::Ref<rt::BitmapData> bmpData1, bmpData2;
    rt::Ref<rt::Bitmap> bmpHolder;
    rt::Ref<Circle> circle;
    rt::Ref<YPMyTransitionManager> transitionManager;
    rt::Ref<rt::Clip> intro;
    rt::Ref<rt::Clip> skipBtn;

    rt::DisplayObject& rootObject() override { return *this; }
    const rt::DisplayObject* heldSelection() const override;
    const rt::DisplayObject* heldRewardScreen() const override;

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
    // Makes a screen into its field. (Instantiated where the screen classes are complete.)
    template <class T>
    static T& makeScreen(rt::Ref<T>& field) {
        field = rt::make<T>();
        traceScreenMade(*field);
        return *field;
    }
    // Takes a screen off the root and clears its field; the screen ends for good, so
    // nothing of it runs again.
    template <class T>
    static void takeOff(rt::Ref<T>& field) {
        if (!field) return;
        rt::Ref<rt::DisplayObject> screen = std::move(field);
        field = nullptr;
        endScreen(std::move(screen));
    }
    static void endScreen(rt::Ref<rt::DisplayObject> screen);

    std::unique_ptr<YPSoundController> controller_;
    rt::Subscription enterSub_, skipSub_, activeSub_, deactiveSub_;
};
