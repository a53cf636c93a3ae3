#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unistd.h>

#include "runtime/core/Context.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Ticker.h"
#include "support/TempDir.h"

// A fresh context per test on the virtual 24 fps clock; at the end every RefCounted
// object made during the test must be gone, so a tween or timer that keeps itself (or
// its target) alive after it ended shows up as a leak.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        liveAtStart_ = rt::RefCounted::liveObjects();
        rt::Settings s;
        s.dataDir = dir_.path();
        s.seed = 1;
        s.headless = true;
        context_ = std::make_unique<rt::Context>(s);
    }
    void TearDown() override {
        context_.reset();
        EXPECT_EQ(rt::RefCounted::liveObjects(), liveAtStart_) << "objects outlived the test";
    }

    rt::Ticker& ticker() { return context_->ticker(); }
    rt::Stage& stage() { return context_->stage(); }
    void tick(int n = 1) { ticker().tick(n); }
    // Ticks until the clock reads `n`.
    void tickTo(std::uint64_t n) {
        while (ticker().tickCount() < n) tick();
    }

private:
    std::int64_t liveAtStart_ = 0;
    testing_support::TempDir dir_{"rt_time"};
    std::unique_ptr<rt::Context> context_;
};
