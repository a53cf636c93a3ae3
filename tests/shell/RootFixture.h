#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/core/Context.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Stage.h"
#include "runtime/store/LocalStore.h"
#include "runtime/time/Ticker.h"
#include "shell/Yoppa.h"
#include "support/Driver.h"

// A fresh run: new context and data folder, the statics at their program-start values.
// Every object made during the test, by it or by the fixtures over this one, is gone once
// the fixture is.
class FreshRun : public ::testing::Test {
protected:
    ~FreshRun() override {
        endRun();
        EXPECT_EQ(rt::RefCounted::liveObjects(), liveAtStart_) << "objects outlived the test";
    }
    void SetUp() override { startRun(); }
    void TearDown() override { endRun(); }

    void startRun(std::uint64_t seed = 1) {
        endRun();
        resetGameStatics();
        ctx = std::make_unique<rt::Context>(testing_support::testSettings(dir.path(), seed));
    }
    // Ends the run as the program does at exit: every store is written.
    void endRun() {
        if (root) root = nullptr;
        if (ctx) ctx->stores().flushAll();
        ctx.reset();
    }
    // A root on the stage, constructed (stores loaded) and optionally started.
    Yoppa& makeRoot() {
        root = rt::make<Yoppa>();
        ctx->stage().addChild(root);
        return *root;
    }
    rt::LocalStore& store(const char* name) { return ctx->stores().open(name); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) ctx->ticker().tick();
    }

    const std::int64_t liveAtStart_ = rt::RefCounted::liveObjects();
    testing_support::TempDir dir;
    std::unique_ptr<rt::Context> ctx;
    rt::Ref<Yoppa> root;
};
