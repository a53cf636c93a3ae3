// Pimmi: her parts, her poses and what they look like.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ArtFixture.h"
#include "art/Character.h"
#include "art/Palette.h"

namespace {

using namespace art_test;
using art::Pose;

constexpr const char* kParts[] = {"shadow", "figure", "legL", "legR", "body",   "head",  "face",
                                  "hair",   "cheeks", "eyes", "brows", "mouth", "armL", "armR", "props"};

TEST_F(ArtTest, EveryPoseHasANameAndAllTheParts) {
    std::set<std::string> names;
    for (Pose pose : art::allPoses()) {
        const std::string name(art::poseName(pose));
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "names are unique";
        auto pimmi = art::pimmi(pose);
        for (const char* part : kParts) EXPECT_NE(pimmi->part(part), nullptr) << part;
        EXPECT_EQ(pimmi->part("tail"), nullptr);
        // A touch anywhere on her reports Pimmi herself.
        EXPECT_FALSE(pimmi->mouseChildren);
        EXPECT_FALSE(pimmi->localBounds().isEmpty());
    }
    EXPECT_GE(names.size(), 20u);
    for (const char* pose : {"normal", "lookLeft", "lookRight", "happy", "jump", "shakeLeft", "shakeRight",
                             "talkOpen", "talkClosed", "danceLeft", "clap", "wave", "surprised", "sleeping"})
        EXPECT_TRUE(names.count(pose)) << pose;
}

TEST_F(ArtTest, PimmiStandsOnHerFeetAndRisesWhenSheJumps) {
    auto standing = art::pimmi(Pose::Normal);
    const rt::Rect b = standing->localBounds();
    EXPECT_NEAR(b.bottom(), 12, 8);  // feet (and shadow) on y = 0
    EXPECT_GT(b.height, 200);
    EXPECT_LT(b.height, 300);
    EXPECT_NEAR(b.x + b.width / 2, 0, 10);

    auto jumping = art::pimmi(Pose::Jump);
    const rt::Rect figure = jumping->part("figure")->getBounds(jumping.get());
    EXPECT_LT(figure.bottom(), standing->part("figure")->getBounds(standing.get()).bottom() - 30);
    // The shadow stays on the ground, smaller.
    EXPECT_LT(jumping->part("shadow")->scaleX, 1);
}

TEST_F(ArtTest, MovementPairsMirrorEachOther) {
    struct Pair {
        Pose a, b;
    } pairs[] = {{Pose::LookLeft, Pose::LookRight}, {Pose::ShakeLeft, Pose::ShakeRight},
                 {Pose::DanceLeft, Pose::DanceRight}};
    for (const auto& p : pairs) {
        const art::PoseSpec &a = art::poseSpec(p.a), &b = art::poseSpec(p.b);
        SCOPED_TRACE(std::string(art::poseName(p.a)));
        EXPECT_EQ(a.headTilt, -b.headTilt);
        EXPECT_EQ(a.lookX, -b.lookX);
        EXPECT_EQ(a.lean, -b.lean);
        EXPECT_EQ(a.armL, b.armR);
    }
    EXPECT_NE(art::poseSpec(Pose::TalkOpen).mouth, art::poseSpec(Pose::TalkClosed).mouth);
}

// Changing pose moves parts; only the face parts that change are drawn again, so a
// talking clip redraws the mouth and nothing else.
TEST_F(ArtTest, ChangingPoseRedrawsOnlyWhatChanged) {
    art::Pimmi pimmi(Pose::TalkOpen);
    auto version = [&](const char* part) { return pimmi.part(part)->version(); };
    const auto eyes = version("eyes"), mouth = version("mouth"), armL = version("armL"), body = version("body");
    pimmi.setPose(Pose::TalkClosed);
    EXPECT_EQ(version("eyes"), eyes);
    EXPECT_NE(version("mouth"), mouth);
    EXPECT_EQ(version("armL"), armL);
    EXPECT_EQ(version("body"), body);

    pimmi.setPose(Pose::Wave);
    EXPECT_NE(version("eyes"), eyes);  // happy eyes
    EXPECT_DOUBLE_EQ(pimmi.part("armL")->rotation, -art::poseSpec(Pose::Wave).armL);
    EXPECT_EQ(version("armL"), armL);  // same hand, only turned

    pimmi.setMouth(art::Mouth::Oh);
    EXPECT_EQ(pimmi.pose().mouth, art::Mouth::Oh);
    EXPECT_EQ(pimmi.pose().armL, art::poseSpec(Pose::Wave).armL);  // the body keeps its pose
    pimmi.setEyes(art::Eyes::Closed);
    EXPECT_EQ(pimmi.pose().eyes, art::Eyes::Closed);
}

TEST_F(ArtTest, PimmiIsDrawnInHerColours) {
    auto pimmi = art::pimmi(Pose::Normal);
    pimmi->x = 400;
    pimmi->y = 400;
    stage().addChild(pimmi);
    auto f = frame();
    struct Probe {
        const char* what;
        double x, y;  // Pimmi's coordinates
        art::Rgb colour;
        int tol;
    } probes[] = {
        {"forehead", 0, -228, art::palette::skin, 40},
        {"romper below the star", -20, -55, art::palette::romper, 50},
        {"bootie", 26, -8, 0xFF8A5C, 50},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        const std::uint32_t px = f->getPixel32(int(400 + p.x), int(400 + p.y));
        EXPECT_TRUE(close(px, 0xFF000000 | p.colour, p.tol)) << std::hex << px;
    }
    // Nothing drawn beside her.
    EXPECT_EQ(alphaOf(f->getPixel32(400 + 120, 400 - 150)), 0);
}

// The face shows the mood: a happy grin opens the mouth, a sad one does not.
TEST_F(ArtTest, TheMouthShowsTheMood) {
    auto mouthInk = [&](Pose pose) {
        stage().removeChildren();
        auto pimmi = art::pimmi(pose);
        pimmi->x = 400;
        pimmi->y = 400;
        stage().addChild(pimmi);
        auto f = frame();
        // Dark red pixels in the mouth's box (the head's neck is at y -126, its mouth 22 above).
        int dark = 0;
        for (int y = -160; y < -136; ++y)
            for (int x = -22; x < 22; ++x) {
                const std::uint32_t p = f->getPixel32(400 + x, 400 + y);
                dark += channel(p, 16) < 200 && channel(p, 16) > channel(p, 8) + 40;
            }
        return dark;
    };
    const int grin = mouthInk(Pose::Happy), sad = mouthInk(Pose::Wrong), talk = mouthInk(Pose::TalkOpen);
    EXPECT_GT(grin, 2 * sad);
    EXPECT_GT(talk, sad);
}

}  // namespace
