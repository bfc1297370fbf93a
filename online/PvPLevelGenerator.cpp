/*
 * Draws the duel's 48 waves for a bracket, or takes them from the room's JSON text, and serves
 * them by position. CreateLevelData sends every sixth wave to the boss draws and the rest to the
 * campaign draws; ToJsonString and ParseLevelData are the two ends of the exchange between
 * devices. A new list is built in a local vector and moved into pvpLevelData once complete, so a
 * refused text leaves no half-read waves. The boss draws look levels up in allBossLevels, which
 * CreateLevelData therefore fills first.
 */
#include "online/PvPLevelGenerator.h"

#include "online/RoomManager.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

using engine::Json;

namespace {

// A uniform whole number from lo to hi, both included.
int DrawBetween(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }

// What a wave of a list may name: the campaign levels the generator knows, waves 1 .. 10 of a level
// and the boss modes of a boss level.
constexpr int MAX_LEVEL = PvPLevelGenerator::CURRENT_MAX_MULTI_BOSS * PvPLevelGenerator::CAMPAIN_BOSS_WAVE_DELTA;
constexpr int MAX_WAVE = 10;

} // namespace

// W is the boss mode when B is set: level 8, mode 2 gives "DataBossCampaign/LevelBoss8-2", while
// campaign level 7, wave 3 gives "Level7-3".
std::string PvPLevelData::ToLevelNamePath() const {
    if (B) return "DataBossCampaign/LevelBoss" + std::to_string(L) + "-" + std::to_string(W);
    return "Level" + std::to_string(L) + "-" + std::to_string(W);
}

// Bracket 0 becomes 1 and bracket 6 becomes 5. The draws index their tables with range - 1, so the
// bracket has to pass through here first.
void PvPLevelGenerator::ValideCPRange(CPRange& cpRange) {
    cpRange = static_cast<CPRange>(std::clamp(static_cast<int>(cpRange), 1, RANGES));
}

std::array<int, PvPLevelGenerator::CURRENT_MAX_MULTI_BOSS> PvPLevelGenerator::GetAllBossLevels() {
    std::array<int, CURRENT_MAX_MULTI_BOSS> levels{};
    for (int i = 0; i < CURRENT_MAX_MULTI_BOSS; ++i) levels[static_cast<size_t>(i)] = CAMPAIN_BOSS_WAVE_DELTA * (i + 1);
    return levels;
}

void PvPLevelGenerator::CreateLevelData(CPRange cpRange) {
    allBossLevels = GetAllBossLevels();
    ValideCPRange(cpRange);
    int range = static_cast<int>(cpRange);
    std::vector<PvPLevelData> list;
    list.reserve(TARGET_MAX_WAVE);
    for (int wave = 1; wave <= TARGET_MAX_WAVE; ++wave)
        list.push_back(IsBossWave(wave) ? RandomBossWave(wave, range) : RandomNormalWave(wave, range));
    pvpLevelData = std::move(list);
    playingWaveIndex = 0;
}

// Both ends of the span rise by a fixed step a wave, and the upper one is exclusive, hence the -
// 1. Bracket 1 draws 4 to 8 at wave 1 and 23 to 46 from wave 20 on; bracket 5 ends at 69 to 111,
// still within MAX_LEVEL (116).
int PvPLevelGenerator::RandomNormalLevel(int wave, int range) {
    // The difficulty stops rising at wave 20.
    size_t r = static_cast<size_t>(range - 1);
    int t = std::min(wave, 20) - 1;
    return DrawBetween(startWaveMinRange[r] + minRangeIncRatio[r] * t, startWaveMaxRange[r] + maxRangeIncRatio[r] * t - 1);
}

PvPLevelData PvPLevelGenerator::RandomNormalWave(int wave, int range) {
    PvPLevelData data;
    data.L = RandomNormalLevel(wave, range);
    if (wave <= 8) {
        data.W = wave;
    } else {
        // A boss level's last wave is its boss, so its ordinary waves stop at 9.
        data.W = DrawBetween(1, 9);
        // Only a level that is not a multiple of 4 is drawn again with wave 10 included.
        if (data.L % CAMPAIN_BOSS_WAVE_DELTA != 0) data.W = DrawBetween(1, MAX_WAVE);
    }
    return data;
}

int PvPLevelGenerator::GetRandomBossLevelByCP(int wave, int range) const {
    // The k-th boss wave draws among the k-th block of m boss levels; past the end of the list,
    // among the last seven that every bracket reaches.
    int k = wave / TARGET_BOSS_WAVE_DELTA;
    // Higher brackets use wider blocks and so climb faster: at wave 12 (k = 2) bracket 1 draws the
    // 4th to 6th boss level (16 to 24), bracket 5 the 8th to 14th (32 to 56).
    int m = range + 2;
    int lo = m * k - (m - 1), hi = m * k;
    if (m * k + 1 >= CURRENT_MAX_MULTI_BOSS) {
        lo = 22;
        hi = 28;
    }
    // lo and hi count boss levels from 1 and the array from 0. The fallback span 22 to 28 gives
    // campaign levels 88 to 112.
    return allBossLevels[static_cast<size_t>(DrawBetween(lo, hi) - 1)];
}

int PvPLevelGenerator::GetRandomBossModeByCP(int range) {
    return DrawBetween(static_cast<int>(BossMode::Easy), static_cast<int>(maxBossModeConfigs[static_cast<size_t>(range - 1)]));
}

PvPLevelData PvPLevelGenerator::RandomBossWave(int wave, int range) const {
    PvPLevelData data;
    data.L = GetRandomBossLevelByCP(wave, range);
    data.W = GetRandomBossModeByCP(range);
    data.B = true;
    return data;
}

std::string PvPLevelGenerator::ToJsonString() const {
    Json list = Json::array();
    for (const PvPLevelData& d : pvpLevelData) list.push_back(Json{{"L", d.L}, {"W", d.W}, {"B", d.B}});
    return list.dump();
}

// On failure out may hold the entries read so far, so a caller uses it only when this returns
// true.
bool PvPLevelGenerator::ReadList(const std::string& text, std::vector<PvPLevelData>& out, std::string& error) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!root.is_array() || root.size() != static_cast<size_t>(TARGET_MAX_WAVE)) {
        error = root.is_array() ? std::to_string(root.size()) + " waves where a list has " + std::to_string(TARGET_MAX_WAVE)
                                : std::string("expected a list, found ") + root.type_name();
        return false;
    }
    try {
        out.clear();
        for (const Json& entry : root) {
            PvPLevelData d;
            d.L = engine::data::Require<int>(entry, "L");
            d.W = engine::data::Require<int>(entry, "W");
            d.B = engine::data::Require<bool>(entry, "B");
            bool levelOk = d.L >= 1 && d.L <= MAX_LEVEL && (!d.B || d.L % CAMPAIN_BOSS_WAVE_DELTA == 0);
            if (!levelOk) throw engine::DataError(entry, "L", "no " + std::string(d.B ? "boss " : "") + "level " + std::to_string(d.L));
            // Crazy is accepted here although the brackets' own draws stop at Medium.
            int maxW = d.B ? static_cast<int>(BossMode::Crazy) : MAX_WAVE;
            if (d.W < 1 || d.W > maxW) throw engine::DataError(entry, "W", "no " + std::string(d.B ? "boss mode " : "wave ") + std::to_string(d.W));
            out.push_back(d);
        }
    } catch (const engine::DataError& e) {
        error = "field '" + engine::FieldPath(root, e.where, e.key) + "': " + e.what();
        return false;
    }
    return true;
}

bool PvPLevelGenerator::ParseLevelData(const std::string& jsonLevelData) {
    // The match restarts from the first wave even when an empty text keeps the present list.
    playingWaveIndex = 0;
    if (jsonLevelData.empty()) return true;
    std::vector<PvPLevelData> list;
    std::string error;
    if (!ReadList(jsonLevelData, list, error)) {
        engine::Log::Error("the duel's level list from the room is refused ({}); drawing one of our own", error);
        // The false result still leaves a full list to play, but one drawn here and not the
        // room's.
        CreateLevelData(RoomManager::CalcCPRange());
        return false;
    }
    pvpLevelData = std::move(list);
    return true;
}

// Positions count from 0, so wave 1 is at index 0. Outside the list the record has L and W at 0,
// which no drawn wave has.
PvPLevelData PvPLevelGenerator::GetNextWave(int waveIndex) const {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(pvpLevelData.size())) return {};
    return pvpLevelData[static_cast<size_t>(waveIndex)];
}
