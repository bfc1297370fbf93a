#pragma once
// A player of the all-tournament board, ordered by total score, highest first.
#include "online/UserBase.h"

#include <string>

class TopPlayerInfo : public UserBase {
public:
    std::string id;
    std::string userId;
    std::string nickname;
    int score = 0;
    int totalMatchs = 1;
    std::string countryCode;

    TopPlayerInfo() = default;
    TopPlayerInfo(std::string id_, std::string nickname_, std::string userId_, std::string countryCode_)
        : id(std::move(id_)), userId(std::move(userId_)), nickname(std::move(nickname_)), countryCode(std::move(countryCode_)) {}

    // Negative when this row ranks first; 1 against nothing; a row of another kind is an error
    // ("Object is not a TopPlayerInfo", logged) and compares as equal.
    int CompareTo(const UserBase* other) const override;
    // Reads "id", "nickname", "score" and "totalMatchs".
    TopPlayerInfo& Parse(const engine::Json& dictionary) override;
    // Writes "id", "nickname" and "score": the match count is the board's to keep.
    engine::Json ToDictionary() const override;

    static TopPlayerInfo FromDictionary(const engine::Json& dictionary) {
        TopPlayerInfo p;
        p.Parse(dictionary);
        return p;
    }
};
