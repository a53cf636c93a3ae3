/*
 * Builds the scene for a data folder that is already in use and ends the program with
 * kExitFolderInUse on a click or a key press. The message is a static function, so the launcher
 * can print it without making a scene.
 */
#include "launcher/FolderInUse.h"

#include "art/Backgrounds.h"
#include "art/Labels.h"
#include "launcher/Cli.h"
#include "runtime/core/Context.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/system/App.h"

namespace launcher {

std::string FolderInUse::message(const std::string& dataDir) {
    return "Letter Friends is already open on this computer. Only one copy at a time can keep the "
           "progress in " + dataDir + ", so this one closes without changing anything. Play in the open one.";
}

FolderInUse::FolderInUse(const std::string& dataDir) {
    name = "folderInUse";
    addChild(art::background(art::Scene::Night));
    auto title = art::label("Already open!", 44);
    title->x = 400;
    title->y = 150;
    addChild(title);
    auto text = art::label(message(dataDir), 20, art::palette::white, 620);
    text->x = 400;
    text->y = 250;
    addChild(text);

    rt::ListenOptions own;
    own.owner = this;
    addEventListener(rt::PointerEvent::CLICK, [](rt::Event&) { rt::ctx().app().exit(kExitFolderInUse); }, own);
    // Listens on the application, not on this scene, and does not check which key went down. The
    // event's default action is cancelled before the exit is requested.
    rt::ctx().app().addEventListener(rt::KeyEvent::KEY_DOWN, [](rt::Event& e) {
        e.preventDefault();
        rt::ctx().app().exit(kExitFolderInUse);
    }, own);
}

}  // namespace launcher
