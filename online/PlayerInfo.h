#pragma once
// A ranking row of the tournaments and leaderboards, ordered by wave, highest first.
#include "online/UserBase.h"

#include "engine/FieldCodec.h"

#include <string>

class PlayerInfo : public UserBase {
public:
    std::string id;
    std::string userId;
    std::string nickname;
    int wave = 0;
    std::string maTime;
    std::string countryCode;

    // Negative when this row ranks first: the higher wave first; 1 against nothing. A row of
    // another kind is an error ("Object is not a PlayerInfo", logged) and compares as equal.
    int CompareTo(const UserBase* other) const;

    // Texts "id", "nickname", "maTime" (empty when missing) and "wave" (0 when missing or not an integer).
    static PlayerInfo Parse(const engine::Json& dictionary);
    // {"id", "nickname", "wave" (an integer), "maTime"}.
    engine::Json ToDictionary() const;
};
