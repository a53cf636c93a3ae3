#pragma once
#include <gtest/gtest.h>

#include "runtime/core/Context.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerInput.h"
#include "runtime/time/Ticker.h"
#include "support/TempDir.h"

namespace testing_support {

// A headless context of seed 1 over a fresh data folder, for tests of the runtime's parts.
class ContextTest : public ::testing::Test {
protected:
    rt::Stage& stage() { return ctx_.stage(); }
    rt::Ticker& ticker() { return ctx_.ticker(); }
    rt::PointerInput& pointer() { return ctx_.pointer(); }

    TempDir dir_;
    rt::Context ctx_{rt::Settings{.dataDir = dir_.path(), .seed = 1, .headless = true}};
};

}  // namespace testing_support
