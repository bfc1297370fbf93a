#pragma once
// A player on the versus boards, and the rank badge.
#include <string>

enum class PvPBadge { None = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4, Diamond = 5 };

struct PvPRankUser {
    std::string id;       // local ranking id
    std::string nickname;
    std::string userId;   // social id
    int pvpPoint = 0;
    int stars = 0;        // 1-3 within a badge, 0 at level 0
    int rank = 0;         // place on a board
    PvPBadge badge = PvPBadge::None;

    PvPRankUser() = default;
    PvPRankUser(std::string id_, std::string nickname_, std::string userId_, int pvpPoint_, int stars_, PvPBadge badge_)
        : id(std::move(id_)), nickname(std::move(nickname_)), userId(std::move(userId_)), pvpPoint(pvpPoint_),
          stars(stars_), badge(badge_) {}
};
