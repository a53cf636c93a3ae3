#include "links/URLHandler.h"

#include "links/LinkConfig.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/system/Services.h"

namespace cfg = links::config;

namespace {

const cfg::PortalPages* pagesOf(const std::string& code) {
    for (const cfg::PortalPages& p : cfg::kPortalPages)
        if (p.code == code) return &p;
    return nullptr;
}

std::string mksCategoryPage(const std::optional<std::string>& category) {
    // Without a category the site's home page stands in for the category page.
    if (!category || category->empty()) return std::string(cfg::kGamesSite);
    return std::string(cfg::kGamesSite) + *category + "-games";
}

}  // namespace

URLHandler::URLHandler() {
    gameURLS = std::make_shared<const GameURL>();
    mksMoreAppsURL_ = mksCategoryPage(CATEGORY);
    categoryArray.clear();
    for (std::string_view key : cfg::kCategories) {
        CategoryLinks links;
        if (key == cfg::kFamilyCategory) links.PRX = std::string(cfg::kPortalFamilyPage);
        else links.MKS = std::string(cfg::kGamesSite) + std::string(key) + "-games";
        categoryArray.emplace_back(std::string(key), std::move(links));
    }
}

void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    if (const cfg::PortalPages* p = pagesOf(portalName)) {
        if (p->code == cfg::MKS) {
            if (mksMoreAppsURL_.empty()) mksMoreAppsURL_ = mksCategoryPage(CATEGORY);
            playmoregamesURL = mksMoreAppsURL_;
        } else {
            playmoregamesURL = p->moreApps;
        }
        mainsiteURL = p->mainSite;
        if (p->download) addgamesURL = p->download;
        if (p->social) FBURL = p->social;
    }
    siteURL = std::string(cfg::kCompanySite);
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
