/*
 * Builds the tournament's wave list by drawing campaign wave names at random and redrawing those
 * already used. Init must run first, since it copies the bracket's bounds into static fields that
 * the draws and the guard in GenerateLevel read. GenerateLevel then asks GetNextLevelInfo for one
 * wave after another; that picks boss or normal, draws a name, and computes hit points from the
 * counters the draw has just advanced. allIndex ties the steps together: it decides the boss turns
 * and the easy opening.
 */
#include "online/TournamentLevelGenerator.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace {

// A uniform whole number from lo to hi, both included.
int DrawBetween(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }

} // namespace

void TournamentLevelGenerator::OnCreate() {
    singleton_detail::Registered(statics_);
    _instance = this;
}

void TournamentLevelGenerator::Init(CPRange cPRange) {
    int range = static_cast<int>(cPRange);
    // Values outside 1 to 5 are pulled to the nearer end, so 6 plays as 5; notedBracket keeps a
    // repeated selection from being logged again.
    if (range < 1 || range > BRACKETS) {
        // The full-skill bracket of the versus mode has no league of its own here.
        int clamped = std::clamp(range, 1, BRACKETS);
        if (notedBracket != range) engine::Log::Info("tournament: bracket {} plays as bracket {}", range, clamped);
        notedBracket = range;
        range = clamped;
    }
    cPRangeIndex = range - 1;
    MIN_CAMPAIGN_LEVEL = MIN_CAMPAIGN_LEVEL_BY_CP[static_cast<size_t>(cPRangeIndex)];
    MAX_CAMPAIGN_LEVEL = MAX_CAMPAIGN_LEVEL_BY_CP[static_cast<size_t>(cPRangeIndex)];
    // The integer division comes first: a maximum level of 50 gives 50 / 4 = 12, times 3 = 36.
    maxUniqueBoss = static_cast<float>(MAX_CAMPAIGN_LEVEL / CAMPAIGN_BOSS_DURATION * 3);
    maxUniqueWave = static_cast<float>(9 * (MAX_CAMPAIGN_LEVEL - 1));
}

void TournamentLevelGenerator::GenerateLevel() {
    if (isLevelCreated) return;
    // The bounds are 0 until Init has run. isLevelCreated is still false on this path, so a later
    // call can succeed.
    if (MAX_CAMPAIGN_LEVEL <= 0) {
        engine::Log::Error("tournament: the level was asked for before its bracket was chosen; none is built");
        return;
    }
    isLevelCreated = true;
    levels.reserve(levels.size() + WAVES);
    for (int i = 0; i < WAVES; ++i) levels.push_back(GetNextLevelInfo());
}

TourLevelInfo TournamentLevelGenerator::GetNextLevelInfo() {
    // Index 0 is excluded although 0 % 5 is 0, so bosses fall on indexes 5, 10 and so on.
    bool boss = allIndex > 0 && allIndex % TOUR_BOSS_DURATION == 0;
    // The hit points follow the step the pick has just taken.
    if (boss) {
        std::string name = GetRandomBossWave();
        return TourLevelInfo{name, 0, GetNextBossHP()};
    }
    std::string name = GetRandomNormalWave();
    return TourLevelInfo{name, GetNextEnemyHP(), 0};
}

std::string TournamentLevelGenerator::GetRandomNormalWave() {
    std::string name;
    int draws = 0;
    do {
        name = GetNextLevelName(false);
        // Every distinct wave has had its turn: repeats are allowed again.
        if (++draws >= maxUniqueWave) ResetPlayedWaves();
    } while (IsLevelPlayed(name, false));
    if (static_cast<int>(playedWaves.size()) >= MAX_CAMPAIGN_LEVEL) isReachMaxUniqueWave = true;
    else if (!isReachMaxUniqueWave) normalWaveIndex += 1;
    allIndex += 1;
    playedWaves.push_back(name);
    return name;
}

std::string TournamentLevelGenerator::GetRandomBossWave() {
    std::string name;
    do {
        invalideBossWaveCount += 1;
        name = GetNextLevelName(true);
        if (invalideBossWaveCount >= maxUniqueBoss) ResetPlayedBosses();
    } while (IsLevelPlayed(name, true));
    // In bracket 1 the index stops at 36, so boss hit points level off at 1000 + 1000 * 36 =
    // 37000.
    if (bossWaveIndex >= maxUniqueBoss) isReachMaxUniqueBoss = true;
    else if (!isReachMaxUniqueBoss) bossWaveIndex += 1;
    allIndex += 1;
    playedBosses.push_back(name);
    return name;
}

std::string TournamentLevelGenerator::GetNextLevelName(bool bossLevel) {
    int level = RandomLevel(bossLevel);
    int wave = RandomWave(level, bossLevel);
    if (bossLevel) return "DataBossCampaign/LevelBoss" + std::to_string(level) + "-" + std::to_string(wave);
    return "Level" + std::to_string(level) + "-" + std::to_string(wave);
}

int TournamentLevelGenerator::RandomLevel(bool bossLevel) const {
    int lo = MIN_CAMPAIGN_LEVEL;
    // The first three picks are capped at 30: bracket 1 draws from 10 to 30, while bracket 4 has
    // 40 and 30 and needs the swap. The range must hold a level of the wanted kind, or the redraw
    // below would not end.
    int hi = IsFirtEasyLevels() ? FIRST_WAVE_RANDOM_LEVEL : MAX_CAMPAIGN_LEVEL;
    // The strong leagues start above the easy waves' cap: their first waves come from between the two.
    if (hi < lo) std::swap(lo, hi);
    int level = DrawBetween(lo, hi);
    while (IsBossLevel(level) != bossLevel) level = DrawBetween(lo, hi);
    return level;
}

int TournamentLevelGenerator::RandomWave(int /*level*/, bool bossLevel) const {
    if (bossLevel) return DrawBetween(MIN_RANDOM_BOSS_MODE, MAX_RANDOM_BOSS_MODE);
    // The opening waves are 1, 2 and 3 in turn, which keeps their names distinct even in bracket
    // 3, where the capped range is the single level 30.
    if (IsFirtEasyLevels()) return allIndex + 1;
    return DrawBetween(MIN_RANDOM_WAVE, MAX_RANDOM_WAVE + 1);
}

bool TournamentLevelGenerator::IsLevelPlayed(const std::string& level, bool bossLevel) const {
    const std::vector<std::string>& played = bossLevel ? playedBosses : playedWaves;
    return std::find(played.begin(), played.end(), level) != played.end();
}

float TournamentLevelGenerator::GetNextEnemyHP() const {
    size_t r = static_cast<size_t>(cPRangeIndex);
    return MIN_ENEMY_HP[r] + enemyHPDelta[r] * static_cast<float>(normalWaveIndex);
}

float TournamentLevelGenerator::GetNextBossHP() const {
    size_t r = static_cast<size_t>(cPRangeIndex);
    return MIN_BOSS_HP[r] + bossHPDelta[r] * static_cast<float>(bossWaveIndex);
}
