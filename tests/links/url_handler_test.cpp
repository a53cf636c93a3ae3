#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "links/GameURL.h"
#include "links/LinkConfig.h"
#include "links/URLHandler.h"
#include "runtime/core/Context.h"
#include "runtime/system/Services.h"
#include "support/Driver.h"

namespace {

namespace cfg = links::config;

const std::string kGpDeveloper = "https://play.google.com/store/apps/developer?id=Quendo+Entertainment";
const std::string kAppleDeveloper = "https://apps.apple.com/us/developer/quendo-entertainment/id1000000001";
const std::string kAmazonBrand = "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3AQuendo+Entertainment";
const std::string kGamesSite = "https://www.quendogames.example/";

class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        URLHandler::resetStatics();
        URLHandler links;
    }
    void TearDown() override { URLHandler::resetStatics(); }

    // The address getGameLink opened for `title` under `code`.
    std::string opened(const std::string& code, const std::string& title) {
        URLHandler::setPortal(code);
        auto& browser = static_cast<rt::RecordingBrowser&>(ctx.browser());
        browser.opened.clear();
        URLHandler::getGameLink(title);
        EXPECT_EQ(browser.opened.size(), 1u) << code << " " << title;
        return browser.opened.empty() ? "" : browser.opened.back();
    }

    testing_support::TempDir dir;
    rt::Context ctx{testing_support::testSettings(dir.path())};
};

TEST_F(LinksTest, EachCodeSelectsItsPagesAndLeavesTheUnsetOnesAsTheyWere) {
    struct Case {
        std::string code, moreApps, download, mainSite, social;
    };
    // In this order: the store codes keep the download and social pages of the code before.
    const Case cases[] = {
        {"GP", kGpDeveloper, "", kGamesSite, ""},
        {"PRX", "https://www.kidsportal.example/baby-pimmi-games", "https://www.kidsportal.example/download-games",
         "https://www.kidsportal.example/", "https://social.example/kidsportal"},
        {"APPS", kAppleDeveloper, "https://www.kidsportal.example/download-games", kGamesSite,
         "https://social.example/kidsportal"},
        {"MKS", kGamesSite, "https://www.quendogames.example/download/baby-pimmi-games", kGamesSite,
         "https://social.example/quendogames"},
        {"AZS", kAmazonBrand, "https://www.quendogames.example/download/baby-pimmi-games", kGamesSite,
         "https://social.example/quendogames"},
        // An unknown code is stored and keeps every page.
        {"XYZ", kAmazonBrand, "https://www.quendogames.example/download/baby-pimmi-games", kGamesSite,
         "https://social.example/quendogames"},
    };
    EXPECT_FALSE(URLHandler::PORTAL.has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        URLHandler::setPortal(c.code);
        EXPECT_EQ(URLHandler::PORTAL, c.code);
        EXPECT_EQ(URLHandler::playmoregamesURLRequest.url, c.moreApps);
        EXPECT_EQ(URLHandler::addmoreURLRequest.url, c.download);
        EXPECT_EQ(URLHandler::mainsiteURLRequest.url, c.mainSite);
        EXPECT_EQ(URLHandler::FBURLRequest.url, c.social);
        EXPECT_EQ(URLHandler::siteURLRequest.url, "https://www.quendo.example/");
    }
}

TEST_F(LinksTest, TitlesOpenTheirPageOrTheMoreAppsPage) {
    struct Case {
        std::string code, title, expected;
    };
    const Case cases[] = {
        {"GP", "bpNumberFriends", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.numbers"},
        {"GP", "bpLetterFriends", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.letters"},
        {"GP", "bpBathTimeBubbles", kGpDeveloper},  // "" under GP
        {"APPS", "bpLetterFriends", kAppleDeveloper},
        {"AZS", "bpLetterFriends", kAmazonBrand},
        {"AZS", "bpColouringBook", kAmazonBrand},
        {"PRX", "PuzzleTrainJourney", "https://www.kidsportal.example/baby-pimmi-games"},  // no PRX entry
        {"MKS", "PuzzleTrainJourney", kGamesSite},
        {"GP", "NoSuchTitleHere", kGpDeveloper},  // a title the catalogue does not hold
    };
    for (const Case& c : cases) EXPECT_EQ(opened(c.code, c.title), c.expected) << c.code << " " << c.title;
}

TEST_F(LinksTest, ConstructingAgainKeepsTheCodeAndTheRequests) {
    URLHandler::setPortal("PRX");
    const auto catalogue = URLHandler::gameURLS;
    const auto more = URLHandler::playmoregamesURLRequest.url;
    URLHandler again;
    EXPECT_EQ(URLHandler::PORTAL, "PRX");
    EXPECT_EQ(URLHandler::playmoregamesURLRequest.url, more);
    EXPECT_NE(URLHandler::gameURLS, catalogue) << "a fresh catalogue";
    EXPECT_EQ(URLHandler::gameURLS->gamesurls, catalogue->gamesurls);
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
    ASSERT_EQ(URLHandler::categoryArray.size(), cfg::kCategories.size());
    for (std::size_t i = 0; i < cfg::kCategories.size(); ++i) {
        const auto& [key, links] = URLHandler::categoryArray[i];
        EXPECT_EQ(key, cfg::kCategories[i]);
        if (key == "baby-pimmi") {
            EXPECT_EQ(links.PRX, "https://www.kidsportal.example/baby-pimmi-games");
            EXPECT_EQ(links.MKS, "");
        } else {
            EXPECT_EQ(links.PRX, "");
            EXPECT_EQ(links.MKS, kGamesSite + key + "-games");
        }
    }
}

TEST(GameURL, CatalogueHoldsWhatItsReaderRelies) {
    const GameURL catalogue;
    for (const auto& [title, row] : catalogue.gamesurls) {
        SCOPED_TRACE(title);
        EXPECT_GE(title.size(), 9u);
        EXPECT_LE(title.size(), 23u);
        for (char ch : title) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch)));
        for (const char* code : {"GP", "APPS", "AZS"}) EXPECT_TRUE(row.count(code)) << code;
        bool anyAddress = false;
        for (const auto& [code, address] : row) {
            EXPECT_TRUE(address.empty() || rt::Browser::isWebAddress(address)) << code << " " << address;
            anyAddress = anyAddress || !address.empty();
        }
        EXPECT_TRUE(anyAddress);
    }
    // The rows the parents' area looks up.
    for (std::string_view title : cfg::kRelatedApps) {
        SCOPED_TRACE(title);
        auto row = catalogue.gamesurls.find(title);
        ASSERT_NE(row, catalogue.gamesurls.end());
        for (const char* code : {"GP", "APPS", "PRX", "MKS"}) EXPECT_FALSE(row->second.at(code).empty()) << code;
    }
    auto own = catalogue.gamesurls.find(cfg::kThisApp);
    ASSERT_NE(own, catalogue.gamesurls.end());
    for (const auto& [code, address] : own->second) EXPECT_EQ(address.empty(), code != "GP") << code;
}

}  // namespace
