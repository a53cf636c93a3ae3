/*
 * Lays out the settings board and binds its three buttons: back closes the screen, one opens the
 * credits and one opens a web page. The two sound toggles are placed and named here but get no
 * handler from this screen. init() has to be called before the buttons respond.
 */
#include "menus/YPSettingScreen.h"

#include "links/LinkConfig.h"
#include "menus/YPCreditScreen.h"
#include "runtime/core/Context.h"
#include "runtime/system/Services.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"
#include "sound/YPSoundSymbol.h"
#include "sound/YPSoundSymbol1.h"

using SC = YPSoundController;
namespace pal = art::palette;

YPSettingScreen::YPSettingScreen() : Screen("settings") {
    addBackground(art::Scene::Room);
    addBoard(400, 262, 520, 390);
    addText("Settings", 400, 86, 44, pal::white);

    addText("Music", 330, 168, 26, pal::ink);
    auto music = put(rt::make<YPSoundSymbol>(), 470, 186);
    music->name = "soundBn";
    addText("Sounds", 330, 246, 26, pal::ink);
    auto effects = put(rt::make<YPSoundSymbol1>(), 470, 264);
    effects->name = "soundBnEffects";

    addButton("BtnCredit", "Credits", 290, 370, pal::green, 190, 76);
    addButton("BtnFacebook", "Follow us", 510, 370, pal::blue, 190, 76);
    addRoundButton("BtnBack", art::Icon::Back, 54, 48, pal::orange, 76);

    on("BtnBack", [this] {
        // Listening ends before the screen is disposed; the sound comes last and uses nothing of
        // the screen.
        removeListeners();
        close();
        sounds::play(SC::SOUND_SELECTION);
    });
    on("BtnCredit", [this] {
        // The credits open on top; this screen stays beneath them.
        if (rt::Container* host = parent()) YPCreditScreen::openOver(*host);
        sounds::play(SC::SOUND_SELECTION);
    });
    on("BtnFacebook", [] {
        sounds::play(SC::SOUND_SELECTION);
        // The tap is heard in either case, but an empty address opens no browser.
        if (std::string_view page = socialPage(); !page.empty()) rt::ctx().browser().open(std::string(page));
    });
}

std::string_view YPSettingScreen::socialPage() {
    // The maker's page on the social network of the parents' area's button.
    return links::config().socialPage("Symbol72_751");
}

void YPSettingScreen::init() { listen(); }

void YPSettingScreen::removeListeners() { unlisten(); }

void YPSettingScreen::close() {
    dispose();
    // Written to the shared root state, not to a member, so it can follow dispose().
    GameStatics::S.canClk = true;
}
