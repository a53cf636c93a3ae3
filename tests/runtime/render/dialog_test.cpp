// The yes/no question drawn over the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerInput.h"
#include "runtime/system/App.h"
#include "runtime/system/StageDialog.h"
#include "runtime/time/Ticker.h"

namespace {

using namespace render_test;
using rt::make;

// Exercises a yes/no question over a stage holding one game container that fills the layout.
// Opening a question sends the chosen label to answers_, while clicksBeneath_ counts presses and
// clicks that got past the dialog to the game. The game goes on the stage first, so the dialog
// opens above it. Button centres are looked up by path, which works just while a question is open,
// because closing takes the dialog off the stage.
class DialogTest : public RenderTest {
protected:
    rt::StageDialog dialog_{ctx_};
    std::vector<std::string> answers_;
    int clicksBeneath_ = 0;
    rt::Ref<rt::Container> game_ = make<rt::Container>();

    void SetUp() override {
        game_->addChild(rectShape(0, 0, 800, 480, 0x3377FF));
        // Both listeners bump one counter, so a full tap that reaches the game adds 2: the press
        // and the click.
        game_->addEventListener(rt::PointerEvent::CLICK, [this](rt::Event&) { ++clicksBeneath_; });
        game_->addEventListener(rt::PointerEvent::DOWN, [this](rt::Event&) { ++clicksBeneath_; });
        stage().addChild(game_);
    }
    void ask() {
        dialog_.ask("Do you want to exit?", "Yes or no?", "YES!", "NO!",
                    [this](const std::string& label) { answers_.push_back(label); });
    }
    void tap(rt::Point p) {
        ctx_.pointer().press(p);
        ctx_.pointer().release(p);
    }
    // The part must be on the stage: the found object is used without a null check.
    rt::Point centreOf(const std::string& path) {
        rt::Rect b = stage().findPath(path)->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

TEST_F(DialogTest, ShowsOnTopWithNamedParts) {
    ask();
    ASSERT_TRUE(dialog_.isOpen());
    auto* view = dialog_.view();
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), view);
    for (const char* part : {"dialog.dialogLayer", "dialog.yesBtn", "dialog.noBtn"}) EXPECT_NE(stage().findPath(part), nullptr) << part;
    // Buttons are big touch targets.
    EXPECT_GE(stage().findPath("dialog.yesBtn")->height(), 64);
    // Something added later still goes under the dialog by the next frame.
    stage().addChild(make<rt::Container>());
    ctx_.ticker().tick();
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), view);
    // The layer dims the game.
    auto px = split(frame()->getPixel32(20, 20));
    // The game's blue starts at 255. It must end below 191 and above 48: darkened, yet still
    // visible.
    EXPECT_LT(px.b, 0xFF * 3 / 4);
    EXPECT_GT(px.b, 0x30);
}

TEST_F(DialogTest, ButtonsReportTheirLabelAndClose) {
    for (const char* button : {"dialog.yesBtn", "dialog.noBtn"}) {
        ask();
        tap(centreOf(button));
        EXPECT_FALSE(dialog_.isOpen());
        EXPECT_EQ(stage().getChildByName("dialog"), nullptr);
    }
    EXPECT_EQ(answers_, (std::vector<std::string>{"YES!", "NO!"}));
    EXPECT_EQ(clicksBeneath_, 0);
}

TEST_F(DialogTest, IsModal) {
    ask();
    // Taken while the dialog is open and kept, since the later taps reuse them.
    rt::Point yes = centreOf("dialog.yesBtn"), no = centreOf("dialog.noBtn");
    rt::Point beside[] = {{20, 20}, {(yes.x + no.x) / 2, yes.y}, {400, 140}, {790, 470}};
    for (auto p : beside) tap(p);
    EXPECT_EQ(clicksBeneath_, 0);
    EXPECT_TRUE(dialog_.isOpen());
    EXPECT_TRUE(answers_.empty());
    // Pressing on a button and releasing elsewhere chooses nothing.
    ctx_.pointer().press(yes);
    ctx_.pointer().release({20, 20});
    EXPECT_TRUE(dialog_.isOpen());
    // Once answered, the game gets touches again.
    tap(no);
    tap({20, 20});
    // The tap on the button closes the dialog without counting; the tap after it adds a press and
    // a click.
    EXPECT_EQ(clicksBeneath_, 2);
}

TEST_F(DialogTest, BackKeyDismissesWithoutReachingTheGame) {
    int backsSeen = 0;
    ctx_.app().addEventListener(rt::KeyEvent::KEY_DOWN, [&](rt::Event&) { ++backsSeen; });
    ask();
    // True means the press was used up: the dialog closes and still calls back, with neither
    // button's label. The next press finds no dialog, returns false and reaches the listener.
    EXPECT_TRUE(ctx_.app().pressBack());
    EXPECT_FALSE(dialog_.isOpen());
    EXPECT_EQ(answers_, (std::vector<std::string>{""}));
    EXPECT_EQ(backsSeen, 0);
    EXPECT_FALSE(ctx_.app().pressBack());
    EXPECT_EQ(backsSeen, 1);
}

TEST_F(DialogTest, NewQuestionReplacesTheOpenOne) {
    ask();
    ask();
    // The second ask() settles the first question before opening its own, so no callback is left
    // waiting.
    EXPECT_EQ(answers_, (std::vector<std::string>{""}));
    int dialogs = 0;
    for (auto& c : stage().children()) dialogs += c->name == "dialog" ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    tap(centreOf("dialog.yesBtn"));
    EXPECT_EQ(answers_, (std::vector<std::string>{"", "YES!"}));
}

TEST_F(DialogTest, AnswerMayAskAgain) {
    dialog_.ask("t", "m", "a", "b", [this](const std::string& l) {
        answers_.push_back(l);
        // Asks from inside the callback. The first question must already be closed by then, or
        // this call would dismiss it and add a second answer.
        ask();
    });
    tap(centreOf("dialog.yesBtn"));
    EXPECT_TRUE(dialog_.isOpen());
    EXPECT_EQ(answers_, (std::vector<std::string>{"a"}));
}

}  // namespace
