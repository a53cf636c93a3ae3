// The re-entrancy rules every callback list in the runtime relies on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/CallbackList.h"

namespace {

using List = rt::CallbackList<std::function<void()>>;

// Checks what a pass over a callback list does when its own callbacks change that list. Each test
// fills a list with closures that append to a local string or bump a counter, runs it with runAll,
// and compares the trace and what is left. The closures capture the list by reference, so they can
// add, remove, clear or start another pass while forEach is still on the stack.
void runAll(List& l) {
    l.forEach([](auto& e) { e.payload(); });
}

TEST(CallbackListTest, OrderByPriorityThenInsertion) {
    List l;
    std::string out;
    l.add([&] { out += "a"; });
    l.add([&] { out += "b"; }, 2);
    l.add([&] { out += "c"; }, -1);
    // Shares priority 2 with b, so it runs after b but ahead of a, which has the default priority;
    // c at -1 comes last.
    l.add([&] { out += "d"; }, 2);
    runAll(l);
    EXPECT_EQ(out, "bdac");
}

TEST(CallbackListTest, AddAndRemoveDuringAPass) {
    List l;
    std::string out;
    std::uint64_t later = 0;
    bool first = true;
    l.add([&] {
        out += "a";
        if (!first) return;
        first = false;
        l.add([&] { out += "+new"; });
        // Captured by reference because the id is only known once the later add() has returned,
        // which is still before the first pass.
        l.remove(later);
    });
    later = l.add([&] { out += "+later"; });
    runAll(l);
    EXPECT_EQ(out, "a") << "added: next pass; removed: not even later in this one";
    EXPECT_EQ(l.size(), 2u);
    out.clear();
    runAll(l);
    EXPECT_EQ(out, "a+new");
}

TEST(CallbackListTest, RemovingTheRunningEntryLetsItFinish) {
    List l;
    std::string out;
    std::uint64_t id = 0;
    std::string captured = "still here";
    id = l.add([&, captured] {
        l.remove(id);
        out += captured;  // the payload must outlive its removal
    });
    runAll(l);
    EXPECT_EQ(out, "still here");
    EXPECT_TRUE(l.empty());
}

TEST(CallbackListTest, NestedPasses) {
    List l;
    std::string out;
    std::uint64_t c = 0;
    int depth = 0;
    l.add([&] {
        out += "a";
        if (depth++ == 0) {
            runAll(l);  // inner pass sees a, b, c
            // By now the trace is "a" + "abc"; the outer pass goes on with b, finds c removed, and
            // ends at "aabcb". The raised depth keeps the inner a from starting a third pass.
            l.remove(c);
        }
    });
    l.add([&] { out += "b"; });
    c = l.add([&] { out += "c"; });
    runAll(l);
    EXPECT_EQ(out, "aabcb") << "removal in the inner pass applies to the outer one";
    EXPECT_EQ(l.size(), 2u);
}

TEST(CallbackListTest, KeysAndClear) {
    List l;
    int runs = 0;
    EXPECT_NE(l.add([&] { ++runs; }, 0, "k"), 0u);
    EXPECT_EQ(l.add([&] { runs += 100; }, 0, "k"), 0u);
    ASSERT_NE(l.find("k"), nullptr);
    EXPECT_TRUE(l.removeKey("k"));
    EXPECT_EQ(l.find("k"), nullptr);
    EXPECT_NE(l.add([&] { ++runs; }, 0, "k"), 0u) << "a key is free again once removed";

    // Priority 5 puts this ahead of the keyed entry, so runs stops at 1.
    l.add([&] {
        ++runs;
        l.clear();
    }, 5);
    runAll(l);
    EXPECT_EQ(runs, 1) << "clear() during a pass stops the rest of it";
    EXPECT_TRUE(l.empty());
}

}  // namespace
