#pragma once
// The friend card and the friends strip, as the level map's nodes open them. Friends come with the
// social features: the card shows nothing, and the strip is not in this version yet (its first
// opening says so).
#include "state/SharedRecords.h"

#include <string>
#include <vector>

class UIFriendLeaderboard {
public:
    static void Show(const User&, const std::string& /*avatar*/, bool /*isUser*/, const std::string& /*rankGlobal*/,
                     const std::string& /*rankCountry*/) {}
};

class GroupFriendsView {
public:
    static void Show(const std::vector<User>& friends);
};
