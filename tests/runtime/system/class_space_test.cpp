/*
 * Checks the table of named factories that turns a class name into a fresh display object. One
 * test covers what define() accepts and which definition survives, the other what create() returns
 * and writes to the error slot for a missing name. Both hold a headless Context open while display
 * objects are made.
 */
#include "runtime/system/ClassSpace.h"

#include <gtest/gtest.h>

#include "runtime/core/Context.h"
#include "runtime/display/Container.h"

namespace {

rt::ClassSpace::Factory named(std::string n) {
    return [n] {
        auto c = rt::make<rt::Container>();
        c->name = n;
        return rt::Ref<rt::DisplayObject>(c);
    };
}

TEST(ClassSpace, FirstDefinitionOfANameWins) {
    rt::Context ctx(rt::Settings{.headless = true});
    rt::ClassSpace space;
    EXPECT_TRUE(space.define("Yoppa", named("first"), "Yoppa.so"));
    EXPECT_FALSE(space.define("Yoppa", named("second"), "Other.so"));
    EXPECT_FALSE(space.define("Empty", nullptr, "Yoppa.so"));
    EXPECT_FALSE(space.has("Empty"));
    EXPECT_EQ(space.create("Yoppa")->name, "first");
    // Each create makes a new object.
    EXPECT_NE(space.create("Yoppa").get(), space.create("Yoppa").get());
}

TEST(ClassSpace, UnknownNameGivesNullAndTheErrorText) {
    rt::Context ctx(rt::Settings{.headless = true});
    rt::ClassSpace space;
    space.define("Intro", named("intro"), "Intro.so");
    // Starts non-empty, so the last check proves that a successful create clears the slot rather
    // than leaving it alone.
    std::string error = "stale";
    EXPECT_EQ(space.create("Yoppa", "Yoppa.so", &error), nullptr);
    EXPECT_EQ(error, "Yoppa definition not found in Yoppa.so");
    EXPECT_EQ(space.create("Yoppa"), nullptr) << "no error slot is fine";
    EXPECT_NE(space.create("Intro", "Intro.so", &error), nullptr);
    EXPECT_EQ(error, "");
}

}  // namespace
