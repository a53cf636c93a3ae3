#pragma once
// The letter puzzle hosted by a started root; the other levels are the framework's
// stand-ins, so a finished puzzle hands over to "test3".
#include <string>

#include "runtime/core/Context.h"
#include "runtime/events/PointerInput.h"
#include "steps/framework/FrameworkFixture.h"
#include "steps/step2/YPStep2.h"

class Step2Test : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        LevelRegistry::set(2, []() -> rt::Ref<YPStep> { return rt::make<YPStep2>(); });
    }

    YPStep2& start(const std::string& code) {
        Yoppa::S.PHASE_OF_GAME = code;
        Yoppa::S.currentLevel = 2;
        root->startLevel();
        settle();
        auto* s = puzzle();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    YPStep2* puzzle() const { return root->container ? dynamic_cast<YPStep2*>(root->container->step()) : nullptr; }

    // Until the tray has slid in and Pimmi has given her instruction.
    void untilReady(YPStep2& s) {
        for (int i = 0; i < 200; ++i) {
            if (s.canPick && s.mc5 && s.mc5->parent() && s.mc5->y == 0 && s.currentBaby == "pimmiNormal") return;
            step();
        }
        ADD_FAILURE() << "the puzzle never became ready";
    }

    rt::Clip* piece(YPStep2& s, int k) const { return s.mc5->childAs<rt::Clip>(step2::pieceName(k)); }
    rt::Point pieceAt(YPStep2& s, int k) const { return piece(s, k)->localToGlobal({0, 0}); }
    rt::Rect areaBounds(YPStep2& s, int k) const {
        const rt::DisplayObject* a = s.mc6->getChildByName(step2::areaName(k));
        return a ? a->getBounds(nullptr) : rt::Rect::empty();
    }
    static rt::Point centre(const rt::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    rt::Point areaAt(YPStep2& s, int k) const { return centre(areaBounds(s, k)); }

    // Presses piece k, moves it to `to` and lets go there; one tick each.
    void drag(YPStep2& s, int k, rt::Point to) {
        press(pieceAt(s, k));
        move(to);
        release(to);
    }
    void press(rt::Point p) {
        runner->press(p);
        step();
    }
    void move(rt::Point p) {
        runner->move(p);
        step();
    }
    void release(rt::Point p) {
        runner->release(p);
        step();
    }
    // Every piece onto its own area, in order.
    void solve(YPStep2& s) {
        for (int k = 1; k <= s.row()->pieces; ++k) drag(s, k, areaAt(s, k));
    }
};
