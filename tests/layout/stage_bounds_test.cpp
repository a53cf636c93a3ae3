// Every screen at rest: each named object a press can reach shows whole inside the 800 x 480
// stage, and the words on a button stay on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/touchlist/controls/TouchList2.h"
#include "rewards/GiftShowcase.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "shell/placeholder_fixture.h"
#include "panel/Pannel.h"
#include "steps/framework/YPContainer.h"

namespace {

const rt::Rect kStage{0, 0, 800, 480};

bool shown(const rt::DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible || o->alpha <= 0 || !o->matrix().invertible()) return false;
    return true;
}

bool within(const rt::Rect& b, const rt::Rect& area) {
    constexpr double kSlack = 0.5;  // anti-aliasing
    return b.left() >= area.left() - kSlack && b.top() >= area.top() - kSlack && b.right() <= area.right() + kSlack &&
           b.bottom() <= area.bottom() + kSlack;
}

// Stage bounds of what shows of o: hidden children do not count.
rt::Rect shownBounds(const rt::DisplayObject& o) {
    const auto* k = dynamic_cast<const rt::Container*>(&o);
    if (!k || k->numChildren() == 0) return o.getBounds(nullptr);
    rt::Rect r = rt::Rect::empty();
    for (const auto& child : k->children())
        if (child->visible && child->alpha > 0) r = r.united(shownBounds(*child));
    return r;
}

std::string describe(const std::string& what, const rt::Rect& b) {
    return what + " [" + std::to_string(int(b.left())) + "," + std::to_string(int(b.top())) + " .. " +
           std::to_string(int(b.right())) + "," + std::to_string(int(b.bottom())) + "]";
}

// The words inside a button that leave the plate or card they stand on (its face: within
// its rim and shadow).
constexpr double kRim = 6;
void wordsOff(const rt::Container& button, const rt::Rect& plate, std::vector<std::string>& out) {
    for (const auto& child : button.children()) {
        if (!shown(child.get())) continue;
        if (dynamic_cast<const rt::Text*>(child.get())) {
            const rt::Rect b = shownBounds(*child);
            if (!b.isEmpty() && !within(b, plate)) out.push_back(describe(button.name + " words", b));
        }
        if (const auto* k = dynamic_cast<const rt::Container*>(child.get())) wordsOff(*k, plate, out);
    }
}

using Skip = std::function<bool(const std::string&)>;

// Every named object a press reports (a leaf, or a container that keeps its children's
// presses) that shows on the stage but not whole. A layer that covers the whole stage is no
// button, and `skip` leaves out what a list has scrolled to its edge.
void cutOff(const rt::Container& c, const Skip& skip, std::vector<std::string>& out) {
    for (const auto& child : c.children()) {
        const rt::DisplayObject* o = child.get();
        if (!shown(o)) continue;
        const auto* k = dynamic_cast<const rt::Container*>(o);
        if (o->mouseEnabled && !o->name.empty() && (!k || !k->mouseChildren) && !skip(o->name)) {
            const rt::Rect b = shownBounds(*o);
            if (!b.isEmpty() && b.intersects(kStage) && !within(kStage, b) && !within(b, kStage))
                out.push_back(describe(o->name, b));
            if (const rt::DisplayObject* plate = k ? k->getChildByName("plate") : nullptr)
                wordsOff(*k, shownBounds(*plate).inflated(-kRim), out);
        }
        if (k && k->mouseChildren) cutOff(*k, skip, out);
    }
}

class StageBounds;

struct ScreenCase {
    const char* name;
    std::function<void(StageBounds&)> open;
    Skip skip = [](const std::string&) { return false; };
    // What else must show whole at rest: a scrolled list's end.
    std::function<std::vector<std::string>(StageBounds&)> more = [](StageBounds&) { return std::vector<std::string>{}; };
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class StageBounds : public StartedRoot, public ::testing::WithParamInterface<ScreenCase> {
public:
    void SetUp() override {
        StartedRoot::SetUp();
        Yoppa::S.First_Time = true;  // no age question unless a case asks
    }
    Yoppa& game() { return *root; }
    void run(int n) { step(n); }
    bool tap(const std::string& path) { return tapOn(path); }
    void level(int n) {
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = "aaa";
        Yoppa::S.currentLevel = n;
        n <= 10 ? root->startLevel() : root->startLevel2();
        settle();
        step(90);
    }
    void panel(int n) {
        level(n);
        ASSERT_TRUE(tapOn("pannelBtn"));
        step(Pannel::kOpenFrame + 2);
    }
    // The root with its intro overlay still playing, as at start-up.
    void overlay() {
        runner.reset();
        startRun();
        makeRoot();
        root->Main();
        runner = std::make_unique<rt::HeadlessRunner>(*ctx);
        for (int i = 0; i < 48 && !root->intro; ++i) step();
        ASSERT_TRUE(root->intro);
        step(10);
    }
    rt::DisplayObject* find(const std::string& path) { return runner->find(path); }
    std::vector<std::string> offenders(const Skip& skip) {
        std::vector<std::string> out;
        cutOff(ctx->stage(), skip, out);
        return out;
    }
};

// The shelf scrolls: only the gift at the end it stands at must show whole, and the shelf's
// own end with it.
Skip shelfAt(const std::string& endGift) {
    return [endGift](const std::string& n) { return n.rfind("giftMC", 0) == 0 && n != endGift; };
}

std::vector<std::string> shelfEnd(StageBounds& t, bool left) {
    rt::DisplayObject* shelf = t.find("shelf");
    if (!shelf) return {"no shelf on show"};
    const rt::Rect b = shelf->getBounds(nullptr);
    if (left ? b.left() >= 0 : b.right() <= kStage.right()) return {};
    return {describe(left ? "the shelf's left end" : "the shelf's right end", b)};
}

void showcaseAt(StageBounds& t, double offset) {
    t.game().createAchievements2();
    t.run(20);
    t.game().achievements->touchList->setPosition(offset);
    t.run(20);
}

std::vector<ScreenCase> screenCases() {
    std::vector<ScreenCase> cases = {
        {"IntroOverlay", [](StageBounds& t) { t.overlay(); }},
        {"Welcome", [](StageBounds&) {}},
        {"WelcomeMusicOff", [](StageBounds& t) { EXPECT_TRUE(t.tap("musicBtn")); t.run(5); }},
        {"AgeQuestion", [](StageBounds& t) { Yoppa::S.First_Time = false; t.game().createSelection(); t.run(60); }},
        {"Selection", [](StageBounds& t) { t.game().createSelection(); t.run(60); }},
        {"SelectionLastPage", [](StageBounds& t) {
             t.game().createSelection();
             t.run(60);
             for (int i = 0; i < 7; ++i) t.tap("btnNext"), t.run(30);
         }},
        {"Instructions", [](StageBounds& t) { t.game().createInstruction(); t.run(60); }},
        {"ParentsGate", [](StageBounds& t) { t.game().putUp(GameStateValue::parentPopup); t.run(60); }},
        {"Parents", [](StageBounds& t) { t.game().putUp(GameStateValue::parents); t.run(60); }},
        {"ParentsMoreGames", [](StageBounds& t) { t.game().putUp(GameStateValue::parents); t.run(40); EXPECT_TRUE(t.tap("btnMoreGame")); t.run(40); }},
        {"ParentsCredits", [](StageBounds& t) { t.game().putUp(GameStateValue::parents); t.run(40); EXPECT_TRUE(t.tap("btnCredit")); t.run(40); }},
        {"ParentsRateUs", [](StageBounds& t) { t.game().putUp(GameStateValue::parents); t.run(40); EXPECT_TRUE(t.tap("btnStar")); t.run(40); }},
        {"ResetQuestion", [](StageBounds& t) { t.game().putUp(GameStateValue::parents); t.run(30); t.game().putUp(GameStateValue::resetPopup); t.run(60); }},
        {"ShowcaseStart", [](StageBounds& t) { showcaseAt(t, 0); }, shelfAt("giftMC1"),
         [](StageBounds& t) { return shelfEnd(t, true); }},
        {"ShowcaseEnd", [](StageBounds& t) { showcaseAt(t, TouchList2::kGiftOffsets.back()); }, shelfAt("giftMC26"),
         [](StageBounds& t) { return shelfEnd(t, false); }},
        {"Boat", [](StageBounds& t) { Yoppa::S.GiftClicked[2] = "true"; t.game().putUp(GameStateValue::water); t.run(60); }},
    };
    static const char* kRewards[] = {"Reward1", "Reward2", "Reward3", "Reward4", "Reward5"};
    for (int slot = 1; slot <= 5; ++slot)
        cases.push_back({kRewards[slot - 1], [slot](StageBounds& t) {
                             Yoppa::S.PHASE_OF_GAME = "bbb";
                             Yoppa::S.slotArray = {"slot" + std::to_string(slot)};
                             Yoppa::S.showGiftOnPos = false;
                             t.game().createRewardScreen();
                             t.run(60);
                         }});
    static const char* kToys[] = {"ToyB", "ToyE", "ToyF", "ToyG", "ToyH", "ToyI", "ToyK", "ToyL",
                                  "ToyN", "ToyO", "ToyQ", "ToyR", "ToyT", "ToyW", "ToyX", "ToyY"};
    for (const char* toy : kToys)
        cases.push_back({toy, [toy](StageBounds& t) {
                             t.game().createAchievements2();
                             t.run(10);
                             Yoppa::resetClickedArray();
                             Yoppa::S.GiftClicked[static_cast<std::size_t>(toy[3] - 'A')] = "true";
                             t.game().createActivityScreen();
                             t.run(60);
                         }});
    static const char* kLevels[] = {"Step1", "Step2", "Step3", "Step4", "Step5", "Step6", "Step7", "Step8", "Step9",
                                    "Step10", "Piano", "Train", "Xylophone", "XyloSorting", "Rabbit", "Drum",
                                    "SongPiano", "Elephant", "Helicopter"};
    static const char* kPanels[] = {"Step1Panel", "Step2Panel", "Step3Panel", "Step4Panel", "Step5Panel",
                                    "Step6Panel", "Step7Panel", "Step8Panel", "Step9Panel", "Step10Panel",
                                    "PianoPanel", "TrainPanel", "XylophonePanel", "XyloSortingPanel", "RabbitPanel",
                                    "DrumPanel", "SongPianoPanel", "ElephantPanel", "HelicopterPanel"};
    const Skip rabbits = [](const std::string& n) { return n.rfind("Rabbit", 0) == 0; };
    const Skip balloons = [](const std::string& n) { return n.rfind("balloon", 0) == 0 || n.rfind("bl", 0) == 0; };
    for (int n = 1; n <= 19; ++n) {
        // Balloons rise through the bottom edge and rabbits pop in and out: never at rest.
        const Skip moving = n == 15 ? rabbits : balloons;
        cases.push_back({kLevels[n - 1], [n](StageBounds& t) { t.level(n); }, moving});
        cases.push_back({kPanels[n - 1], [n](StageBounds& t) { t.panel(n); }, moving});
    }
    return cases;
}

}  // namespace

TEST_P(StageBounds, NamedButtonsAtRestShowWholeInsideTheStage) {
    GetParam().open(*this);
    for (const std::string& o : offenders(GetParam().skip)) ADD_FAILURE() << o;
    for (const std::string& o : GetParam().more(*this)) ADD_FAILURE() << o;
}

INSTANTIATE_TEST_SUITE_P(Screens, StageBounds, ::testing::ValuesIn(screenCases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });
