#pragma once
#include <map>
#include <string>

// The app catalogue: title key, then store or portal code, to the title's page there
// ("" where it has none). Filled by the constructor from the link config and never changed
// afterwards.
class GameURL {
public:
    using Row = std::map<std::string, std::string, std::less<>>;

    GameURL();

    std::map<std::string, Row, std::less<>> gamesurls;
};
