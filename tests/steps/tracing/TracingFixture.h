#pragma once
// The tracing steps hosted by the real root, with strokes drawn as a child would: a press
// on the start disc, moves along the stroke and a release, all through the headless runner.
#include <string>
#include <vector>

#include "shell/placeholder_fixture.h"
#include "steps/framework/YPContainer.h"
#include "steps/tracing/TracingStep.h"

class TracingTest : public StartedRoot {
protected:
    // Layout pixels between two moves along a stroke.
    static constexpr double kStep = 6;

    // The letter's step as the selection starts it, once the iris has ended.
    TracingStep& start(const std::string& code, int level, bool pimmiOnScreen = true) {
        Yoppa::S.PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = level;
        Yoppa::S.PIMMI_ON_SCREEN = pimmiOnScreen;
        root->startGame();
        settle();
        auto* s = hostedTracing();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    TracingStep* hostedTracing() const {
        return root->container ? dynamic_cast<TracingStep*>(root->container->step()) : nullptr;
    }
    // Runs until the letter takes strokes.
    void untilTracing(TracingStep& s) {
        for (int i = 0; i < 200 && !s.canPick; ++i) step();
        ASSERT_TRUE(s.canPick);
    }

    rt::Point onStage(TracingStep& s, rt::Point local) const { return s.letter()->localToGlobal(local); }
    const tracing::StrokeArt& strokeArt(TracingStep& s, int k) const {
        return tracing::letterArt(s.form, s.letter()->letterPlace()).strokes[static_cast<std::size_t>(k - 1)];
    }
    // Stage points along stroke k's centre line, from `from` to `to` (parts of its length).
    std::vector<rt::Point> along(TracingStep& s, int k, double from = 0, double to = 1) const {
        const auto& c = strokeArt(s, k).centre;
        std::vector<rt::Point> pts;
        std::vector<double> at(c.size(), 0);
        for (std::size_t i = 1; i < c.size(); ++i) at[i] = at[i - 1] + std::hypot(c[i].x - c[i - 1].x, c[i].y - c[i - 1].y);
        const double unit = 1 / tracing::formScale(s.form);
        for (double d = from * at.back(); d <= to * at.back() + 1e-9; d += kStep * unit) {
            std::size_t i = 1;
            while (i + 1 < c.size() && at[i] < d) ++i;
            const double seg = at[i] - at[i - 1];
            const double f = seg > 0 ? std::clamp((d - at[i - 1]) / seg, 0.0, 1.0) : 0;
            pts.push_back(onStage(s, {c[i - 1].x + (c[i].x - c[i - 1].x) * f, c[i - 1].y + (c[i].y - c[i - 1].y) * f}));
        }
        if (to >= 1) pts.push_back(onStage(s, c.back()));
        return pts;
    }

    void press(rt::Point p) { runner->press(p); }
    void move(rt::Point p) { runner->move(p); }
    void release(rt::Point p) { runner->release(p); }
    void moveAlong(const std::vector<rt::Point>& pts) {
        for (const auto& p : pts) move(p);
    }
    // Press on the start, moves along the whole stroke (delivered in one tick), optionally the release.
    void traceStroke(TracingStep& s, int k, bool lift = true) {
        const auto pts = along(s, k);
        press(pts.front());
        moveAlong(pts);
        if (lift) release(pts.back());
        step();
    }
};
