#pragma once
// Readers of the wave data files. Every file is one JSON array of rows in spawn order:
//   "DataEnemy/<name>"        enemy rows (health, score, drop, fire, shield, kind)
//   "DataEnemy/Paths/<name>"  flight rows, one per enemy row with the same index
//   "DataRockWave/<name>"     falling rocks
//   "DataEnemy/Attacks/<name>" optional: what the wave gives each enemy row beyond the mode's rules
//                             ({"weapon": name, "move": "dive"|"teleport"|"fly", "chance": percent})
// A value is read from its text: the number 12 and the string "12" read the same; booleans are
// "true"/"false" in any case; numbers always use a point for decimals, whatever the locale.
#include "battle/EnemyFlyObject.h"
#include "battle/EnemyObject.h"
#include "battle/StoneObject.h"
#include "engine/FieldCodec.h"

#include <optional>
#include <string>
#include <vector>

class WaveData {
public:
    // The attack a wave gives one of its enemies: a pattern weapon for its aimed shot, and a special
    // move with its chance in percent. Empty values give nothing.
    struct WaveAttack {
        std::string weapon;
        std::string move;
        float chance = 0;
    };

    static constexpr const char* ENEMY_FOLDER = "DataEnemy/";
    static constexpr const char* PATH_FOLDER = "Paths/";
    static constexpr const char* ROCK_FOLDER = "DataRockWave/";
    static constexpr const char* ATTACK_FOLDER = "Attacks/";
    // Straight-bullet speeds of a row are kept inside this range.
    static constexpr float MIN_BULLET_SPEED = 2;
    static constexpr float MAX_BULLET_SPEED = 13;
    // The row's key count says which optional enemy values it carries.
    static constexpr size_t SHIELD_ROW_KEYS = 12;
    static constexpr size_t FROZEN_ROW_KEYS = 11;
    // Waypoints are kept to this many decimals (halves to even).
    static constexpr int PATH_DIGITS = 4;

    // The rows of "DataEnemy/" + name (the path rows with name "Paths/" + N); null, with a logged
    // error, when the file is missing, is not JSON or is not an array. Cached for the run.
    static const engine::Json* LoadEnemyRows(const std::string& name);
    // The rows of "DataRockWave/" + name, as above.
    static const engine::Json* LoadRockRows(const std::string& name);

    // One row into its record. False, with the reason, when a value is missing or does not parse;
    // the record is then incomplete and must not be used.
    static bool ReadEnemyRow(const engine::Json& row, EnemyObject& out, std::string& error);
    static bool ReadPathRow(const engine::Json& row, EnemyFlyObject& out, std::string& error);
    static bool ReadRockRow(const engine::Json& row, StoneObject& out, std::string& error);

    // Every good rock row of a file; bad rows are logged and skipped.
    static std::vector<StoneObject> ReadRocks(const std::string& name);
    // The attacks of a wave's enemy rows, by row; empty when the wave gives none (no file). A row
    // that is not an object, or a value of the wrong kind, gives nothing for that row (logged).
    static std::vector<WaveAttack> ReadAttacks(const std::string& name);

    // The value parsers: nothing when the value is absent, null or not of the type.
    static std::optional<int> ParseInt(const engine::Json* value);
    static std::optional<float> ParseReal(const engine::Json* value);
    static std::optional<bool> ParseBool(const engine::Json* value);
};
