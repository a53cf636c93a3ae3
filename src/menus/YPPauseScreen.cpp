#include "menus/YPPauseScreen.h"

#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "sound/ToggleArt.h"
#include "sound/YPSoundSymbol.h"
#include "sound/YPSoundSymbol1.h"

namespace pal = art::palette;

YPPauseScreen::YPPauseScreen() : Screen("pause") {
    addBackground(art::Scene::Night);
    addBoard(400, 250, 500, 340);
    addText("Paused", 400, 104, 46, pal::white);
    addRoundButton("BtnHome", art::Icon::House, 300, 218, pal::sky, 90);
    addRoundButton("BtnPlay", art::Icon::Play, 500, 218, pal::green, 90);
    auto music = put(rt::make<YPSoundSymbol>(), 340, 330);
    music->name = "soundBn";
    auto effects = put(rt::make<YPSoundSymbol1>(), 460, 330);
    effects->name = "soundBnEffects";
    addRoundButton("btnClose", art::Icon::Close, 628, 104, pal::red, 70);
    // The toggles show their own frames; the screen records the choice and sets the level.
    for (bool off : {true, false}) {
        on(off ? "s1" : "s2", [this, off] {
            if (auto* toggle = childAs<rt::Clip>("soundBn"))
                toggle->gotoAndStop(off ? ToggleArt::kOffFrame : ToggleArt::kOnFrame);
            GameStatics::S.musicOff = off;
            sounds::setMusicVolume(off ? 0 : 50);
        });
        on(off ? "s3" : "s4", [off] {
            GameStatics::S.soundOff = off;
            sounds::setEffectsVolume(off ? 0 : 100);
        });
    }
    // "btnClose" stands for an exit of the game's own, which does nothing; "BtnHome" and
    // "BtnPlay" have no action.
}

void YPPauseScreen::init() { listen(); }

void YPPauseScreen::remove() { unlisten(); }
