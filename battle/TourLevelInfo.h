#pragma once
// The health values of a tournament level.

struct TourLevelInfo {
    float enemyHP = 0;
    float bossHP = 0;
};
