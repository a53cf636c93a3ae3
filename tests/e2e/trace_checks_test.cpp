// The trace readers the whole-program checks stand on: loops outliving their screens and
// the stores as the flushes wrote them.
#include <gtest/gtest.h>

#include "support/TraceChecks.h"

namespace {

using testing_support::traceLines;

// Feeds short handwritten traces to the two readers and compares what they report. The loop check
// is run case by case, each with its own list of expected problems; the store reader takes one
// trace line by line and is asked for its values at the end. Order matters in both, since a sound
// belongs to the screen that was newest when it began and a later store line overrides an earlier
// one.
TEST(TraceChecks, ALoopMustStopByTheEndOfTheTickThatRemovesItsScreen) {
    struct Case {
        const char* what;
        const char* trace;
        // Empty when the trace must pass without a report.
        std::vector<std::string> problems;
    };
    // A problem carries the tick of the removal, not that of the late stop: LaughSound stopped in
    // tick 6 is reported at tick 5, when YPStep1 went. BoatSound is still playing when YPStep2
    // goes in tick 9, yet it is reported just once, against the screen it began under.
    const std::vector<Case> cases = {
        {"stopped in the removing tick", "tick 1 screen made YPStep1\ntick 2 sound play LaughSound 0.4\n"
                                         "tick 5 screen removed YPStep1\ntick 5 sound stop LaughSound 0.4\n", {}},
        {"stopped a tick late", "tick 1 screen made YPStep1\ntick 2 sound play LaughSound 0.4\n"
                                "tick 5 screen removed YPStep1\ntick 6 sound stop LaughSound 0.4\n",
         {"tick 5: LaughSound outlives YPStep1"}},
        {"never stopped, reported once", "tick 1 screen made YPStep1\ntick 2 sound play BoatSound 0.5\n"
                                         "tick 5 screen removed YPStep1\ntick 5 screen made YPStep2\n"
                                         "tick 9 screen removed YPStep2\n",
         {"tick 5: BoatSound outlives YPStep1"}},
        {"stop all", "tick 1 screen made YPStep1\ntick 2 sound play LaughSound 0.4\ntick 4 sound stopall \n"
                     "tick 5 screen removed YPStep1\n", {}},
        {"music plays on", "tick 1 screen made YPStep1\ntick 2 sound play IngameSound11 0.3\n"
                           "tick 5 screen removed YPStep1\n", {}},
        {"a sound that ends by itself", "tick 1 screen made YPStep1\ntick 2 sound play AmazingSound 0.8\n"
                                        "tick 5 screen removed YPStep1\n", {}},
        {"the newest screen owns it", "tick 1 screen made YPSelectionScreen\ntick 2 screen made GiftShowcase\n"
                                      "tick 3 sound play LaughSound 0.4\ntick 4 screen removed GiftShowcase\n",
         {"tick 4: LaughSound outlives GiftShowcase"}},
        {"an older screen's removal", "tick 1 screen made YPWelcome\ntick 2 screen made ActivityScreen\n"
                                      "tick 3 sound play RattleSound 1\ntick 4 screen removed YPWelcome\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing_support::loopsOutlivingScreens(traceLines(c.trace)), c.problems) << c.what;
}

TEST(TraceChecks, WrittenStoresFollowTheFlushesLines) {
    testing_support::WrittenStores w;
    // The first line has no tick and the flush line names no key, so neither may change a value.
    // The last line mentions a_2s under sound, which must not count as a store write.
    for (const auto& l : traceLines("noise\ntick 3 store flush starinfodata\ntick 3 store wrote starinfodata a_1s \"true\"\n"
                                    "tick 3 store wrote eachgamedata starA 1\ntick 4 store wrote eachgamedata starA 2\n"
                                    "tick 5 store erased starinfodata a_1s\ntick 6 sound play a_2s 1\n"))
        w.apply(l);
    // The second write of starA replaces the first, and the value is compared as text.
    EXPECT_EQ(w.value("eachgamedata", "starA"), "2");
    // Written in tick 3 and erased in tick 5, so the key must read as absent, not as its old
    // value.
    EXPECT_EQ(w.value("starinfodata", "a_1s"), std::nullopt);
    EXPECT_EQ(w.value("starinfodata", "a_2s"), std::nullopt);
}

}  // namespace
