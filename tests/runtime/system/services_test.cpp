/*
 * Checks the service classes that stand between the game and the outside world: the web address
 * test, and the browser, dialog and analytics versions that record what they are asked to do. The
 * address rules are a table of inputs and verdicts. The other tests make calls and then compare
 * the public record lists with the captured log, where a refusal or a screen view leaves one line.
 */
#include "runtime/system/Services.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using testing_support::LogCapture;

namespace {

// One row of the table: an address and whether it must count as a web address.
struct Address {
    const char* url;
    bool web;
};

class WebAddressTest : public ::testing::TestWithParam<Address> {};

TEST_P(WebAddressTest, OnlyHttpAndHttpsWithAHostAreWebAddresses) {
    EXPECT_EQ(rt::Browser::isWebAddress(GetParam().url), GetParam().web) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebAddressTest,
    ::testing::Values(Address{"http://example.org", true}, Address{"https://example.org/path?q=1#top", true},
                      Address{"HTTPS://Example.org", true}, Address{"hTtP://a", true},
                      Address{"https://user@host:8080/x", true}, Address{"https://[::1]:80/", true},
                      Address{"https://", false}, Address{"http:///path", false}, Address{"https://:80", false},
                      Address{"https://user@/x", false}, Address{"https://[]/", false},
                      Address{"ftp://example.org", false}, Address{"file:///etc/passwd", false},
                      Address{"mailto:a@b.c", false}, Address{"javascript:alert(1)", false},
                      Address{"example.org", false}, Address{"", false}, Address{" https://example.org", false},
                      Address{"https://exa mple.org", false}, Address{"https://example.org/\n", false},
                      Address{"https://example.org/\x7F", false}, Address{"https://-x; rm -rf ~", false},
                      Address{"httpx://example.org", false}, Address{"http:/example.org", false}));

TEST(RecordingBrowser, OpensWebAddressesAndRefusesTheRestWithALogLine) {
    LogCapture log;
    rt::RecordingBrowser browser;
    EXPECT_TRUE(browser.open("https://example.org"));
    EXPECT_FALSE(browser.open("file:///etc/passwd"));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://example.org"}));
    EXPECT_EQ(browser.refused, (std::vector<std::string>{"file:///etc/passwd"}));
    // The one line belongs to the refusal; opening a good address logs nothing.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(RecordingDialog, KeepsOneQuestionAndAnswersItOnceWithOneOfItsLabels) {
    LogCapture log;
    rt::RecordingDialog dialog;
    std::vector<std::string> answers;
    dialog.ask("Exit", "Leave the game?", "Yes", "No", [&](const std::string& a) { answers.push_back(a); });
    // Refused because the first question is still open. The prefix would show up in answers if
    // this handler were ever called.
    dialog.ask("Other", "Replace it?", "Ok", "Cancel", [&](const std::string& a) { answers.push_back("other " + a); });
    EXPECT_EQ(log.lines.size(), 1u) << "the second question is refused";
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].title, "Exit");
    EXPECT_EQ(dialog.asked[0].no, "No");

    // Ok belongs to the refused question, so it must neither reach a handler nor close the open
    // one.
    EXPECT_FALSE(dialog.answer("Ok")) << "not a label of the open question";
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_TRUE(dialog.answer("No"));
    EXPECT_FALSE(dialog.isOpen());
    // A valid label, but the question has already been answered, so the handler must not run a
    // second time.
    EXPECT_FALSE(dialog.answer("Yes"));
    EXPECT_EQ(answers, (std::vector<std::string>{"No"}));
}

TEST(RecordingDialog, TheAnswerHandlerMayAskTheNextQuestion) {
    rt::RecordingDialog dialog;
    std::vector<std::string> answers;
    dialog.ask("First", "?", "Yes", "No", [&](const std::string& a) {
        answers.push_back(a);
        // Asked while answer() is still on the stack. This works only if the first question counts
        // as closed before its handler runs; otherwise the new one would be refused like any
        // second question.
        dialog.ask("Second", "?", "Yes", "No", [&](const std::string& b) { answers.push_back(b); });
    });
    EXPECT_TRUE(dialog.answer("Yes"));
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_TRUE(dialog.answer("No"));
    EXPECT_EQ(answers, (std::vector<std::string>{"Yes", "No"}));
    // The list is a history: answered questions stay in it.
    EXPECT_EQ(dialog.asked.size(), 2u);
}

TEST(LogAnalytics, RecordsAndLogsScreenViews) {
    LogCapture log;
    rt::LogAnalytics analytics;
    analytics.setup("UA-0");
    analytics.trackScreen("YoppaWelcome");
    EXPECT_EQ(analytics.trackingId, "UA-0");
    EXPECT_EQ(analytics.screens, (std::vector<std::string>{"YoppaWelcome"}));
    // Comparing the whole list also shows that setup() writes no log line of its own.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"screen view: YoppaWelcome"}));
}

}  // namespace
