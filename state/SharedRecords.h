#pragma once
// Plain records that the global state holds for the features that fill them (leaderboards,
// events, awards, the world boss, the best-sale offer). They live here until their features
// are built; their fields are the ones those features read.
#include <cstdint>
#include <string>

// A leaderboard or friend row.
struct User {
    std::string n;
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    std::string k;
    std::string idCountry;
    int32_t timeSpan = 0;
    int32_t pvpPoint = 0;
    int64_t listSpaceShip = 0;
    int64_t listCard = 0;
    int32_t listMiniShip = 0;
    int32_t vip = 0;
    std::string clanName;
    int32_t clanAvatar = 0;
    int32_t clanAvatarVip = 0;
};

// An endless-mode leaderboard row.
struct UserEndless {
    std::string id;
    std::string name;
    int32_t score = 0;
    int32_t hightWave = 0;
    int32_t Second = 0;
    std::string idCountry;
};

// A timed-event leaderboard row.
struct EventGame {
    int32_t a = 0;
    std::string b;
    std::string c;
    int32_t d = 0;
    int32_t e = 0;
};

// A server award: a title and three award sets (JSON texts).
struct Award {
    std::string Tit;
    std::string Set1;
    std::string Set2;
    std::string Set3;
};

struct AwardEvent {
    int32_t Gold = 0;
    int32_t Crytals = 0;
};

struct WorldBossConfig {
    int32_t id = 0;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t bossType = 0;
    int64_t startHp = 0;
    int64_t currHp = 0;
    bool dead = false;
    int32_t userCount = 0;
    std::string description;
    std::string luckyUser;
};

// A world-boss leaderboard row.
struct WorldBossUser {
    std::string id;
    std::string name;
    int32_t bossId = 0;
    int64_t damage = 0;
    int64_t totalDamage = 0;

    WorldBossUser() = default;
    WorldBossUser(std::string id, std::string name, int32_t bossId, int64_t damage, int64_t totalDamage)
        : id(std::move(id)), name(std::move(name)), bossId(bossId), damage(damage), totalDamage(totalDamage) {}
};

struct DataBestSale {
    std::string outOfDate;
    int32_t type = 0;
    int32_t typeDevice = 0;
    int32_t totalDaySale = 0;
};
