#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progress/StarData.h"
#include "shell/placeholder_fixture.h"
#include "steps/framework/YPContainer.h"
#include "steps/step6/YPStep6.h"

namespace {

class ShadowStep : public StartedRoot {
protected:
    YPStep6& start(const std::string& code) {
        Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = 6;
        root->startLevel();
        settle();
        auto* s = dynamic_cast<YPStep6*>(root->container->step());
        EXPECT_TRUE(s);
        for (int i = 0; i < 200 && s && !s->canPick; ++i) step();
        EXPECT_TRUE(s && s->canPick);
        return *s;
    }
    static rt::Point centre(const rt::DisplayObject& o) {
        const rt::Rect r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    ResultClip* contentOf(YPStep6& s, const std::string& box) {
        auto* b = dynamic_cast<rt::Container*>(s.getChildByName(box));
        return b && b->numChildren() > 1 ? dynamic_cast<ResultClip*>(b->getChildAt(1)) : nullptr;
    }
    // Drags the box by the pointer and lets go at `to`.
    void drag(YPStep6& s, const std::string& box, rt::Point to) {
        auto* b = s.getChildByName(box);
        ASSERT_TRUE(b);
        runner->press(centre(*b));
        step();
        runner->move(to);
        step();
        runner->release(to);
        step();
    }
};

TEST_F(ShadowStep, BoxesDealTheThreeObjectsAndMatchOnlyTheirOwnShadow) {
    YPStep6& s = start("ccc");
    std::set<int> frames;
    for (const char* box : {"container11", "container22", "container33"}) frames.insert(contentOf(s, box)->currentFrame());
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3})) << "no object in two boxes";
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.shadow(n)->colorTransform, rt::ColorTransform::tint(YPStep6::kShadowTint));

    // A wrong shadow sends the box home.
    const int f = contentOf(s, "container11")->currentFrame();
    const int wrong = f == 1 ? 2 : 1;
    const rt::Point home{s.getChildByName("container11")->x, s.getChildByName("container11")->y};
    drag(s, "container11", centre(*s.shadow(wrong)));
    step(12);
    EXPECT_EQ(s.dropingCntr, 0);
    EXPECT_DOUBLE_EQ(s.getChildByName("container11")->x, home.x);
    EXPECT_DOUBLE_EQ(s.getChildByName("container11")->y, home.y);
    EXPECT_FALSE(s.dragObject);

    // Each box on its own shadow: three matches, the colours come back, the step ends.
    rt::WeakRef<YPStep6> alive(&s);
    int matches = 0;
    for (const char* box : {"container11", "container22", "container33"}) {
        for (int i = 0; i < 200 && alive.get() && !alive->canPick; ++i) step();
        ASSERT_TRUE(alive.get());
        const int frame = contentOf(s, box)->currentFrame();
        drag(s, box, centre(*s.shadow(frame)));
        ++matches;
        EXPECT_EQ(s.dropingCntr, matches);
        EXPECT_FALSE(s.getChildByName(box)) << "a matched box leaves";
        EXPECT_EQ(s.shadow(frame)->colorTransform, rt::ColorTransform::tint(YPStep6::kShadowTint, 0));
        EXPECT_EQ(Yoppa::S.soundStr, std::string(s.shadow(frame)->word(frame)));
    }
    EXPECT_TRUE(s.blockAchievements);
    for (int i = 0; i < 800 && alive.get(); ++i) step();
    EXPECT_EQ(StarData::star('C', 6), "true");
}

}  // namespace
