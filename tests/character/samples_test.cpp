// Pictures of Pimmi's clips: where the arrivals stand when they stop, and, when
// CHARACTER_SAMPLES_DIR is set, PNG sheets of every clip to look at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CharacterFixture.h"
#include "art/Backgrounds.h"
#include "character/ClickEffect.h"
#include "character/EndEffects.h"
#include "character/PimmiFlying.h"
#include "character/PimmiOnCar.h"
#include "character/PimmiParachute.h"
#include "character/PimmiWithPlane.h"
#include "character/ReactionClips.h"
#include "character/ResultClips.h"
#include "character/TalkClips.h"
#include "character/CharacterClips.h"
#include "runtime/backend/headless/Frame.h"

namespace {

using namespace chartest;

// Plays Pimmi's clips on a test step and looks at them in two ways. The arrivals test drives four
// celebrations to their stop frame and checks by bounds that Pimmi lies within the 800 by 480
// stage, so it needs no folder. The sheets test only writes pictures and is skipped unless the
// environment names a folder. Both share the output path read in SetUp, the backdrop helper and
// the global confettieArray, which must be filled before rndmConfettie is called.
class Samples : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        const char* d = std::getenv("CHARACTER_SAMPLES_DIR");
        if (d) {
            out = d;
            std::filesystem::create_directories(out);
        }
    }
    bool writing() const { return !out.empty(); }
    // Does nothing without an output folder, so the arrivals test can call it unconditionally.
    void shot(const std::string& file) {
        if (writing()) rt::savePng(ctx->stage(), out + "/" + file + ".png");
    }
    // Index 0 puts the meadow behind whatever the step already holds, so it hides no clip.
    void backdrop(TestStep& step) {
        auto bg = art::background(art::Scene::Meadow);
        bg->name = "clickArea";
        step.addChildAt(bg, 0);
    }
    std::string out;
};

// Each arrival, at the frame where it stops, shows Pimmi wholly on the stage.
TEST_F(Samples, ArrivalsStopWithPimmiOnStage) {
    struct Case {
        const char* key;
        const char* field;
        // Taken from the clip's own constant, so a retimed clip moves the check with it.
        int stopFrame;
        const char* pimmiPath;
    };
    const Case cases[] = {{"confettie4", "pimmiWithPlane", PimmiWithPlane::kStopFrame, "baby.pimmi"},
                          {"confettie5", "pimmiParachute", PimmiParachute::kLandFrame, "baby.pimmi"},
                          {"confettie6", "pimmiFlying", PimmiFlying::kStopFrame, "baby.pimmi"},
                          {"confettie7", "pimmiOnCar", PimmiOnCar::kStopFrame, "car.pimmi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A single key leaves the random pick one choice, which makes the clip looked up below
        // predictable.
        Yoppa::S.confettieArray = {c.key};
        TestStep& step = makeStep(HostKind::Step1);
        backdrop(step);
        inTick([&] { step.rndmConfettie(); });
        rt::Clip* arrival = step.childAs<rt::Clip>(c.field);
        ASSERT_NE(arrival, nullptr);
        // The count relies on the arrival standing on frame 2 once inTick returns: stopFrame - 2
        // more ticks then land on stopFrame, which the next line confirms.
        tick(c.stopFrame - 2);
        ASSERT_EQ(arrival->currentFrame(), c.stopFrame);
        tick(8);  // the board is up
        auto* pimmi = dynamic_cast<rt::Container*>(arrival->findPath(c.pimmiPath));
        ASSERT_NE(pimmi, nullptr);
        const rt::Rect b = pimmi->getBounds(nullptr);
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.width, 800);
        EXPECT_LE(b.y + b.height, 480);
        shot(std::string("arrival-") + c.field);
        // Empties the host so that the next arrival starts without this step.
        host->removeChildren();
    }
}

TEST_F(Samples, Sheets) {
    if (!writing()) GTEST_SKIP() << "set CHARACTER_SAMPLES_DIR to write the sheets";
    TestStep& step = makeStep(HostKind::Step1);
    step.runFrames = false;
    backdrop(step);
    step.pimmiMC->visible = false;

    // Reactions and talk clips: four frames of each side by side.
    const char* clips[] = {"PimmiNormal", "PimmiIntelligent", "PimmiAwesome", "PimmiGoodWork", "PimmiGreatJob",
                           "PimmiNo", "PimmiOops", "PimmiTryItAgain", "PimmiComeOn", "PimmiWaiting",
                           "PimmiTalk", "PimmiTalk2"};
    for (const char* name : clips) {
        std::vector<rt::Ref<rt::Clip>> shown;
        // Made only to read the clip's length, from which the four sample points are worked out.
        auto probe = character::makeCharacterClip(name);
        const int n = probe->totalFrames();
        for (int i = 0; i < 4; ++i) {
            auto c = character::makeCharacterClip(name);
            c->x = 100 + i * 200;
            c->y = 455;
            c->scaleX = c->scaleY = 0.85;
            step.addChild(c);
            // Played on frame by frame, so that its scripts run as they would.
            c->gotoAndPlay(2);
            // Spreads the four samples over the clip. With 42 frames the steps are 4, 14, 24 and
            // 34 for i from 0 to 3; the added 4 keeps even the first picture past the opening
            // frames.
            for (int k = 0; k < i * (n - 2) / 4 + 4; ++k) c->nextFrame();
            shown.push_back(c);
        }
        Yoppa::S.soundStr = "apple";
        shot(std::string("clip-") + name);
        // Clears the four clips so that the next sheet shows only its own; the references in shown
        // are what finds them again.
        for (auto& c : shown) step.removeChild(c.get());
    }

    // The celebrations in their own frames.
    step.runFrames = true;
    struct Celebration {
        const char* key;
        // Ticks counted from the start of the celebration, in ascending order, because the loop
        // below advances by the difference between neighbours.
        std::vector<int> frames;
    };
    const Celebration celebrations[] = {{"confettie1", {3, 12, 30}}, {"confettie2", {20, 50, 90}},
                                        {"confettie3", {10, 40}},    {"confettie4", {16, 36, 60, 95}},
                                        {"confettie5", {18, 28, 40, 60}}, {"confettie6", {12, 30, 80}},
                                        {"confettie7", {15, 38, 60, 90}}};
    for (const auto& c : celebrations) {
        TestStep& s = makeStep(HostKind::Step2);
        backdrop(s);
        Yoppa::S.confettieArray = {c.key};
        s.rndmConfettie();
        int at = 0;
        for (int f : c.frames) {
            // For confettie1 the stops 3, 12 and 30 become waits of 3, 9 and 18 ticks.
            tick(f - at);
            at = f;
            shot(std::string("celebration-") + c.key + "-" + std::to_string(f));
        }
        host->removeChildren();
    }

    // Splashes, pictures and boxes.
    TestStep& s = makeStep(HostKind::Step6);
    backdrop(s);
    for (int i = 0; i < 6; ++i) {
        s.showClickEffect({80.0 + i * 120, 80});
        // One tick after each splash gives them different ages in the picture: the leftmost has
        // had six ticks, the last just one.
        tick(1);
    }
    for (int i = 0; i < 3; ++i) {
        auto r = makeResultClip(i * 9);
        r->x = 160 + i * 240;
        r->y = 260;
        r->gotoAndStop(i + 1);
        // Only the middle clip is tinted, so the plain ones on either side serve as a comparison.
        if (i == 1) r->colorTransform = rt::ColorTransform::tint(0x3D4A5C);
        s.addChild(r);
    }
    rt::Ref<rt::Clip> boxes[] = {rt::make<Container11>(), rt::make<Container22>(), rt::make<Container33>()};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->x = 160 + i * 240;
        boxes[i]->y = 400;
        boxes[i]->scaleX = boxes[i]->scaleY = 0.5;
        s.addChild(boxes[i]);
    }
    shot("parts");
}

}  // namespace
