/*
 * Makes challenge records, writes them as JSON and reads them back. Parse treats its text as
 * foreign input: it checks shape, fields, stake, power, level and room code in turn, and the first
 * failure logs an error and returns nothing, so a caller never gets a half-filled record.
 */
#include "online/PWMData.h"

#include "core/StringUtils.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"

#include <cstring>

using engine::Json;

PWMData PWMData::Create(int bet, BetType betType, int combat, int level) {
    return {bet, betType, combat, level, StringUtils::RandomString(ROOM_CODE_LENGTH)};
}

std::string PWMData::ToJson() const {
    Json j{{"bet", bet}, {"betType", ToString(betType)}, {"combat", combat}, {"level", level}, {"roomCode", roomCode}};
    return j.dump();
}

std::optional<PWMData> PWMData::Parse(const std::string& json) {
    // Parsing without exceptions yields a discarded value for bad text, which the object test then
    // refuses.
    Json j = Json::parse(json, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Error("a challenge that is no challenge record was refused");
        return std::nullopt;
    }
    PWMData d;
    try {
        d.bet = engine::data::Require<int>(j, "bet");
        std::string type = engine::data::Require<std::string>(j, "betType");
        if (type == "Gold") d.betType = BetType::Gold;
        else if (type == "Crystal") d.betType = BetType::Crystal;
        else {
            engine::Log::Error("a challenge in the unknown currency '{}' was refused", type);
            return std::nullopt;
        }
        d.combat = engine::data::Require<int>(j, "combat");
        // The one optional field: a record without a level reads as level 0.
        d.level = engine::data::Get<int>(j, "level", 0);
        d.roomCode = engine::data::Require<std::string>(j, "roomCode");
    } catch (const engine::DataError& e) {
        engine::Log::Error("a challenge record was refused: field '{}': {}", e.key, e.what());
        return std::nullopt;
    }
    // The limit depends on the currency, so the type must be known by now: a stake of 1001 passes
    // in gold and is refused in crystals.
    int maxBet = d.betType == BetType::Crystal ? MAX_CRYSTAL_BET : MAX_GOLD_BET;
    if (d.bet <= 0 || d.bet > maxBet) {
        engine::Log::Error("a challenge with the stake {} was refused", d.bet);
        return std::nullopt;
    }
    if (d.combat < 0 || d.combat > MAX_COMBAT || d.level < 0 || d.level > MAX_LEVEL) {
        engine::Log::Error("a challenge with combat power {} and level {} was refused", d.combat, d.level);
        return std::nullopt;
    }
    bool codeOk = d.roomCode.size() == static_cast<size_t>(ROOM_CODE_LENGTH);
    // strchr also finds the terminating zero of the alphabet, so a zero character in the code has
    // to be ruled out separately.
    for (char c : d.roomCode) codeOk = codeOk && c != 0 && std::strchr(StringUtils::ALPHABET, c);
    if (!codeOk) {
        engine::Log::Error("a challenge with the room code '{}' was refused", d.roomCode);
        return std::nullopt;
    }
    return d;
}
