#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "links/GameURL.h"

// The link opener: the current store or portal code and, for it, the maker's pages;
// opens a catalogue title's page or the more-apps page. All state is class-level, one
// per program; constructing an object only rebuilds the tables.
class URLHandler {
public:
    // An address prepared for opening; empty opens nothing.
    struct URLRequest {
        std::string url;
    };
    // A category's pages on the partner portal and on the maker's games website.
    struct CategoryLinks {
        std::string PRX, MKS;
    };

    // Fresh catalogue, category table and MKS more-apps address; PORTAL and the
    // prepared requests stay as they are.
    URLHandler();

    // Selects the code ("GP", "APPS", "AZS", "PRX", "MKS") and its pages. Any other code
    // is stored and keeps the pages as they were.
    static void setPortal(const std::string& portalName);
    // Opens the title's page for the current code, or the code's more-apps page where
    // the catalogue has none (also for a title it does not hold).
    static void getGameLink(const std::string& gamename);

    // Null until the first setPortal.
    static inline std::optional<std::string> PORTAL;
    static inline std::shared_ptr<const GameURL> gameURLS;
    static inline std::string playmoregamesURL, addgamesURL, mainsiteURL, FBURL, siteURL;
    static inline URLRequest playmoregamesURLRequest, addmoreURLRequest, mainsiteURLRequest, FBURLRequest,
        siteURLRequest;
    // The category of the MKS more-apps page; set by no part of the program.
    static inline std::optional<std::string> CATEGORY;
    static inline std::vector<std::pair<std::string, CategoryLinks>> categoryArray;

    // Program-start values (tests).
    static void resetStatics();

private:
    static void open(const URLRequest& request);
    // The MKS more-apps page, formed from CATEGORY at construction.
    static inline std::string mksMoreAppsURL_;
};
