/*
 * Supplies simple hosts for the levels, so that tests can run the program's flow without the real
 * steps and games. Registering them puts one factory per level into the level registry, and each
 * factory builds a letter step or a mini-game when it is called. Both kinds share the same scene
 * dressing and take their titles from one table. A letter step ends its play through the Done!
 * button.
 */
#include "support/StandInSteps.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Labels.h"
#include "art/Letters.h"
#include "art/Pictures.h"
#include "steps/framework/CharacterStep.h"
#include "steps/framework/MiniGameStep.h"
#include "root/RootStatics.h"

namespace {

// The title and, for a mini-game, the picture of each level's stand-in, by level 1-19.
struct Look {
    const char* title;
    // Empty for levels 1 to 10, whose hosts draw letters instead.
    const char* picture;
};
// The order is the level order, as a row is found by its position. A missing row would still
// compile and leave null pointers at the end.
constexpr std::array<Look, kLevelCount> kLooks{{
    {"Meet the letter", ""},
    {"Build the letter", ""},
    {"Trace the capital", ""},
    {"Find the capital", ""},
    {"Trace the small letter", ""},
    {"Match the shadows", ""},
    {"Find the small letter", ""},
    {"Match the cards", ""},
    {"Join the dots", ""},
    {"Pop the balloons", ""},
    {"Piano", "piano"},
    {"Train", "engine"},
    {"Xylophone", "xylophone"},
    {"Xylophone sorting", "xylophone"},
    {"Whack-a-rabbit", "rabbit"},
    {"Drum kit", "drum"},
    {"Piano songs", "piano"},
    {"Elephant jigsaw", "elephant"},
    {"Helicopter", "helicopter"},
}};
// Levels count from 1 and rows from 0, so level 12 reads row 11, the train. A level outside 1 to
// kLevelCount must not get here.
const Look& lookOf(int level) { return kLooks[static_cast<std::size_t>(level - 1)]; }

rt::Ref<rt::Text> label(std::string text, double x, double y, double size) {
    auto t = art::label(std::move(text), size);
    t->x = x;
    t->y = y;
    return t;
}

// The scene of a stand-in host: its background (the splash area), title and subtitle.
void dressScene(rt::Container& host, art::Scene scene, const std::string& title, const std::string& subtitle) {
    // Added first so that it lies behind the titles and whatever the host adds later.
    auto background = art::background(scene);
    background->name = "clickArea";
    host.addChild(background);
    host.addChild(label(title, 400, 18, 46));
    host.addChild(label(subtitle, 400, 78, 28));
}

// Pimmi at rest and prompting, the letter in both forms and "Done!", which celebrates as a
// real step does when its play is over.
class PlaceholderStep : public CharacterStep {
public:
    explicit PlaceholderStep(int step) : CharacterStep(step, 2) {
        // The name follows the real steps' pattern, such as step4, so that a host can be
        // recognised by its name.
        name = "step" + std::to_string(step);
        stop();
    }

    void stepArt() override {
        dressScene(*this, art::Scene::Meadow, "Step " + std::to_string(stepNumber), lookOf(profile.level.level).title);
        // A negative index means that the code has no letter; the step then shows its titles and
        // button alone. Index 2 gives C and c.
        const int place = letterIndex(currentPhase100);
        if (place >= 0) {
            const std::string capital(1, static_cast<char>('A' + place));
            const std::string small(1, static_cast<char>('a' + place));
            auto big = art::letterShape(capital, 190);
            big->name = "capitalLetter";
            big->x = 310;
            big->y = 250;
            addChild(big);
            auto little = art::letterShape(small, 190, {.colour = art::palette::blue});
            little->name = "smallLetter";
            little->x = 555;
            little->y = 262;
            addChild(little);
        }
        auto done = art::labelButton("btnDone", "Done!", art::palette::green, 220, 80);
        done->x = 430;
        done->y = 424;
        addChild(done);
    }

    void stepCharacters() override {
        showNormal();
        // No introduction to wait for: Pimmi prompts an idle child from the start.
        isWaitingH = false;
        waitingTimeH = 0;
    }

    void onClk(rt::PointerEvent& e) override {
        // Clicks on anything but the button are ignored, and so is the button once the step is
        // ending or while hits are switched off.
        if (e.targetName() != "btnDone" || endGame || !canHit) return;
        // Praise is given only if this step's row lists some.
        if (!hostRow().praise.empty()) randomExpressions();
        // For steps whose rule wants it, the key is drawn and stored before the celebration is
        // started.
        if (stepHostRule().drawsKeyFirst) _str2222 = drawConfettieKey();
        rndmConfettie();
    }

protected:
    // Takes away the letters and the button but leaves the background and titles. The lookup may
    // give null, since a code without a letter never added the two shapes.
    void clearPlayArt(const std::string& key) override {
        (void)key;
        for (const char* part : {"capitalLetter", "smallLetter", "btnDone"})
            if (rt::DisplayObject* o = getChildByName(part)) removeChild(o);
    }
};

// A mini-game that shows a title and one picture and adds no play of its own; everything else
// comes from the base class.
class PlaceholderMiniGame : public MiniGameStep {
public:
    explicit PlaceholderMiniGame(int level) : MiniGameStep(level) {
        name = "miniGame" + std::to_string(level);
        stop();
    }

protected:
    void stepArt() override {
        const Look& look = lookOf(profile.level.level);
        dressScene(*this, art::Scene::Room, look.title, "Mini game");
        auto pic = art::picture(look.picture, 220);
        // Added to the position the picture already has, so an offset set by the art code is kept.
        pic->x += 430;
        pic->y += 270;
        addChild(pic);
    }
};

// Picks the kind of host: levels 1 to 10 become letter steps, and higher ones need a mini-game
// profile. Any other number gives null.
rt::Ref<YPStep> makePlaceholderStep(int level) {
    if (level >= 1 && level <= 10) return rt::make<PlaceholderStep>(level);
    if (miniGameProfile(level)) return rt::make<PlaceholderMiniGame>(level);
    return nullptr;
}

}  // namespace

namespace testing_support {

LevelRegistry::Factory standInStep(int level) {
    // The level is captured by value, because the registry calls the factory long after this
    // function has returned.
    return [level]() -> rt::Ref<YPStep> { return makePlaceholderStep(level); };
}

// Sets the factory of every level from 1 to kLevelCount, so a test that wants a real step for one
// level has to register it after this call.
void useStandInSteps() {
    for (int level = 1; level <= kLevelCount; ++level) LevelRegistry::set(level, standInStep(level));
}

}  // namespace testing_support
