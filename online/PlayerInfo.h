#pragma once
// A player of a tournament: best wave and its match time. The detail's list of them is its ranking,
// highest wave first.
#include "online/UserBase.h"

#include <string>

class PlayerInfo : public UserBase {
public:
    std::string id;     // the player's local id
    std::string userId; // social id, may be empty
    std::string nickname;
    int wave = 0;
    std::string maTime; // mm:ss
    std::string countryCode;

    PlayerInfo() = default;
    PlayerInfo(std::string id_, std::string userId_, std::string nickname_, int wave_, std::string maTime_)
        : id(std::move(id_)), userId(std::move(userId_)), nickname(std::move(nickname_)), wave(wave_), maTime(std::move(maTime_)) {}

    // Negative when this row ranks first: the higher wave first, equal waves equal whatever their
    // times; 1 against nothing. A row of another kind is an error ("Object is not a PlayerInfo",
    // logged) and compares as equal.
    int CompareTo(const UserBase* other) const override;
    // Texts "id", "nickname", "maTime" (empty when missing) and "wave" (0 when missing or not a number).
    PlayerInfo& Parse(const engine::Json& dictionary) override;
    // {"id", "nickname", "wave" (an integer), "maTime"}: the social id and the country stay out.
    engine::Json ToDictionary() const override;

    static PlayerInfo FromDictionary(const engine::Json& dictionary) {
        PlayerInfo p;
        p.Parse(dictionary);
        return p;
    }
};
