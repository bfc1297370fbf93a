#pragma once
// A play-with-me challenge as it travels inside a chat message: the stake, its currency, the
// poster's combat power and level, and the code of the room both players meet in.
#include "online/PvPRecords.h"

#include <optional>
#include <string>

struct PWMData {
    static constexpr int ROOM_CODE_LENGTH = 5;
    // Past these a record is no challenge the game offers (a peer's tampered record).
    static constexpr int MAX_GOLD_BET = 1000000;
    static constexpr int MAX_CRYSTAL_BET = 1000;
    static constexpr int MAX_COMBAT = 100000000;
    static constexpr int MAX_LEVEL = 100000;

    int bet = 0;
    BetType betType = BetType::Gold;
    int combat = 0;
    int level = 0;
    std::string roomCode;

    // A new challenge with a room code drawn from the seeded generator.
    static PWMData Create(int bet, BetType betType, int combat, int level);
    // {"bet": 1000, "betType": "Gold", "combat": 52000, "level": 12, "roomCode": "aB3x9"}
    std::string ToJson() const;
    // A record that is not a challenge (not JSON, an unknown currency, a stake of 0 or less or past
    // the limits, a negative or huge combat power, a room code of other length) is refused in the log.
    static std::optional<PWMData> Parse(const std::string& json);
};
