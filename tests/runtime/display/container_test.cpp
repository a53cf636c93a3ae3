// The display list: child order, moves between containers, ancestors, paths and the
// stage events that reach every descendant.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "support/ContextFixture.h"
#include "support/LogCapture.h"

namespace {

using rt::Container;
using rt::DisplayObject;
using rt::make;
using rt::Ref;


Ref<Container> named(const char* n) {
    auto c = make<Container>();
    c->name = n;
    return c;
}

// Names run from index 0, the bottom, to the top, with one space between them, so "c a b" means c
// lies lowest. A container without children gives an empty string.
std::string order(const Container& c) {
    std::string s;
    for (auto& k : c.children()) s += (s.empty() ? "" : " ") + k->name;
    return s;
}

class ContainerTest : public testing_support::ContextTest {
protected:
    // Logs "<type> <name>" whenever one of the stage events reaches o.
    void record(DisplayObject& o) {
        // The lambda captures the object behind the reference o, not the parameter, so it stays
        // valid after record() returns. The object and the fixture must still exist when the event
        // arrives.
        for (auto type : {rt::events::ADDED_TO_STAGE, rt::events::REMOVED_FROM_STAGE})
            o.addEventListener(type, [this, &o](rt::Event& e) {
                // The name is read when the event arrives, so a rename after record() would show
                // in the log.
                log_.push_back(std::string(e.type() == rt::events::ADDED_TO_STAGE ? "added " : "removed ") + o.name);
            });
    }
    // Shared by the listeners that record() adds. Tests clear it between steps so that each
    // expectation sees the events of one step.
    std::vector<std::string> log_;
};

TEST_F(ContainerTest, ChildOrderTopBottomRaiseAndMoves) {
    auto box = named("box");
    auto a = named("a"), b = named("b"), c = named("c");
    box->addChild(a);
    box->addChild(b);
    // Inserting at 0 pushes a and b up by one: "a b" becomes "c a b".
    box->addChildAt(c, 0);
    EXPECT_EQ(order(*box), "c a b") << "index 0 is the bottom";
    box->raiseToTop(c.get());
    EXPECT_EQ(order(*box), "a b c");
    // a is already a child here, so the call reorders instead of adding a second entry. The count
    // below therefore stays at 3.
    box->addChild(a);
    EXPECT_EQ(order(*box), "b c a") << "adding a child again moves it to the top";
    EXPECT_EQ(box->numChildren(), 3);

    auto other = named("other");
    // Adding to a new parent takes b out of box by itself; no removeChild() call is needed first.
    other->addChild(b);
    EXPECT_EQ(order(*box), "c a") << "a child has one parent";
    EXPECT_EQ(b->parent(), other.get());

    // Lookups that fail answer with -1 or null. The object b still exists and has a parent, but
    // that parent is other, so box treats it as a stranger.
    EXPECT_EQ(box->getChildIndex(b.get()), -1);
    EXPECT_EQ(box->getChildAt(5), nullptr);
    EXPECT_EQ(box->removeChild(b.get()), nullptr) << "not its child: nothing happens";
    EXPECT_EQ(box->removeChildAt(-1), nullptr);
    EXPECT_EQ(b->parent(), other.get());

    // A container never holds itself or its own ancestor.
    testing_support::ErrorCapture errors;
    // box already holds a, so this call would close a loop, and the next one would make box its
    // own child. Both are refused and leave the tree as it was: box keeps "c a" and has no parent.
    a->addChild(box);
    box->addChild(box);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(order(*box), "c a");
    // The two refused calls together leave one error line.
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(ContainerTest, AncestorsPathsAndContainment) {
    // stage > launcher > root > host > step > pannel > pannel2 > btnHome
    std::vector<Ref<Container>> chain;
    for (const char* n : {"launcher", "root", "host", "step", "pannel", "pannel2", "btnHome"}) {
        chain.push_back(named(n));
        // Links the newest container under the one before it. The first name has no predecessor,
        // hence the size check.
        if (chain.size() > 1) chain[chain.size() - 2]->addChild(chain.back());
    }
    DisplayObject* btn = chain.back().get();
    EXPECT_EQ(btn->ancestor(0), btn);
    EXPECT_EQ(btn->ancestor(1)->name, "pannel2");
    // ancestor(n) climbs n parents from the object itself. With seven names in the chain, btnHome
    // is 0 and launcher is 6, so 7 runs off the top.
    EXPECT_EQ(btn->ancestor(6)->name, "launcher");
    EXPECT_EQ(btn->ancestor(7), nullptr) << "off stage: the launcher is the top";
    EXPECT_EQ(btn->root()->name, "launcher");
    EXPECT_EQ(btn->stage(), nullptr);

    // Putting the top of the chain on the stage adds one level for the whole branch: ancestor(7)
    // turns from null into the stage, and 8 is now the first step too far.
    stage().addChild(chain[0]);
    EXPECT_EQ(btn->ancestor(7), &stage());
    EXPECT_EQ(btn->ancestor(8), nullptr);
    EXPECT_EQ(btn->stage(), &stage());

    // Index 3 of the chain is step. The paths below start at its children, so its own name is not
    // part of them.
    Container& step = *chain[3];
    EXPECT_EQ(step.findPath("pannel.pannel2.btnHome"), btn);
    EXPECT_EQ(step.findPath("pannel.btnHome"), nullptr) << "paths follow children, not descendants";
    // The path goes one name beyond the last container, which has no children, so the whole lookup
    // fails instead of returning the deepest match.
    EXPECT_EQ(step.findPath("pannel.pannel2.btnHome.more"), nullptr);
    EXPECT_EQ(step.childAs<rt::Clip>("pannel"), nullptr) << "a container is not a clip";
    EXPECT_NE(step.childAs<Container>("pannel"), nullptr);

    EXPECT_TRUE(step.contains(btn));
    EXPECT_TRUE(step.contains(&step)) << "a container contains itself";
    // chain[2] is host, the parent of step. Containment looks downwards, so an ancestor is not
    // contained.
    EXPECT_FALSE(step.contains(chain[2].get()));
    EXPECT_FALSE(step.contains(nullptr));
}

TEST_F(ContainerTest, StageEventsReachEveryDescendantOnlyWhenTheStageChanges) {
    auto host = named("host");
    auto step = named("step");
    auto tile = named("tile");
    host->addChild(step);
    step->addChild(tile);
    // The listeners go on after the three are linked but before any of them is on the stage, so
    // the log starts empty and the first entries come from the stage change below.
    for (DisplayObject* o : {host.get(), step.get(), tile.get()}) record(*o);

    auto backstage = named("backstage");
    backstage->addChild(host);
    EXPECT_TRUE(log_.empty()) << "off-stage moves are no stage change";

    stage().addChild(host);
    EXPECT_EQ(log_, (std::vector<std::string>{"added host", "added step", "added tile"})) << "parent first";
    log_.clear();
    // host is on the stage before and after this call, so neither a removal nor an addition is
    // reported, although the call goes through addChild() again.
    stage().addChild(host);
    EXPECT_TRUE(log_.empty()) << "raising on the stage is no stage change";

    stage().removeChild(host.get());
    EXPECT_EQ(log_, (std::vector<std::string>{"removed host", "removed step", "removed tile"}));
    log_.clear();

    // A handler may change the tree while the event walks it.
    stage().addChild(host);
    // Drops the three "added" entries that putting host back has just logged.
    log_.clear();
    // This listener comes after the one from record(), so "removed step" is logged before tile is
    // taken out. The walk must then cope with a child list that has changed under it: tile is no
    // longer below step and gets no event.
    step->addEventListener(rt::events::REMOVED_FROM_STAGE, [&](rt::Event&) { step->removeChild(tile.get()); });
    stage().removeChild(host.get());
    EXPECT_EQ(log_, (std::vector<std::string>{"removed host", "removed step"}));
    EXPECT_EQ(tile->parent(), nullptr);
}

// Taking a child off its old parent runs its REMOVED_FROM_STAGE listeners before the move
// ends; a child one places elsewhere stays there, one placed in the new parent takes the asked
// place, and no tree ever lists a child whose parent is another, or comes to hold its own
// ancestor.
TEST_F(ContainerTest, AChildPlacedAgainWhileBeingTakenOffKeepsOneParent) {
    // What the child's listener does while box->addChild(kid) is still in progress.
    enum class Listener { PutsItElsewhere, PutsItInTheNewParent, PutsTheNewParentInIt };
    struct Case {
        Listener listener;
        const char* parent;  // the child's parent at the end ("" none)
        const char* box;     // the new parent's children
        // The names that the third container holds at the end.
        const char* other;
    };
    // In the first row other gets the child and box keeps only x. In the second the listener asks
    // for index 0, but the outer addChild() has the last word and puts kid on top, giving "x kid".
    // In the third kid holds box by then, so adding kid to box would close a loop, and kid ends
    // without a parent.
    for (const Case& c : {Case{Listener::PutsItElsewhere, "other", "x", "kid"},
                          Case{Listener::PutsItInTheNewParent, "box", "x kid", ""},
                          Case{Listener::PutsTheNewParentInIt, "", "x", ""}}) {
        SCOPED_TRACE(int(c.listener));
        auto old = named("old"), box = named("box"), other = named("other"), kid = named("kid");
        box->addChild(named("x"));
        stage().addChild(old);
        old->addChild(kid);
        // l is a copy of the case's choice, while the containers are captured by reference and so
        // must outlive the listener.
        kid->addEventListener(rt::events::REMOVED_FROM_STAGE, [&, l = c.listener](rt::Event&) {
            switch (l) {
                case Listener::PutsItElsewhere: other->addChild(kid); break;
                case Listener::PutsItInTheNewParent: box->addChildAt(kid, 0); break;
                case Listener::PutsTheNewParentInIt: kid->addChild(box); break;
            }
        });
        testing_support::LogCapture log;
        // old is on the stage and box is not, so this move takes kid off the stage and runs the
        // listener before kid is placed in box.
        box->addChild(kid);
        EXPECT_EQ(kid->parent() ? kid->parent()->name : "", c.parent);
        EXPECT_EQ(order(*box), c.box);
        EXPECT_EQ(order(*other), c.other);
        EXPECT_EQ(old->numChildren(), 0);
        // An addition that is given up leaves one log line. In the second case the move still
        // succeeds, so nothing is logged.
        EXPECT_EQ(log.lines.size(), c.listener == Listener::PutsItInTheNewParent ? 0u : 1u);
        // The containers hold references to their children, and in the third case kid holds box.
        // Emptying them lets this round's objects go before the locals that the listener refers to
        // disappear.
        box->removeChildren();
        kid->removeChildren();
        other->removeChildren();
    }
}

TEST_F(ContainerTest, RemoveChildrenGoesFirstToLast) {
    auto holder = named("pimmiMC");
    for (const char* n : {"a", "b", "c"}) {
        auto k = named(n);
        record(*k);
        // k goes out of scope with each round. From here on the holder keeps the child alive,
        // which the listener from record() depends on.
        holder->addChild(k);
    }
    stage().addChild(holder);
    // Adding the holder has logged "added" for each child; only the removals matter below.
    log_.clear();
    holder->removeChildren();
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(log_, (std::vector<std::string>{"removed a", "removed b", "removed c"}));
}

}  // namespace

namespace {
// A game class deriving from a runtime one is still that runtime class.
class GameClip : public rt::Clip {
public:
    GameClip() : rt::Clip(3) {}
};
}  // namespace

// dynamic_cast supplies the expected answer, so no table of class relations has to be kept here.
// Each object is asked for six types, which covers matches, base classes and mismatches. A new
// display class belongs in the list of objects and in the checks.
TEST_F(ContainerTest, ObjectAsAnswersLikeDynamicCast) {
    std::vector<Ref<DisplayObject>> objects = {make<DisplayObject>(), make<Container>(), make<rt::Clip>(),
                                               make<GameClip>(), make<rt::Stage>(), make<rt::Shape>(),
                                               make<rt::Text>(), make<rt::Bitmap>()};
    for (auto& o : objects) {
        // Dereferencing makes typeid report the object's real class instead of DisplayObject, so a
        // failure names the class it happened with.
        SCOPED_TRACE(typeid(*o).name());
        DisplayObject* p = o.get();
        EXPECT_EQ(rt::objectAs<Container>(p), dynamic_cast<Container*>(p));
        EXPECT_EQ(rt::objectAs<rt::Clip>(p), dynamic_cast<rt::Clip*>(p));
        EXPECT_EQ(rt::objectAs<rt::Stage>(p), dynamic_cast<rt::Stage*>(p));
        EXPECT_EQ(rt::objectAs<rt::Shape>(p), dynamic_cast<rt::Shape*>(p));
        EXPECT_EQ(rt::objectAs<rt::Text>(p), dynamic_cast<rt::Text*>(p));
        EXPECT_EQ(rt::objectAs<rt::Bitmap>(p), dynamic_cast<rt::Bitmap*>(p));
    }
    // The cast gives the null pointer a static type, as a caller's variable would have. Null in
    // must give null out.
    EXPECT_EQ(rt::objectAs<Container>(static_cast<DisplayObject*>(nullptr)), nullptr);
}
