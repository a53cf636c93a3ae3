// Redrawing only what changed gives the same pixels as drawing the whole frame.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>

#include "RenderFixture.h"
#include "runtime/display/Container.h"
#include "runtime/display/Text.h"
#include "runtime/render/Renderer.h"

namespace {

using namespace render_test;
using rt::Container;
using rt::make;
using rt::Ref;

constexpr int kW = 960, kH = 600;  // not the layout size: the stretch is part of it

struct Surface {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    ~Surface() { cairo_surface_destroy(s); }
    // The first differing pixel, or (-1, -1).
    std::pair<int, int> firstDifference(const Surface& o) const {
        cairo_surface_flush(s);
        cairo_surface_flush(o.s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < kH; ++y) {
            auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) + y * stride);
            auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(o.s) + y * stride);
            for (int x = 0; x < kW; ++x)
                if (a[x] != b[x]) return {x, y};
        }
        return {-1, -1};
    }
};

double area(const std::vector<rt::Rect>& rects) {
    double a = 0;
    for (auto& r : rects) a += r.width * r.height;
    return a;
}

class DamageTest : public RenderTest {
protected:
    DamageTest() {
        bg_ = rectShape(0, 0, 800, 480, 0x8FD3FF);
        stage().addChild(bg_);
        for (int i = 0; i < 6; ++i) {
            auto c = circleShape(0, 0, 30 + 5 * i, 0x203040 * (i + 1));
            c->x = 60 + 120 * i;
            c->y = 120;
            blobs_.push_back(stage().add(c));
        }
        label_ = make<rt::Text>("Hello", 40, 0x224466);
        label_->x = 300;
        label_->y = 380;
        stage().addChild(label_);
        // A group with alpha over two overlapping children.
        group_ = make<Container>();
        group_->addChild(rectShape(0, 0, 80, 80, 0xFF8800));
        group_->addChild(rectShape(40, 40, 80, 80, 0x0088FF));
        group_->x = 520;
        group_->y = 260;
        group_->alpha = 0.6;
        stage().addChild(group_);
        // A screen under a one-fill mask, and a shape with a glow.
        masked_ = make<Container>();
        masked_->addChild(rectShape(0, 0, 200, 150, 0x33AA33));
        masked_->addChild(circleShape(100, 75, 40, 0xFFFF00));
        masked_->x = 40;
        masked_->y = 250;
        stage().addChild(masked_);
        mask_ = circleShape(140, 325, 70, 0);
        stage().addChild(mask_);
        masked_->setMask(mask_);
        glowing_ = circleShape(0, 0, 25, 0xFFFFFF);
        glowing_->x = 700;
        glowing_->y = 400;
        glowing_->filters.push_back(rt::GlowFilter{.color = 0xFF00FF, .blurX = 12, .blurY = 12});
        stage().addChild(glowing_);
    }

    // Draws the stage with `changed` (damage only) and `whole` (a full redraw) and
    // expects the same pixels; returns the damage.
    std::vector<rt::Rect> drawBoth() {
        auto damage = changed_.renderChanges(stage(), incremental_.s);
        whole_.render(stage(), full_.s);
        auto [x, y] = incremental_.firstDifference(full_);
        EXPECT_EQ(x, -1) << "first difference at " << x << ", " << y;
        return damage;
    }

    Ref<rt::Shape> bg_, mask_, glowing_;
    std::vector<rt::Shape*> blobs_;
    Ref<rt::Text> label_;
    Ref<Container> group_, masked_;
    rt::Renderer changed_, whole_;
    Surface incremental_, full_;
};

TEST_F(DamageTest, DamagedFramesEqualFullRedraws) {
    struct Step {
        const char* what;
        std::function<void()> change;
        bool small;  // expected to redraw well under half the frame
    };
    Ref<rt::Shape> extra;
    const Step steps[] = {
        {"move", [&] { blobs_[1]->x += 37; }, true},
        {"recolour", [&] { blobs_[2]->colorTransform.setTint(0xFF0000, 0.5); }, true},
        {"alpha", [&] { blobs_[3]->alpha = 0.4; }, true},
        {"scale and rotate", [&] { blobs_[4]->scaleX = 1.3, blobs_[4]->rotation = 20; }, true},
        {"appear", [&] { extra = circleShape(400, 60, 20, 0x00FF00), stage().addChild(extra); }, true},
        {"vanish", [&] { stage().removeChild(extra.get()); }, true},
        {"hide", [&] { blobs_[5]->visible = false; }, true},
        {"restack", [&] { stage().setChildIndex(blobs_[0], stage().getChildIndex(blobs_[1]) + 1); }, true},
        {"redraw", [&] { blobs_[0]->graphics.clear(), blobs_[0]->graphics.beginFill(0x990099),
                         blobs_[0]->graphics.drawRect(-20, -20, 40, 40), blobs_[0]->graphics.endFill(); }, true},
        {"text", [&] { label_->setText("Hello there"); }, true},
        {"group alpha", [&] { group_->alpha = 0.3; }, true},
        {"group child", [&] { group_->getChildAt(1)->x -= 10; }, true},
        {"mask moves", [&] { mask_->x += 30; }, true},
        {"masked content", [&] { masked_->getChildAt(1)->y += 15; }, true},
        {"glow grows", [&] { std::get<rt::GlowFilter>(glowing_->filters[0]).blurX = 24; }, true},
        {"glowing moves", [&] { glowing_->x -= 50; }, true},
        {"background", [&] { bg_->colorTransform.setTint(0xFFFFFF, 0.3); }, false},
    };
    drawBoth();
    EXPECT_TRUE(changed_.renderChanges(stage(), incremental_.s).empty()) << "a still frame redraws nothing";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const auto damage = drawBoth();
        EXPECT_FALSE(damage.empty());
        if (s.small) {
            EXPECT_LT(area(damage), 0.5 * kW * kH);
        }
        EXPECT_TRUE(changed_.renderChanges(stage(), incremental_.s).empty());
    }
    // A new size draws everything.
    changed_.forgetFrame();
    EXPECT_EQ(area(drawBoth()), double(kW) * kH);
}

// A scale animation reuses rasters while it runs and ends in a full-quality drawing.
TEST_F(DamageTest, AnimatedScaleReusesRastersAndSettlesSharp) {
    changed_.reuseWhileAnimating = whole_.reuseWhileAnimating = true;
    drawBoth();
    const auto before = changed_.stats();
    for (int i = 1; i <= 6; ++i) {
        group_->scaleX = group_->scaleY = 1 + 0.02 * i;
        blobs_[2]->rotation = 5 * i;
        drawBoth();
    }
    EXPECT_EQ(changed_.stats().rasterised, before.rasterised) << "no raster made while animating";
    EXPECT_GT(changed_.stats().transformed, before.transformed);
    // A one-frame hold (a pulse's turning point) is still motion: nothing is redrawn.
    EXPECT_TRUE(drawBoth().empty());
    EXPECT_EQ(changed_.stats().rasterised, before.rasterised);
    // Holding still on: the next frame redraws those leaves at their own scale.
    EXPECT_FALSE(drawBoth().empty());
    EXPECT_GT(changed_.stats().rasterised, before.rasterised);
    EXPECT_TRUE(changed_.renderChanges(stage(), incremental_.s).empty());
    rt::Renderer fresh;
    Surface sharp;
    fresh.render(stage(), sharp.s);
    auto [x, y] = sharp.firstDifference(incremental_);
    EXPECT_EQ(x, -1) << "first difference at " << x << ", " << y;
}

// A leaf animating near a scale it was drawn at is drawn from that raster, whatever
// other rasters of it the cache holds.
TEST_F(DamageTest, AnimationReusesTheRasterNearestInScale) {
    changed_.reuseWhileAnimating = whole_.reuseWhileAnimating = true;
    rt::Shape& blob = *blobs_[2];
    auto holdAt = [&](double scale) {
        blob.scaleX = blob.scaleY = scale;
        for (int i = 0; i < 3; ++i) drawBoth();
    };
    holdAt(1.3);
    holdAt(1.0);
    const auto before = changed_.stats();
    blob.scaleX = blob.scaleY = 1.05;
    drawBoth();
    EXPECT_EQ(changed_.stats().rasterised, before.rasterised);
    EXPECT_EQ(changed_.stats().transformed, before.transformed + 1);
}

// A looping scale animation gets a raster of each scale it comes back to, and from then
// on is drawn from those alone, as sharp as a still frame at that scale.
TEST_F(DamageTest, LoopingScaleKeepsARasterOfEachScale) {
    changed_.reuseWhileAnimating = whole_.reuseWhileAnimating = true;
    rt::Shape& blob = *blobs_[2];
    drawBoth();
    auto loop = [&] {
        for (double s : {1.0, 1.04, 1.08, 1.04, 1.0, 0.96, 0.92, 0.96}) {
            blob.scaleX = blob.scaleY = s;
            drawBoth();
        }
    };
    loop();
    loop();
    const auto before = changed_.stats();
    loop();
    EXPECT_EQ(changed_.stats().rasterised, before.rasterised);
    EXPECT_EQ(changed_.stats().transformed, before.transformed);
    rt::Renderer fresh;
    Surface sharp;
    fresh.render(stage(), sharp.s);
    auto [x, y] = sharp.firstDifference(incremental_);
    EXPECT_EQ(x, -1) << "first difference at " << x << ", " << y;
    // A scale met once is still drawn from a raster near it.
    blob.scaleX = blob.scaleY = 1.1;
    drawBoth();
    EXPECT_EQ(changed_.stats().rasterised, before.rasterised);
    EXPECT_EQ(changed_.stats().transformed, before.transformed + 1);
}

TEST(DamageMerge, JoinsNeighboursAndFallsBackToTheWholeFrame) {
    const rt::Rect frame{0, 0, 100, 100};
    // Two overlapping rectangles become one; a far one stays apart.
    auto merged = rt::mergeDamage({{10, 10, 10, 10}, {15, 15, 10, 10}, {80, 80, 5, 5}}, frame);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], (rt::Rect{10, 10, 15, 15}));
    // Outside the frame is cut off; most of the frame is the frame.
    EXPECT_EQ(rt::mergeDamage({{-20, -20, 30, 30}}, frame)[0], (rt::Rect{0, 0, 10, 10}));
    EXPECT_EQ(rt::mergeDamage({{0, 0, 100, 70}}, frame)[0], frame);
    // Never more than asked for.
    std::vector<rt::Rect> many;
    for (int i = 0; i < 10; ++i) many.push_back({double(i * 10), double((i * 37) % 90), 2, 2});
    EXPECT_LE(rt::mergeDamage(many, frame, 4).size(), 4u);
}

}  // namespace
