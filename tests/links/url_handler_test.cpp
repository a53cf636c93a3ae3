/*
 * Checks how URLHandler picks web addresses for each portal code and how it treats a config it
 * cannot use. The fixture writes a JSON config into a temporary assets directory, clears the
 * handler's static state and constructs a handler, which loads the file. Tests then set a code and
 * read the static requests, or ask for a title's link and read what the recording browser noted.
 * Because the state is static, codes and pages carry over from call to call within a test, so the
 * order of calls matters. The last test skips the fixture and checks the shipped config directly.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "links/GameURL.h"
#include "links/LinkConfig.h"
#include "links/URLHandler.h"
#include "runtime/core/Context.h"
#include "runtime/system/Services.h"
#include "support/Driver.h"
#include "support/LogCapture.h"

namespace {

// These four repeat addresses from kTestConfig below, so a change to one side needs the same
// change on the other.
const std::string kGpDeveloper = "https://play.store.example/dev/quendo";
const std::string kAppleDeveloper = "https://apps.store.example/dev/quendo";
const std::string kAmazonBrand = "https://shop.example/s?brand=quendo";
const std::string kGamesSite = "https://games.example/";

// A small config of the form the program reads.
const char* kTestConfig = R"json({
  "companySite": "https://quendo.example/",
  "gamesSite": "https://games.example/",
  "portals": {
    "GP":   {"moreApps": "https://play.store.example/dev/quendo", "mainSite": "https://games.example/"},
    "APPS": {"moreApps": "https://apps.store.example/dev/quendo", "mainSite": "https://games.example/"},
    "AZS":  {"moreApps": "https://shop.example/s?brand=quendo", "mainSite": "https://games.example/"},
    "PRX":  {"moreApps": "https://portal.example/family", "download": "https://portal.example/download",
             "mainSite": "https://portal.example/", "social": "https://friends.example/portal"},
    "MKS":  {"download": "https://games.example/download", "mainSite": "https://games.example/",
             "social": "https://friends.example/quendo"}
  },
  "categories": ["doctor", "pet", "baby-care", "grooming", "learning", "preschool", "kids", "party", "adventure",
                 "baby-pimmi"],
  "familyCategory": "baby-pimmi",
  "familyPage": "https://portal.example/family",
  "socialPages": {"Symbol72_751": "https://friends.example/quendo", "Symbol68_745": "javascript:alert(1)"},
  "thisApp": "bpThisAppHere",
  "relatedApps": ["bpRelatedOne"],
  "catalogue": {
    "bpRelatedOne":  {"GP": "https://play.store.example/one", "APPS": "https://apps.store.example/one",
                      "AZS": "", "PRX": "https://portal.example/one", "MKS": "https://games.example/one"},
    "bpThisAppHere": {"GP": "https://play.store.example/this", "APPS": "", "AZS": "", "PRX": "", "MKS": ""},
    "bpStoresOnly":  {"GP": "https://play.store.example/stores", "APPS": "", "AZS": ""},
    "bpBadEntries":  {"GP": "file:///etc/passwd", "APPS": "https://", "AZS": "-https://shop.example/x",
                      "PRX": "https://portal.example/a b", "MKS": 42}
  }
})json";

class LinksTest : public ::testing::Test {
protected:
    // The order matters: constructing the handler loads links.json, so the file must be in place
    // first. The reset comes before it because the code and the requests survive construction and
    // would otherwise leak in from an earlier test.
    void SetUp() override {
        writeConfig(kTestConfig);
        URLHandler::resetStatics();
        URLHandler links;
    }
    void TearDown() override { URLHandler::resetStatics(); }

    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before anything reads it. Opening it truncates, so a test can call this again to
    // replace the config.
    void writeConfig(const std::string& body) {
        std::ofstream(assets.path() + "/links.json") << body;
        ctx.settings().assetsDir = assets.path();
    }

    // The address getGameLink opened for `title` under `code`, "" when nothing opened.
    std::string opened(const std::string& code, const std::string& title) {
        URLHandler::setPortal(code);
        // Cleared after the code is set, so that what is recorded afterwards comes from this one
        // request.
        browser().opened.clear();
        URLHandler::getGameLink(title);
        EXPECT_LE(browser().opened.size(), 1u) << code << " " << title;
        return browser().opened.empty() ? "" : browser().opened.back();
    }
    // The cast is unchecked and depends on the test context supplying a RecordingBrowser.
    rt::RecordingBrowser& browser() { return static_cast<rt::RecordingBrowser&>(ctx.browser()); }

    // The declaration order counts: ctx is built from dir.path(), so dir must come before it.
    // Destruction runs in reverse, so the context goes while both directories still exist.
    testing_support::TempDir dir, assets;
    rt::Context ctx{testing_support::testSettings(dir.path())};
};

TEST_F(LinksTest, EachCodeSelectsItsPagesAndLeavesTheUnsetOnesAsTheyWere) {
    struct Case {
        std::string code, moreApps, download, mainSite, social;
    };
    // In this order: the store codes keep the download and social pages of the code before.
    const Case cases[] = {
        {"GP", kGpDeveloper, "", kGamesSite, ""},
        {"PRX", "https://portal.example/family", "https://portal.example/download", "https://portal.example/",
         "https://friends.example/portal"},
        {"APPS", kAppleDeveloper, "https://portal.example/download", kGamesSite, "https://friends.example/portal"},
        {"MKS", kGamesSite, "https://games.example/download", kGamesSite, "https://friends.example/quendo"},
        {"AZS", kAmazonBrand, "https://games.example/download", kGamesSite, "https://friends.example/quendo"},
        // An unknown code is stored and keeps every page.
        {"XYZ", kAmazonBrand, "https://games.example/download", kGamesSite, "https://friends.example/quendo"},
    };
    // Construction in SetUp selects no code; the value stays empty until setPortal is called.
    EXPECT_FALSE(URLHandler::PORTAL.has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        URLHandler::setPortal(c.code);
        EXPECT_EQ(URLHandler::PORTAL, c.code);
        EXPECT_EQ(URLHandler::playmoregamesURLRequest.url, c.moreApps);
        EXPECT_EQ(URLHandler::addmoreURLRequest.url, c.download);
        EXPECT_EQ(URLHandler::mainsiteURLRequest.url, c.mainSite);
        EXPECT_EQ(URLHandler::FBURLRequest.url, c.social);
        // The company site comes from the top level of the config, not from a portal's entry, so
        // it is the same under each code.
        EXPECT_EQ(URLHandler::siteURLRequest.url, "https://quendo.example/");
    }
}

// Three different gaps lead to the same fallback: an empty address, a missing code in the title's
// row, and a missing title. MKS has no moreApps entry in the test config, so its fallback is the
// games site.
TEST_F(LinksTest, TitlesOpenTheirPageOrTheMoreAppsPage) {
    struct Case {
        std::string code, title, expected;
    };
    const Case cases[] = {
        {"GP", "bpRelatedOne", "https://play.store.example/one"},
        {"MKS", "bpRelatedOne", "https://games.example/one"},
        {"AZS", "bpRelatedOne", kAmazonBrand},             // "" under AZS
        {"GP", "bpThisAppHere", "https://play.store.example/this"},
        {"APPS", "bpThisAppHere", kAppleDeveloper},
        {"PRX", "bpStoresOnly", "https://portal.example/family"},  // no PRX entry
        {"MKS", "bpStoresOnly", kGamesSite},
        {"GP", "NoSuchTitleHere", kGpDeveloper},  // a title the catalogue does not hold
    };
    // Every row sets its own code, and each code used here replaces the more-apps page, so these
    // rows do not depend on their order.
    for (const Case& c : cases) EXPECT_EQ(opened(c.code, c.title), c.expected) << c.code << " " << c.title;
}

// bpBadEntries holds one kind of bad value per code: a file scheme, a scheme with no host, a
// leading dash, a space inside the address, and a number in place of a string. Each must end up as
// an empty string under its key, not as a missing key.
TEST_F(LinksTest, AddressesThatAreNotWebPagesAreDroppedAtLoadWithTheirKey) {
    // The capture has to start before the construction, because the warnings are issued while the
    // file loads.
    testing_support::WarningCapture warnings;
    URLHandler again;
    const GameURL::Row& bad = URLHandler::gameURLS->gamesurls.at("bpBadEntries");
    // Looks for the full key path, such as catalogue.bpBadEntries.GP, in any captured line, so
    // neither the order nor the number of warnings matters.
    for (const char* code : {"GP", "APPS", "AZS", "PRX", "MKS"}) {
        EXPECT_EQ(bad.at(code), "") << code;
        bool named = false;
        for (const std::string& line : warnings.lines)
            named = named || line.find(std::string("catalogue.bpBadEntries.") + code) != std::string::npos;
        EXPECT_TRUE(named) << code;
    }
    // One bad social entry does not cost its neighbour: the script address yields an empty page
    // while the other clip keeps its own.
    EXPECT_EQ(links::config().socialPage("Symbol68_745"), "");
    EXPECT_EQ(links::config().socialPage("Symbol72_751"), "https://friends.example/quendo");
    // A dropped entry counts as no page there.
    EXPECT_EQ(opened("GP", "bpBadEntries"), kGpDeveloper);
    EXPECT_TRUE(browser().refused.empty()) << "nothing unchecked reaches the opener";
}

TEST_F(LinksTest, WithoutAReadableFileLinksOpenNothing) {
    // A valid object above the size limit is not read at all.
    const std::string huge = "{\"thisApp\": \"x\"" + std::string(std::size_t(1) << 20, ' ') + "}";
    // The bodies are an empty file, text that is not JSON, JSON that is not an object, and the
    // oversized object. The last has 1,048,576 spaces plus 16 other characters, 1,048,592 bytes in
    // all. Spaces before the closing brace are legal JSON, so only the size can rule it out.
    for (const std::string& body : {std::string(), std::string("not json"), std::string("[1, 2]"), huge}) {
        // Cuts the trace short, so a failure on the huge body does not print a megabyte.
        SCOPED_TRACE(body.substr(0, 20));
        writeConfig(body);
        testing_support::WarningCapture warnings;
        // Without this reset the code and pages from the good config in SetUp would still be set,
        // and a link could open.
        URLHandler::resetStatics();
        URLHandler links;
        URLHandler::setPortal("GP");
        // Counted after setPortal as well, so choosing a code with no loaded portals must not add
        // a second warning.
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(opened("GP", "bpRelatedOne"), "");
    }
    // Now the file cannot even be opened. The captures inside the loop have ended, so the count
    // below covers this load alone.
    ctx.settings().assetsDir = assets.path() + "/missing";
    testing_support::WarningCapture warnings;
    URLHandler links;
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(opened("GP", "bpRelatedOne"), "");
}

TEST_F(LinksTest, ConstructingAgainKeepsTheCodeAndTheRequests) {
    URLHandler::setPortal("PRX");
    const auto catalogue = URLHandler::gameURLS;
    const auto more = URLHandler::playmoregamesURLRequest.url;
    URLHandler again;
    EXPECT_EQ(URLHandler::PORTAL, "PRX");
    EXPECT_EQ(URLHandler::playmoregamesURLRequest.url, more);
    // The catalogue is a new object with equal contents, so a handle taken before a construction
    // does not follow later ones.
    EXPECT_NE(URLHandler::gameURLS, catalogue) << "a fresh catalogue";
    EXPECT_EQ(URLHandler::gameURLS->gamesurls, catalogue->gamesurls);
    // Still ten after two constructions: the table is refilled, not appended to, which would give
    // twenty.
    EXPECT_EQ(URLHandler::categoryArray.size(), 10u);
}

TEST_F(LinksTest, MksMoreAppsPageFollowsTheCategoryWhenOneIsSet) {
    URLHandler::setPortal("MKS");
    EXPECT_EQ(URLHandler::playmoregamesURL, kGamesSite) << "no category: the site's home page";
    URLHandler::CATEGORY = "learning";
    URLHandler links;
    URLHandler::setPortal("MKS");
    EXPECT_EQ(URLHandler::playmoregamesURL, kGamesSite + "learning-games");
}

TEST_F(LinksTest, CategoryTableHasItsTenKeysInOrder) {
    const std::vector<std::string> keys = {"doctor", "pet",  "baby-care", "grooming",  "learning",
                                           "preschool", "kids", "party",  "adventure", "baby-pimmi"};
    // An assertion, not an expectation, because the loop indexes the table by the length of keys.
    ASSERT_EQ(URLHandler::categoryArray.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& [key, pages] = URLHandler::categoryArray[i];
        EXPECT_EQ(key, keys[i]);
        if (key == "baby-pimmi") {
            EXPECT_EQ(pages.PRX, "https://portal.example/family");
            EXPECT_EQ(pages.MKS, "");
        } else {
            EXPECT_EQ(pages.PRX, "");
            EXPECT_EQ(pages.MKS, kGamesSite + key + "-games");
        }
    }
}

// The file the program ships.
TEST(LinkConfig, ShippedFileHoldsWhatItsReadersRely) {
    testing_support::WarningCapture warnings;
    const links::Config c = links::loadConfig(std::string(TEST_SOURCE_DIR) + "/assets/links.json");
    // No warnings means that loading dropped nothing from the shipped file.
    EXPECT_TRUE(warnings.lines.empty());
    ASSERT_EQ(c.relatedApps.size(), 5u);
    EXPECT_EQ(c.categories.size(), 10u);
    for (const auto& [title, row] : c.catalogue) {
        SCOPED_TRACE(title);
        EXPECT_GE(title.size(), 9u);
        EXPECT_LE(title.size(), 23u);
        // The cast is needed because isalpha is undefined for negative char values.
        for (char ch : title) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch)));
        // The three store codes must be present as keys even when their address is empty; PRX and
        // MKS may be left out of a row.
        for (const char* code : {"GP", "APPS", "AZS"}) EXPECT_TRUE(row.count(code)) << code;
        bool anyAddress = false;
        for (const auto& [code, address] : row) {
            // Every host is a reserved example domain.
            EXPECT_TRUE(address.empty() || address.find(".example/") != std::string::npos) << address;
            anyAddress = anyAddress || !address.empty();
        }
        EXPECT_TRUE(anyAddress);
    }
    for (const std::string& title : c.relatedApps) {
        SCOPED_TRACE(title);
        auto row = c.catalogue.find(title);
        // Stops here if the title is absent, since the next line dereferences the iterator.
        ASSERT_NE(row, c.catalogue.end());
        // AZS is left out on purpose: a related app may have no address there.
        for (const char* code : {"GP", "APPS", "PRX", "MKS"}) EXPECT_FALSE(row->second.at(code).empty()) << code;
    }
    auto own = c.catalogue.find(c.thisApp);
    ASSERT_NE(own, c.catalogue.end());
    // One comparison covers both directions: the GP address must be filled and each other one in
    // the row must be empty.
    for (const auto& [code, address] : own->second) EXPECT_EQ(address.empty(), code != "GP") << code;
    // The parents' area's social button, the second network's logo and the MKS social page are one page.
    EXPECT_EQ(c.socialPage("Symbol72_751"), *c.portals.at("MKS").social);
    // An empty page fails too, since the search finds nothing in it.
    for (const char* clip : {"Symbol68_745", "Symbol69_747", "Symbol71_749", "Symbol72_751", "Symbol73_753"})
        EXPECT_NE(c.socialPage(clip).find(".example/"), std::string::npos) << clip;
}

}  // namespace
