// A busy screen of kit pieces under an iris draws the same from the renderer's cache as
// drawn afresh, frame after frame, while parts of it move.
#include <gtest/gtest.h>

#include <cairo.h>

#include "ArtFixture.h"
#include "art/Backgrounds.h"
#include "art/Character.h"
#include "art/Letters.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace {

using namespace art_test;

class BusyScreen : public ArtTest {
public:
    void SetUp() override {
        screen_ = rt::make<rt::Container>();
        screen_->addChild(art::background(art::Scene::Meadow));
        for (int i = 0; i < 14; ++i) {
            auto b = art::balloon(art::kBalloonColours[i % art::kBalloonColours.size()], 70 + i * 3);
            b->x = 40 + i * 55;
            b->y = 120 + (i % 3) * 90;
            screen_->addChild(b);
        }
        for (int i = 0; i < 6; ++i) {
            auto l = art::letterShape(std::string(1, char('A' + i * 3)), 120, {art::kRainbow[i]});
            l->x = 80 + i * 120;
            l->y = 260;
            screen_->addChild(l);
        }
        auto pic = art::picture("frog", 110);
        pic->x = 620;
        pic->y = 380;
        screen_->addChild(pic);
        auto pimmi = art::pimmi(art::Pose::Happy);
        pimmi->x = 120;
        pimmi->y = 440;
        screen_->addChild(pimmi);
        // A faded pair (composed as a group), a glowing star and a line of text.
        auto faded = rt::make<rt::Container>();
        faded->addChild(art::star(40));
        faded->addChild(art::sparkle(30))->x = 30;
        faded->x = 400;
        faded->y = 90;
        faded->alpha = 0.5;
        screen_->addChild(faded);
        auto glowing = art::star(30, true, art::palette::pink);
        glowing->x = 700;
        glowing->y = 80;
        glowing->filters.push_back(rt::GlowFilter{0xFFFFFF, 1, 8, 8, 2});
        screen_->addChild(glowing);
        auto text = rt::make<rt::Text>("Letter Friends", 40, art::palette::ink);
        text->x = 250;
        text->y = 20;
        screen_->addChild(text);

        iris_ = rt::make<rt::Shape>();
        iris_->graphics.beginFill(0);
        iris_->graphics.drawCircle(400, 240, 330);
        iris_->graphics.endFill();
        stage().addChild(screen_);
        stage().addChild(iris_);
        screen_->setMask(iris_);
    }

    // A third of the screen's children step right, as a lively screen's do.
    void move() {
        for (int i = 1; i < screen_->numChildren(); i += 3) screen_->getChildAt(i)->x += 7;
    }

    rt::Ref<rt::Container> screen_;
    rt::Ref<rt::Shape> iris_;
};

int differingPixels(const rt::BitmapData& a, const rt::BitmapData& b, int tol);

int differingPixels(const rt::BitmapData& a, const rt::BitmapData& b, int tol) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += !close(a.getPixel32(x, y), b.getPixel32(x, y), tol);
    return n;
}

TEST_F(BusyScreen, CachedFramesMatchFreshOnes) {
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1600, 960}}) {
        SCOPED_TRACE(w);
        rt::Renderer cached;
        for (int f = 0; f < 3; ++f) {
            auto a = frame(w, h, &cached);
            rt::Renderer direct;
            direct.setCaching(false);
            auto b = frame(w, h, &direct);
            // Rasters are placed on whole pixels; drawn afresh, shapes fall between them.
            EXPECT_LT(differingPixels(*a, *b, 24), w * h / 400) << "frame " << f;
            move();
        }
        EXPECT_GT(cached.stats().reused, 0u);
        // Covered and clear parts of the rasters were not drawn at all.
        const double rasterPixels = double(cached.cache().bytes()) / 4, drawnPerFrame = cached.stats().blitPixels / 3.0;
        EXPECT_LT(drawnPerFrame, 0.7 * rasterPixels) << drawnPerFrame << " of " << rasterPixels;
    }
}

// A window's frame is drawn over the last one: whatever the renderer leaves unpainted
// because it will be covered must really be covered, or old pixels show through.
TEST_F(BusyScreen, AFrameDrawnOverTheLastLeavesNothingBehind) {
    rt::Renderer cached;
    cached.background = 0xFF000000;
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1600, 960);
    auto pixels = rt::make<rt::BitmapData>(1600, 960);
    auto copyWindow = [&] {
        cairo_t* cr = cairo_create(pixels->surface());
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, window, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    };
    struct Change {
        const char* what;
        void (*apply)(BusyScreen&);
    } changes[] = {
        {"things move", [](BusyScreen& t) { t.move(); }},
        {"the iris shrinks", [](BusyScreen& t) { t.iris_->scaleX = t.iris_->scaleY = 0.5, t.iris_->x = t.iris_->y = 200; }},
        {"the background goes", [](BusyScreen& t) { t.screen_->getChildAt(0)->visible = false; }},
        {"the iris goes", [](BusyScreen& t) { t.screen_->setMask(nullptr), t.iris_->visible = false; }},
    };
    cached.render(stage(), window);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*this);
        cached.render(stage(), window);
        copyWindow();
        rt::Renderer fresh;
        fresh.setCaching(false);
        fresh.background = 0xFF000000;
        EXPECT_LT(differingPixels(*pixels, *rt::renderFrame(stage(), 1600, 960, &fresh), 24), 1600 * 960 / 400);
    }
    cairo_surface_destroy(window);
}

// What the iris hides stays clear, whatever the cache skipped or clipped.
TEST_F(BusyScreen, NothingShowsOutsideTheIris) {
    rt::Renderer cached;
    for (int f = 0; f < 2; ++f) {
        auto a = frame(800, 480, &cached);
        // The corners and a point just outside the circle's top left.
        for (auto [x, y] : {std::pair{5, 5}, std::pair{795, 5}, std::pair{5, 475}, std::pair{795, 475},
                            std::pair{160, 5}}) {
            EXPECT_EQ(alphaOf(a->getPixel32(x, y)), 0) << x << "," << y;
        }
        EXPECT_EQ(alphaOf(a->getPixel32(400, 240)), 255);
        move();
    }
}

}  // namespace
