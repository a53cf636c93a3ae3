#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every outside address the program knows, read from one data file (<assets>/links.json)
// when the link opener is constructed. Each address is checked as it is read: one that is
// not an http(s) address is dropped with a log line naming its key and counts as "" (no
// page). A missing or unreadable file leaves every address empty: links open nothing.
namespace links {

// Store and portal codes, in the catalogue's column order.
inline constexpr std::string_view kCodes[] = {"GP", "APPS", "AZS", "PRX", "MKS"};

// The pages a code selects; an absent entry leaves that address as it was.
struct PortalPages {
    std::optional<std::string> moreApps, download, mainSite, social;
};

struct Config {
    using Row = std::map<std::string, std::string, std::less<>>;

    std::string companySite;                 // one address for every code
    std::string gamesSite;                   // its category pages are <site><category>-games
    std::map<std::string, PortalPages, std::less<>> portals;
    std::vector<std::string> categories;     // in the table's order
    std::string familyCategory;              // the product family's category key
    std::string familyPage;                  // the portal's page of the family's games
    std::map<std::string, std::string, std::less<>> socialPages;  // by the clip's class name
    std::string thisApp;                     // catalogue title of this app
    std::vector<std::string> relatedApps;    // titles of the five related learning apps
    std::map<std::string, Row, std::less<>> catalogue;  // title, then code, to an address or ""

    // The page of a social clip or button, "" when it has none.
    const std::string& socialPage(std::string_view clip) const;
    // Title key of related app n (1..5), "" when there is none.
    const std::string& relatedApp(int n) const;
};

// Reads a config file; problems are logged and what is readable is kept.
Config loadConfig(const std::string& path);
// The file the program reads: links.json in the context's assets folder.
std::string configPath();

// The config the link opener read last (empty before the first read).
const Config& config();
// Reads configPath() again and makes it the current config.
void reloadConfig();

}  // namespace links
