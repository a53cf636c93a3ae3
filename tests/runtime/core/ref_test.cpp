// Intrusive references, weak references and the live-object count.
#include <gtest/gtest.h>

#include "runtime/core/Ref.h"

namespace {

// Exercises counted and weak references on a small object whose destructor bumps a counter owned
// by the test, which shows the moment of destruction. That counter must outlive the object. The
// live-object count is compared with a reading taken at the start of the test, not with zero,
// since other objects may be alive.
class Thing : public rt::RefCounted {
public:
    explicit Thing(int* destroyed = nullptr) : destroyed_(destroyed) {}
    int value = 7;

protected:
    ~Thing() override {
        if (destroyed_) ++*destroyed_;
    }

private:
    int* destroyed_;
};

class Special : public Thing {};

TEST(RefTest, LastStrongReferenceFreesTheObject) {
    const auto before = rt::RefCounted::liveObjects();
    int destroyed = 0;
    {
        auto a = rt::make<Thing>(&destroyed);
        rt::Ref<Thing> b = a;
        EXPECT_EQ(a->refCount(), 2u);
        EXPECT_EQ(rt::RefCounted::liveObjects(), before + 1);
        // Drops the count from 2 to 1; b keeps the object until the block closes.
        a.reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(rt::RefCounted::liveObjects(), before);
}

TEST(RefTest, WeakRefReadsNullOnceTheObjectIsGone) {
    rt::WeakRef<Thing> weak, copy;
    {
        auto strong = rt::make<Thing>();
        weak = strong;
        copy = weak;
        EXPECT_EQ(weak.get(), strong.get());
        EXPECT_EQ(weak.lock()->value, 7);
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(copy.lock());
    rt::WeakRef<Thing> late = copy;  // copying a dead weak reference is fine too
    EXPECT_TRUE(late.expired());
}

TEST(RefTest, RefCastChecksTheType) {
    rt::Ref<Thing> plain = rt::make<Thing>();
    // Both variables have the static type Ref<Thing>, so the cast can only tell them apart by the
    // object's real type.
    rt::Ref<Thing> special = rt::make<Special>();
    EXPECT_FALSE(rt::refCast<Special>(plain));
    auto s = rt::refCast<Special>(special);
    ASSERT_TRUE(s);
    // The cast shares the object with special instead of copying it, hence 2.
    EXPECT_EQ(s->refCount(), 2u);
}

}  // namespace
