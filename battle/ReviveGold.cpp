#include "battle/ReviveGold.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int ReviveGold::CampainReviveGold(int level, int d) const {
    int price;
    if (level >= 1 && level <= 10) price = 1000;
    else if (level >= 11 && level <= 30) price = 2000;
    else if (level >= 31 && level <= 60) price = 3000;
    else if (level >= 61 && level <= 100) price = 4000;
    else if (level >= 101 && level <= 150) price = 5000;
    else price = 6000;
    // A difficulty from a bad save must not wrap the price round.
    int64_t total = int64_t{price} + int64_t{1000} * d;
    return static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int ReviveGold::EndlessReviveGold(int stage) const {
    if (stage == 1) return 1000;
    if (stage >= 2 && stage <= 4) return 2000;
    if (stage >= 5 && stage <= 9) return 3000;
    // Stage 16 sits between two bands; it keeps the lower price of the band before it.
    if (stage >= 10 && stage <= 16) return 4000;
    if (stage >= 17 && stage <= 23) return 5000;
    return 6000;
}
