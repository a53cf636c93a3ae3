#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "character/CharacterHolder.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "panel/PannelHost.h"
#include "ui/Screen.h"

class MobileReward;
namespace toys {
struct SceneRow;
}

// The toy scenes screen: the gift last tapped in the showcase plays its toy scene, after
// which Pimmi rests with the toy and a tap on her plays it again; gifts G, H and W open the
// alien game, the toy mobile phone and the football instead. Every visit builds a new one.
class ActivityScreen : public Screen, public PannelHost, public CharacterHolder {
public:
    static constexpr int kShakeFrames = 30;
    static constexpr int kRings = 5, kRhymes = 4;

    ActivityScreen();
    void init() {}
    // Drops the frame handlers (the screen's and the phone's shake) and the click handler.
    void remove();

    // Called by the scene clips and the games' clips at their ends.
    void setPimmiToNormal();
    void alienActivity();
    void clickAgain();
    void removePrevPimmi();
    void removePrevAlien();
    static int randomRange(int min, int max);

    // The clip a field holds ("pimmiCandyActivity", "alienNormal", "football" ...), or null.
    rt::Clip* field(std::string_view name) const;
    // The field's clip stands on this screen.
    bool onScreen(std::string_view name) const;

    int loopCntH = 0;
    bool mobileAct = false;
    rt::Ref<MobileReward> mobile;
    rt::Ref<rt::Clip> userHand;
    std::string currentAlien;
    double cx2 = 0, cy2 = 0, tempX2 = 0, tempY2 = 0;
    int loopCntV = 0;
    int mscCntr = 0;
    int rymesCntr = 0;
    int ringCntr = 0;
    std::string currentRymes;
    // The character clips parked and removed together, and the alien game's, as the fields
    // held them when the lists were last built.
    std::vector<rt::Ref<rt::Clip>> sceneClips;
    std::vector<rt::Ref<rt::Clip>> alienArray;

    rt::DisplayObject* upperGrass = nullptr;

protected:
    void leavePressed(bool home) override;
    void goodByeStarted(bool home) override;
    void goodByeEnded(bool home) override;
    void dropOwnHandlers() override { remove(); }
    void callAchievements() override;

private:
    void onEnter();
    void handleDown(const std::string& name);
    void onClk(const std::string& name);

    void addRespectivePimmi();
    void buildScene(const toys::SceneRow& row);
    void buildAlien();
    void buildPhone();
    void buildFootball();
    void replay();
    void raiseGrass();
    void rebuildLists(bool withAliens);
    // Adds a new clip into a field at a place, on top.
    rt::Clip* show(const std::string& name, rt::Ref<rt::Clip> clip, rt::Point at);
    void takeOff(rt::Clip* clip);
    // Every clip of the list on this screen goes to frame 1, off the screen and out of the list.
    void parkAndTakeOff(std::vector<rt::Ref<rt::Clip>>& list);
    void dropField(std::string_view name);

    void alienTap();
    void randomAlienActivity();
    void footballTap();
    void ballReturn();
    void phoneKey(const std::string& name);
    void playEffects(const std::string& name);
    void playRandomRymes();
    void shakeEffect();
    void onEnterForShake();
    void rhymePicture();

    std::map<std::string, rt::Ref<rt::Clip>, std::less<>> fields_;
    rt::Subscription frameSub_, pressSub_, tapSub_, shakeSub_;
};
