/*
 * Runs the parents' area: four tabs over a container with one frame per page, where the step lock
 * page holds a further panel with one frame per age option. Tables at the top tie button names,
 * frame labels and stored values together, and most of the code finds clips by those names. The
 * constructor builds everything and registers handlers, but input and the work of each frame begin
 * in init() and end in removeListeners(). Choices live in GameStatics::S; the clips only mirror
 * them, and updateLocking() brings them back in line.
 */
#include "parents/YPParentScreen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "art/Buttons.h"
#include "art/Icons.h"
#include "art/Labels.h"
#include "art/Paint.h"
#include "art/Shapes.h"
#include "links/LinkConfig.h"
#include "parents/LinkClips.h"
#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "runtime/system/Services.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;
namespace pal = art::palette;

namespace {

// The page string is a frame label of ParentPages and must match it exactly. Tabs are matched to
// pages by that label, not by position: the step lock is the last tab but the first page.
struct Tab {
    const char* name;
    const char* page;
    const char* label;
    art::Icon icon;
    bool soundsAlways;  // rate us clicks also when its page shows already
};
constexpr std::array<Tab, 4> kTabs = {{
    {"btnCredit", "credits", "Credits", art::Icon::Parent, false},
    {"btnMoreGame", "moreGames", "More games", art::Icon::Gift, false},
    {"btnStar", "rateUs", "Rate us", art::Icon::Star, true},
    {"btnLevelLock", "levelLocking", "Step lock", art::Icon::Padlock, false},
}};

struct AgeOption {
    const char* option;  // button and lock panel frame
    const char* age;     // AGE_SELECTION
    const char* state;   // option state clip
    const char* label;
    double x;
};
// The order matters here, since LockPanel labels its frame f with entry f - 1. The state names
// "btnTwo" and "btnFour" also occur among the switches below; they are told apart by parent, as
// the states sit in the page container and the switches in the lock panel.
constexpr std::array<AgeOption, 3> kAgeOptions = {{
    {"opt1", "twoTOthree", "btnTwo", "2 - 3 years", 190},
    {"opt2", "fourTOfive", "btnFour", "4 - 5 years", 400},
    {"opt3", "manual", "btnManual", "Manual", 610},
}};
constexpr double kOptionY = 176;

// Entry step - 1 belongs to a step, as in kYoungSteps and step_off.
constexpr std::array<std::string_view, 10> kSwitches = {"btnOne", "btnTwo",   "btnThree", "btnFour", "btnFive",
                                                        "btnSix", "btnSeven", "btnEight", "btnNine", "btnTen"};
// Steps a two- to three-year-old plays.
constexpr std::array<bool, 10> kYoungSteps = {true, true, false, true, false, true, false, true, false, false};

// Ten places, 72 apart and centred on 400: step 1 is at 76, step 10 at 724.
double switchX(int step) { return 400 + (step - 5.5) * 72; }
constexpr double kSwitchY = 330;

// Gives null for a null pointer and for an object that is not a Clip, so callers can pass a failed
// lookup straight in and test once.
rt::Clip* asClip(rt::DisplayObject* o) { return dynamic_cast<rt::Clip*>(o); }

// A two-frame clip that shows one of two drawings; it takes no touches of its children.
class TwoLook : public rt::Clip {
public:
    TwoLook(rt::Ref<rt::DisplayObject> off, rt::Ref<rt::DisplayObject> on) : rt::Clip(2) {
        mouseChildren = false;
        off_ = add(std::move(off));
        on_ = add(std::move(on));
        stop();
        // Both pointers must be set by now, as poseFrame uses them. The call hides the second
        // drawing from the start.
        poseFrame(1);
    }

protected:
    void poseFrame(int frame) override {
        off_->visible = frame == 1;
        on_->visible = frame == 2;
    }

private:
    rt::DisplayObject* off_;
    rt::DisplayObject* on_;
};

// The colour is a parameter because each tab needs this look twice, once for resting and once for
// chosen.
rt::Ref<rt::Container> tabLook(const Tab& tab, art::Rgb colour) {
    auto look = rt::make<rt::Container>();
    auto plate = rt::make<rt::Shape>();
    art::drawButtonPlate(plate->graphics, colour, 152, 66, 26);
    look->addChild(plate);
    auto icon = rt::make<rt::Shape>();
    art::drawIcon(icon->graphics, tab.icon, 30, pal::white, pal::ink);
    icon->x = -52;
    look->addChild(icon);
    auto t = art::label(tab.label, 18, pal::white);
    t->x = 16;
    t->y = -12;
    look->addChild(t);
    return look;
}

// A step's badge: green with its number while on, a grey padlock while off.
rt::Ref<rt::Container> stepBadge(int step, bool on) {
    auto look = rt::make<rt::Container>();
    auto plate = rt::make<rt::Shape>();
    art::drawButtonPlate(plate->graphics, on ? pal::green : pal::grey, 64, 64, 20);
    look->addChild(plate);
    if (on) {
        auto n = art::label(std::to_string(step), 30);
        n->y = -20;
        look->addChild(n);
    } else {
        auto lock = rt::make<rt::Shape>();
        art::drawIcon(lock->graphics, art::Icon::Padlock, 34, pal::white, pal::ink);
        look->addChild(lock);
    }
    return look;
}

// Mind the order: the badge of a step that is on is the first drawing, although TwoLook calls that
// one off. Frame 1 therefore means the step is played and frame 2 that it is locked, and onSwitch
// and updateLocking rely on this.
rt::Ref<rt::Clip> stepSwitch(int step) {
    return rt::make<TwoLook>(stepBadge(step, true), stepBadge(step, false));
}

rt::Ref<rt::DisplayObject> tickBox(bool ticked) {
    auto s = rt::make<rt::Shape>();
    rt::Graphics& g = s->graphics;
    art::outlineFor(g, pal::white, 3);
    g.beginFill(pal::white);
    g.drawCircle(0, 0, 19);
    g.endFill();
    g.noLine();
    if (ticked) art::drawIcon(g, art::Icon::Check, 34, pal::lime, pal::ink);
    return s;
}

rt::Ref<rt::DisplayObject> text(std::string s, double size, art::Rgb colour, double x, double y, double wrap = 0) {
    auto t = art::label(std::move(s), size, colour, wrap);
    t->x = x;
    t->y = y;
    return t;
}

// The lock panel: what each age group plays, and the manual switches.
class LockPanel : public rt::Clip {
public:
    LockPanel() : rt::Clip(3) {
        name = "lockMC";
        stop();
        const char* notes[] = {"Steps for 2 to 3 years", "All ten steps", "Tap a step to switch it off or on"};
        for (int f = 1; f <= 3; ++f) {
            // With the option's name as its label, a frame can be reached directly by the name of
            // the tapped button.
            addLabel(f, kAgeOptions[static_cast<std::size_t>(f - 1)].option);
            place(f, f, [note = notes[f - 1]] { return text(note, 24, pal::blue, 400, 262); });
        }
        for (int step = 1; step <= 10; ++step) {
            const bool young = kYoungSteps[static_cast<std::size_t>(step - 1)];
            for (int f = 1; f <= 2; ++f) {
                // The second frame shows all ten steps on; the first shows only 1, 2, 4, 6 and 8,
                // taken from kYoungSteps.
                const bool on = f == 2 || young;
                place(f, f, [step, on] {
                    auto b = stepBadge(step, on);
                    b->x = switchX(step);
                    b->y = kSwitchY;
                    b->scaleX = b->scaleY = 0.86;
                    // On these two frames the badges are for looking at only; the steps can be
                    // switched on the manual frame.
                    b->mouseEnabled = b->mouseChildren = false;
                    b->alpha = 0.9;
                    return b;
                });
            }
            place(3, 3, [step] {
                auto s = stepSwitch(step);
                // This name links the clip to its click handler and to the lookups that set its
                // frame.
                s->name = std::string(kSwitches[static_cast<std::size_t>(step - 1)]);
                s->x = switchX(step);
                s->y = kSwitchY;
                return rt::Ref<rt::DisplayObject>(s);
            });
        }
    }
};

// The page container; the step-locking page comes first, so it shows from the start.
class ParentPages : public rt::Clip {
public:
    // The labels are the page names used in kTabs, and onEnter3 and init() also test for
    // "levelLocking".
    ParentPages() : rt::Clip(4) {
        name = "containerMC";
        stop();
        addLabel(1, "levelLocking");
        addLabel(2, "credits");
        addLabel(3, "moreGames");
        addLabel(4, "rateUs");
        buildLevelLocking();
        buildCredits();
        buildMoreGames();
        buildRateUs();
    }

private:
    template <class F>
    void at(int frame, double x, double y, F make) {
        // Position and factory are captured by copy, so the stored function does not depend on the
        // arguments of this call.
        place(frame, frame, [x, y, make] {
            rt::Ref<rt::DisplayObject> o = make();
            o->x = x;
            o->y = y;
            return o;
        });
    }

    void buildLevelLocking() {
        place(1, 1, [] { return text("Child's age", 26, pal::ink, 400, 100); });
        for (const AgeOption& o : kAgeOptions) {
            at(1, o.x, kOptionY, [o] { return art::labelButton(o.option, o.label, pal::sky, 184, 72); });
            at(1, o.x + 82, kOptionY - 30, [o] {
                auto state = rt::make<TwoLook>(tickBox(false), tickBox(true));
                state->name = o.state;
                // The state lies over its button's corner and shares a name with a switch in two
                // cases, so it must not take touches itself.
                state->mouseEnabled = false;
                return rt::Ref<rt::DisplayObject>(state);
            });
        }
        place(1, 1, [] { return rt::Ref<rt::DisplayObject>(rt::make<LockPanel>()); });
        at(1, 400, 426, [] { return art::labelButton("gameResetBtn", "Reset progress", pal::red, 250, 66); });
    }

    void buildCredits() {
        place(2, 2, [] { return text("Letter Friends", 34, pal::blue, 400, 100); });
        const char* lines[] = {"An alphabet game for children of two to five.",
                               "Voices: Festival    Music: FluidSynth",
                               "Letters: Andika    Pictures: Noto Color Emoji"};
        for (int i = 0; i < 3; ++i)
            place(2, 2, [line = lines[i], i] { return text(line, 20, pal::ink, 400, 150 + 30.0 * i); });
        at(2, 280, 330, [] { return rt::Ref<rt::DisplayObject>(rt::make<MakerLogo>()); });
        at(2, 560, 330, [] { return art::labelButton("btnFb", "Follow us", pal::blue, 200, 72); });
    }

    void buildMoreGames() {
        const double xs[] = {170, 400, 630};
        // Three columns and two rows: i % 3 picks the column, and the first three tiles go in the
        // upper row. Tile 4, counted from 0, lands at 400, 362. The table has static storage, so
        // the factories may keep references into it.
        for (std::size_t i = 0; i < std::size(kRelatedAppTiles); ++i)
            at(3, xs[i % 3], i < 3 ? 196 : 362,
               [&tile = kRelatedAppTiles[i]] { return rt::Ref<rt::DisplayObject>(rt::make<RelatedAppLink>(tile)); });
    }

    void buildRateUs() {
        place(4, 4, [] { return text("Does your child enjoy Letter Friends?", 26, pal::ink, 400, 96); });
        at(4, 400, 236, [] { return rt::Ref<rt::DisplayObject>(rt::make<RateUsTile>()); });
        place(4, 4, [] { return text("Find us on", 22, pal::ink, 400, 318); });
        const double y = 392;
        // Five logos at 240, 320, 400, 480 and 560, centred under the text.
        for (std::size_t i = 0; i < std::size(kSocialLogos); ++i)
            at(4, 240 + 80.0 * static_cast<double>(i), y,
               [&logo = kSocialLogos[i]] { return rt::Ref<rt::DisplayObject>(rt::make<SocialLogo>(logo)); });
    }
};

}  // namespace

YPParentScreen::YPParentScreen() : Screen(rt::Point{400, 240}) {
    name = "parents";
    addBackground(art::Scene::Room);
    addPanel(400, 276, 770, 396, pal::white);
    // Places the tabs at 218, 376, 534 and 692. Each starts in its resting look; init() highlights
    // the right one.
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const Tab& tab = kTabs[i];
        auto clip = rt::make<TwoLook>(tabLook(tab, art::lighter(pal::blue, 0.3)), tabLook(tab, pal::orange));
        clip->name = tab.name;
        clip->x = 218 + 158 * static_cast<double>(i);
        clip->y = 42;
        page().addChild(clip);
    }
    page().addChild(rt::make<ParentPages>());
    addRoundButton("btnBack", art::Icon::Back, 56, 42, pal::orange, 72);

    on("btnBack", [this] {
        if (GameRoot* r = GameRoot::of(this)) r->takeDown(GameStateValue::parents);
        sounds::play(SC::SOUND_SELECTION);
    });
    on("gameResetBtn", [this] {
        if (GameRoot* r = GameRoot::of(this)) r->putUp(GameStateValue::resetPopup);
        sounds::play(SC::SOUND_SELECTION);
    });
    // Opens the same page as the Friends logo, but with a sound. An empty entry in the links
    // configuration leaves only the sound.
    on("btnFb", [] {
        sounds::play(SC::SOUND_SELECTION);
        if (const std::string& page = links::config().socialPage(kFriendsPage); !page.empty())
            rt::ctx().browser().open(page);
    });
    // Handlers are registered by name, so the switches need not be on show at this point. The name
    // and the step number are copied into each handler because both end with the loop.
    for (int step = 1; step <= 10; ++step) {
        const std::string sw(kSwitches[static_cast<std::size_t>(step - 1)]);
        on(sw, [this, sw, step] { onSwitch(sw, step); });
    }
    for (const char* option : {"opt1", "opt2", "opt3"}) on(option, [this, option] { onOption(option); });
    for (const Tab& tab : kTabs) on(tab.name, [this, tab = tab.name] { onTab(tab); });
}

rt::Clip* YPParentScreen::containerMC() const { return asClip(page().getChildByName("containerMC")); }

// The panel belongs to the step lock page alone, so callers must be ready for null.
rt::Clip* YPParentScreen::lockMC() const {
    rt::Clip* pages = containerMC();
    return pages ? asClip(pages->getChildByName("lockMC")) : nullptr;
}

void YPParentScreen::init() {
    RootStatics& S = GameStatics::S;
    if (!S.musicOff) S.Sn = 50;
    // The count of switched-off steps always follows the switches themselves.
    S.LEVEL_LOCK_CLICK = static_cast<int>(std::count(S.step_off.begin(), S.step_off.end(), true));
    GameStatics::updateSharedObject();
    x = 400;
    y = 240;
    listen();
    // A repeated init() must not add a second callback, or the music would fade two steps in a
    // frame.
    if (!frameSub_.active()) frameSub_ = everyFrame([this] { onEnter3(); });
    // The step lock tab is highlighted to match the first frame of the page container.
    for (const Tab& tab : kTabs)
        if (rt::Clip* c = asClip(page().getChildByName(tab.name))) c->gotoAndStop(tab.page == std::string_view("levelLocking") ? 2 : 1);
    updateLocking();
}

void YPParentScreen::removeListeners() {
    unlisten();
    frameSub_.cancel();
}

void YPParentScreen::saveCurrentLevel() {
    // Levels 11..19 (or a damaged value) never become a resume step.
    const int level = GameStatics::S.currentLevel;
    // A level of 4 sets each entry to 4, while 0 or 12 leaves the saved steps as they were.
    if (level < 1 || level > 10) return;
    GameStatics::S.CURRENT_LEVEL.fill(level);
}

// Copies the stored choice onto the clips and changes no stored value. It can be called at any
// time, because a missing panel, switch or state is skipped.
void YPParentScreen::updateLocking() {
    const RootStatics& S = GameStatics::S;
    const AgeOption* chosen = nullptr;
    for (const AgeOption& o : kAgeOptions)
        if (S.AGE_SELECTION == o.age) chosen = &o;
    rt::Clip* lock = lockMC();
    // The panel moves first, so that the label test below sees the frame that belongs to the
    // stored age.
    if (lock && chosen) lock->gotoAndStop(std::string_view(chosen->option));
    if (lock && lock->currentLabel() == "opt3") {
        for (int step = 1; step <= 10; ++step)
            if (rt::Clip* sw = asClip(lock->getChildByName(kSwitches[static_cast<std::size_t>(step - 1)])))
                sw->gotoAndStop(S.step_off[static_cast<std::size_t>(step - 1)] ? 2 : 1);
    }
    // A stored age that matches no option leaves the panel's frame and the ticks as they are.
    if (!chosen) return;
    if (rt::Clip* pages = containerMC())
        for (const AgeOption& o : kAgeOptions)
            if (rt::Clip* state = asClip(pages->getChildByName(o.state))) state->gotoAndStop(&o == chosen ? 2 : 1);
}

// Runs every frame. A reset can happen while another page or age is showing, so the flag stays set
// until the manual panel is in view.
void YPParentScreen::onEnter3() {
    RootStatics& S = GameStatics::S;
    // After a reset the manual switches show "on" as soon as the manual panel shows.
    rt::Clip* pages = containerMC();
    rt::Clip* lock = lockMC();
    if (S.GAME_HAS_RESET && pages && pages->currentLabel() == "levelLocking" && lock && lock->currentLabel() == "opt3") {
        // Cleared before the switches are set, so this happens once. Left set, it would turn the
        // switches back to "on" in every frame and hide the parent's next taps.
        S.GAME_HAS_RESET = false;
        for (std::string_view name : kSwitches)
            if (rt::Clip* sw = asClip(lock->getChildByName(name))) sw->gotoAndStop(1);
    }
    sounds::fadeMusicStep();
}

// The base class goes first, so changes made by a click's handler are in place when the state is
// saved. This is why onSwitch has no save of its own.
void YPParentScreen::handle(On when, const std::string& name) {
    Screen::handle(when, name);
    if (when == On::Click) GameStatics::updateSharedObject();
}

void YPParentScreen::onTab(const std::string& name) {
    auto tab = std::find_if(kTabs.begin(), kTabs.end(), [&](const Tab& t) { return name == t.name; });
    if (tab == kTabs.end()) return;
    for (const Tab& t : kTabs)
        if (rt::Clip* c = asClip(page().getChildByName(t.name))) c->gotoAndStop(&t == &*tab ? 2 : 1);
    rt::Clip* pages = containerMC();
    // Has to be read before the container moves, as afterwards its label would equal the tab's
    // page.
    const bool changes = pages && pages->currentLabel() != tab->page;
    if (tab->soundsAlways || changes) sounds::play(SC::SOUND_SELECTION);
    if (pages) pages->gotoAndStop(std::string_view(tab->page));
    // Returning to this page sets its switches and ticks from the stored state again.
    if (tab->page == std::string_view("levelLocking")) updateLocking();
}

// Toggles one step and keeps three things together: the clip's frame, the lock count and both flag
// arrays.
void YPParentScreen::onSwitch(const std::string& name, int step) {
    RootStatics& S = GameStatics::S;
    rt::Clip* lock = lockMC();
    rt::Clip* sw = lock ? asClip(lock->getChildByName(name)) : nullptr;
    if (!sw) return;
    const auto i = static_cast<std::size_t>(step - 1);
    // The limit keeps at least one step playable: once nine are locked, a tap on the last open one
    // is ignored. Unlocking in the other branch has no limit.
    if (lock->currentLabel() == "opt3" && sw->currentFrame() == 1 && S.LEVEL_LOCK_CLICK < 9) {
        sounds::play(SC::SOUND_LEVELLOCK);
        ++S.LEVEL_LOCK_CLICK;
        sw->gotoAndStop(2);
        S.First_Time = true;
        // step_off keeps the manual choice, from which the clips are set and the count is taken;
        // STEP_OFF gets the same value at once, since manual is the chosen option here.
        S.STEP_OFF[i] = S.step_off[i] = true;
    } else if (sw->currentFrame() == 2) {
        sounds::play(SC::SOUND_LEVELLOCK);
        --S.LEVEL_LOCK_CLICK;
        sw->gotoAndStop(1);
        S.STEP_OFF[i] = S.step_off[i] = false;
    }
}

// Does not apply the option yet. It remembers the name and fades the panel out; onTweenFinishBB
// applies it once the panel is invisible, then fades it in again.
void YPParentScreen::onOption(const std::string& name) {
    sounds::play(SC::SOUND_SELECTION);
    tempStr = name;
    rt::Clip* lock = lockMC();
    if (!lock) return;
    // A tap during a fade starts it again: the option tapped last is the one applied.
    if (fadeOut_) fadeOut_->stop();
    if (fadeIn_) fadeIn_->stop();
    // A counted reference keeps the panel alive for both fades, even if the parent changes to
    // another tab meanwhile.
    fadingLock_ = rt::Ref<rt::DisplayObject>(lock);
    fadeOut_ = fadeLock(1, 0, &YPParentScreen::onTweenFinishBB);
}

// Runs one fade on fadingLock_, which must be set before, and calls done at its end. The caller
// keeps the returned tween so that a later tap can stop it.
rt::Ref<rt::Tween> YPParentScreen::fadeLock(double from, double to, void (YPParentScreen::*done)()) {
    auto tween = rt::make<rt::Tween>(fadingLock_, rt::TweenProp::Alpha, rt::ease::Strong::easeOut, from, to, kFadeSeconds);
    listen(*tween, rt::TweenEvent::MOTION_FINISH, done);
    return tween;
}

void YPParentScreen::onTweenFinishBB() {
    RootStatics& S = GameStatics::S;
    // The fade holds its panel, so the option applies even if its page was left meanwhile.
    if (auto* lock = asClip(fadingLock_.get())) lock->gotoAndStop(std::string_view(tempStr));
    for (const AgeOption& o : kAgeOptions)
        if (tempStr == o.option) S.AGE_SELECTION = o.age;
    // Manual takes over the switches kept in step_off. The two fixed ages leave STEP_OFF
    // unchanged.
    if (tempStr == "opt3") S.STEP_OFF = S.step_off;
    S.First_Time = true;
    // The save in handle() ran when the button was clicked, before the fade ended, so the new age
    // needs a save here.
    GameStatics::updateSharedObject();
    updateLocking();
    fadeIn_ = fadeLock(0, 1, &YPParentScreen::onTweenFinishCC);
}

// Saves again at the end of the fade-in; the choice itself was already applied and saved when the
// fade-out ended.
void YPParentScreen::onTweenFinishCC() { GameStatics::updateSharedObject(); }
