#include "steps/framework/YPContainer.h"

#include <array>
#include <string>

#include "art/Letters.h"
#include "art/Pictures.h"
#include "shell/PlaceholderScreen.h"
#include "shell/Yoppa.h"
#include "sound/YPSoundController.h"
#include "steps/framework/EndOfStep.h"

using SC = YPSoundController;

namespace {

// What each level is, and how it sets GAME_IN_CAPITAL before it is built.
enum class Capital { Keep, Small, Capital };
struct LevelRow {
    const char* title;
    const char* picture;  // mini-games only
    Capital capital;
};
constexpr std::array<LevelRow, 19> kLevels = {{
    {"Meet the letter", "", Capital::Keep},
    {"Build the letter", "", Capital::Keep},
    {"Trace the capital", "", Capital::Keep},
    {"Find the capital", "", Capital::Keep},
    {"Trace the small letter", "", Capital::Small},
    {"Match the shadows", "", Capital::Keep},
    {"Find the small letter", "", Capital::Small},
    {"Match the cards", "", Capital::Capital},
    {"Join the dots", "", Capital::Keep},
    {"Pop the balloons", "", Capital::Keep},
    {"Piano", "piano", Capital::Keep},
    {"Train", "engine", Capital::Keep},
    {"Xylophone", "xylophone", Capital::Keep},
    {"Xylophone sorting", "xylophone", Capital::Keep},
    {"Whack-a-rabbit", "rabbit", Capital::Keep},
    {"Drum kit", "drum", Capital::Keep},
    {"Piano songs", "piano", Capital::Keep},
    {"Elephant jigsaw", "elephant", Capital::Keep},
    {"Helicopter", "helicopter", Capital::Keep},
}};

// The root two levels up, as a hosted step finds it; null when not hosted.
Yoppa* hostRoot(const rt::DisplayObject& step) {
    const rt::DisplayObject* host = step.parent();
    return host ? dynamic_cast<Yoppa*>(host->parent()) : nullptr;
}

// A stand-in learning step: the step's name and the letter, "btnDone" to finish it, and
// the panel's home, selection and gift buttons.
class PlaceholderStep : public PlaceholderScreen {
public:
    explicit PlaceholderStep(int step) : step_(step) {
        name = "step" + std::to_string(step);
        addBackground(art::Scene::Meadow);
        addTitle("Step " + std::to_string(step));
        addText(kLevels[step - 1].title, 400, 78, 28);
        addButton("btnDone", "Done!", 400, 424, art::palette::green, 220, 80);
        addRoundButton("btnHome", art::Icon::House, 52, 52, art::palette::orange, 76);
        addRoundButton("btnSelection", art::Icon::LetterGrid, 144, 52, art::palette::sky, 76);
        addRoundButton("achievementsBtn", art::Icon::Gift, 748, 52, art::palette::pink, 76);

        on("btnDone", [this] { finish(); });
        on("btnHome", [this] {
            if (Yoppa* r = hostRoot(*this)) r->createWelcome();
        });
        on("btnSelection", [this] {
            Yoppa* r = hostRoot(*this);
            if (!r) return;
            showStarAnimF(letter_);
            r->createSelection();
        });
        on("achievementsBtn", [this] {
            Yoppa* r = hostRoot(*this);
            if (!r) return;
            playSound(SC::SOUND_SELECTION);
            setEffectsLevel(0);
            Yoppa::S.showGiftOnPos = false;
            r->createAchievements();
        });
    }

    void init() {
        letter_ = Yoppa::S.PHASE_OF_GAME;
        if (step_ == 10) saveResumeStep(letter_);
        const int place = letterIndex(letter_);
        if (place >= 0) {
            const char capital = static_cast<char>('A' + place);
            auto big = art::letterShape(std::string(1, capital), 190);
            big->x = 300;
            big->y = 250;
            page().addChild(big);
            auto small = art::letterShape(std::string(1, static_cast<char>(capital - 'A' + 'a')), 190,
                                          {.colour = art::palette::blue});
            small->x = 500;
            small->y = 262;
            page().addChild(small);
        }
        listen();
    }

private:
    void finish() {
        Yoppa* r = hostRoot(*this);
        if (!r || ending_) return;
        ending_ = true;
        if (step_ == 10) finishStep10(*r, letter_);
        else finishStep(*r, letter_, step_);
    }

    int step_;
    std::string letter_;
    bool ending_ = false;
};

// A stand-in mini-game: its name and picture, home, selection and back to the gifts.
class PlaceholderMiniGame : public PlaceholderScreen {
public:
    explicit PlaceholderMiniGame(int level) {
        const LevelRow& row = kLevels[level - 1];
        name = "miniGame" + std::to_string(level);
        addBackground(art::Scene::Room);
        addTitle(row.title);
        auto pic = art::picture(row.picture, 220);
        pic->x += 400;
        pic->y += 260;
        page().addChild(pic);
        addRoundButton("btnHome", art::Icon::House, 52, 52, art::palette::orange, 76);
        addRoundButton("btnSelection", art::Icon::LetterGrid, 144, 52, art::palette::sky, 76);
        addRoundButton("achievementsBtn", art::Icon::Gift, 748, 52, art::palette::pink, 76);
        on("btnHome", [this] {
            if (Yoppa* r = hostRoot(*this)) r->createWelcome();
        });
        on("btnSelection", [this] {
            if (Yoppa* r = hostRoot(*this)) r->createSelection();
        });
        on("achievementsBtn", [this] {
            Yoppa* r = hostRoot(*this);
            if (!r) return;
            Yoppa::S.showGiftOnPos = false;
            r->createAchievements2();
        });
    }

    void init() { listen(); }
};

void stopClips(rt::DisplayObject& o) {
    if (auto* clip = dynamic_cast<rt::Clip*>(&o)) clip->stop();
    if (auto* c = dynamic_cast<rt::Container*>(&o))
        for (const auto& child : c->children()) stopClips(*child);
}

}  // namespace

YPContainer::YPContainer() : rt::Clip(1) {
    name = "container";
    stop();
}

void YPContainer::init() {
    const int level = Yoppa::S.currentLevel;
    if (level < 1 || level > static_cast<int>(kLevels.size())) return;
    switch (kLevels[level - 1].capital) {
        case Capital::Small: Yoppa::S.GAME_IN_CAPITAL = false; break;
        case Capital::Capital: Yoppa::S.GAME_IN_CAPITAL = true; break;
        case Capital::Keep: break;
    }
    if (level <= 10) {
        auto step = rt::make<PlaceholderStep>(level);
        step_ = step;
        addChild(step);
        step->init();
    } else {
        auto game = rt::make<PlaceholderMiniGame>(level);
        step_ = game;
        addChild(game);
        game->init();
    }
}

void YPContainer::removeAllTweenListener() {
    // The stand-in steps run no tweens.
}

void YPContainer::removeListeners() {
    if (!step_) return;
    rt::Ref<rt::Clip> step = std::move(step_);
    step_ = nullptr;
    stopClips(*step);
    step->dispose();
}
