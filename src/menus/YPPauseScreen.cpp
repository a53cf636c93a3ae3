#include "menus/YPPauseScreen.h"

#include "shell/Yoppa.h"
#include "sound/ToggleArt.h"
#include "sound/YPSoundSymbol.h"
#include "sound/YPSoundSymbol1.h"

namespace pal = art::palette;

YPPauseScreen::YPPauseScreen() : SideScreen("pause", art::Scene::Night) {
    addBoard(400, 250, 500, 340);
    addLabel("Paused", 400, 104, 46, pal::white);
    addRoundButton("BtnHome", art::Icon::House, 300, 218, pal::sky, 90);
    addRoundButton("BtnPlay", art::Icon::Play, 500, 218, pal::green, 90);
    auto music = put(rt::make<YPSoundSymbol>(), 340, 330);
    music->name = "soundBn";
    auto effects = put(rt::make<YPSoundSymbol1>(), 460, 330);
    effects->name = "soundBnEffects";
    addRoundButton("btnClose", art::Icon::Close, 628, 104, pal::red, 70);
}

void YPPauseScreen::init() { listenForTaps(); }

void YPPauseScreen::remove() { stopTaps(); }

void YPPauseScreen::onTap(const std::string& part) {
    RootStatics& S = Yoppa::S;
    if (part == "s1" || part == "s2") {
        const bool off = part == "s1";
        if (auto* toggle = childAs<rt::Clip>("soundBn"))
            toggle->gotoAndStop(off ? ToggleArt::kOffFrame : ToggleArt::kOnFrame);
        S.musicOff = off;
        setMusicLevel(off ? 0 : 50);
    } else if (part == "s3" || part == "s4") {
        const bool off = part == "s3";
        S.soundOff = off;
        setEffectsLevel(off ? 0 : 100);
    }
    // "btnClose" stands for an exit of the game's own, which does nothing; "BtnHome" and
    // "BtnPlay" have no action.
}
