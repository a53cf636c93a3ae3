// Listener bookkeeping and dispatch through the display tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Ticker.h"
#include "support/ContextFixture.h"

namespace {

using rt::Container;
using rt::Event;
using rt::make;
using rt::Ref;


// stage > outer > inner, each named, and a log of what listeners saw.
class DispatchTest : public testing_support::ContextTest {
protected:
    // The containers already exist here, because member initialisers run before the constructor's
    // body. The names are what logAs() prints.
    DispatchTest() {
        stage().name = "stage";
        outer_->name = "outer";
        inner_->name = "inner";
        outer_->addChild(inner_);
        stage().addChild(outer_);
    }
    // Logs "<name>:<currentTarget>/<target>".
    rt::Listener logAs(std::string name) {
        // The label is captured by value, since the listener runs long after logAs() has returned.
        // The cast holds as long as the listener sits on a display object.
        return [this, name](Event& e) {
            log_.push_back(name + ":" + static_cast<rt::DisplayObject*>(e.currentTarget())->name + "/" + e.targetName());
        };
    }
    Ref<Container> outer_ = make<Container>();
    Ref<Container> inner_ = make<Container>();
    // Collects one entry for each listener call, in calling order; tests clear it between
    // dispatches.
    std::vector<std::string> log_;
};

TEST_F(DispatchTest, BubblingEventsClimbToTheStage) {
    // The casts give the list one element type, because the stage has another class than the two
    // containers.
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(inner_.get()),
                                 static_cast<rt::DisplayObject*>(outer_.get()),
                                 static_cast<rt::DisplayObject*>(&stage())})
        o->addEventListener("ping", logAs("l"));
    // The second argument lets the event climb through the parents. The log shows currentTarget
    // changing on the way while the target stays inner.
    Event bubbling("ping", true);
    inner_->dispatchEvent(bubbling);
    EXPECT_EQ(log_, (std::vector<std::string>{"l:inner/inner", "l:outer/inner", "l:stage/inner"}));

    log_.clear();
    // Without that argument the event ends at the object it was dispatched on.
    Event flat("ping");
    inner_->dispatchEvent(flat);
    EXPECT_EQ(log_, (std::vector<std::string>{"l:inner/inner"}));
}

TEST_F(DispatchTest, StoppingPropagation) {
    enum class Stop { None, Propagation, Immediate };
    struct Case {
        Stop stop;
        std::vector<std::string> expected;
    };
    // Plain stopping lets the remaining listeners of the same object run and keeps the event from
    // the parents. Immediate stopping also skips "second", which sits on the same object.
    const std::vector<Case> cases = {
        {Stop::None, {"first:inner/inner", "second:inner/inner", "up:outer/inner"}},
        {Stop::Propagation, {"first:inner/inner", "second:inner/inner"}},
        {Stop::Immediate, {"first:inner/inner"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(static_cast<int>(tc.stop));
        log_.clear();
        // The listener reads the current table row by reference, so it must not outlive this round
        // of the loop.
        auto first = inner_->addEventListener("ping", [&](Event& e) {
            logAs("first")(e);
            if (tc.stop == Stop::Propagation) e.stopPropagation();
            if (tc.stop == Stop::Immediate) e.stopImmediatePropagation();
        });
        auto second = inner_->addEventListener("ping", logAs("second"));
        auto up = outer_->addEventListener("ping", logAs("up"));
        Event e("ping", true);
        inner_->dispatchEvent(e);
        EXPECT_EQ(log_, tc.expected);
        // Letting go of a subscription does not end its listener, so each one is cancelled here.
        // Otherwise the next case would log the leftovers of this one too.
        first.cancel();
        second.cancel();
        up.cancel();
    }
}

// b and d share the highest priority, 5, and keep the order in which they were added. a follows
// with 0, and c comes last with -1, although it was added before d.
TEST_F(DispatchTest, HigherPriorityFirstThenOrderAdded) {
    inner_->addEventListener("ping", logAs("a"), {.priority = 0});
    inner_->addEventListener("ping", logAs("b"), {.priority = 5});
    inner_->addEventListener("ping", logAs("c"), {.priority = -1});
    inner_->addEventListener("ping", logAs("d"), {.priority = 5});
    Event e("ping");
    inner_->dispatchEvent(e);
    EXPECT_EQ(log_, (std::vector<std::string>{"b:inner/inner", "d:inner/inner", "a:inner/inner", "c:inner/inner"}));
}

TEST_F(DispatchTest, ChangesDuringADispatchApplyFromTheNextOne) {
    // Declared ahead of the listener that captures it, and filled in only after that listener is
    // in place. This makes "a" run before the listener it cancels.
    rt::Subscription victim;
    bool changed = false;
    inner_->addEventListener("ping", [&](Event& e) {
        logAs("a")(e);
        // The changes are made once. Without the flag the second dispatch would add yet another
        // listener.
        if (changed) return;
        changed = true;
        // This addition has to wait: the new listener first runs in the next dispatch.
        inner_->addEventListener("ping", logAs("added"));
        // The cancelled listener and the keyed one below have not had their turn yet. The removals
        // take hold at once, so neither runs even in the current dispatch, and the log holds "a"
        // alone.
        victim.cancel();
        inner_->removeEventListener("ping", std::string("keyed"));
    });
    victim = inner_->addEventListener("ping", logAs("removed"));
    inner_->addEventListener("ping", logAs("keyed"), {.key = "keyed"});

    Event first("ping");
    inner_->dispatchEvent(first);
    EXPECT_EQ(log_, (std::vector<std::string>{"a:inner/inner"}));
    log_.clear();
    Event second("ping");
    inner_->dispatchEvent(second);
    EXPECT_EQ(log_, (std::vector<std::string>{"a:inner/inner", "added:inner/inner"}));
}

TEST_F(DispatchTest, KeyIsTheListenersIdentity) {
    auto first = inner_->addEventListener("ping", logAs("first"), {.key = "k"});
    auto again = inner_->addEventListener("ping", logAs("again"), {.key = "k"});
    // A key counts per event type, so "k" on another type is a separate listener and outlives the
    // removal of the "ping" one.
    inner_->addEventListener("pong", logAs("other type"), {.key = "k"});
    EXPECT_TRUE(first.active());
    // The first listener stays in place; the second is not swapped in. The returned subscription
    // is how a caller can tell.
    EXPECT_FALSE(again.active()) << "same key twice is a no-op";
    Event e("ping");
    inner_->dispatchEvent(e);
    EXPECT_EQ(log_, (std::vector<std::string>{"first:inner/inner"}));

    EXPECT_TRUE(inner_->removeEventListener("ping", std::string("k")));
    EXPECT_FALSE(inner_->hasEventListener("ping"));
    EXPECT_TRUE(inner_->hasEventListener("pong"));
    // Once the listener has been removed, its key can be used again.
    EXPECT_TRUE(inner_->addEventListener("ping", logAs("re-added"), {.key = "k"}).active());

    // Frame events are driven by the ticker instead of dispatchEvent(), so the rule for repeated
    // keys is checked on that route too. Two calls with one key must count one tick.
    int ticks = 0;
    inner_->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { ++ticks; }, {.key = "k"});
    inner_->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { ++ticks; }, {.key = "k"});
    ctx_.ticker().tick();
    EXPECT_EQ(ticks, 1);
}

TEST_F(DispatchTest, OwnedListenersEndWithTheirOwner) {
    enum class End { Disposed, Released };
    for (End end : {End::Disposed, End::Released}) {
        SCOPED_TRACE(end == End::Disposed ? "disposed" : "released");
        // The owner is not in the display tree, so this local holds the only lasting reference,
        // and resetting it really ends the object.
        auto owner = make<Container>();
        int pings = 0, frames = 0;
        stage().addEventListener("ping", [&](Event&) { ++pings; }, {.owner = owner.get()});
        stage().addEventListener(rt::events::ENTER_FRAME, [&](Event&) { ++frames; }, {.owner = owner.get()});
        Event e("ping");
        stage().dispatchEvent(e);
        ctx_.ticker().tick();
        // Shows that both listeners work while the owner lives; otherwise counters that stay still
        // below would prove nothing.
        ASSERT_EQ(pings, 1);
        ASSERT_EQ(frames, 1);

        // In one round the owner is disposed before the reference goes, in the other it is just
        // released. Both must end its listeners on the stage, which itself lives on.
        if (end == End::Disposed) owner->dispose();
        owner.reset();
        Event again("ping");
        stage().dispatchEvent(again);
        ctx_.ticker().tick();
        // The second dispatch and the second tick reach nobody, so the counters stay at 1.
        EXPECT_EQ(pings, 1);
        EXPECT_EQ(frames, 1);
        EXPECT_FALSE(stage().hasEventListener("ping"));
        EXPECT_FALSE(stage().hasEventListener(rt::events::ENTER_FRAME));
    }
}

// A keyed listener whose owner has ended no longer holds its key: the same key is free
// at once, before any dispatch has swept the dead entry.
TEST_F(DispatchTest, KeyOfAnEndedOwnerIsFreeAtOnce) {
    enum class End { Disposed, Released };
    for (End end : {End::Disposed, End::Released}) {
        // The two types run by different routes, "ping" through dispatchEvent() and frames through
        // the ticker, so each is tried with both ways of ending an owner.
        for (std::string_view type : {std::string_view("ping"), rt::events::ENTER_FRAME}) {
            SCOPED_TRACE(std::string(type) + (end == End::Disposed ? " disposed" : " released"));
            auto gone = make<Container>();
            auto next = make<Container>();
            std::vector<std::string> ran;
            stage().addEventListener(type, [&](Event&) { ran.push_back("gone"); }, {.key = "k", .owner = gone.get()});
            if (end == End::Disposed) gone->dispose();
            gone.reset();
            // Nothing is dispatched between the owner's end and this call. If the dead entry still
            // held "k", the call would be a no-op and the subscription inactive.
            auto sub = stage().addEventListener(type, [&](Event&) { ran.push_back("next"); },
                                                {.key = "k", .owner = next.get()});
            EXPECT_TRUE(sub.active());
            Event e(type);
            if (type == rt::events::ENTER_FRAME) ctx_.ticker().tick();
            else stage().dispatchEvent(e);
            EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
            // The stage outlives this round, while the listener refers to the local vector, so it
            // has to go before the vector does.
            sub.cancel();
        }
    }
}

TEST_F(DispatchTest, OwnerIsKeptAliveWhileItsListenerRuns) {
    auto owner = make<Container>();
    owner->name = "owner";
    rt::WeakRef<Container> weak(owner);
    // The listener resets the very reference that kept its owner alive. The dispatch must hold one
    // of its own until the listener returns, or the name would be read from a destroyed object.
    stage().addEventListener("ping", [&](Event&) {
        owner.reset();  // drops the last outside reference
        ASSERT_FALSE(weak.expired());
        EXPECT_EQ(weak->name, "owner");
    }, {.owner = owner.get()});
    Event e("ping");
    stage().dispatchEvent(e);
    // The hold ends with the dispatch: by now the owner is gone, so nothing has leaked.
    EXPECT_TRUE(weak.expired());
}

TEST_F(DispatchTest, HasEventListenerCoversEnterFrame) {
    EXPECT_FALSE(inner_->hasEventListener(rt::events::ENTER_FRAME));
    EXPECT_FALSE(inner_->hasEventListener("ping"));
    // Frame listeners belong to the object they were added to, although the ticker drives them.
    // The parent must not report its child's listener.
    auto frame = inner_->addEventListener(rt::events::ENTER_FRAME, [](Event&) {});
    auto ping = inner_->addEventListener("ping", [](Event&) {});
    EXPECT_TRUE(inner_->hasEventListener(rt::events::ENTER_FRAME));
    EXPECT_FALSE(outer_->hasEventListener(rt::events::ENTER_FRAME)) << "per object";
    EXPECT_TRUE(inner_->hasEventListener("ping"));
    // Cancelling through the subscription has to update the same books that hasEventListener()
    // reads.
    frame.cancel();
    ping.cancel();
    EXPECT_FALSE(frame.active());
    EXPECT_FALSE(inner_->hasEventListener(rt::events::ENTER_FRAME));
    EXPECT_FALSE(inner_->hasEventListener("ping"));
}

TEST_F(DispatchTest, SubscriptionOutlivesItsDispatcher) {
    rt::Subscription ping, frame;
    {
        // The container lives only in this block, while the subscriptions outside it stay and must
        // notice that it has ended.
        auto temp = make<Container>();
        ping = temp->addEventListener("ping", [](Event&) {});
        frame = temp->addEventListener(rt::events::ENTER_FRAME, [](Event&) {});
        EXPECT_TRUE(ping.active());
        EXPECT_TRUE(frame.active());
    }
    EXPECT_FALSE(ping.active());
    EXPECT_FALSE(frame.active());
    // Cancelling after the dispatcher's end must do nothing, and the tick below must not reach a
    // frame listener of the destroyed container.
    ping.cancel();
    frame.cancel();
    ctx_.ticker().tick();
}

}  // namespace
