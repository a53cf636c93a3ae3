// Ownership across the tick: objects dropped inside their own handlers, disposal
// silencing a tree, and memory coming back. Meant to run under ASan.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerInput.h"
#include "runtime/time/Ticker.h"
#include "support/ContextFixture.h"
#include "support/TempDir.h"

namespace {

using rt::Clip;
using rt::Container;
using rt::make;
using rt::Ref;
using rt::WeakRef;

using testing_support::TempDir;

// For the teardown test, which builds its own context instead of using the fixture's.
rt::Settings testSettings(const TempDir& d) { return rt::Settings{.dataDir = d.path(), .seed = 1, .headless = true}; }

class LifetimeTest : public testing_support::ContextTest {
};

// The rectangle is drawn at x, y inside the shape, whose own position is left alone. The filled
// area gives the pointer something to hit.
Ref<rt::Shape> square(double x, double y, double size) {
    auto s = make<rt::Shape>();
    s->graphics.beginFill(0x3366CC);
    s->graphics.drawRect(x, y, size, size);
    s->graphics.endFill();
    return s;
}

enum class Handler { Click, EnterFrame, FrameScript };

// The victim disposes itself, then keeps using itself: that must be safe until the
// handler returns, and its memory must be gone once the tick ends.
TEST_F(LifetimeTest, ObjectDisposedInItsOwnHandlerLivesUntilTheTickEnds) {
    // Each round reaches the same self-disposal by a different route through the tick: pointer
    // input, the enter-frame event, or a frame script.
    for (Handler kind : {Handler::Click, Handler::EnterFrame, Handler::FrameScript}) {
        SCOPED_TRACE(static_cast<int>(kind));
        WeakRef<Clip> weak;
        bool handled = false;
        {
            auto victim = make<Clip>(3);
            victim->name = "victim";
            victim->addChild(square(0, 0, 100));
            weak = victim;
            // Holds the victim by plain pointer, so the closure adds no reference of its own. What
            // keeps the object usable after dispose() is the tick, and that is what the checks
            // inside rely on.
            auto suicide = [&handled, &weak, self = victim.get()] {
                self->dispose();
                EXPECT_TRUE(self->isDisposed());
                EXPECT_EQ(self->parent(), nullptr);
                EXPECT_EQ(self->name, "victim");
                // Disposal detaches the object from its parent at once but leaves its own children
                // in place while the handler is still running.
                EXPECT_EQ(self->numChildren(), 1);
                EXPECT_FALSE(weak.expired());
                handled = true;
            };
            switch (kind) {
                case Handler::Click:
                    victim->addEventListener(rt::PointerEvent::CLICK, [suicide](rt::Event&) { suicide(); });
                    break;
                case Handler::EnterFrame:
                    victim->addEventListener(rt::events::ENTER_FRAME, [suicide](rt::Event&) { suicide(); });
                    break;
                // A clip is born on frame 1 and runs that frame's script in its first tick, so the
                // single tick below is enough for this route too.
                case Handler::FrameScript: victim->addFrameScript(1, suicide); break;
            }
            // From the end of this block the stage holds the victim, because the local reference
            // goes out of scope.
            stage().addChild(victim);
        }
        // Press and release in the same tick make a click, and the point lies inside the 100 by
        // 100 square. The other two rounds get the same input and have no listener for it.
        ctx_.pointer().queuePress({50, 50});
        ctx_.pointer().queueRelease({50, 50});
        ticker().tick();
        EXPECT_TRUE(handled);
        EXPECT_TRUE(weak.expired()) << "released at the end of the tick";
    }
}

// Handlers that hold their own tree must not keep a disposed tree alive.
TEST_F(LifetimeTest, DisposedTreeIsFreedDespiteHandlersHoldingIt) {
    WeakRef<Container> weakHost;
    WeakRef<rt::DisplayObject> weakSpanChild;
    {
        auto host = make<Container>();
        weakHost = host;
        auto clip = make<Clip>(4);
        host->addChild(clip);
        // This and the next three lines each store a strong reference to host inside something
        // that host owns, directly or through clip. Counting alone could not free such a cycle, so
        // dispose() has to let go of the stored functions.
        host->addEventListener("ping", [host](rt::Event&) {});
        host->addEventListener(rt::events::ENTER_FRAME, [host](rt::Event&) {});
        clip->addFrameScript(2, [host] {});
        clip->place(1, 4, [host]() -> Ref<rt::DisplayObject> { return make<Container>(); });
        // The span 1 to 4 includes the clip's starting frame, so the placed child exists already,
        // before any tick.
        weakSpanChild = WeakRef<rt::DisplayObject>(clip->getChildAt(0));
        stage().addChild(host);
    }
    ticker().tick(2);
    // Shows that the stage kept the tree alive so far, so the expiry below is the work of
    // dispose().
    ASSERT_FALSE(weakHost.expired());
    weakHost->dispose();
    // Memory of an object disposed between ticks is released at the end of the next one.
    ticker().tick();
    EXPECT_TRUE(weakHost.expired());
    EXPECT_TRUE(weakSpanChild.expired());
}

TEST_F(LifetimeTest, DisposeSilencesEverythingTheTreeOwns) {
    std::vector<std::string> ran;
    auto host = make<Container>();
    auto kid = make<Container>();
    auto anim = make<Clip>(10);
    host->addChild(kid);
    kid->addChild(anim);
    stage().addChild(host);
    auto outsider = make<Container>();  // not in the tree
    stage().addChild(outsider);

    kid->addEventListener("ping", [&](rt::Event&) { ran.push_back("own listener"); });
    host->addEventListener("ping", [&](rt::Event&) { ran.push_back("ancestor listener"); });
    kid->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { ran.push_back("enter frame"); });
    // One script on each of the ten frames, so whichever frame the clip enters or jumps to leaves
    // a trace.
    for (int f = 1; f <= 10; ++f) anim->addFrameScript(f, [&] { ran.push_back("frame script"); });
    // The listener sits on outsider, but its owner is kid. Disposing the tree has to remove it
    // even though outsider itself stays alive.
    outsider->addEventListener("ping", [&](rt::Event&) { ran.push_back("owned elsewhere"); }, {.owner = kid.get()});
    outsider->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { ran.push_back("owned enter frame"); },
                               {.owner = anim.get()});
    // 10 ms ahead is less than one tick, so the timer fires in the very next one. It belongs to
    // anim and must die with it.
    auto armTimer = [&] { ticker().addDue(ticker().timeMs() + 10, [&] { ran.push_back("timer"); }, anim.get()); };
    // Sets off every hook once, giving eight entries. The tick yields four: the timer, kid's
    // enter-frame listener, the one owned by anim, and a frame script. The bubbling ping yields
    // two, on kid and on host. The ping at outsider yields one, and the jump to frame 5 runs one
    // more script.
    auto provoke = [&] {
        armTimer();
        ticker().tick();
        rt::Event ping("ping", true);
        kid->dispatchEvent(ping);
        rt::Event ping2("ping");
        outsider->dispatchEvent(ping2);
        anim->gotoAndStop(5);
    };

    // The clip's birth tick is spent here, so the tick inside provoke() makes it advance.
    ticker().tick();
    ran.clear();
    provoke();
    ASSERT_EQ(ran.size(), 8u) << "every hook runs while the tree is alive";
    ran.clear();

    host->dispose();
    // Read after the disposal, so the comparison below covers just what the ticks and the jump do
    // to a dead clip.
    const int frame = anim->currentFrame();
    provoke();
    ticker().tick(3);
    EXPECT_EQ(ran, std::vector<std::string>{});
    EXPECT_EQ(anim->currentFrame(), frame);
    EXPECT_FALSE(anim->isPlaying());
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(host.get()), static_cast<rt::DisplayObject*>(kid.get()),
                                 static_cast<rt::DisplayObject*>(anim.get())}) {
        EXPECT_TRUE(o->isDisposed());
        EXPECT_FALSE(o->hasEventListener("ping"));
        EXPECT_FALSE(o->hasEventListener(rt::events::ENTER_FRAME));
        // Listening on a disposed object is allowed but has no effect: the handle that comes back
        // is inactive.
        EXPECT_FALSE(o->addEventListener("ping", [&](rt::Event&) { ran.push_back("late"); }).active());
    }
    EXPECT_FALSE(outsider->hasEventListener("ping"));
    EXPECT_FALSE(outsider->hasEventListener(rt::events::ENTER_FRAME));
}

TEST(LifetimeTeardown, EveryObjectIsFreedWithTheContext) {
    // A difference is compared, not zero, so objects already alive elsewhere in the process do not
    // matter.
    const auto before = rt::RefCounted::liveObjects();
    {
        // Declared first and so destroyed last: the local references go first, then the context
        // with whatever it still holds, and then the folder.
        TempDir dir;
        rt::Context ctx(testSettings(dir));
        auto& stage = ctx.stage();
        auto host = make<Container>();
        auto clip = make<Clip>(6);
        // After three ticks the clip stands on frame 3, inside the span 2 to 4, so a placed child
        // is alive when the context goes down.
        clip->place(2, 4, [] () -> Ref<rt::DisplayObject> { return make<Clip>(3); });
        clip->addFrameScript(3, [host] {});  // the host holds the clip that holds the host
        host->addChild(clip);
        host->addEventListener("ping", [host](rt::Event&) {});
        clip->addEventListener(rt::events::ENTER_FRAME, [clip](rt::Event&) {});
        stage.addChild(host);
        auto backstage = make<Container>();
        backstage->addChild(make<Clip>(5));
        // Gives the ticker a root outside the stage, which the context's destruction has to
        // release as well.
        ctx.ticker().keepLive(backstage.get());
        auto dropped = make<Container>();
        stage.addChild(dropped);
        ctx.ticker().tick(3);
        dropped->dispose();  // disposed between ticks: still in the graveyard
        // Guards against an empty success: objects must really be alive here for the equal count
        // below to mean anything.
        EXPECT_GT(rt::RefCounted::liveObjects(), before);
    }
    EXPECT_EQ(rt::RefCounted::liveObjects(), before);
}

}  // namespace
