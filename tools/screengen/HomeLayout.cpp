#include "tools/screengen/HomeLayout.h"

#include <stdexcept>
#include <string>

namespace screengen {
namespace {

constexpr float BUTTON = 96;
// The edge columns keep their captions on the screen; the ones beside the ship keep theirs clear
// of the edge columns' and of the ship.
constexpr float EDGE_X = 294, EDGE_CAPTION = 132;
constexpr float INNER_X = 172, INNER_CAPTION = 100;

struct Place {
    const char* button;
    float x, y, caption;
};

// Top to bottom, at least 4 pixels between any two buttons or captions. A name takes up to two
// lines, 45 pixels under its button, a countdown 26 more.
constexpr Place PLACES[] = {
    {"Setting", -EDGE_X, 455, EDGE_CAPTION},
    {"Gift", -EDGE_X, 345, EDGE_CAPTION},
    {"StarterPack", -EDGE_X, 235, EDGE_CAPTION},
    {"Sale", -EDGE_X, 82, EDGE_CAPTION},
    {"Boards", -EDGE_X, -97, EDGE_CAPTION},
    {"Achievement", -EDGE_X, -250, EDGE_CAPTION},
    {"Spin", EDGE_X, 455, EDGE_CAPTION},
    {"BossWorld", EDGE_X, 345, EDGE_CAPTION},
    {"BestSale", EDGE_X, 192, EDGE_CAPTION},
    {"DailyGift", EDGE_X, 12, EDGE_CAPTION},
    {"Leaderboard", EDGE_X, -143, EDGE_CAPTION},
    // Beside the ship: short captions only, long words need the edge columns' width.
    {"Event", INNER_X, 187, INNER_CAPTION},
    {"Chest", INNER_X, 10, INNER_CAPTION},
    {"SocialLogin", -INNER_X, 10, INNER_CAPTION},
    {"Nickname", -EDGE_X, -545, EDGE_CAPTION},
    {"Chat", EDGE_X, -545, EDGE_CAPTION},
};

const Place& Find(std::string_view button) {
    for (const Place& p : PLACES)
        if (button == p.button) return p;
    throw std::invalid_argument("the home screen has no place for " + std::string(button));
}

} // namespace

Rect HomeButtonRect(std::string_view button) {
    const Place& p = Find(button);
    return At(p.x, p.y, BUTTON, BUTTON);
}

Rect HomeCaption(std::string_view button, int line) {
    const Place& p = Find(button);
    return line == 0 ? Rect{{0.5f, 0}, {0.5f, 0}, {0, -25}, {p.caption, 40}} : Rect{{0.5f, 0}, {0.5f, 0}, {0, -58}, {p.caption, 26}};
}

} // namespace screengen
