/*
 * Keeps the addresses for the chosen portal code and opens them in the browser. The constructor
 * reloads the link config and builds the tables from it; setPortal then copies the code's pages
 * into the address fields and wraps them as requests. getGameLink looks a title up under the
 * current code and falls back on the more-apps request, so setPortal has to run before that
 * request holds anything.
 */
#include "links/URLHandler.h"

#include "links/LinkConfig.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/system/Services.h"

namespace {

// The maker's games site's page of a category; without a category (or a site) the site's
// home page stands in for it.
std::string categoryPage(const links::Config& c, const std::optional<std::string>& category) {
    // With the category "abc" the result is the site's address followed by "abc-games".
    if (!category || category->empty() || c.gamesSite.empty()) return c.gamesSite;
    return c.gamesSite + *category + "-games";
}

}  // namespace

URLHandler::URLHandler() {
    // The reload comes first because GameURL and the tables below copy from the current config.
    links::reloadConfig();
    const links::Config& c = links::config();
    gameURLS = std::make_shared<const GameURL>();
    mksMoreAppsURL_ = categoryPage(c, CATEGORY);
    categoryArray.clear();
    for (const std::string& key : c.categories) {
        CategoryLinks pages;
        // The family's category gets just a PRX page and the others just an MKS page; the other
        // field stays empty.
        if (key == c.familyCategory) pages.PRX = c.familyPage;
        else pages.MKS = categoryPage(c, key);
        categoryArray.emplace_back(key, std::move(pages));
    }
}

void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    const links::Config& c = links::config();
    if (auto p = c.portals.find(portalName); p != c.portals.end()) {
        const links::PortalPages& pages = p->second;
        // MKS takes its more-apps page from the category address, so a moreApps entry under that
        // code has no effect.
        if (portalName == "MKS") {
            if (mksMoreAppsURL_.empty()) mksMoreAppsURL_ = categoryPage(c, CATEGORY);
            playmoregamesURL = mksMoreAppsURL_;
        } else if (pages.moreApps) {
            playmoregamesURL = *pages.moreApps;
        }
        // A page that is present but empty still overwrites the old address, and its request then
        // opens nothing.
        if (pages.mainSite) mainsiteURL = *pages.mainSite;
        if (pages.download) addgamesURL = *pages.download;
        if (pages.social) FBURL = *pages.social;
    }
    siteURL = c.companySite;
    // Requests hold copies of the addresses, so they are rebuilt after the fields have changed.
    playmoregamesURLRequest = {playmoregamesURL};
    addmoreURLRequest = {addgamesURL};
    siteURLRequest = {siteURL};
    mainsiteURLRequest = {mainsiteURL};
    FBURLRequest = {FBURL};
}

void URLHandler::getGameLink(const std::string& gamename) {
    const std::string* address = nullptr;
    if (gameURLS && PORTAL) {
        if (auto row = gameURLS->gamesurls.find(gamename); row != gameURLS->gamesurls.end()) {
            // A known title without a page for this code falls back without a warning; the warning
            // is for titles missing from the catalogue.
            if (auto entry = row->second.find(*PORTAL); entry != row->second.end() && !entry->second.empty())
                address = &entry->second;
        } else {
            rt::Log::warn("links: no catalogue row \"" + gamename + "\"; opening the more-apps page");
        }
    }
    if (address) open(URLRequest{*address});
    else open(playmoregamesURLRequest);
}

void URLHandler::open(const URLRequest& request) {
    if (request.url.empty()) return;
    if (auto* c = rt::Context::currentOrNull()) c->browser().open(request.url);
}

void URLHandler::resetStatics() {
    PORTAL.reset();
    gameURLS.reset();
    playmoregamesURL.clear();
    addgamesURL.clear();
    mainsiteURL.clear();
    FBURL.clear();
    siteURL.clear();
    playmoregamesURLRequest = addmoreURLRequest = mainsiteURLRequest = FBURLRequest = siteURLRequest = {};
    CATEGORY.reset();
    categoryArray.clear();
    mksMoreAppsURL_.clear();
}
