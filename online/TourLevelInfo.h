#pragma once
// One wave of a tournament level: its template and the health its enemies (or its boss) get.
#include <string>

struct TourLevelInfo {
    std::string levelName;
    float enemyHP = 0;
    float bossHP = 0; // non-zero on boss waves
};
