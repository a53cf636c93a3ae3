// The trace of store flushes: each flush, then what it changed since the store's last flush.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/core/Context.h"
#include "runtime/store/LocalStore.h"
#include "support/TempDir.h"

namespace {

TEST(StoreTrace, AFlushTellsTheKeysItChangedAsJson) {
    testing_support::TempDir dir;
    rt::Context ctx{rt::Settings{.dataDir = dir.path(), .seed = 1, .headless = true}};
    rt::HeadlessRunner runner{ctx};
    // The temporary file is deleted when it is closed. Tracing starts before the store is opened,
    // so the first flush is recorded.
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    runner.traceTo(out);
    rt::LocalStore& s = ctx.stores().open("progress");
    s.set("count", 1);
    s.set("flag", "true");
    s.set("gift", false);
    s.set("none", rt::StoreValue{});
    ASSERT_TRUE(s.flush());
    s.set("count", 2);
    s.set("gift", false);  // unchanged: no line
    s.erase("flag");
    s.set("text", "a \"b\"");
    ASSERT_TRUE(s.flush());
    // A stream that was written to must be flushed or repositioned before it is read.
    std::fflush(out);
    std::rewind(out);
    std::string text;
    // The int keeps EOF distinct from every byte value.
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    // The runner never runs here, so each line carries tick 0. The first flush lists all four new
    // keys, the second only the differences, with the erased key after the written ones even
    // though it was erased before "text" was set.
    EXPECT_EQ(text,
              "tick 0 store flush progress\n"
              "tick 0 store wrote progress count 1\n"
              "tick 0 store wrote progress flag \"true\"\n"
              "tick 0 store wrote progress gift false\n"
              "tick 0 store wrote progress none null\n"
              "tick 0 store flush progress\n"
              "tick 0 store wrote progress count 2\n"
              "tick 0 store wrote progress text \"a \\\"b\\\"\"\n"
              "tick 0 store erased progress flag\n");
}

}  // namespace
