#pragma once
// A touch list on a bare stage, driven through the pointer and its own 33 ms timer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/touchlist/controls/TouchList.h"
#include "ui/touchlist/controls/TouchList2.h"
#include "ui/touchlist/events/ListItemEvent.h"
#include "ui/touchlist/renderers/ITouchListItemRenderer.h"
#include "runtime/core/Context.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerInput.h"
#include "runtime/time/Ticker.h"
#include "shell/Yoppa.h"
#include "support/Driver.h"

// An item that counts the list's highlight calls and sends item events when told to.
class CountingRenderer : public rt::Container, public ITouchListItemRenderer {
public:
    int selects = 0, unselects = 0;
    void selectItem() override { ++selects; }
    void unselectItem() override { ++unselects; }
    void send(std::string_view type) {
        ListItemEvent e(type, this);
        dispatchEvent(e);
    }
};

class ListFixture : public ::testing::Test {
protected:
    static constexpr double kLeft = 100, kTop = 60;  // where the control stands on the stage

    void SetUp() override {
        Yoppa::S = RootStatics{};
        ctx = std::make_unique<rt::Context>(testing_support::testSettings(dir.path()));
    }
    void TearDown() override {
        if (list && list->parent()) list->dispose();
        list = nullptr;
        ctx.reset();
    }

    // A block the size of the window across and `size` along the list.
    template <class Item = rt::Container>
    rt::Ref<Item> block(double size) {
        auto item = rt::make<Item>();
        auto s = rt::make<rt::Shape>();
        const bool vertical = list->axis() == KineticList::Axis::Vertical;
        s->graphics.beginFill(0x3366CC);
        s->graphics.drawRect(0, 0, vertical ? list->listWidth : size, vertical ? size : list->listHeight);
        s->graphics.endFill();
        item->addChild(s);
        return item;
    }

    // The list on the stage with blocks of these sizes; its timer's fires are recorded.
    template <class L>
    L& makeList(double w, double h, std::vector<double> sizes = {}) {
        auto l = rt::make<L>(w, h);
        l->x = kLeft;
        l->y = kTop;
        ctx->stage().addChild(l);
        list = l;
        for (double s : sizes) list->addListItem(block(s));
        watchTimer();
        return *l;
    }

    void watchTimer() {
        positions.clear();
        list->listTimer->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) {
            positions.push_back(list->position());
        });
    }

    // Runs ticks until the list's timer has fired n more times (or 2000 ticks have passed).
    void fires(int n) {
        const std::size_t target = positions.size() + static_cast<std::size_t>(n);
        for (int i = 0; i < 2000 && positions.size() < target; ++i) ctx->ticker().tick();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) ctx->ticker().tick();
    }

    // A stage point at `along` px down (or across) the window, in the middle the other way.
    rt::Point at(double along) const {
        if (list->axis() == KineticList::Axis::Vertical) return {kLeft + list->listWidth / 2, kTop + along};
        return {kLeft + along, kTop + list->listHeight / 2};
    }
    void press(double a) { ctx->pointer().press(at(a)); }
    void move(double a) { ctx->pointer().move(at(a)); }
    void release(double a) { ctx->pointer().release(at(a)); }
    // Press at `from`, then move through the points given.
    void drag(double from, std::initializer_list<double> path) {
        press(from);
        for (double a : path) move(a);
    }

    testing_support::TempDir dir;
    std::unique_ptr<rt::Context> ctx;
    rt::Ref<KineticList> list;
    std::vector<double> positions;  // content position after each fire of the list's timer
};
