// The road of one letter: start a step, go on to the next unplayed one or to the reward,
// open the mini-games, and reset all progress.
#include "progress/GameData.h"
#include "progress/StarData.h"
#include "shell/ScreenTable.h"
#include "shell/Screens.h"
#include "shell/Yoppa.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"
#include "steps/framework/StepProfile.h"

using SC = YPSoundController;

int Yoppa::letterTune(const std::string& code) {
    const int i = letterIndex(code);
    if (i < 0) return -1;
    if (i == 25) return SC::MUSIC_INGAME33;  // Z breaks the cycle
    static constexpr int kTunes[5] = {SC::MUSIC_INGAME11, SC::MUSIC_INGAME22, SC::MUSIC_INGAME33, SC::MUSIC_INGAME44,
                                      SC::MUSIC_INGAME55};
    return kTunes[i % 5];
}

void Yoppa::startGame() {
    onSelection = false;
    startLevel();
}

void Yoppa::startLevel() {
    setGameState(GameStateValue::game);
    snapshot();
    clearGraphics2();
    makeScreen(container);
    container->init();
    playTransition(screens::kIrisToLevel);
    sounds::stopMusic(SC::MUSIC_WELCOME);
    const int tune = letterTune(S.PHASE_OF_GAME);
    if (tune >= 0) sounds::playMusic(tune);
}

void Yoppa::startLevel2() {
    snapshot();
    takeDown(GameStateValue::water);
    clearGraphics2();
    makeScreen(container);
    container->init();
    onSelection = false;
    playTransition2(screens::kIrisToLevel);
    const MiniGameProfile* miniGame = miniGameProfile(S.currentLevel);
    if (miniGame) {
        setGameState(GameStateValue::miniGames);
        trackScreen("Mini Games");
    } else {
        setGameState(GameStateValue::game);
    }
    // Without sound the tune is not drawn either, so the random sequence stays as it was.
    if (!sounds::controller()) return;
    if (miniGame && !miniGame->lettersTune) {
        sounds::playMusic(randomRange(1, 2) == 1 ? SC::MUSIC_INGAME77 : SC::MUSIC_INGAME88);
    } else {
        const int tune = letterTune(S.PHASE_OF_GAME);
        if (tune >= 0) sounds::playMusic(tune);
    }
}

void Yoppa::setNextLevelF(const std::array<std::string, 10>& flags) {
    // An overlay showcase over the finishing step goes first (its effects level with it).
    if (achievements) removeAchievements();
    for (int k = 0; k < 10; ++k) {
        if (!S.STEP_OFF[k] && flags[k] == "false") {
            S.currentLevel = k + 1;
            startLevel2();
            return;
        }
    }
    createRewardScreen();
}

void Yoppa::setNextLevelF(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4,
                          const std::string& s5, const std::string& s6, const std::string& s7, const std::string& s8,
                          const std::string& s9, const std::string& s10) {
    setNextLevelF(std::array<std::string, 10>{s1, s2, s3, s4, s5, s6, s7, s8, s9, s10});
}

void Yoppa::resetAllLevels() {
    S.numberOfGift.fill(0);
    S.GAME_HAS_RESET = true;
    S.LEVEL_LOCK_CLICK = 0;
    S.STEP_OFF.fill(false);
    S.step_off.fill(false);
    S.CURRENT_LEVEL.fill(1);
    S.STAR.fill(0);
    S.GOT_GIFT.fill(false);
    S.ACHIEVED.fill(false);
    updateSharedObject();
    GameData::resetLevelInfoSharedObject();
    StarData::resetStarData();
    GameData::updateLevelInfoSharedObject();
    StarData::updateStarInfoData();
}
