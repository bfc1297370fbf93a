#pragma once
// A leaderboard row ordered by score, highest first.
#include "online/UserBase.h"

#include <string>

class TopPlayerInfo : public UserBase {
public:
    std::string id;
    std::string userId;
    std::string nickname;
    int score = 0;
    int totalMatchs = 0;
    std::string countryCode;

    // Negative when this row ranks first; a row of another kind is an error
    // ("Object is not a TopPlayerInfo", logged) and compares as equal.
    int CompareTo(const UserBase* other) const;
};
