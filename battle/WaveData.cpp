/*
 * Turns JSON wave files into enemy, flight, rock and attack records. Loading and reading are
 * separate steps: the Load functions give the array, and a row reader fills one record, taking key
 * after key through Take and the Parse functions and stopping at the first bad value with its
 * reason. ReadRocks and ReadAttacks do both steps for a whole file but treat a bad row
 * differently: rocks drop it, attacks keep an empty entry in its place.
 */
#include "battle/WaveData.h"

#include <filesystem>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

using engine::Json;

namespace {

// Callers get a pointer to rows they do not own. An empty array is a valid result with no rows,
// unlike null.
const Json* LoadRows(const std::string& path) {
    const Json* rows = engine::Resources::LoadJson(path);
    if (!rows) {
        engine::Log::ErrorOnce("wave data " + path + ": missing or not valid JSON");
        return nullptr;
    }
    if (!rows->is_array()) {
        engine::Log::ErrorOnce("wave data " + path + ": not an array of rows");
        return nullptr;
    }
    return rows;
}

// The result points into the row, so it is good only while the row lives. Null means the key is
// absent; a key whose value is JSON null is still found.
const Json* Find(const Json& row, const std::string& key) {
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

std::string Describe(const Json* value) { return value ? value->dump() : std::string("(missing)"); }

// Reads one key into a field; on failure writes the reason and returns false.
template <typename T, typename Parse>
bool Take(const Json& row, const std::string& key, T& field, Parse parse, const char* what, std::string& error) {
    // A missing key reaches the parser as null and fails like a wrong type; only the end of the
    // message tells them apart, as in "Hp" is not an integer: (missing). On failure the field
    // keeps its old value.
    const Json* value = Find(row, key);
    auto parsed = parse(value);
    if (!parsed) {
        error = "\"" + key + "\" is not " + what + ": " + Describe(value);
        return false;
    }
    field = *parsed;
    return true;
}

bool TakeInt(const Json& row, const std::string& key, int& field, std::string& error) {
    return Take(row, key, field, WaveData::ParseInt, "an integer", error);
}
bool TakeReal(const Json& row, const std::string& key, float& field, std::string& error) {
    return Take(row, key, field, WaveData::ParseReal, "a number", error);
}
bool TakeBool(const Json& row, const std::string& key, bool& field, std::string& error) {
    return Take(row, key, field, WaveData::ParseBool, "true or false", error);
}

// A text of white space alone becomes empty, because the second loop stops at b. The casts are
// needed: isspace is undefined for a negative char.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

} // namespace

const Json* WaveData::LoadEnemyRows(const std::string& name) { return LoadRows(std::string(ENEMY_FOLDER) + name); }

const Json* WaveData::LoadRockRows(const std::string& name) { return LoadRows(std::string(ROCK_FOLDER) + name); }

std::optional<int> WaveData::ParseInt(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_number_integer()) {
        // Both signed and unsigned JSON integers; anything past 32 bits does not fit the field.
        if (value->is_number_unsigned()) {
            // Tested as unsigned first, since a value above the int64_t range would change if read
            // as signed. 2147483647 passes, 2147483648 gives nothing.
            auto u = value->get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        auto i = value->get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    // A number with a decimal point ("12.0") is not integer text.
    if (value->is_string()) return engine::ParseInt32(value->get_ref<const std::string&>());
    // Booleans, null, arrays and objects end here, and so does a bare 12.0, which JSON stores as
    // floating point.
    return std::nullopt;
}

std::optional<float> WaveData::ParseReal(const Json* value) {
    if (!value) return std::nullopt;
    // Kept in double so the range test comes before the narrowing: 1e39 is a finite double but too
    // large for a float, and gives nothing.
    double d;
    if (value->is_number()) d = value->get<double>();
    else if (value->is_string()) {
        auto parsed = engine::ParseDouble(value->get_ref<const std::string&>());
        if (!parsed) return std::nullopt;
        d = *parsed;
    } else return std::nullopt;
    // Times, speeds and positions must be real numbers a float can hold.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<bool> WaveData::ParseBool(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    if (!value->is_string()) return std::nullopt;
    // Trimmed and lower-cased before the comparison, so " True " reads as true, while "1" and
    // "yes" give nothing.
    std::string text = Trim(value->get_ref<const std::string&>());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

bool WaveData::ReadEnemyRow(const Json& row, EnemyObject& e, std::string& error) {
    if (!row.is_object()) {
        error = "row is not an object";
        return false;
    }
    // Reset first, so a reused record keeps nothing of an earlier row and the optional values hold
    // their defaults when the row lacks them.
    e = EnemyObject{};
    if (!TakeInt(row, "Hp", e.hp, error) || !TakeInt(row, "point", e.pointForDie, error) ||
        !TakeBool(row, "isDrop", e.dropBonus, error) || !TakeInt(row, "percentDrop", e.percentBonus, error) ||
        !TakeBool(row, "isFire", e.isFire, error) || !TakeBool(row, "isLoop", e.isLoop, error) ||
        !TakeReal(row, "timeLoop", e.timeLoop, error) || !TakeReal(row, "delayStartFire", e.delayStartFire, error) ||
        !TakeReal(row, "speedBullet", e.speedBullet, error))
        return false;
    // Nine keys are required and typeEnemy makes ten; the two shield keys then give 12, the single
    // frozen key 11. The exact count decides, so adding any other key to a row changes which of
    // these values are read.
    if (row.size() == SHIELD_ROW_KEYS) {
        if (!TakeBool(row, "isShield", e.isShield, error) || !TakeReal(row, "timeDelayShield", e.timeDelayShield, error))
            return false;
    } else if (row.size() == FROZEN_ROW_KEYS) {
        if (!TakeBool(row, "isFrozenAttack", e.isFrozenAttack, error)) return false;
    }
    if (row.contains("typeEnemy") && !TakeInt(row, "typeEnemy", e.typeEnemy, error)) return false;
    // A speed out of range does not fail the row: 20 becomes 13 and 0 becomes 2.
    e.speedBullet = std::clamp(e.speedBullet, MIN_BULLET_SPEED, MAX_BULLET_SPEED);
    return true;
}

bool WaveData::ReadPathRow(const Json& row, EnemyFlyObject& f, std::string& error) {
    if (!row.is_object()) {
        error = "row is not an object";
        return false;
    }
    f = EnemyFlyObject{};
    int total = 0;
    if (!TakeBool(row, "isCuver", f.isCuver, error) || !TakeBool(row, "loopPath", f.loopPath, error) ||
        !TakeReal(row, "delayTimeStart", f.delayTimeStart, error) || !TakeReal(row, "durationMove", f.durationMove, error) ||
        !TakeBool(row, "hitToFly", f.hitTofly, error) || !TakeReal(row, "durationHit", f.durationHit, error) ||
        !TakeBool(row, "jumpToChar", f.jumpToChar, error) || !TakeReal(row, "delayJump", f.delayJump, error) ||
        !TakeBool(row, "moveToChar", f.moveToChar, error) ||
        !TakeReal(row, "durationMoveToChar", f.durationMoveToChar, error) || !TakeBool(row, "newType", f.newType, error))
        return false;
    if (row.contains("flyEndless") && !TakeReal(row, "flyEndless", f.flyEndless, error)) return false;
    if (!TakeInt(row, "totalPaths", total, error)) return false;
    // Without this test a negative count would pass as an empty path, because the loop below would
    // not run. Zero is accepted and does give an empty path.
    if (total < 0) {
        error = "\"totalPaths\" is negative: " + std::to_string(total);
        return false;
    }
    // Every point takes two keys of the row, so a larger count cannot be complete.
    f.paths.reserve(std::min<size_t>(static_cast<size_t>(total), row.size() / 2));
    // A count of 2 needs x0, y0, x1 and y1. The first one missing ends the read, so a count far
    // too large fails there instead of running on.
    for (int i = 0; i < total; ++i) {
        float x = 0, y = 0;
        if (!TakeReal(row, "x" + std::to_string(i), x, error) || !TakeReal(row, "y" + std::to_string(i), y, error))
            return false;
        // With four decimals 1.23456 becomes 1.2346; z is 0 for every waypoint.
        f.paths.emplace_back(static_cast<float>(engine::RoundHalfEven(x, PATH_DIGITS)),
                             static_cast<float>(engine::RoundHalfEven(y, PATH_DIGITS)), 0.0f);
    }
    return true;
}

bool WaveData::ReadRockRow(const Json& row, StoneObject& s, std::string& error) {
    if (!row.is_object()) {
        error = "row is not an object";
        return false;
    }
    s = StoneObject{};
    // Held apart from the record because the stored chance also depends on type: percent 10 with
    // type 2 gives 10 + 2 * 3 = 16. The sum is made in 64 bits so large inputs cannot overflow,
    // and the clamp keeps it within int, not within 0 to 100.
    int percent = 0;
    if (!TakeReal(row, "x", s.x, error) || !TakeBool(row, "isDrop", s.isDrop, error) ||
        !TakeInt(row, "point", s.point, error) || !TakeInt(row, "type", s.type, error) ||
        !TakeInt(row, "percentDrop", percent, error) || !TakeReal(row, "hp", s.hp, error) ||
        !TakeReal(row, "speed", s.speed, error) || !TakeReal(row, "delayTime", s.delayTime, error))
        return false;
    // The authoring code keeps the size in the drop chance; the reader gives the bigger rocks a
    // better chance back.
    s.percentDrop = static_cast<int>(std::clamp<int64_t>(int64_t{percent} + int64_t{s.type} * 3,
                                                         std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
    return true;
}

// Entry i belongs to enemy row i, so each attack row adds exactly one entry, readable or not.
std::vector<WaveData::WaveAttack> WaveData::ReadAttacks(const std::string& name) {
    std::vector<WaveAttack> attacks;
    std::string path = std::string(ENEMY_FOLDER) + ATTACK_FOLDER + name;
    // The file is looked for before LoadRows is called, because LoadRows logs an error for a
    // missing file and here a missing file is normal. The extension is added for this test only.
    std::string file = engine::Resources::SafeJoin(engine::Resources::DataDir() + "/data", path + ".json");
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return attacks; // the wave gives none
    const Json* rows = LoadRows(path);
    if (!rows) return attacks;
    for (size_t i = 0; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        WaveAttack a;
        // An absent key leaves the row good, and one of the wrong kind makes it bad; "weapon":
        // null counts as wrong, since the key is there.
        bool good = row.is_object();
        if (good) {
            const Json* weapon = Find(row, "weapon");
            const Json* move = Find(row, "move");
            std::optional<float> chance = ParseReal(Find(row, "chance"));
            if (weapon && weapon->is_string()) a.weapon = weapon->get<std::string>();
            else good = good && !weapon;
            if (move && move->is_string()) a.move = move->get<std::string>();
            else good = good && !move;
            if (chance) a.chance = *chance;
            else good = good && !Find(row, "chance");
        }
        if (!good) {
            engine::Log::Error("wave data {}: attack row {} is not read", path, i);
            // One bad value empties the whole entry: a row with a proper weapon but the chance
            // "high" loses the weapon too.
            a = WaveAttack{};
        }
        attacks.push_back(std::move(a));
    }
    return attacks;
}

// Skipped rows leave no gap, so positions can differ from the file: if row 1 of three is bad,
// entry 1 holds row 2. A failed load gives an empty list.
std::vector<StoneObject> WaveData::ReadRocks(const std::string& name) {
    std::vector<StoneObject> rocks;
    const Json* rows = LoadRockRows(name);
    if (!rows) return rocks;
    for (size_t i = 0; i < rows->size(); ++i) {
        StoneObject s;
        std::string error;
        if (ReadRockRow((*rows)[i], s, error)) rocks.push_back(s);
        else engine::Log::Error("wave data {}{}: rock row {} skipped: {}", ROCK_FOLDER, name, i, error);
    }
    return rocks;
}
