#pragma once
// The server announcement the announcement popup shows (GAMESTATE::Mes holds one).
#include <string>

struct Message {
    std::string Content;
    std::string Url;
    // Not 0: the popup offers a button that opens Url.
    int type = 0;
};
