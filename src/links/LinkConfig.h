#pragma once
#include <array>
#include <string_view>

// Every outside address the program knows, in one place. The maker is Quendo
// Entertainment; its learning apps form the "Baby Pimmi" family. Hosts under the
// reserved .example domain stand for the maker's and the partner's websites.
namespace links::config {

// Store and portal codes.
inline constexpr std::string_view GP = "GP";
inline constexpr std::string_view APPS = "APPS";
inline constexpr std::string_view AZS = "AZS";
inline constexpr std::string_view PRX = "PRX";
inline constexpr std::string_view MKS = "MKS";
inline constexpr std::array<std::string_view, 5> kCodes = {GP, APPS, AZS, PRX, MKS};

// The maker's company website: one address for every code.
inline constexpr std::string_view kCompanySite = "https://www.quendo.example/";
// The maker's games website; its category pages are <site><category>-games.
inline constexpr std::string_view kGamesSite = "https://www.quendogames.example/";
inline constexpr std::string_view kPortalFamilyPage = "https://www.kidsportal.example/baby-pimmi-games";

// The pages a code selects. nullptr: the code leaves that address as it was. The MKS
// more-apps page is formed from the category (URLHandler), so its entry here is null.
struct PortalPages {
    std::string_view code;
    const char* moreApps;
    const char* download;
    const char* mainSite;
    const char* social;
};
inline constexpr std::array<PortalPages, 5> kPortalPages = {{
    {GP, "https://play.google.com/store/apps/developer?id=Quendo+Entertainment", nullptr,
     "https://www.quendogames.example/", nullptr},
    {APPS, "https://apps.apple.com/us/developer/quendo-entertainment/id1000000001", nullptr,
     "https://www.quendogames.example/", nullptr},
    {AZS, "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3AQuendo+Entertainment", nullptr,
     "https://www.quendogames.example/", nullptr},
    {PRX, "https://www.kidsportal.example/baby-pimmi-games", "https://www.kidsportal.example/download-games",
     "https://www.kidsportal.example/", "https://social.example/kidsportal"},
    {MKS, nullptr, "https://www.quendogames.example/download/baby-pimmi-games", "https://www.quendogames.example/",
     "https://social.example/quendogames"},
}};

// Category keys, in the table's order; the last one is the product family's.
inline constexpr std::array<std::string_view, 10> kCategories = {
    "doctor", "pet", "baby-care", "grooming", "learning", "preschool", "kids", "party", "adventure", "baby-pimmi"};
inline constexpr std::string_view kFamilyCategory = "baby-pimmi";

// Catalogue rows: a title key and its page under each code; "" is no page there and
// nullptr no entry at all.
struct CatalogueRow {
    std::string_view title;
    const char* gp;
    const char* apps;
    const char* azs;
    const char* prx;
    const char* mks;
};

// Title keys that the parents' area passes.
inline constexpr std::string_view kThisApp = "bpLetterFriends";
inline constexpr std::array<std::string_view, 5> kRelatedApps = {
    "bpNumberFriends", "bpShapesAndColours", "bpAnimalSounds", "bpFirstWords", "bpColouringBook"};

inline constexpr std::array<CatalogueRow, 8> kCatalogue = {{
    {"bpNumberFriends", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.numbers",
     "https://apps.apple.com/us/app/baby-pimmi-number-friends/id1000000011",
     "https://www.amazon.com/dp/B0QUENDO11", "https://www.kidsportal.example/games/number-friends",
     "https://www.quendogames.example/games/number-friends"},
    {"bpShapesAndColours", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.shapes",
     "https://apps.apple.com/us/app/baby-pimmi-shapes-and-colours/id1000000012",
     "https://www.amazon.com/dp/B0QUENDO12", "https://www.kidsportal.example/games/shapes-and-colours",
     "https://www.quendogames.example/games/shapes-and-colours"},
    {"bpAnimalSounds", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.animals",
     "https://apps.apple.com/us/app/baby-pimmi-animal-sounds/id1000000013",
     "https://www.amazon.com/dp/B0QUENDO13", "https://www.kidsportal.example/games/animal-sounds",
     "https://www.quendogames.example/games/animal-sounds"},
    {"bpFirstWords", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.words",
     "https://apps.apple.com/us/app/baby-pimmi-first-words/id1000000014",
     "https://www.amazon.com/dp/B0QUENDO14", "https://www.kidsportal.example/games/first-words",
     "https://www.quendogames.example/games/first-words"},
    {"bpColouringBook", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.colouring",
     "https://apps.apple.com/us/app/baby-pimmi-colouring-book/id1000000015", "",
     "https://www.kidsportal.example/games/colouring-book", "https://www.quendogames.example/games/colouring-book"},
    {"bpLetterFriends", "https://play.google.com/store/apps/details?id=com.quendo.babypimmi.letters", "", "", "", ""},
    // Titles that a store does not carry, and one listed on the stores only.
    {"bpBathTimeBubbles", "", "", "", "https://www.kidsportal.example/games/bath-time-bubbles",
     "https://www.quendogames.example/games/bath-time-bubbles"},
    {"PuzzleTrainJourney", "https://play.google.com/store/apps/details?id=com.quendo.puzzletrain",
     "https://apps.apple.com/us/app/puzzle-train-journey/id1000000021", "", nullptr, nullptr},
}};

}  // namespace links::config
