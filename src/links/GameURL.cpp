#include "links/GameURL.h"

#include "links/LinkConfig.h"

GameURL::GameURL() {
    namespace cfg = links::config;
    for (const cfg::CatalogueRow& r : cfg::kCatalogue) {
        Row row;
        const char* entries[] = {r.gp, r.apps, r.azs, r.prx, r.mks};
        for (std::size_t i = 0; i < cfg::kCodes.size(); ++i)
            if (entries[i]) row.emplace(std::string(cfg::kCodes[i]), entries[i]);
        gamesurls.emplace(std::string(r.title), std::move(row));
    }
}
